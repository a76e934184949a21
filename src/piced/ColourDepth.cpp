/*
 * Picks a palette of 256, 16 or 2 colours for a picture and expands the quantiser's indexes back
 * into full-colour pixels. The menu command takes an undo snapshot first, then reads undo level 0
 * and writes the master picture, so source and destination are separate images. With a selection
 * shown, the result is painted through the clip mask instead of replacing the picture.
 */
#include "piced/ColourDepth.h"

#include <QPainter>
#include <new>

#include "piced/PicEdState.h"
#include "pictures/DibPalette.h"
#include "platform/MsgBox.h"
#include "platform/WaitCursor.h"

namespace dw {

const QList<QRgb>& vgaPalette() {
  static const QList<QRgb> palette = {
      qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
      qRgb(0, 0, 128),   qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
      qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0),   qRgb(255, 255, 0),
      qRgb(0, 0, 255),   qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
  return palette;
}

QImage reducedColours(const QImage& picture, int bits) {
  static const QList<QRgb> blackWhite = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
  QuantisedImage q;
  if (bits == 8)
    q = quantiseImage(picture, 256);
  else if (bits == 4)
    q = quantiseImage(picture, 16, vgaPalette());
  else if (bits == 1)
    q = quantiseImage(picture, 2, blackWhite);
  else
    return {};
  QImage out(q.width, q.height, QImage::Format_RGB32);
  if (out.isNull()) return out;
  for (int y = 0; y < q.height; ++y) {
    // One byte per pixel and no row padding: at a width of 5, row 2 starts at byte 10.
    const auto* idx = reinterpret_cast<const uchar*>(q.indexes.constData()) + qsizetype(y) * q.width;
    QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < q.width; ++x) line[x] = q.palette[idx[x]];
  }
  return out;
}

void ConvertPBPicture(PicEdState& ed, QImage& dest, const QImage& src, int bits) {
  if (dest.isNull() || src.isNull()) return;
  const QString title = QStringLiteral("ConvertPBPicture");
  if (dest.size() != src.size()) {
    msgBox(QStringLiteral("Incompatible source and destination for conversion"), vbExclamation, title);
    return;
  }
  WaitCursor wait;
  QImage result;
  // Running out of memory leaves result null, so it ends in the same message as an unsupported
  // depth, with dest untouched.
  try {
    result = reducedColours(src, bits);
  } catch (const std::bad_alloc&) {
  }
  if (result.isNull()) {
    msgBox(QStringLiteral("Error 4030: GetDIBits failure"), vbExclamation, title);
    return;
  }
  // Compared by address: only the master picture itself is painted through the mask.
  if (&dest == &ed.PictHidden && ed.selection.visible) {
    SetClipmask(ed);
    QPainter p;
    if (!beginMasterPainting(ed, p)) {
      msgBox(QStringLiteral("Error 4031: SetDIBits failure"), vbExclamation, title);
      return;
    }
    p.drawImage(0, 0, result);
  } else {
    dest = result;
  }
}

void convertMasterPicture(PicEdState& ed, int bits) {
  WaitCursor wait;
  getUndo(ed, false);
  ConvertPBPicture(ed, ed.PictHidden, ed.PicUndo[0], bits);
  // Without a redisplay the mask is removed here, or it would go on limiting later painting.
  if (ed.redisplay)
    ed.redisplay();
  else if (ed.clipSavedState != 0)
    removeClipmask(ed);
}

}  // namespace dw
