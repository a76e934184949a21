#pragma once
// Zoom entries, the zoom steps after a failed drawing, and the page view
// geometry: where the page pictures stand in the main window and the scroll
// ranges, all in window twips.
#include <QString>
#include <cstdint>
#include <optional>

namespace dw {

// Zoom menu entries mnuPerCent(0..6): 200%, 150%, 100%, 75%, 50%, 300% (page
// export only) and CUSTOM.
constexpr int kZoomEntryCount = 7;
constexpr int kZoomCustom = 6;
// Zoom of entry 0..5; 0 for the custom entry.
float zoomOfEntry(int index);
QString zoomEntryCaption(int index);

// The entry one step below the zoom after a failed drawing, or -1 when the
// zoom is already below 0.6 (no further reduction).
int reduceZoomEntry(float zoom);
// The entry that restores a saved zoom (nearest below it).
int resetFactorEntry(float value);
// The answer of the custom-zoom box as a zoom (50..300 percent), or nullopt
// when it is not a number from 50 to 300.
std::optional<float> parseCustomZoom(const QString& answer);

// Largest page picture the view allocates; a larger one counts as a failed
// drawing and lowers the zoom.
constexpr int64_t kDefaultPageImageByteCap = 256ll * 1024 * 1024;
int64_t pageImageByteCap();
void setPageImageByteCap(int64_t bytes);  // tests
bool pageImageTooLarge(int64_t widthPx, int64_t heightPx);

struct Rect2 {
  double left = 0, top = 0, width = 0, height = 0;
};

struct ViewInput {
  double W = 0, H = 0;             // inner size of the main window
  double vscrollWidth = 0, hscrollHeight = 0;
  double toolbarHeight = 0;        // T: height of the month toolbar
  double paperWidth = 0, paperHeight = 0;
  bool duplex = false;             // calendar types 15 and 21
  int pageIndex = 0;
  bool fitWidth = false, fitHeight = false;
  float zoom = 0;
};

struct ScrollRange {
  int min = 0, max = 0, value = 0;
};

struct ViewGeometry {
  float zoom = 1;
  bool pic2Visible = false;
  Rect2 pic1, pic2;
  ScrollRange h, v;  // the ranges a full redraw sets
};

ViewGeometry computeViewGeometry(const ViewInput& in);

// Top edges of the page pictures for a vertical scroll value.
void applyVScroll(const ViewInput& in, ViewGeometry& g, int value);
// Left edges for a horizontal scroll value.
void applyHScroll(const ViewInput& in, ViewGeometry& g, int value);

}  // namespace dw
