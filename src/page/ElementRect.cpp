/*
 * Computes the whole-number sides of a drag rectangle. Computed sides and lengths go through
 * rectValue, which throws rather than wraps, so a conversion that throws midway leaves the earlier
 * sides already changed. SetRectToCtrl reads a marker, the two conversions go to screen pixels and
 * back, and SetCtrlToRect puts the result on a marker.
 */
#include "page/ElementRect.h"

#include "base/VbConv.h"
#include "platform/StepRunner.h"

namespace dw {

std::int32_t rectValue(double value) {
  const auto v = vbCLng(value);
  if (!v) throw VbError(6, QStringLiteral("Overflow"));
  return *v;
}

// Subtracts as doubles, so a difference beyond 32 bits reaches the range check.
std::int32_t CRect::Width() const { return rectValue(double(Right) - Left); }
std::int32_t CRect::Height() const { return rectValue(double(Bottom) - Top); }
void CRect::setWidth(double value) { Right = rectValue(Left + value); }
void CRect::setHeight(double value) { Bottom = rectValue(Top + value); }

void CRect::SetRectToCtrl(const ElementMarker& ctrl) {
  Left = rectValue(ctrl.Left);
  Top = rectValue(ctrl.Top);
  // Rounds the sum, not its parts: Left 10.4 and Width 5.4 give 10 and 16.
  Right = rectValue(ctrl.Left + ctrl.Width);
  Bottom = rectValue(ctrl.Top + ctrl.Height);
}

void CRect::SetCtrlToRect(ElementMarker& ctrl) {
  NormalizeRect();
  ctrl.Move(Left, Top, Width(), Height());
}

void CRect::ScreenToTwips(const ScreenMapping& c) {
  Left = rectValue((double(Left) - c.originPx.x()) * c.unitsPerPixelX);
  Top = rectValue((double(Top) - c.originPx.y()) * c.unitsPerPixelY);
  Right = rectValue((double(Right) - c.originPx.x()) * c.unitsPerPixelX);
  Bottom = rectValue((double(Bottom) - c.originPx.y()) * c.unitsPerPixelY);
}

void CRect::TwipsToScreen(const ScreenMapping& c) {
  // Rounds to pixels before adding the origin: 100 twips at 15 per pixel, origin 200, give 207.
  Left = rectValue(double(rectValue(Left / c.unitsPerPixelX)) + c.originPx.x());
  Top = rectValue(double(rectValue(Top / c.unitsPerPixelY)) + c.originPx.y());
  Right = rectValue(double(rectValue(Right / c.unitsPerPixelX)) + c.originPx.x());
  Bottom = rectValue(double(rectValue(Bottom / c.unitsPerPixelY)) + c.originPx.y());
}

void CRect::NormalizeRect() {
  if (Left > Right) std::swap(Left, Right);
  if (Top > Bottom) std::swap(Top, Bottom);
}

bool CRect::PtInRect(float x, float y) const { return Left <= x && x < Right && Top <= y && y < Bottom; }

}  // namespace dw
