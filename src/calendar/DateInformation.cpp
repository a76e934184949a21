/*
 * Composes date messages as plain text with CR LF line ends, formatting day counts either in ISO
 * form or through the locale. In the builders that take iso, that flag bypasses the locale
 * altogether; otherwise the locale supplies the names. The other functions turn typed text into a
 * day count, derive a delivery date from one, and decide whether a marked date touches the shown
 * page.
 */
#include "calendar/DateInformation.h"

#include <QRegularExpression>

#include "base/DateRules.h"
#include "calendar/IslamicCalendar.h"
#include "document/CalendarTypes.h"

namespace dw {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString written(VbDate d, const QLocale& locale, const QString& pattern) {
  return locale.toString(toQDate(d), pattern);
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

InfoMessage easterMessage(int year, VbDate easter, bool iso, const QLocale& locale) {
  auto show = [&](VbDate d) { return iso ? formatIsoDate(d) : written(d, locale, QStringLiteral("ddd d MMM yyyy")); };
  const QString y = QString::number(year);
  return {QStringLiteral("Easter ") + y + QStringLiteral(" is ") + show(easter) + kCrLf + kCrLf +
              QStringLiteral("Orthodox Pascha (Easter) ") + y + QStringLiteral(" is ") + show(getOrthodoxEaster(year)) +
              kCrLf + kCrLf +
              QStringLiteral("[If date of Easter is critical, prediction should be checked with an independent source.]"),
          QStringLiteral("Easter")};
}

// year + 3760 works because Pesach falls in spring, before the Jewish year changes in autumn: 2024
// gives 5784.
InfoMessage passoverMessage(int year, VbDate pesach, bool iso, const QLocale& locale) {
  const QString date = iso ? formatIsoDate(pesach) : locale.toString(toQDate(pesach), QLocale::LongFormat);
  return {QStringLiteral("Pesach (Passover) ") + QString::number(year + 3760) + QStringLiteral("AM (") +
              QString::number(year) + QStringLiteral(") is ") + date + kCrLf + kCrLf +
              QStringLiteral("[If date of Pesach is critical, prediction should be checked with an independent source.]"),
          QStringLiteral("Pesach (Passover)")};
}

InfoMessage julianCalendarMessage(int year, int month, bool iso, const QLocale& locale) {
  QString text = QStringLiteral("       Julian = Gregorian       ") + kCrLf;
  const int days = daysInMonth(month, year);
  for (int day = 1; day <= days; ++day) {
    const VbDate g = dateSerial(year, month, day);
    int jy = 0, jm = 0, jd = 0;
    // The Julian year can differ from the year asked for: 1 January 2024 is 19 December 2023, so
    // the ISO line reads "2023-12-19 = 2024-01-01".
    gregorianToJulian(g, jy, jm, jd);
    if (iso)
      text += QString::number(jy) + u'-' + twoDigits(jm) + u'-' + twoDigits(jd) + QStringLiteral(" = ") +
              formatIsoDate(g) + kCrLf;
    else
      text += twoDigits(jd) + u' ' + locale.monthName(jm, QLocale::ShortFormat) + QStringLiteral(" = ") +
              written(g, locale, QStringLiteral("dd MMM")) + kCrLf;
  }
  const QString title = iso ? QStringLiteral("Julian Calendar M") + QString::number(month) + u' ' + QString::number(year)
                            : QStringLiteral("Julian Calendar ") + locale.monthName(month, QLocale::ShortFormat) + u' ' +
                                  QString::number(year);
  return {text, title};
}

// Goes the opposite way to julianCalendarMessage: here the month is Julian, so for January 2024
// the first day's line reads "01 Jan = 14 Jan" in an English locale.
InfoMessage julian2Message(int year, int month, const QLocale& locale) {
  QString text = QStringLiteral("Julian = Gregorian ") + kCrLf;
  const QString monthAbbrev = locale.monthName(month, QLocale::ShortFormat);
  // All 31 days, whatever the month's length: the last ones run into the next month.
  for (int day = 1; day <= 31; ++day)
    text += twoDigits(day) + u' ' + monthAbbrev + QStringLiteral(" = ") +
            written(julianToGregorian(year, month, day), locale, QStringLiteral("dd MMM")) + kCrLf;
  return {text, QStringLiteral("Julian Calendar ") + locale.monthName(month, QLocale::LongFormat) + u' ' +
                    QString::number(year)};
}

InfoMessage hijraMessage(int year, bool iso, const QLocale& locale) {
  // The Hijri year running on 1 January heads the list: for 2024 that is 1445, and the heading
  // shows 1445/46.
  const int h = hijriYear(dateSerial(year, 1, 1));
  QString text = QStringLiteral("Months (approximate) for Hijra years ") + QString::number(h) + u'/' +
                 QString::number(h + 1).right(2) + kCrLf + QStringLiteral("[Gregorian year ") +
                 QString::number(year) + u']' + kCrLf + kCrLf;
  for (int k = 0; k < 2; ++k) {
    for (int m = 1; m <= 12; ++m) {
      const VbDate d = hijriToDate(h + k, m, 2);
      // Skips only this month; the blank line after each year is still written.
      if (d > dateSerial(9999, 12, 31)) continue;
      text += (iso ? formatIsoDate(d) : written(d, locale, QStringLiteral("dd MMM yyyy"))) + QStringLiteral(":\t") +
              getHijriMonthName(m, 0) + kCrLf;
    }
    text += kCrLf;
  }
  return {text, QStringLiteral("Islamic (Hijra) Calendar ")};
}

bool markChangesPage(int calendarType, VbDate markedDate, int pageMonth, int weekShown, bool pesach) {
  if (isSinglePageType(calendarType)) return true;
  const int month = vbMonth(markedDate);
  // On page 12 the second test looks for month 13, which vbMonth never gives, so a January date
  // does not count there.
  if (calendarType == 2) return month == pageMonth || month == pageMonth + 1;
  if (isWeekPlannerType(calendarType)) return pesach || weekShown < 26;
  return month == pageMonth;
}

// Both limits are midnight values, so a time of day on 31 December 9999 would already be out of
// range; deliveryDateFromLmp floors before it asks.
bool isDeliveryDateInRange(VbDate date) { return date >= dateSerial(1583, 1, 1) && date <= dateSerial(9999, 12, 31); }

std::optional<VbDate> deliveryDateFromLmp(VbDate lmp, double cycleDays) {
  // vbDateValue strips the time first, so it cannot combine with a fractional cycle into an extra
  // day. 1 January 2024 with a 28-day cycle gives 1 January + 280 days = 7 October 2024.
  const double edd = vbDateValue(lmp) + cycleDays + 252;
  // Whole days only; a fractional cycle length is dropped towards the LMP.
  const VbDate day = std::floor(edd);
  if (!isDeliveryDateInRange(day)) return std::nullopt;
  return day;
}

std::optional<VbDate> parseDateText(const QString& text, const QLocale& locale) {
  static const QRegularExpression ymd(QStringLiteral("^\\s*(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})\\s*$"));
  // The year-first pattern has priority over the locale. Once it matches, an impossible date such
  // as 2023-02-30 yields an invalid QDate and nullopt, without a second try in the locale's
  // format.
  const QRegularExpressionMatch m = ymd.match(text);
  QDate d;
  if (m.hasMatch())
    d = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  else if (!text.trimmed().isEmpty())
    d = locale.toDate(text.trimmed(), QLocale::ShortFormat);
  // Blank text leaves d null and ends here as well. The year limits are wider than those of
  // isDeliveryDateInRange, so a parsed date can still fail that test.
  if (!d.isValid() || d.year() < 100 || d.year() > 9999) return std::nullopt;
  return fromQDate(d);
}

}  // namespace dw
