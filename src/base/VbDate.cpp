/*
 * Maps day counts to QDate and back by counting days from one fixed epoch. The year, month, day,
 * weekday and ISO text functions go through toQDate, whose floor drops the time of day first.
 */
#include "base/VbDate.h"

#include <cmath>

namespace dw {

namespace {
const QDate& epoch() {
  static const QDate e(1899, 12, 30);
  return e;
}
}  // namespace

VbDate dateSerial(int year, int month, int day) {
  // Normalise the month first, then add the days.
  int m0 = month - 1;
  // Month 0 of 2024 gives m0 = -1, so y = 2023 and m = 12; plain division would leave 2024.
  int y = year + (m0 >= 0 ? m0 / 12 : -((11 - m0) / 12));
  int m = ((m0 % 12) + 12) % 12 + 1;
  QDate first(y, m, 1);
  return double(epoch().daysTo(first)) + double(day - 1);
}

VbDate fromQDate(const QDate& d) { return double(epoch().daysTo(d)); }

QDate toQDate(VbDate d) { return epoch().addDays(qint64(std::floor(d))); }

int vbYear(VbDate d) { return toQDate(d).year(); }
int vbMonth(VbDate d) { return toQDate(d).month(); }
int vbDay(VbDate d) { return toQDate(d).day(); }

int vbWeekday(VbDate d, int firstDayOfWeek) {
  // QDate: Monday = 1 .. Sunday = 7. Sunday-based: Sunday = 1.
  int sundayBased = toQDate(d).dayOfWeek() % 7 + 1;
  // Sunday counted from vbMonday: (1 - 2) % 7 is -1, and adding 7 makes it day 7.
  return ((sundayBased - firstDayOfWeek) % 7 + 7) % 7 + 1;
}

QString formatIsoDate(VbDate d) { return toQDate(d).toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace dw
