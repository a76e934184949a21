#pragma once
// The picture editor's vignettes: the picture stays inside a shape and turns
// white outside it, over the whole picture or the selection only.
#include <QString>

namespace dw {

struct PicEdState;

// The hard shapes by menu index: "Hard &Oval", "Round &Corners", "&Heart", "&Text Character".
extern const char* const kVignetteCaptions[4];

// The oval fading to white (the engine's "Soft Vignette").
void mnuTransformVignetteSoft_Click(PicEdState& ed);
// A hard shape by its index; the text character asks for its text first.
void mnuTransformVignette_Click(PicEdState& ed, int index);
// A hard shape by its item's caption; `text` is the text character vignette's text.
void hardVignette(PicEdState& ed, const QString& caption, const QString& text = QString());

}  // namespace dw
