#pragma once
// The strip calendar (type 2). It draws the page the view shows (PageIndex of
// Year + yearOffset) on the target.
#include "canvas/DrawTarget.h"

namespace dw {

// Type 2: two months side by side, each a strip with its title, picture,
// caption, extra text and one row per day; an odd month on the left and the
// next month on the right. An even PageIndex becomes the odd one before it.
void T02StripCal(DrawTarget& target, bool bilingual, int yearOffset);

}  // namespace dw
