/*
 * Measures text and draws a line of it into the master picture. Measuring uses an image of the
 * master's format as its device, so the sizes agree with what commitText later paints.
 */
#include "piced/TextTool.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "piced/DrawingTools.h"
#include "piced/PicEdState.h"

namespace dw {

namespace {
// Text is measured as it is drawn on a picture (96 dots per inch).
const QImage& measureDevice() {
  static const QImage device(1, 1, QImage::Format_RGB32);
  return device;
}
}  // namespace

void copyScaledFont(QFont& target, const QFont& source, float scale) {
  // Other attributes of the target, such as underline, are left as they were.
  target.setFamily(source.family());
  target.setBold(source.bold());
  target.setItalic(source.italic());
  // A 24-point font at scale 0.5 becomes 12 points; at 0.2 the 4.8 is raised to 6.
  target.setPointSizeF(std::max(6.0, source.pointSizeF() * double(scale)));
}

float textHeight(const QFont& font) {
  return float(QFontMetricsF(font, &measureDevice()).height());
}

float textWidth(const QFont& font, const QString& text) {
  return float(QFontMetricsF(font, &measureDevice()).horizontalAdvance(text));
}

QRect commitText(PicEdState& ed, const QString& text, QPointF topLeft) {
  getUndo(ed, false);
  if (text.isEmpty() || ed.PictHidden.isNull()) return {};
  QPainter p;
  if (!beginMasterPainting(ed, p)) return {};
  p.setFont(ed.font);
  p.setPen(QColor(pixelOf(ed.foreColour)));
  const QPoint at(int(std::nearbyint(topLeft.x())), int(std::nearbyint(topLeft.y())));
  // The box is far larger than a line of text needs, so it neither cuts nor shifts the text. An
  // active clip mask limits the pixels painted, but not the rectangle returned.
  const QRect box(at, QSize(1 << 20, 1 << 20));
  QRect drawn;
  p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text, &drawn);
  return drawn;
}

}  // namespace dw
