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

}  // namespace dw::test
