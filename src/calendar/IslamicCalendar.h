#pragma once
// The tabular Islamic civil calendar (30-year cycle with leap years 2, 5, 7,
// 10, 13, 16, 18, 21, 24, 26, 29; 1 Muharram 1 AH is Friday 16 July 622
// Julian) and the Hijri month names. Pure functions of their arguments.
#include <QString>

#include "base/VbDate.h"
#include "platform/CharSets.h"

namespace dw {

// The Gregorian date of a Hijri date. A month outside 1..12 rolls over into
// the year before or after; the day is added to the month's start, so day 0
// is the last day of the month before and day 31 the first of the next.
VbDate hijriToDate(int year, int month, int day);
// The Hijri year, month (1..12) and day (1..30) of the date's day.
void dateToHijri(VbDate date, int& year, int& month, int& day);
// The Hijri year of the date's day.
int hijriYear(VbDate date);
// The month's name: Arabic for the Arabic character set, English
// otherwise; empty for a month outside 1..12.
QString getHijriMonthName(int month, int charSet);

}  // namespace dw
