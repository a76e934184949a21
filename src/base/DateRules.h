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

// The week pages of a year: page w shows the seven days from the first day of
// week 1 plus 7(w - 1) days, for any w (the week labels walk past page 53).
VbDate weekPageStart(int year, int week, bool iso);
// The last week page of the year whose seven days all lie before year 10000:
// 53, and 51 (ISO) or 52 (American) for 9999.
int lastWeekPage(int year, bool iso);

// The week page shown for a chosen week: brought into 1..lastWeekPage, and on
// the two-week pages an even week becomes the odd week before it.
int shownWeekPage(int year, int week, bool iso, bool twoWeeks);

// One week page of the week planners.
struct WeekPage {
  int page = 1;       // 1..53
  VbDate firstDay = 0;
  int number = 1;     // week number of its first day
  int numberYear = 0; // the year that number counts in: the next year for
                      // a last page that is week 1 of the next year
  bool drawn = true;  // false for the pages of 9999 that would run past its end
  VbDate day(int i) const { return firstDay + i; }
};
// Week page w of the year, w brought into 1..53 first (a week outside them
// shows the nearest page).
WeekPage weekPageOf(int year, int week, bool iso);

}  // namespace dw
