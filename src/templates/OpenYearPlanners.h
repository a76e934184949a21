#pragma once
// The open year planners (types 5, 6 and 7) and the years in week rows (13
// and 14): one page a year.
#include "canvas/DrawTarget.h"

namespace dw {

// Type 7: the year as twelve month blocks, three across and four down, under
// the title and the promotion line; the extra text under the title.
void T07YP2(DrawTarget& target, bool bilingual);

// Types 13 (weekBeginning) and 14: 53 week rows of seven day cells, each row
// labelled with the date its Saturday-to-Friday week begins on (13) or with
// its week number by the week rule (14), the months of the week beside it.
void T13YPWeek(DrawTarget& target, bool weekBeginning);

// Type 6: the calendar's year in each quarter of the page, as twelve month
// blocks under a year title.
void T06PYP(DrawTarget& target);
// Type 5: the same with four consecutive years from the calendar's year; a
// year past 9999 leaves its quarter empty.
void T05PYP4(DrawTarget& target);

}  // namespace dw
