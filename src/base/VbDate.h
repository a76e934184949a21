#pragma once
// Dates as day counts on the classic scale: day 0 is 30 December 1899,
// whole days count up, a fraction is the time of day.
#include <QDate>
#include <QString>
#include <cmath>

namespace dw {

using VbDate = double;

constexpr int vbSunday = 1;
constexpr int vbMonday = 2;
constexpr int vbTuesday = 3;
constexpr int vbWednesday = 4;
constexpr int vbThursday = 5;
constexpr int vbFriday = 6;
constexpr int vbSaturday = 7;

// DateSerial(year, month, day): months and days outside their range roll over
// (month 13 is January of the next year, day 0 the last day of the month before).
VbDate dateSerial(int year, int month, int day);
VbDate fromQDate(const QDate& d);
QDate toQDate(VbDate d);

int vbYear(VbDate d);
int vbMonth(VbDate d);
int vbDay(VbDate d);
// Weekday 1..7, counted from firstDayOfWeek (vbSunday: Sunday = 1).
int vbWeekday(VbDate d, int firstDayOfWeek = vbSunday);
// Whole day part (floor), the date without its time.
inline double vbDateValue(VbDate d) { return d < 0 ? -std::floor(-d) : std::floor(d); }

// "yyyy-mm-dd"
QString formatIsoDate(VbDate d);

}  // namespace dw
