#pragma once
// The column calendars (types 25 and 27). Each draws the page the view shows
// (PageIndex of Year + yearOffset) on the target.
#include "canvas/DrawTarget.h"

namespace dw {

// Type 25: the days in a column down the left quarter, the picture in the
// right three quarters.
void T25ColIllust(DrawTarget& target, bool bilingual, int yearOffset);

// Type 27: the neighbouring months as small calendars and the year in the
// left fifth, the picture in the middle half, the days in the right quarter.
void T27ColIllust(DrawTarget& target, bool bilingual, int yearOffset);

}  // namespace dw
