/*
 * Supplies the zoom menu's values, checks typed zooms and image sizes, and lays out one or two
 * sheets in the window. Positions are in the units of the given window and paper sizes. The scroll
 * functions adjust a geometry that computeViewGeometry has filled, since they rely on its sheet
 * sizes.
 */
#include "document/Zoom.h"

#include <cmath>
#include <limits>

#include "base/VbConv.h"

namespace dw {

namespace {
int64_t g_byteCap = kDefaultPageImageByteCap;
int roundEven(double v) { return int(vbRoundHalfEven(v)); }
}  // namespace

float zoomOfEntry(int index) {
  static const float table[kZoomEntryCount] = {2.0f, 1.5f, 1.0f, 0.75f, 0.5f, 3.0f, 0.0f};
  return index >= 0 && index < kZoomEntryCount ? table[index] : 0.0f;
}

QString zoomEntryCaption(int index) {
  static const char* captions[kZoomEntryCount] = {"200%", "150%", "100%", "75%", "50%", "300%", "CUSTOM"};
  return index >= 0 && index < kZoomEntryCount ? QString::fromLatin1(captions[index]) : QString();
}

// The limits lie just under the menu values to absorb float inexactness. 1.0 leads to entry 3
// (75%), a custom 2.5 to entry 1 (150%), and below 0.6 there is no lower step.
int reduceZoomEntry(float zoom) {
  if (zoom >= 2.9f) return 0;
  if (zoom >= 1.9f) return 1;
  if (zoom >= 1.4f) return 2;
  if (zoom >= 0.9f) return 3;
  if (zoom >= 0.6f) return 4;
  return -1;
}

int resetFactorEntry(float value) {
  if (value >= 1.9f) return 0;
  if (value >= 1.4f) return 1;
  if (value >= 0.9f) return 2;
  if (value >= 0.7f) return 3;
  return 4;
}

std::optional<float> parseCustomZoom(const QString& answer) {
  double v = vbVal(answer);
  if (!std::isfinite(v) || std::fabs(v) > 2147483647.0) return std::nullopt;
  // Rounding comes before the range check, so 49.6 counts as 50 and is accepted.
  double r = vbRoundHalfEven(v);
  if (r < 50 || r > 300) return std::nullopt;
  return float(r / 100.0);
}

int64_t pageImageByteCap() { return g_byteCap; }
void setPageImageByteCap(int64_t bytes) { g_byteCap = bytes > 0 ? bytes : kDefaultPageImageByteCap; }

bool pageImageTooLarge(int64_t widthPx, int64_t heightPx) {
  if (widthPx <= 0 || heightPx <= 0) return false;
  // Keeps the bytes of a row within int, and the product below within 64 bits.
  if (widthPx > std::numeric_limits<int>::max() / 4 || heightPx > std::numeric_limits<int>::max()) return true;
  return widthPx * heightPx * 4 > g_byteCap;
}

ViewGeometry computeViewGeometry(const ViewInput& in) {
  ViewGeometry g;
  double zoom = in.zoom;
  const double freeHeight = in.H - in.hscrollHeight - 250 - in.toolbarHeight;
  if (in.fitWidth && in.paperWidth > 0) zoom = (in.W - in.vscrollWidth - 250) / in.paperWidth;
  // Runs after the width fit and so wins when both are set.
  if (in.fitHeight && in.paperHeight > 0) zoom = freeHeight / ((in.duplex ? 2.0 : 1.0) * in.paperHeight);
  g.zoom = float(zoom);
  // A window too small for its bars can give a tiny or negative zoom; full size is used instead.
  if (g.zoom <= 0.05f) g.zoom = 1.0f;
  const double z = g.zoom;
  g.pic2Visible = in.duplex && in.pageIndex != 0;
  if (in.duplex) {
    g.pic2.width = z * in.paperWidth;
    g.pic2.height = z * in.paperHeight;
    g.pic2.left = (in.W - g.pic2.width - in.vscrollWidth) / 2;
    g.pic2.top = 125 + in.toolbarHeight;
  }
  g.pic1.width = z * in.paperWidth;
  g.pic1.height = z * in.paperHeight;
  g.pic1.left = (in.W - g.pic1.width - in.vscrollWidth) / 2;
  g.pic1.top = 125 + in.toolbarHeight + (g.pic2Visible ? g.pic2.height : 0);

  g.h.max = roundEven(in.W / 2);
  g.h.min = roundEven(-in.W / 2);
  g.h.value = 0;
  const double P = in.duplex ? 2 * g.pic1.height : g.pic1.height;
  g.v.max = roundEven(P - in.H + in.hscrollHeight + 125);
  // The scroll value is the negated top edge, so the minimum puts the first sheet back at its
  // starting place below the toolbar.
  g.v.min = roundEven(-125 - in.toolbarHeight);
  g.v.value = g.v.min;
  return g;
}

void applyVScroll(const ViewInput& in, ViewGeometry& g, int value) {
  if (in.duplex && in.pageIndex != 0) {
    // The upper sheet is placed first because the lower one hangs from its bottom edge.
    g.pic2.top = -value;
    g.pic1.top = g.pic2.top + g.pic2.height;
  } else {
    g.pic1.top = -value;
  }
}

void applyHScroll(const ViewInput& in, ViewGeometry& g, int value) {
  // Value 0 centres the sheet; positive values move it left.
  g.pic1.left = (in.W - g.pic1.width - in.vscrollWidth) / 2 - value;
  g.pic2.left = (in.W - g.pic2.width - in.vscrollWidth) / 2 - value;
}

}  // namespace dw
