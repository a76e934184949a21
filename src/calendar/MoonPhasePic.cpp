/*
 * Paints a bordered disc for each of the four phases, dark for code 1 and light otherwise, and
 * lays a dark half over it for the quarters. The pictures are made on the first call and then
 * shared as static images.
 */
#include "calendar/MoonPhasePic.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace dw {

namespace {

QImage drawPhase(int code) {
  QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF disc(2.5, 2.5, 27, 27);
  const QColor dark(20, 20, 20), light(255, 255, 255);
  p.setPen(QPen(dark, 2));
  p.setBrush(code == 1 ? dark : light);
  p.drawEllipse(disc);
  if (code == 3 || code == 7) {
    // Quarter: the unlit half dark (the lit half faces right at first quarter).
    QPainterPath half;
    half.moveTo(disc.center());
    // Qt measures angles counter-clockwise from three o'clock: 90 starts at the top and sweeps
    // down the left side, -90 starts at the bottom and sweeps up the right.
    half.arcTo(disc, code == 3 ? 90 : -90, 180);
    half.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawPath(half);
  }
  return img;
}

}  // namespace

const QImage& MoonPhasePic(int code) {
  static const std::array<QImage, 4> pics = {drawPhase(1), drawPhase(3), drawPhase(5), drawPhase(7)};
  static const QImage none;
  switch (code) {
    case 1: return pics[0];
    case 3: return pics[1];
    case 5: return pics[2];
    case 7: return pics[3];
    default: return none;
  }
}

}  // namespace dw
