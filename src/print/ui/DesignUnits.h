#pragma once
// Window design sizes are in twips; the screen has 15 twips to the pixel.
#include <QRect>
#include <cmath>

namespace dw {

inline int designPx(double twips) { return int(std::lround(twips / 15.0)); }
inline QRect designRect(double left, double top, double width, double height) {
  return QRect(designPx(left), designPx(top), designPx(width), designPx(height));
}

}  // namespace dw
