#pragma once
// The year planner pages without a picture.
#include "canvas/DrawTarget.h"

namespace dw {

// Calendar type 0 (and any type number outside 0..29): the whole of Year on
// one page, twelve month rows of day cells aligned by weekday in 37 columns,
// with weekday headings, month names, week labels, the user's day labels and
// highlights, Easter and Pesach marks, moon symbols, shading, the title, the
// promotion line, the extra text and the grid.
void T00YP1(DrawTarget& target, bool bilingual);

}  // namespace dw
