/*
 * Inverts, colour-masks or pixelates the picture, with undo level 0 as the source and the master
 * picture as the target. Each command passes its work as a lambda to runPicEdCommand. Invert and
 * the filters work on the selection's rectangle alone, while Pixelate computes the whole picture.
 */
#include "piced/ColourFilters.h"

#include <QImage>
#include <algorithm>

#include "base/VbConv.h"
#include "piced/PicEdCommand.h"
#include "piced/PicEdState.h"
#include "platform/Dialogs.h"

namespace dw {
namespace {

const QString kTitle = QStringLiteral("Picture Editor");

// The snapshot, or its selection rectangle, as a picture of its own.
QImage snapshotPart(const PicEdState& ed) {
  const QImage& undo = ed.PicUndo[0];
  return needImage(ed.selection.visible ? undo.copy(ed.selection.rect()) : undo.copy());
}

// Must make the same choice as snapshotPart, or the part would land in the wrong place.
QPoint partOrigin(const PicEdState& ed) { return ed.selection.visible ? ed.selection.rect().topLeft() : QPoint(); }

}  // namespace

void mnuTransformInvert_Click(PicEdState& ed) {
  if (ed.PictHidden.isNull()) return;
  runPicEdCommand(ed, false, kTitle, [&] {
    QImage part = snapshotPart(ed);
    part.invertPixels();
    putOnMaster(ed, part, partOrigin(ed));
  });
}

void mnuTransformFilterCol_Click(PicEdState& ed, int index) {
  if (index >= 0 && index < 6) {
    filterByColour(ed, kFilterColours[index]);
  } else if (index == 6) {
    if (const std::optional<uint32_t> colour = pickColour(0)) filterByColour(ed, *colour);
  }
}

void filterByColour(PicEdState& ed, uint32_t colour) {
  if (ed.PictHidden.isNull()) return;
  // Red is the low byte of colour but not of QRgb, hence the reordering. qRgb sets alpha to 255,
  // so the AND below keeps each pixel's alpha.
  const QRgb mask = qRgb(int(colour & 255), int((colour >> 8) & 255), int((colour >> 16) & 255));
  runPicEdCommand(ed, false, kTitle, [&] {
    QImage part = snapshotPart(ed);
    for (int y = 0; y < part.height(); ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(part.scanLine(y));
      // A bitwise AND, not a scaling: a mask byte of 128 turns 200 into 128 and 100 into 0.
      for (int x = 0; x < part.width(); ++x) line[x] &= mask;
    }
    putOnMaster(ed, part, partOrigin(ed));
  });
}

void mnuTransformPix_Click(PicEdState& ed) {
  if (ed.PictHidden.isNull()) return;
  runPicEdCommand(ed, false, kTitle, [&] {
    const QImage& undo = ed.PicUndo[0];
    const int sw = undo.width(), sh = undo.height();
    // The scratch surface is a sixth of the picture outside its 4-pixel frame, and at least 1 pixel inside.
    const int w = std::max(1, vbNearestInt(float(sw) / kPixelateFactor - 4.0f));
    // A side of 600 gives 600 / 6 - 4 = 96; a side of 20 falls below 1 and is raised to 1.
    const int h = std::max(1, vbNearestInt(float(sh) / kPixelateFactor - 4.0f));
    const QImage reduced = needImage(undo.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    putOnMaster(ed, needImage(reduced.scaled(sw, sh, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
  });
}

}  // namespace dw
