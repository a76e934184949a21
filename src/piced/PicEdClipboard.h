#pragma once
// The picture editor's Edit menu without its window: Copy, Cut, Paste, the
// four merge pastes, Clear and Remove Selection, and the average-merge kernel
// of the effect engine. Pictures go out through cDIBSection::CopyToClipboard
// and come in from the system clipboard.
#include <QImage>

namespace dw {

struct PicEdState;
struct DIBRoutineArgs;

// The clipboard holds a picture (in whatever image format).
bool clipboardHasPicture();
// The clipboard's picture, its size checked before its pixels are read: null
// when there is none, and after the "too large" message for a picture of more
// than the editor's pixel limit, or a message when it cannot be read.
QImage clipboardPicture();

// Copy (index 0) and Cut (index 1): the selection (an oval one white outside
// the ellipse) or the whole picture.
void mnuEditCopy(PicEdState& ed, int index);
// Paste: stretched into the selection, or as the whole picture.
void mnuEditPaste(PicEdState& ed);
// Merge: each byte the mean of the pasted and the former picture's.
void mnuPasteMerge(PicEdState& ed);
// OR Merge (0), AND Merge (1), XOR Merge (2): the pasted picture's bits
// combined with the master's.
void mnuPasteSpec(PicEdState& ed, int index);
// Clear: the master white, its size kept (undoable).
void mnuEditClear(PicEdState& ed);
void mnuEditRemSel(PicEdState& ed);

// Each byte of the destination the mean of itself and the source's, halves
// rounded to even.
void DoMerge(DIBRoutineArgs& args);

}  // namespace dw
