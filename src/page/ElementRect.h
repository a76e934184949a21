#pragma once
// The rectangle a page-element drag works with: four whole numbers (left,
// top, right, bottom; right and bottom excluded) that may stand inside out
// while a handle is dragged past the opposite edge. It converts between the
// coordinates of a page picture (page twips) and screen pixels.
#include <QPointF>
#include <cstdint>

#include "page/PageElements.h"

namespace dw {

// Where a page picture's client area lies on the screen and how many of its
// units make one screen pixel.
struct ScreenMapping {
  QPoint originPx;           // the client area's top-left corner on the screen
  double unitsPerPixelX = 15, unitsPerPixelY = 15;
};

class CRect {
 public:
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;

  std::int32_t Width() const;
  std::int32_t Height() const;
  void setWidth(double value);   // Right = Left + value
  void setHeight(double value);  // Bottom = Top + value

  // The marker's rectangle in its container's units, each side rounded.
  void SetRectToCtrl(const ElementMarker& ctrl);
  // Normalises, then moves the marker onto the rectangle in one move.
  void SetCtrlToRect(ElementMarker& ctrl);
  // Screen pixels to the container's units, and back.
  void ScreenToTwips(const ScreenMapping& container);
  void TwipsToScreen(const ScreenMapping& container);
  // Puts left before right, then top before bottom.
  void NormalizeRect();
  bool PtInRect(float x, float y) const;

  bool operator==(const CRect& o) const {
    return Left == o.Left && Top == o.Top && Right == o.Right && Bottom == o.Bottom;
  }
  bool operator!=(const CRect& o) const { return !(*this == o); }
};

// A value taken to a whole 32-bit number, halves to even; error 6
// (overflow) outside the range.
std::int32_t rectValue(double value);

}  // namespace dw
