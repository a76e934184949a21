#pragma once
// The four moon-phase pictures painted where a moon symbol stands (there is no
// moon-phase symbol font here): 32 x 32 pixels, clear background.
#include <QImage>

namespace dw {

// Phase codes: 1 new moon, 3 first quarter, 5 full moon, 7 last quarter; a
// null picture for any other code.
const QImage& MoonPhasePic(int code);

}  // namespace dw
