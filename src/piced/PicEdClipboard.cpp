/*
 * Moves pictures between the clipboard and the master picture, PictHidden. The paste commands
 * first get a decoded, size-checked image from clipboardPicture and give up if it is null. The
 * commands that change the master call getUndo before they paint and finish with redisplay. With a
 * visible selection they paint under the clip mask, inside the selection; otherwise they work on
 * the whole picture.
 */
#include "piced/PicEdClipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <cmath>

#include "piced/DibEngine.h"
#include "piced/PicEdState.h"
#include "pictures/DibSection.h"
#include "pictures/PictureLoader.h"
#include "platform/MsgBox.h"
#include "platform/WaitCursor.h"

namespace dw {

namespace {

const QMimeData* clipboardData() {
  QClipboard* clip = QGuiApplication::clipboard();
  return clip ? clip->mimeData() : nullptr;
}

// The encoded picture formats other programs offer, in the order they are tried.
const char* const kImageTypes[] = {"image/bmp", "image/png", "image/x-bmp", "image/jpeg", "image/tiff", "image/gif"};

// The product is taken in 64 bits so that large dimensions cannot overflow an int. A picture of
// exactly the limit is accepted; a larger one is reported to the user here, so callers just
// return.
bool tooLarge(QSize size) {
  if (qint64(size.width()) * qint64(size.height()) <= kPictureEditorSizeLimit) return false;
  msgBox(hugePictureMessage(qint64(size.width()) * size.height(), QString()), vbInformation | vbOKOnly,
         QStringLiteral("Huge Image File - [Clipboard]"));
  return true;
}

void cannotRead() {
  msgBox(QStringLiteral("The picture on the clipboard cannot be read."), vbExclamation, QStringLiteral("Paste"));
}

// Ends the clip mask after a change, through the redisplay when there is one.
void redisplay(PicEdState& ed) {
  if (ed.redisplay)
    ed.redisplay();
  else if (ed.clipSavedState != 0)
    removeClipmask(ed);
}

// One pixel narrower and lower than the selection: 10 x 8 at (5, 5) covers columns 5 to 13 and
// rows 5 to 11. A selection one pixel wide or high gives an empty rectangle.
QRect pasteRect(const SelectRect& s) { return QRect(s.left, s.top, s.width - 1, s.height - 1); }

}  // namespace

// Asks only whether an image is offered; clipboardPicture can still return a null one.
bool clipboardHasPicture() {
  const QMimeData* md = clipboardData();
  return md && md->hasImage();
}

QImage clipboardPicture() {
  const QMimeData* md = clipboardData();
  if (!md || !md->hasImage()) return {};
  // Pictures from other programs come encoded: their size is read first.
  for (const char* type : kImageTypes) {
    const QString format = QLatin1String(type);
    if (!md->hasFormat(format)) continue;
    QByteArray bytes = md->data(format);
    if (bytes.isEmpty()) continue;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // A format whose size cannot be told is passed over for the next one, because decoding it
    // would bypass the size check.
    if (!size.isValid()) continue;
    if (tooLarge(size)) return {};
    QImage image = reader.read();
    // A failed decode ends the search through the encoded types and falls back to the image Qt
    // itself supplies.
    if (image.isNull()) break;
    return image.convertToFormat(QImage::Format_RGB32);
  }
  // A picture this program put there is held as an image.
  const QImage image = qvariant_cast<QImage>(md->imageData());
  if (image.isNull()) {
    cannotRead();
    return {};
  }
  if (tooLarge(image.size())) return {};
  return image.convertToFormat(QImage::Format_RGB32);
}

// Index 1 cuts; any other index only copies.
void mnuEditCopy(PicEdState& ed, int index) {
  // The old contents go first, so they are lost even when there is nothing to copy.
  if (QClipboard* clip = QGuiApplication::clipboard()) clip->clear();
  if (ed.PictHidden.isNull()) return;
  const SelectRect& s = ed.selection;
  cDIBSection tmppic;
  if (s.visible) {
    const QRect r = pasteRect(s);
    if (r.isEmpty()) return;
    QImage part(r.size(), QImage::Format_RGB32);
    part.fill(Qt::white);
    QPainter p(&part);
    // The clip leaves the corners outside the ellipse in the white of the fill above.
    if (s.shape == SelectRect::Oval) p.setClipRegion(QRegion(part.rect(), QRegion::Ellipse));
    p.drawImage(QPoint(0, 0), ed.PictHidden, r);
    p.end();
    tmppic.CreateFromPicture(part);
    tmppic.CopyToClipboard();
    if (index == 1) {
      // The undo step is taken before the white fill, while the master still holds the cut pixels.
      getUndo(ed, false);
      SetClipmask(ed);
      QPainter m;
      if (beginMasterPainting(ed, m)) {
        m.fillRect(s.rect(), Qt::white);
        m.end();
      }
      redisplay(ed);
    }
  } else {
    tmppic.CreateFromPicture(ed.PictHidden);
    tmppic.CopyToClipboard();
    if (index == 1) {
      getUndo(ed, true);
      redisplay(ed);
    }
  }
}

void mnuEditPaste(PicEdState& ed) {
  if (!clipboardHasPicture()) return;
  const QImage tmppic = clipboardPicture();
  if (tmppic.isNull()) return;
  // Taken only once the image is known to be good, so a failed paste adds no undo step.
  getUndo(ed, false);
  if (ed.selection.visible && !ed.PictHidden.isNull()) {
    SetClipmask(ed);
    QPainter p;
    // drawImage stretches the picture to the rectangle, whatever its own size.
    if (beginMasterPainting(ed, p)) p.drawImage(pasteRect(ed.selection), tmppic);
  } else {
    // Without a selection, or without a master, the pasted picture becomes the master and brings
    // its own size.
    ed.PictHidden = tmppic;
  }
  redisplay(ed);
}

void mnuPasteMerge(PicEdState& ed) {
  // The static's initialiser runs once, on the first call, so the routine is registered a single
  // time and before DoDIBRoutine looks it up by the same name.
  static const bool registered = [] {
    registerDIBRoutine({QStringLiteral("Merge"), DoMerge, DIBColumns::StoredBytes, false});
    return true;
  }();
  Q_UNUSED(registered);
  if (!clipboardHasPicture() || ed.PictHidden.isNull()) return;
  const QImage tmppic = clipboardPicture();
  if (tmppic.isNull()) return;
  WaitCursor wait;
  const bool selection = ed.selection.visible;
  getUndo(ed, !selection);
  {
    // The inner block ends the painter before DoDIBRoutine works on PictHidden.
    QPainter p;
    if (selection) SetClipmask(ed);
    if (beginMasterPainting(ed, p))
      p.drawImage(selection ? pasteRect(ed.selection) : ed.PictHidden.rect(), tmppic);
  }
  if (selection) removeClipmask(ed);
  // Averages the painted master with PicUndo[0]. Bytes that are equal in both stay as they are.
  DoDIBRoutine(ed, QStringLiteral("Merge"), ed.PictHidden, ed.PicUndo[0], 0.0f, true);
  redisplay(ed);
}

void mnuPasteSpec(PicEdState& ed, int index) {
  // The index bounds also protect the lookup in `modes`: 0 is OR, 1 is AND and 2 is XOR.
  if (!clipboardHasPicture() || ed.PictHidden.isNull() || index < 0 || index > 2) return;
  const QImage tmppic = clipboardPicture();
  if (tmppic.isNull()) return;
  getUndo(ed, false);
  const QPainter::CompositionMode modes[] = {QPainter::RasterOp_SourceOrDestination,
                                             QPainter::RasterOp_SourceAndDestination,
                                             QPainter::RasterOp_SourceXorDestination};
  const bool selection = ed.selection.visible;
  if (selection) SetClipmask(ed);
  QPainter p;
  if (beginMasterPainting(ed, p)) {
    p.setCompositionMode(modes[index]);
    // Without a selection the master's last column and row keep their pixels.
    const QRect target = selection ? pasteRect(ed.selection)
                                   : QRect(0, 0, ed.PictHidden.width() - 1, ed.PictHidden.height() - 1);
    p.drawImage(target, tmppic);
    p.end();
  }
  redisplay(ed);
}

// These are the same two calls that end a cut without a selection, but the clipboard is left
// alone.
void mnuEditClear(PicEdState& ed) {
  getUndo(ed, true);
  redisplay(ed);
}

void mnuEditRemSel(PicEdState& ed) { hideSelection(ed); }

// Replaces each destination byte with its mean with the source byte. Under the default rounding
// mode halves go to even: 10 and 11 give 10, 10 and 13 give 12. The float sum cannot overflow a
// byte before it is halved.
void DoMerge(DIBRoutineArgs& a) {
  for (int r = 0; r <= a.lastRow; ++r) {
    uchar* d = a.destBytes.ScanLine(r);
    const uchar* s = a.srcBytes.ScanLine(r);
    for (int c = 0; c <= a.lastColumn; ++c) d[c] = uchar(std::nearbyint((float(d[c]) + float(s[c])) / 2.0f));
    a.rowDone(r);
  }
}

}  // namespace dw
