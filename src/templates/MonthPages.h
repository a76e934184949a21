#pragma once
// Month pages with a picture: the month page with the neighbouring months
// (type 1) and the picture page of the duplex month calendars (15 and 21).
#include "canvas/DrawTarget.h"

namespace dw {

// Calendar type 1: the month's picture at the top, its day grid below, the
// previous and next month as two small calendars under the grid, the title,
// caption, logo, promotion and extra text. The month is the page shown; the
// year is Year + yearOffset, whose labels, highlights and page slot it uses.
void T01month3(DrawTarget& target, bool bilingual, int yearOffset);

// Types 15 and 21: the picture page facing the calendar page of a month; the
// month's picture as large as the margins allow, its frame and its caption.
void T000MonthDuplex1(DrawTarget& target);

}  // namespace dw
