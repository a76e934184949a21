#pragma once
// A scanned picture as a packed DIB, the form the writers and the editor take.
#include "pictures/Dib.h"
#include "platform/Scanner.h"

namespace dw {

// 1-bit line art (palette white, black), 8-bit grey (a grey ramp) and 24-bit
// colour, rows turned bottom-up. Any other depth (16-bit samples) gives a DIB
// of the header alone that names the depth, so a writer refuses it with its
// own message. Null when the picture is empty.
DibHandle dibFromScan(const ScannedImage& scan);

}  // namespace dw
