/*
 * Runs a picture-changing command as a transaction: the old state is copied, getUndo takes the
 * snapshot, the work runs, and a failure puts the copies back before one message is shown.
 * needImage and putOnMaster report failure by throwing PicEdError, so they belong inside the work,
 * where runPicEdCommand catches it.
 */
#include "piced/PicEdCommand.h"

#include <QPainter>
#include <new>

#include "piced/DibEngine.h"
#include "platform/WaitCursor.h"

namespace dw {

bool runPicEdCommand(PicEdState& ed, bool clearMaster, const QString& title, const std::function<void()>& work) {
  WaitCursor wait;
  // Taken before getUndo, which overwrites both levels and sets the changed flag; QImage copies
  // share their pixels, so this is cheap.
  const QImage level0 = ed.PicUndo[0], level1 = ed.PicUndo[1];
  const bool changed = ed.imageChanged;
  const SelectRect selection = ed.selection;
  bool done = false, snapshot = false;  // snapshot: getUndo has run
  QImage taken;  // the picture as it was, held by the snapshot
  int number = 0;
  QString description;
  try {
    getUndo(ed, clearMaster);
    snapshot = true;
    taken = ed.PicUndo[0];
    work();
    done = true;
  } catch (const PicEdShownFailure&) {
  } catch (const PicEdError& e) {
    number = e.number();
    description = QString::fromStdString(e.what());
  } catch (const std::bad_alloc&) {
    number = 7;
    description = QStringLiteral("Out of memory");
  } catch (const std::exception& e) {
    number = 5;
    description = QString::fromStdString(e.what());
  }
  if (!done) {
    // The snapshot holds the picture as it was before the command.
    if (snapshot) ed.PictHidden = taken;
    ed.PicUndo[0] = level0;
    ed.PicUndo[1] = level1;
    ed.imageChanged = changed;
    ed.selection = selection;
  }
  // Needed after success too: putOnMaster leaves the mask it set active, and it would limit later
  // painting.
  if (ed.clipSavedState != 0) removeClipmask(ed);
  if (number != 0) showPicEdError(number, description, title);
  if (ed.redisplay) ed.redisplay();
  return done;
}

QImage needImage(QImage image) {
  if (image.isNull()) throw PicEdError(7, QStringLiteral("Out of memory"));
  return image;
}

void putOnMaster(PicEdState& ed, const QImage& picture, QPoint at) {
  // A picture of the master's own size at the origin replaces it without a painter; the conversion
  // keeps the master in Format_RGB32.
  if (!ed.selection.visible && at.isNull() && picture.size() == ed.PictHidden.size()) {
    ed.PictHidden = picture.convertToFormat(QImage::Format_RGB32);
    needImage(ed.PictHidden);
    return;
  }
  if (ed.selection.visible) SetClipmask(ed);
  QPainter p;
  if (!beginMasterPainting(ed, p)) throw PicEdError(7, QStringLiteral("Out of memory"));
  p.drawImage(at, picture);
  p.end();
}

}  // namespace dw
