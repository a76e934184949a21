#pragma once
// Window design sizes are in twips; the screen has 15 twips to the pixel.
#include <QRect>
#include <QWidget>
#include <cmath>

namespace dw {

inline int designPx(double twips) { return int(std::lround(twips / 15.0)); }
inline QRect designRect(double left, double top, double width, double height) {
  return QRect(designPx(left), designPx(top), designPx(width), designPx(height));
}

// Widens a captioned control whose design width is too small for its text
// in this platform's font.
inline void fitCaption(QWidget* w) {
  if (w->sizeHint().width() > w->width()) w->resize(w->sizeHint().width(), w->height());
}

}  // namespace dw
