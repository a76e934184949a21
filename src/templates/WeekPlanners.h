#pragma once
// The week planners: one week a page (types 11 and 29) or two weeks side by
// side (type 12), page CurrentWeek of the calendar year under the week rule
// of "Sunday Start to Week". A week outside 1..53 shows the nearest page; the
// pages of 9999 that would run past its end stay empty.
#include "canvas/DrawTarget.h"

namespace dw {

// Type 29: a header line (week number, month names, year), a band of seven
// day columns and the week's picture below it.
void T29WP(DrawTarget& target, bool bilingual);
// Type 11: the year and the week's picture above seven day rows.
void T11WeekPlanner(DrawTarget& target, bool bilingual);
// Type 12: an odd week and the week after it, each in one half of the page
// (an even CurrentWeek becomes the odd week before it); week 53 alone.
void T12WeekPlannerStrip(DrawTarget& target, bool bilingual);

}  // namespace dw
