/*
 * Holds the operations on the master picture, its two undo levels, the selection and the clip
 * mask. getUndo has to run before a change, because it snapshots the master as it stands. To draw
 * inside a selection, call setSelection, SetClipmask and beginMasterPainting in that order; the
 * mask is a copy, so moving the selection later does not move it.
 */
#include "piced/PicEdState.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/WaitCursor.h"

namespace dw {

void getUndo(PicEdState& ed, bool clearMaster) {
  WaitCursor wait;
  ed.setStatus(2, QStringLiteral("Saving Undo"));
  ed.imageChanged = true;
  // Level 1 must be filled first, or the older snapshot would be lost and both levels would hold
  // the master.
  ed.PicUndo[1] = ed.PicUndo[0];
  // The snapshot shares the master's pixels until the master is next changed,
  // so a command that replaces the master whole copies nothing.
  ed.PicUndo[0] = ed.PictHidden;
  if (clearMaster && !ed.PictHidden.isNull()) {
    QImage blank(ed.PictHidden.size(), ed.PictHidden.format());
    // If the blank cannot be allocated, the master simply keeps its picture.
    if (!blank.isNull()) {
      blank.fill(Qt::white);
      ed.PictHidden = blank;
    }
  }
  ed.setStatus(2, QString());
}

void mnuEditUndo(PicEdState& ed) {
  if (!ed.canUndo()) return;
  // The picture being undone is not kept, so there is no redo.
  ed.PictHidden = ed.PicUndo[0];
  ed.PicUndo[0] = ed.PicUndo[1];
  ed.PicUndo[1] = QImage();
  if (ed.redisplay)
    ed.redisplay();
  else
    removeClipmask(ed);
}

void clearUndo(PicEdState& ed) {
  ed.PicUndo[0] = QImage();
  ed.PicUndo[1] = QImage();
}

void setSelection(PicEdState& ed, int left, int top, int width, int height, int shape) {
  const QRect picture(0, 0, ed.PictHidden.width(), ed.PictHidden.height());
  const QRect wanted = QRect(left, top, width, height).normalized();
  // On a picture 100 wide, a request for left 90 and width 30 is cut to width 10.
  const QRect r = wanted.intersected(picture);
  ed.selection.shape = shape == SelectRect::Oval ? SelectRect::Oval : SelectRect::Rectangle;
  ed.selection.left = r.left();
  ed.selection.top = r.top();
  ed.selection.width = r.width();
  ed.selection.height = r.height();
  ed.selection.visible = !r.isEmpty();
}

void hideSelection(PicEdState& ed) { ed.selection.visible = false; }

void SetClipmask(PicEdState& ed) {
  const SelectRect& s = ed.selection;
  ed.clipRegion = QRegion(s.rect(), s.shape == SelectRect::Oval ? QRegion::Ellipse : QRegion::Rectangle);
  ed.clipSavedState = 1;
}

void removeClipmask(PicEdState& ed) {
  ed.clipRegion = QRegion();
  ed.clipSavedState = 0;
}

bool beginMasterPainting(PicEdState& ed, QPainter& painter) {
  // The painter works on PictHidden itself, so it must end before that image is replaced. Painting
  // detaches shared pixels, which leaves the undo snapshot unchanged.
  if (ed.PictHidden.isNull() || !painter.begin(&ed.PictHidden)) return false;
  if (ed.clipSavedState != 0) painter.setClipRegion(ed.clipRegion);
  return true;
}

QRect fitCanvasRect(QSize surface, QSize area) {
  if (surface.isEmpty() || area.isEmpty()) return {};
  auto r = [](float v) { return int(std::nearbyint(v)); };
  const float sw = float(area.width()), a = float(area.height());
  const float w = float(surface.width()), h = float(surface.height());
  float width = 0.9f * sw, height = 0.9f * sw * h / w, left = 0.05f * sw;
  const float top = 0.05f * a;
  // By height when the fit to the width would be taller than 90 % of the
  // area: below its 5 % top margin the whole picture then stays inside.
  if (height > 0.9f * a) {
    // A 1000 x 1000 surface in an 800 x 600 area would be 720 high, over the limit of 540, so it
    // becomes 540 x 540 at left 130, top 30.
    height = 0.9f * a;
    width = 0.9f * a * w / h;
    left = sw / 2.0f - width / 2.0f;
  }
  return QRect(r(left), r(top), r(width), r(height));
}

}  // namespace dw
