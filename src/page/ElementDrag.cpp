/*
 * Carries a page element through a mouse drag, from its stored rectangle to a band on the screen
 * and back. startDrag and startResize turn the marker's twips into screen pixels, mouseMove
 * changes that band, and mouseUp converts it back, fits it to the margins and stores it. The
 * working rectangle dragRect therefore holds pixels during a drag and twips after it, and
 * startTwips_ and startBand_ keep both forms of the starting position. A resize needs the element
 * and the margins that an earlier startDrag left behind.
 */
#include "page/ElementDrag.h"

#include <algorithm>

#include "base/VbConv.h"
#include "document/Document.h"
#include "page/PageFonts.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/StepRunner.h"

namespace dw {

ElementDrag& elementDrag() {
  static ElementDrag d;
  return d;
}

void ElementDrag::capture(const QRect& area) {
  captured = true;
  clip = area;
}

QPoint ElementDrag::clamped(QPoint cursor) const {
  // An empty area has its left beyond its right or its top beyond its bottom, limits std::clamp
  // does not allow. QRect's right and bottom are the last pixels inside, so the cursor can still
  // reach them.
  if (!captured || clip.isEmpty()) return cursor;
  return QPoint(std::clamp(cursor.x(), clip.left(), clip.right()), std::clamp(cursor.y(), clip.top(), clip.bottom()));
}

// Works as a toggle: a second call with the same rectangle hides the band, a call with another one
// moves it. Code that changes dragRect calls this once before the change and once after it.
void ElementDrag::drawXorRect() {
  if (bandShown && band == dragRect) {
    bandShown = false;
  } else {
    band = dragRect;
    bandShown = true;
  }
}

void ElementDrag::positionHandles(bool show) {
  if (!dragElement || !show) {
    if (!show) handlesShown = false;
    return;
  }
  // Half a pixel and half a handle, in screen twips; the rectangle is in page
  // twips, which are screen twips divided by the zoom.
  const double z = view_.zoom > 0 ? view_.zoom : 1;
  // Rounds half to even: at 15 twips per pixel half a pixel is 7.5 and becomes 8.
  const double px = vbRoundHalfEven(0.5 * view_.twipsPerPixelX);
  const double py = vbRoundHalfEven(0.5 * view_.twipsPerPixelY);
  const double w2 = int(vbRoundHalfEven(kHandlePx * view_.twipsPerPixelX)) / 2;
  const double h2 = int(vbRoundHalfEven(kHandlePx * view_.twipsPerPixelY)) / 2;
  const double L = dragRect.Left * z, T = dragRect.Top * z, W = dragRect.Width() * z, H = dragRect.Height() * z;
  const double left[3] = {L - w2 + px, L + W / 2 - w2, L + W - w2 - px};
  const double top[3] = {T - h2 + py, T + H / 2 - h2, T + H - h2 - py};
  // Column and row of each handle, clockwise from the top-left corner.
  static constexpr int col[8] = {0, 1, 2, 2, 2, 1, 0, 0};
  static constexpr int row[8] = {0, 0, 0, 1, 2, 2, 2, 1};
  // These are the top-left corners of the handles, divided by the zoom to get back to page twips.
  // The index is the one mouseMove switches on: handle 3 has column 2 and row 1, the middle of the
  // right side.
  for (int n = 0; n < 8; ++n) handlePos[std::size_t(n)] = QPointF(left[col[n]] / z, top[row[n]] / z);
  handlesShown = true;
}

void ElementDrag::startDrag(ElementRef element, QPoint cursor, const DragView& view) {
  // Taken once at the start; ApplyMargins uses these values at the drop, also after a resize.
  marginsToThousandths();
  positionHandles(false);
  if (bandShown) drawXorRect();
  dragElement = element;
  view_ = view;
  dragOffset = cursor;
  try {
    dragRect.SetRectToCtrl(element.marker());
    startTwips_ = dragRect;
    dragRect.TwipsToScreen(view.page);
  } catch (const VbError&) {
    dragRect = CRect();
  }
  startBand_ = dragRect;
  // Until here the offset is the cursor itself; now it becomes the grab point within the band.
  // With the cursor at (120, 80) and the band at (100, 50) it is (20, 30), so a move to x = 150
  // puts the left side at 130.
  dragOffset -= QPoint(dragRect.Left, dragRect.Top);
  drawXorRect();
  dragState = kDragMoving;
  capture(view.pageScreenRect);
}

void ElementDrag::startResize(int handle, const DragView& view) {
  if (!dragElement) return;
  if (bandShown) drawXorRect();
  view_ = view;
  const ElementMarker& m = dragElement->marker();
  try {
    dragRect.SetRectToCtrl(m);
    startTwips_ = dragRect;
    dragRect.TwipsToScreen(view.page);
  } catch (const VbError&) {
    dragRect = CRect();
  }
  startBand_ = dragRect;
  // An element without width or height has no proportions: it resizes freely.
  dragAspect = m.Width > 0 && m.Height > 0 ? float(m.Width / m.Height) : 0.0f;
  dragHandle = std::clamp(handle, 0, 7);
  positionHandles(false);
  dragState = kDragResizing;
  drawXorRect();
  // A resize may follow the cursor over the whole window, while a move is held to the page.
  capture(view.windowScreenRect);
}

bool ElementDrag::mouseMove(QPoint cursor, bool shift) {
  if (dragState != kDragMoving && dragState != kDragResizing) return false;
  const QPoint p = clamped(cursor);
  const int x = p.x(), y = p.y();
  CRect& r = dragRect;
  try {
    if (dragState == kDragMoving) {
      // The size is read before any side changes, and right and bottom are derived from it, so a
      // move cannot stretch the band.
      const int w = r.Width(), h = r.Height();
      drawXorRect();
      r.Left = rectValue(double(x) - dragOffset.x());
      r.Top = rectValue(double(y) - dragOffset.y());
      r.Right = rectValue(double(r.Left) + w);
      r.Bottom = rectValue(double(r.Top) + h);
      drawXorRect();
      return true;
    }
    drawXorRect();
    const double a = dragAspect;
    // Shift keeps the proportions of pictures alone; the test for a positive ratio also protects
    // the divisions below.
    const bool keep = shift && dragElement && dragElement->isPicture() && a > 0;
    auto heightFromWidthUp = [&] { r.Top = rectValue(r.Bottom - (double(r.Right) - r.Left) / a); };
    auto heightFromWidthDown = [&] { r.Bottom = rectValue(r.Top + (double(r.Right) - r.Left) / a); };
    auto widthFromHeight = [&] { r.Right = rectValue(r.Left + a * (double(r.Bottom) - r.Top)); };
    // The dragged side is set first, because the helpers derive the other dimension from the sides
    // as they then stand. With a ratio of 1.5, a corner dragged to a width of 300 gives a height
    // of 200. Handles 1 and 5 derive the width instead and move the right side.
    switch (dragHandle) {
      case 0:
        r.Left = x;
        keep ? heightFromWidthUp() : void(r.Top = y);
        break;
      case 1:
        r.Top = y;
        if (keep) widthFromHeight();
        break;
      case 2:
        r.Right = x;
        keep ? heightFromWidthUp() : void(r.Top = y);
        break;
      case 3:
        r.Right = x;
        if (keep) heightFromWidthDown();
        break;
      case 4:
        r.Right = x;
        keep ? heightFromWidthDown() : void(r.Bottom = y);
        break;
      case 5:
        r.Bottom = y;
        if (keep) widthFromHeight();
        break;
      case 6:
        r.Left = x;
        keep ? heightFromWidthDown() : void(r.Bottom = y);
        break;
      default:
        r.Left = x;
        if (keep) heightFromWidthDown();
        break;
    }
  } catch (const VbError&) {
    // A side out of range: the band stays as it got.
  }
  // Shows the band again after the call above hid it, also when an error cut a move or resize
  // short.
  drawXorRect();
  return true;
}

bool ElementDrag::mouseUp(bool leftButton) {
  if (!leftButton || (dragState != kDragMoving && dragState != kDragResizing)) return false;
  drawXorRect();
  try {
    // A moved element keeps its own size and moves by the distance the band
    // moved; a band that did not move leaves the rectangle as it was. Taking
    // the band's whole pixels back to twips would shift and resize the
    // element by up to half a pixel at every click.
    if (dragRect == startBand_) {
      dragRect = startTwips_;
    } else if (dragState == kDragMoving) {
      // At 15 units per pixel a band moved by 10 pixels shifts both left and right by 150 twips,
      // which leaves the width untouched.
      const int dx = rectValue((double(dragRect.Left) - startBand_.Left) * view_.page.unitsPerPixelX);
      const int dy = rectValue((double(dragRect.Top) - startBand_.Top) * view_.page.unitsPerPixelY);
      dragRect = startTwips_;
      dragRect.Left = rectValue(double(dragRect.Left) + dx);
      dragRect.Right = rectValue(double(dragRect.Right) + dx);
      dragRect.Top = rectValue(double(dragRect.Top) + dy);
      dragRect.Bottom = rectValue(double(dragRect.Bottom) + dy);
    } else {
      dragRect.ScreenToTwips(view_.page);
    }
    // Works in twips, so it has to follow the conversion and come before the marker is written.
    ApplyMargins();
    ElementMarker& m = dragElement->marker();
    dragRect.SetCtrlToRect(m);
    applyElementMove(dragElement->kind, dragElement->index);
    // The handles go round the element as stored (after the minimum size).
    dragRect.SetRectToCtrl(m);
    positionHandles(true);
  } catch (const VbError&) {
    // The element keeps what the steps before the error gave it.
  }
  // Outside the try block, so the drag ends after an error too. The element stays set, which lets
  // a handle start a resize next.
  captured = false;
  dragState = kDragIdle;
  doc().DocumentChanged = true;
  return true;
}

// Ends the drag without writing to the marker and lets go of the element, so startResize does
// nothing until the next startDrag.
void ElementDrag::DragEnd() {
  if (bandShown) bandShown = false;
  captured = false;
  dragElement.reset();
  positionHandles(false);
  dragState = kDragIdle;
}

void ElementDrag::marginsToThousandths() {
  const double W = printer().widthTwips(), H = printer().heightTwips();
  const auto& m = doc().Margin;
  for (int i = 0; i < 4; ++i) {
    const double size = i % 2 == 0 ? W : H;
    // Even indexes are left and right, measured against the width, odd ones top and bottom against
    // the height. A margin of 600 on a width of 12000 gives 50.
    marginThousandths[std::size_t(i)] = size > 0 ? vbCLngClamped(1000.0 / size * m[std::size_t(i)]) : 0;
  }
}

void ElementDrag::ApplyMargins() {
  if (!dragElement) return;
  CRect& r = dragRect;
  try {
    // A band turned inside out by a resize is put right before it is fitted.
    r.NormalizeRect();
    const double sx = printer().widthTwips() / 1000.0, sy = printer().heightTwips() / 1000.0;
    const auto& mt = marginThousandths;
    double Lm = mt[0], Rm = mt[2];
    const double Tm = mt[1], Bm = mt[3];
    if (IsStripCal()) {
      const ElementKind k = dragElement->kind;
      const bool halves = k == ElementKind::Picture || k == ElementKind::Text || k == ElementKind::Logo;
      // On a strip calendar each element is confined to one half of the width. With margins of 50
      // on 12000 twips, a picture of index 1 may lie between 6600 and 11400, the others between
      // 600 and 5400.
      if (halves && dragElement->index == 1) Lm += 500;
      else Rm += 500;
    }
    auto ratio = [](double a, double b) {
      // Dividing doubles by zero would yield infinity or NaN without an error; throwing takes the
      // zero case to the handler below.
      if (b == 0) throw VbError(11, QStringLiteral("Division by zero"));
      return a / b;
    };
    double w = double(r.Right) - r.Left, h = double(r.Bottom) - r.Top;
    // Too wide a band is set to the full width between the margins and its height scaled along:
    // 12000 by 6000 in 10000 becomes 10000 by 5000. The height test then works on the reduced size
    // and may shrink it again.
    if (sx * (1000 - Lm - Rm) < w) {
      r.Left = rectValue(sx * Lm);
      r.Right = rectValue(sx * (1000 - Rm));
      r.Bottom = rectValue(ratio(h, w) * (double(r.Right) - r.Left) + r.Top);
      w = double(r.Right) - r.Left;
      h = double(r.Bottom) - r.Top;
    }
    if (sy * (1000 - Tm - Bm) < h) {
      r.Top = rectValue(sy * Tm);
      r.Bottom = rectValue(sy * (1000 - Bm));
      r.Right = rectValue(ratio(w, h) * (double(r.Bottom) - r.Top) + r.Left);
      w = double(r.Right) - r.Left;
      h = double(r.Bottom) - r.Top;
    }
    // From here on the band is shifted, not scaled: the side beyond a margin is put on it and the
    // opposite side follows from w or h.
    if (sx * Lm > r.Left) {
      r.Left = rectValue(sx * Lm);
      r.Right = rectValue(r.Left + w);
    }
    if (sy * Tm > r.Top) {
      r.Top = rectValue(sy * Tm);
      r.Bottom = rectValue(r.Top + h);
    }
    if (sx * (1000 - Rm) < r.Right) {
      r.Right = rectValue(sx * (1000 - Rm));
      r.Left = rectValue(r.Right - w);
    }
    if (sy * (1000 - Bm) < r.Bottom) {
      r.Bottom = rectValue(sy * (1000 - Bm));
      r.Top = rectValue(r.Bottom - h);
    }
  } catch (const VbError& e) {
    // The error ends here, so mouseUp goes on with the rectangle as far as it was fitted.
    msgBox(QStringLiteral("An error occurred applying margins. \r\nError ") + QString::number(e.number) +
               QStringLiteral("\r\n") + e.description,
           vbExclamation, QStringLiteral("Error Applying Margins"));
  }
}

}  // namespace dw
