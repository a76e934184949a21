#pragma once
// The picture editor's geometric commands: flips, quarter and half turns,
// turns by any angle, crop to the selection and the reduction to a pixel
// budget; and the effect engine's rotation routines behind them. Each command
// works on the whole picture or, with a selection, on the selection only
// (crop and resolution excepted).
#include <QString>

#include "piced/DibEngine.h"

namespace dw {

struct PicEdState;

// Pixel budgets of the Resolution items High, Medium and Low.
constexpr int kResolutionBudgets[3] = {1572864, 768000, 409600};

// The engine's "Rotate 90" (flag true: clockwise on the screen) and "Rotate 270"
// (counter-clockwise): the destination is the source with its sides exchanged.
void DoRotate90(DIBRoutineArgs& args);
// "Rotate Other": DoRotateAnyClip while a selection is shown, else DoRotateAny.
void DoRotateOther(DIBRoutineArgs& args);
// Turns the selection rectangle's pixels by args.angle (radians, positive
// counter-clockwise) about its centre, nearest pixel, taking source pixels from
// the whole picture; source and destination are the same size.
void DoRotateAnyClip(DIBRoutineArgs& args);
// Turns the whole source by args.angle into a destination sized to hold it;
// destination pixels whose source lies outside keep their value.
void DoRotateAny(DIBRoutineArgs& args);

void mnuTransformFlipHoriz_Click(PicEdState& ed);
void mnuTransformVert_Click(PicEdState& ed);
// Index 0: 90 degrees clockwise, 1: 180, 2: 270.
void mnuTransformRotateSetAngle_Click(PicEdState& ed, int index);
// Asks for the degrees clockwise and turns by them.
void mnuTransformRotateAngle_Click(PicEdState& ed);
// Turns by the degrees clockwise as typed at the prompt (the answer's leading number).
void rotateByAnswer(PicEdState& ed, const QString& answer);
void mnuTransformCrop_Click(PicEdState& ed);
// Index 0 High, 1 Medium, 2 Low; a picture within the budget is left as it is.
void mnuRes_Click(PicEdState& ed, int index);

}  // namespace dw
