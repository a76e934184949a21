#pragma once
// The month planners with a month picture (types 4, 16 and 20) and the month
// page with two small calendars beside its heading (type 24).
#include "canvas/DrawTarget.h"

namespace dw {

struct Document;

// Types 4 and 16: the title, the month picture with its caption in the upper
// third, below it a heading row of day initials and six week rows of large
// day cells with grid lines; withMiniCals (type 16) adds the previous and next
// month in the last two cells of the sixth row. The month is the page shown in
// Year + yearOffset.
void T04MonthPlanner(DrawTarget& target, bool bilingual, bool withMiniCals, int yearOffset);

// Type 20: the month as a list under its picture, one row a day with the
// weekday, the day number and its moon, then NumCols writing columns headed
// by ColHeaders; the user's label spread over the columns at its ";", the
// set labels in the first column. Rows shrink to make room for long labels
// ("Insufficient Space" when even that is not enough) and grow downwards.
// Its columns are writingColumns(): the document is only read.
void T20MonthPlanner3(DrawTarget& target, bool bilingual, int yearOffset);
// Type 20's writing columns: NumCols, 5 when it is 0 (or less).
int writingColumns(const Document& d);

// Type 24: the month picture in the upper half; in the lower half the previous
// and the next month as small calendars either side of the month name and
// year, then the day initials and the days in seven columns, without grid
// lines or shading.
void T24month3(DrawTarget& target, bool bilingual, int yearOffset);

}  // namespace dw
