#pragma once
// The line calendar (type 28). It draws the page the view shows (PageIndex of
// Year + yearOffset) on the target.
#include "canvas/DrawTarget.h"

namespace dw {

// Type 28: a large picture over one line that holds every day of the month,
// each day's initial, number, moon and labels stacked in a narrow column.
void T28LineCal(DrawTarget& target, bool bilingual, int yearOffset);

}  // namespace dw
