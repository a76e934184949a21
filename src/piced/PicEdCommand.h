#pragma once
// The frame of an editor command that changes the picture: the undo snapshot,
// the work, and on any failure everything put back as it was with one message.
#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>

#include "piced/PicEdState.h"

namespace dw {

// Thrown by a command's work after a failure that has already been shown
// (the effect engine shows its own): the command is undone without a second message.
struct PicEdShownFailure {};

// Busy pointer; takes the undo snapshot (getUndo(clearMaster)) and runs the
// work. A failure in the work (PicEdError, running out of memory, any other
// exception) puts back the master picture, both undo levels, the changed flag
// and the selection, ends the clip mask and shows one message titled `title`.
// Ends with the picture redisplayed. True when the work completed.
bool runPicEdCommand(PicEdState& ed, bool clearMaster, const QString& title, const std::function<void()>& work);

// The image, or the editor's out-of-memory failure when it could not be made.
QImage needImage(QImage image);

// Puts the picture on the master at `at`: through the selection's clip mask
// when a selection is shown, else the picture becomes the master when it
// covers it whole.
void putOnMaster(PicEdState& ed, const QImage& picture, QPoint at = {});

}  // namespace dw
