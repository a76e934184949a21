#pragma once
// The effects that change each byte from its own value (and, for the soft
// vignette, its position): grey, sepia, fade towards white, the
// brightness/contrast table and the soft oval vignette. The engine calls them
// by name; colour balance (DoColCorr) is the engine's own.
#include "piced/DibEngine.h"

namespace dw {

// Grey: g = round((76 R + 150 G + 29 B) / 255), so white stays white; all three bytes get g.
void DoGray(DIBRoutineArgs& args);
// Sepia: g as for grey; blue round(0.88 g), green g, red round(1.26 g) limited to 255.
void DoSepia(DIBRoutineArgs& args);
// Halfway to white: round((v + 255) / 2) for every byte.
void DoFade(DIBRoutineArgs& args);
// Every byte, row padding included, through the editor's table_bright.
void DoDimContrast(DIBRoutineArgs& args);
// Soft oval vignette: each byte blended towards white by its distance from the
// centre of the ellipse that fills the picture, or the selection's rectangle
// when a selection is shown (bytes outside it keep their values). A picture one
// pixel high is refused (division by zero, 11).
void DoFadeProgressive(DIBRoutineArgs& args);

// The table of DoDimContrast: t = ((i - 127) x contrast + 127) x brightness,
// limited to 0..255 and rounded.
void CalculateTableBright(PicEdState& ed, float contrast, float brightness);
// One colour balance factor: index 0 red, 1 green, 2 blue; another index is
// refused (subscript out of range, 9).
void SetScaleRGB(PicEdState& ed, int index, float factor);

}  // namespace dw
