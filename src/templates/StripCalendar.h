#pragma once
// The strip, line and column calendars: one page each of types 2, 28, 25 and
// 27. Each draws the page the view shows (PageIndex of Year + yearOffset) on
// the target; reloadPicture reads the page's pictures from their files again.
#include "canvas/DrawTarget.h"

namespace dw {

// Type 2: two months side by side, each a strip with its title, picture,
// caption, extra text and one row per day; an odd month on the left and the
// next month on the right. An even PageIndex becomes the odd one before it.
void T02StripCal(DrawTarget& target, bool bilingual, int yearOffset, bool reloadPicture);

// Type 28: a large picture over one line that holds every day of the month,
// each day's initial, number, moon and labels stacked in a narrow column.
void T28LineCal(DrawTarget& target, bool bilingual, int yearOffset, bool reloadPicture);

// Type 25: the days in a column down the left quarter, the picture in the
// right three quarters.
void T25ColIllust(DrawTarget& target, bool bilingual, int yearOffset, bool reloadPicture);

// Type 27: the neighbouring months as small calendars and the year in the
// left fifth, the picture in the middle half, the days in the right quarter.
void T27ColIllust(DrawTarget& target, bool bilingual, int yearOffset, bool reloadPicture);

}  // namespace dw
