#include "calendar/HebrewCalendar.h"

#include <limits>

#include "platform/StepRunner.h"

namespace dw {

namespace {

[[noreturn]] void overflow() { throw VbError(6, QStringLiteral("Overflow")); }

// 1 Tishri 5761.
VbDate referenceDate() {
  static const VbDate d = dateSerial(2000, 9, 30);
  return d;
}

int checked(qint64 v) {
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) overflow();
  return int(v);
}

// Month lengths by the year's length; the table of fixed lengths for the rest.
int monthLength(int month, int yearLength) {
  switch (month) {
    case 1: case 5: case 7: case 9: case 11: case 13: return 30;
    case 4: case 6: case 8: case 10: case 12: case 14: return 29;
    case 2: return yearLength == 355 || yearLength == 385 ? 30 : 29;
    case 3: return yearLength == 353 || yearLength == 383 ? 29 : 30;
    default: return 0;
  }
}

}  // namespace

bool hebrewLeapYear(int y) {
  switch (((y % 19) + 19) % 19) {
    case 0: case 3: case 6: case 8: case 11: case 14: case 17: return true;
    default: return false;
  }
}

int hebrewElapsedDays(int y) {
  if (y < 1) overflow();
  // In 64 bits the formula cannot overflow for any 32-bit year; the result is checked.
  const qint64 c = (qint64(y) - 1) / 19, r = (qint64(y) - 1) % 19;
  const qint64 months = 235 * c + 12 * r + (7 * r + 1) / 19;
  const qint64 parts = 204 + 793 * (months % 1080);
  const qint64 hours = 5 + 12 * months + 793 * (months / 1080) + parts / 1080;
  qint64 day = 1 + 29 * months + hours / 24;
  const qint64 conjunction = 1080 * (hours % 24) + parts % 1080;
  if (conjunction >= 19440 || (day % 7 == 2 && conjunction >= 9924 && !hebrewLeapYear(y)) ||
      (day % 7 == 1 && conjunction >= 16789 && hebrewLeapYear(y - 1)))
    ++day;
  if (day % 7 == 0 || day % 7 == 3 || day % 7 == 5) ++day;
  return checked(day);
}

namespace {
// hebrewElapsedDays(5761), the day number of 30 September 2000.
int elapsedDays5761() {
  static const int n = hebrewElapsedDays(5761);
  return n;
}
}  // namespace

int daysInHebrewYear(int y) {
  if (y == std::numeric_limits<int>::max()) overflow();
  return hebrewElapsedDays(y + 1) - hebrewElapsedDays(y);
}

int lastDayOfHebrewMonth(int y, int month) {
  if (month < 1 || month > 14) return 0;
  return monthLength(month, month == 2 || month == 3 ? daysInHebrewYear(y) : 0);
}

std::optional<int> nextHebrewMonth(int month, int y) {
  if (month < 1 || month > 14) return std::nullopt;
  if (month == 5) return hebrewLeapYear(y) ? 7 : 6;
  if (month == 6) return 9;
  if (month == 14) return 1;
  return month + 1;
}

VbDate hebrewToDate(int y, int month, int day) {
  if (month > 14) throw VbError(5, QStringLiteral("Invalid procedure call or argument"));
  const int start = hebrewElapsedDays(y);
  // The year's length (Heshvan and Kislev depend on it), from the start already known.
  const int yearLength = month > 2 ? hebrewElapsedDays(checked(qint64(y) + 1)) - start : 0;
  qint64 n = start;
  // Walk the months of the year in order, skipping the Adars the year does not have.
  for (int k = 1; k < month; k = *nextHebrewMonth(k, y)) n += monthLength(k, yearLength);
  return referenceDate() + double(n + day - 1 - elapsedDays5761());
}

VbDate roshHashanah(int g) { return hebrewToDate(checked(qint64(g) + 3761), 1, 1); }

QString hebrewMonthName(int month, int charSet) {
  static const char* const english[14] = {"Tishri", "Heshvan", "Kislev", "Teveth", "Sh'vat", "Adar", "Adar I",
                                          "Adar II", "Nisan", "Iyar", "Sivan", "Tammuz", "Av", "Elul"};
  static const char* const hebrew[14] = {"תשרי", "חשון", "כסלו",  "טבת",  "שבט", "אדר", "אדר I",
                                         "אדר II", "ניסן", "אייר", "סיון", "תמוז", "אב",  "אלול"};
  if (month < 1 || month > 14) return {};
  return QString::fromUtf8(charSet == kHebrewCharSet ? hebrew[month - 1] : english[month - 1]);
}

}  // namespace dw
