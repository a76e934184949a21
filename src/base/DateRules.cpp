/*
 * Works out the dates of Easter and Pesach, converts between the Julian and Gregorian calendars,
 * and finds weekdays and week numbers. The feast formulas yield a month and day for dateSerial;
 * the Orthodox one yields a Julian date and passes it through julianToGregorian. The week pages
 * all rest on getWeek1, which checks its candidate day with getWeekNumber. Nothing is kept between
 * calls.
 */
#include "base/DateRules.h"

#include <algorithm>
#include <cmath>

namespace dw {

namespace {
int floorDiv(int a, int b) { return int(std::floor(double(a) / double(b))); }
// Days the Gregorian calendar runs ahead of the Julian in the year.
int calendarDifference(int y) { return floorDiv(y - 1700, 100) + 11 - floorDiv(y - 1600, 400); }

int americanWeek(VbDate d) {
  // Week of the year counted from Sunday, week 1 holding 1 January.
  QDate q = toQDate(d);
  QDate jan1(q.year(), 1, 1);
  int jan1Weekday = jan1.dayOfWeek() % 7;  // Sunday = 0
  return (jan1.daysTo(q) + jan1Weekday) / 7 + 1;
}
}  // namespace

VbDate getEaster(int Y) {
  if (Y > 9999) return 0;
  // The formula relies on integer division dropping fractions. For 2024: C = 20, G = 10, K = 0, H
  // = 4, I = 4, J = 1, L = 3, which gives 31 March.
  int C = Y / 100, G = Y % 19, K = (C - 17) / 25;
  int H = (C - C / 4 - (C - K) / 3 + 19 * G + 15) % 30;
  int I = H - (H / 28) * (1 - (H / 28) * (29 / (H + 1)) * ((21 - G) / 11));
  int J = (Y + Y / 4 + I + 2 - C + C / 4) % 7;
  int L = I - J;
  int month = 3 + (L + 40) / 44;
  int day = L + 28 - 31 * (month / 4);
  return dateSerial(Y, month, day);
}

VbDate getOrthodoxEaster(int Y) {
  if (Y > 9999) return 0;
  int G = Y % 19, I = (19 * G + 15) % 30, J = (Y + Y / 4 + I) % 7, L = I - J;
  int month = 3 + (L + 40) / 44;
  int day = L + 28 - 31 * (month / 4);
  return julianToGregorian(Y, month, day);
}

VbDate julianToGregorian(int Y, int M, int D) {
  VbDate d = dateSerial(Y, M, D);
  int n = calendarDifference(Y);
  // In a century year without a Gregorian leap day the gap grows only after the Julian 29
  // February, so January and February take one day less: 12 instead of 13 in 1900.
  if (Y % 400 != 0 && Y % 100 == 0 && M < 3) n -= 1;
  return d + n;
}

void gregorianToJulian(VbDate date, int& year, int& month, int& day) {
  int Y = vbYear(date);
  int n = calendarDifference(Y);
  VbDate J = date - n;
  year = vbYear(J);
  month = vbMonth(J);
  day = vbDay(J);
  // The day is corrected in the separate parts because the result may be 29 February 1900, which
  // no Gregorian date can hold. 13 January 1900 less 13 days is 31 December 1899; one more makes
  // day 32, hence 1 January 1900.
  if (Y % 100 == 0 && Y % 400 != 0) {
    if (J < dateSerial(Y, 3, 1)) {
      day += 1;
      if (day == 32) {
        day = 1;
        month += 1;
        if (month == 13) { month = 1; year += 1; }
      } else if (day == 31 && (month == 4 || month == 6 || month == 9 || month == 11)) {
        day = 1;
        month += 1;
      }
    }
  }
}

VbDate getPesach(double Y) {
  if (Y > 9999) return 0;
  double A = Y + 3760;
  long Ai = std::lround(A);
  long a = (12 * Ai + 17) % 19;
  long b = Ai % 4;
  double X = 32 + 4343.0 / 98496 + a + (272953.0 / 492480) * a + b / 4.0 - (313.0 / 98496) * A;
  double m = X - std::floor(X);
  // c is the weekday, Sunday being 1 and Saturday 0. The tests below postpone the feast by one or
  // two days, the first of them moving it off Monday, Wednesday and Friday.
  long c = (long(std::floor(X)) + 3 * Ai + 5 * b + 5) % 7;
  if (c == 2 || c == 4 || c == 6) X += 1;
  else if (c == 1 && a > 6 && m >= 1367.0 / 2160) X += 2;
  else if (c == 0 && a > 11 && m >= 23269.0 / 25920) X += 1;
  // Up to here X is a Julian day counted from 1 March; this adds the calendar gap, 13 days for
  // 2024. There N = 54, past March's 31, so 23 April.
  if (Y > 1582) X += std::floor((3 * std::floor(Y / 100) - 5) / 4);
  int N = int(std::floor(X));
  int month = 3;
  if (N > 153) { N -= 153; month = 8; }
  else if (N > 122) { N -= 122; month = 7; }
  else if (N > 92) { N -= 92; month = 6; }
  else if (N > 61) { N -= 61; month = 5; }
  else if (N > 31) { N -= 31; month = 4; }
  return dateSerial(int(Y), month, N);
}

int daysInMonth(int M, int Y) {
  switch (M) {
    case 0: case 1: case 3: case 5: case 7: case 8: case 10: case 12: case 13: return 31;
    case 4: case 6: case 9: case 11: return 30;
    case 2:
      if (Y % 400 == 0) return 29;
      if (Y % 100 == 0) return 28;
      return Y % 4 == 0 ? 29 : 28;
  }
  return 0;
}

VbDate nthWeekday(int year, int month, int weekday, int k) {
  VbDate first = dateSerial(year, month, 1);
  // Adding 7 before the remainder keeps the step within 0..6. A k of 5 can run into the next
  // month.
  return first + (weekday - vbWeekday(first) + 7) % 7 + 7 * (k - 1);
}

VbDate lastWeekday(int year, int month, int weekday) {
  VbDate last = dateSerial(year, month + 1, 0);
  return last - (vbWeekday(last) - weekday + 7) % 7;
}

VbDate weekdayBefore(VbDate date, int weekday) {
  VbDate before = date - 1;
  return before - (vbWeekday(before) - weekday + 7) % 7;
}

int getWeekNumber(VbDate d, bool iso) {
  if (iso) return toQDate(d).weekNumber();
  int w = americanWeek(d);
  // 27 December 2026 counts as week 53, but a week later is week 2 of 2027, so its week is week 1.
  if (w >= 53 && americanWeek(d + 7) == 2) return 1;
  return w;
}

VbDate getWeek1(int year, bool iso) {
  VbDate jan1 = dateSerial(year, 1, 1);
  if (iso) {
    // m is the first Monday on or after 1 January. In 2026 that is 5 January, already in week 2,
    // so week 1 starts on 29 December 2025.
    VbDate m = jan1 + (8 - vbWeekday(jan1, vbMonday)) % 7;
    return getWeekNumber(m, true) == 2 ? m - 7 : m;
  }
  VbDate s = jan1 + (8 - vbWeekday(jan1, vbSunday)) % 7;
  return getWeekNumber(s, false) == 2 ? s - 7 : s;
}

bool yearHas53Weeks(int year, int sundayStart) {
  if (year == 200) return sundayStart == 1;
  bool iso = sundayStart == 0;
  VbDate w1 = getWeek1(year, iso);
  // 378 days are 54 weeks: that day falls in week 2 after a year of 53 weeks, and in week 3 after
  // one of 52.
  return getWeekNumber(w1 + 378, iso) == 2;
}

VbDate weekPageStart(int year, int week, bool iso) { return getWeek1(year, iso) + 7.0 * (week - 1); }

int lastWeekPage(int year, bool iso) {
  if (year < 9999) return 53;
  const VbDate end = dateSerial(9999, 12, 31);
  int w = 53;
  while (w > 1 && weekPageStart(year, w, iso) + 6 > end) --w;
  return w;
}

int shownWeekPage(int year, int week, bool iso, bool twoWeeks) {
  const int w = std::clamp(week, 1, lastWeekPage(year, iso));
  // Pairing comes after the clamp, so a last page of 52 becomes 51, and page 1, being odd, never
  // drops to 0.
  return twoWeeks && w % 2 == 0 ? w - 1 : w;
}

WeekPage weekPageOf(int year, int week, bool iso) {
  WeekPage p;
  p.page = std::clamp(week, 1, 53);
  p.firstDay = weekPageStart(year, p.page, iso);
  p.drawn = p.page <= lastWeekPage(year, iso);
  // Pages past the end keep number 0, as numbering a late December day may look seven days ahead,
  // beyond 9999.
  p.number = p.drawn ? getWeekNumber(p.firstDay, iso) : 0;
  p.numberYear = p.number == 1 && p.page > 1 ? year + 1 : year;
  return p;
}

}  // namespace dw
