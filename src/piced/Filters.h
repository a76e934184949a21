#pragma once
// The neighbourhood filters of the Special Effects menu and the motion blurs.
// Each output byte comes from the same channel of the source's neighbouring
// pixels (x - 3 and x + 3 in the row, row y - 1 below and y + 1 above); the
// source is only read and the destination only written. The 3 x 3 filters use
// on the picture's edges the neighbours that exist there, and refuse a picture
// one pixel wide or high (subscript out of range, 9).
#include "piced/DibEngine.h"

namespace dw {

// Mean of the byte and its 4-neighbours, the fraction dropped.
void DoSmooth(DIBRoutineArgs& args);
// (9 C - the 4-neighbours) / (9 - their number), truncated, limited to 0..255.
void DoSharpen(DIBRoutineArgs& args);
// 2 C - the smoothed mean inside, the smoothed mean on the edges.
void DoUnsharp(DIBRoutineArgs& args);
// Lower-left minus upper-right neighbour on 128 inside; a frame of 128.
void DoEmboss(DIBRoutineArgs& args);
// 255 minus a compass mask whose weights sum to zero over the neighbours that exist.
void DoLineEdge(DIBRoutineArgs& args);
// Along rows: the byte and the same byte of the eight pixels to the right (or,
// when args.flag is set, the left) with weights 1/2 .. 1/256, rounded at each
// step, halved; the last (first) eight pixels keep the destination's values.
void DoMotionBlur(DIBRoutineArgs& args);

}  // namespace dw
