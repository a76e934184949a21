/*
 * Fits a picture into a default rectangle and passes that rule as a callback to the slot drawing,
 * which supplies the picture's width and height.
 */
#include "templates/PictureBlock.h"

#include "templates/TemplateKit.h"

namespace dw {

QRectF fitPictureBox(const QRectF& box, double iw, double ih, const PictureFit& fit) {
  const double w = box.height() * iw / ih;
  if (w <= fit.maxWidth) return QRectF(fit.centreX - w / 2, box.top(), w, box.height());
  // Too wide: 200 x 100 in a 400 x 300 box wants 600, so becomes 400 x 200.
  const double h = fit.maxWidth * ih / iw;
  const double top = fit.centreWhenWide ? box.top() + box.height() / 2 - h / 2 : box.top();
  return QRectF(fit.leftWhenWide, top, fit.maxWidth, h);
}

void drawPictureBlock(DrawTarget& target, int slot, const QRectF& box, const PictureFit& fit,
                      int frameSlot, bool caption) {
  drawSlotPicture(
      target, slot, box, [&](double iw, double ih) { return fitPictureBox(box, iw, ih, fit); }, 0, true, frameSlot,
      caption);
}

}  // namespace dw
