#pragma once
// The one-page year planners besides type 0, and the obstetric and Advent
// planners.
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

// Type 18: the weeks of a pregnancy counted back from the expected date of
// delivery, one row per gestation week 2 to 41, over the page picture.
// An unset delivery date (or one the planner cannot lay out) becomes
// 1 September 2004 and stays in the document.
void T18YPObstetric(DrawTarget& target, bool reload);

// Type 19: the days from the first Sunday of Advent to Christmas Day in rows
// from Sunday to Saturday, the Advent Sundays with their candles, each day
// with its own picture, over the page picture (slot 26). It draws the page
// shown (page 12), on the screen and on paper alike.
void T19YPAdvent(DrawTarget& target, bool bilingual, bool reload);

}  // namespace dw
