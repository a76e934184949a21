#pragma once
// The obstetric planner (type 18) and the Advent planner (type 19).
#include "base/VbDate.h"
#include "canvas/DrawTarget.h"

namespace dw {

struct Document;

// Type 18: the weeks of a pregnancy counted back from the expected date of
// delivery, one row per gestation week 2 to 41, over the page picture.
// It counts from plannedDeliveryDate(): the document is only read.
void T18YPObstetric(DrawTarget& target);
// The delivery date type 18 lays out: EDD, or 1 September 2004 when EDD is
// unset or one the planner cannot lay out.
VbDate plannedDeliveryDate(const Document& d);

// Type 19: the days from the first Sunday of Advent to Christmas Day in rows
// from Sunday to Saturday, the Advent Sundays with their candles, each day
// with its own picture, over the page picture (slot 26). It draws the page
// shown (page 12), on the screen and on paper alike.
void T19YPAdvent(DrawTarget& target, bool bilingual);

}  // namespace dw
