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
// dbcsFont: the editor's font uses a double-byte character set.
void mnuTransformVignette_Click(PicEdState& ed, int index, bool dbcsFont = false);
// A hard shape by its item's caption; `text` is the text character
// vignette's text, drawn in the editor's font.
void hardVignette(PicEdState& ed, const QString& caption, const QString& text = QString(), bool dbcsFont = false);

}  // namespace dw
