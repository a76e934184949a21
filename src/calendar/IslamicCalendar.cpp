#include "calendar/IslamicCalendar.h"

#include <cmath>

namespace dw {

namespace {
// Day 0 of the date scale (30 December 1899) and 1 Muharram 1 AH as Julian day numbers.
constexpr qint64 kDateScaleJdn = 2415019;
constexpr qint64 kHijriEpochJdn = 1948440;

qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// Days from 1 Muharram 1 AH to 1 Muharram of the year.
qint64 yearStart(qint64 year) { return (year - 1) * 354 + floorDiv(3 + 11 * year, 30); }
// Days from 1 Muharram to the first of the month (0-based): 30 and 29 days alternate.
int monthStart(int month0) { return (59 * month0 + 1) / 2; }
}  // namespace

VbDate hijriToDate(int year, int month, int day) {
  qint64 m0 = qint64(month) - 1;
  qint64 y = qint64(year) + floorDiv(m0, 12);
  m0 -= floorDiv(m0, 12) * 12;
  qint64 days = yearStart(y) + monthStart(int(m0)) + day - 1;
  return double(kHijriEpochJdn + days - kDateScaleJdn);
}

void dateToHijri(VbDate date, int& year, int& month, int& day) {
  qint64 days = qint64(std::floor(date)) + kDateScaleJdn - kHijriEpochJdn;
  qint64 y = floorDiv(30 * days + 10646, 10631);
  // The estimate can be one year late at the end of a year; correct it.
  if (days < yearStart(y)) --y;
  else if (days >= yearStart(y + 1)) ++y;
  int rest = int(days - yearStart(y));
  int m0 = qMin(11, 2 * rest / 59);
  year = int(y);
  month = m0 + 1;
  day = rest - monthStart(m0) + 1;
}

int hijriYear(VbDate date) {
  int year = 0, month = 0, day = 0;
  dateToHijri(date, year, month, day);
  return year;
}

QString getHijriMonthName(int month, int charSet) {
  static const char* const english[12] = {"Muharram",        "Safar",          "Rabi-ul-Awwal", "Rab-ul-Akhir",
                                          "Jumadi al-Awall", "Jumadi-u-Akhir", "Rajab",         "Sha`aban",
                                          "Ramadhan",        "Shawwal",        "Dhul Qadar",    "Dhul Hijja"};
  static const char* const arabic[12] = {"محرم",          "صفر",          "ربيع الأول", "ربيع الثاني",
                                         "جمادى الأولى", "جمادى الآخرة", "رجب",        "شعبان",
                                         "رمضان",        "شوال",         "ذو القعدة",  "ذو الحجة"};
  if (month < 1 || month > 12) return {};
  return QString::fromUtf8(charSet == kArabicCharSet ? arabic[month - 1] : english[month - 1]);
}

}  // namespace dw
