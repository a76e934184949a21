#pragma once
// Date rules shared by the feasts, holidays and templates: Western and
// Orthodox Easter, the first day of Pesach, Julian <-> Gregorian, month
// lengths, week numbers. Pure functions of their arguments.
#include "base/VbDate.h"

namespace dw {

// Gregorian Easter Sunday of the year; 0 for a year above 9999.
VbDate getEaster(int year);
// Orthodox Easter Sunday (Julian computus) as a Gregorian date; 0 above 9999.
VbDate getOrthodoxEaster(int year);
// 15 Nisan of the Gregorian year (Gauss's formula); 0 above 9999.
VbDate getPesach(double year);
// A Julian-calendar date as the same day in the Gregorian calendar.
VbDate julianToGregorian(int year, int month, int day);
// A Gregorian date as the same day in the Julian calendar.
void gregorianToJulian(VbDate date, int& year, int& month, int& day);
// Days of the month; month 0 is the December before, 13 the January after
// (both 31); any other month outside 1..12 gives 0.
int daysInMonth(int month, int year);

// Weekday rules of the holiday sets; weekday as vbSunday (1) .. vbSaturday (7).
// The k-th such weekday of the month: the first on or after the 1st, plus 7(k - 1) days.
VbDate nthWeekday(int year, int month, int weekday, int k);
// The last such weekday on or before the last day of the month.
VbDate lastWeekday(int year, int month, int weekday);
// The last such weekday strictly before the date.
VbDate weekdayBefore(VbDate date, int weekday);

// Week number of the date: ISO 8601 (iso true: weeks from Monday, week 1
// holds the first Thursday) or American (weeks from Sunday, week 1 holds
// 1 January; the last days of December that share a week with the next
// 1 January are week 1).
int getWeekNumber(VbDate date, bool iso);
// First day of week 1 of the year: the Monday of the week with 4 January
// (ISO), or the Sunday on or before 1 January (American).
VbDate getWeek1(int year, bool iso);
// Whether the year has 53 weeks in the chosen numbering (sundayStart nonzero: American).
bool yearHas53Weeks(int year, int sundayStart);

}  // namespace dw
