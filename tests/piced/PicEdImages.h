#pragma once
// Pictures for the editor's tests.
#include <QImage>

namespace dw::test {

// A picture of one colour.
inline QImage filled(int w, int h, QRgb colour) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(colour);
  return img;
}

// A picture whose every pixel differs, so that a moved or lost pixel shows.
inline QImage pattern(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x * 7 + y) & 255, (y * 13 + x * 3) & 255, (x + y * 5) & 255));
  return img;
}

}  // namespace dw::test
