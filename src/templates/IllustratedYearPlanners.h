#pragma once
// The year planners built around a picture: the year's twelve month blocks
// beside or under the page picture of page 1.
#include "canvas/DrawTarget.h"

namespace dw {

// Type 10: the picture in the upper half, the months four across and three
// down in the lower half.
void T10YP2Illustrated(DrawTarget& target, bool bilingual);
// Type 22: as type 10, the months in four quarter columns of three.
void T22YP3Illustrated(DrawTarget& target, bool bilingual);
// Type 23: January to June down the left edge, July to December down the
// right edge, the picture between them.
void T23YP2x6(DrawTarget& target, bool bilingual);
// Type 26: the twelve months in a two-column panel over the left 30 % of the
// page, the picture in the rest.
void T26YP2x6(DrawTarget& target, bool bilingual);

}  // namespace dw
