#pragma once
// The planner (type 3) and its kin 15, 17 and 21: large writing cells, seven
// columns by six rows.
#include "canvas/DrawTarget.h"

namespace dw {

// Types 3 and 17, and the calendar page of the duplex types 15 and 21: the
// month of the page shown in Year + yearOffset, with the title, day-name
// headings, day cells, extra text, promotion, logo and grid; withMiniCals adds
// the previous and next month in the last two cells of the sixth row.
void T03MonthPlanner(DrawTarget& target, bool bilingual, bool withMiniCals, int yearOffset);

}  // namespace dw
