#pragma once
// The picture editor's Invert, colour filters and Pixelate: the whole picture,
// or the selection only when one is shown.
#include <cstdint>

namespace dw {

struct PicEdState;

// Filter colours 0x00BBGGRR of the items Red, Green, Blue, Yellow, Cyan and Magenta.
constexpr uint32_t kFilterColours[6] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFFFF00, 0xFF00FF};
// Pixelate's reduction factor.
constexpr int kPixelateFactor = 6;

// Each channel v becomes 255 - v.
void mnuTransformInvert_Click(PicEdState& ed);
// Index 0-5 the fixed colours, 6 a colour chosen in the colour dialog (Cancel
// changes nothing): every pixel keeps only the bits set in the colour.
void mnuTransformFilterCol_Click(PicEdState& ed, int index);
// The filter of a colour 0x00BBGGRR.
void filterByColour(PicEdState& ed, uint32_t colour);
// Blocks of about 6 pixels: the picture reduced to a sixth and stretched back.
void mnuTransformPix_Click(PicEdState& ed);

}  // namespace dw
