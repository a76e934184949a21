#pragma once
// The texts of the date-information commands (Easter, Pesach, the Julian
// calendar of a month), the rule that says whether toggling an Easter or
// Pesach mark changes the shown page, and the expected date of delivery.
// Pure functions of their arguments; iso selects the "yyyy-mm-dd" style of
// systems whose default locale does not use the ANSI character set, names
// come from the given locale.
#include <QLocale>
#include <QString>
#include <optional>

#include "base/VbDate.h"

namespace dw {

struct InfoMessage {
  QString text;
  QString title;
};

// "When is Easter?": the Western Easter date given and Orthodox Pascha of the year.
InfoMessage easterMessage(int year, VbDate easter, bool iso, const QLocale& locale);
// "When is Pesach (Passover)?": the first day of Pesach given.
InfoMessage passoverMessage(int year, VbDate pesach, bool iso, const QLocale& locale);
// "View Julian Calendar": the Julian date of every day of the Gregorian month
// (before the "Print?" question).
InfoMessage julianCalendarMessage(int year, int month, bool iso, const QLocale& locale);
// "Julian2": the Gregorian dates of Julian days 1-31 of the month.
InfoMessage julian2Message(int year, int month, const QLocale& locale);

// "View Islamic Calendar": the starts (day 2, as the Islamic set takes them)
// of the months of the Hijri year of 1 January and of the year after, with
// their English names (before the "Print?" question). Months past 9999 are
// left out.
InfoMessage hijraMessage(int year, bool iso, const QLocale& locale);

// The month the commands take from the shown page: the page's month, or
// January on the front page and on pages that are not months.
inline int infoMonth(int pageIndex) { return pageIndex >= 1 && pageIndex <= 12 ? pageIndex : 1; }

// Whether toggling the Easter (or Pesach) mark can change the page shown:
// always on year planners; on type 2 when the date is in the page's month or
// the next; on week planners always for Pesach, for Easter while the week
// shown is below 26; otherwise when the date is in the page's month.
bool markChangesPage(int calendarType, VbDate markedDate, int pageMonth, int weekShown, bool pesach);

// ---- expected date of delivery ----

// Whether the obstetric planner can lay out a delivery on the date: 1 January
// 1583 to 31 December 9999.
bool isDeliveryDateInRange(VbDate date);
// The expected date of delivery: first day of the last menstrual period +
// cycle length + 252 days (a 28-day cycle gives 280 days). nullopt when the
// date is not in that range.
std::optional<VbDate> deliveryDateFromLmp(VbDate lmp, double cycleDays);
// A date typed as "yyyy-mm-dd" (one or two digits for month and day; "/" or
// "." also separate) or in the locale's short format; nullopt when it is no
// date.
std::optional<VbDate> parseDateText(const QString& text, const QLocale& locale = QLocale());

}  // namespace dw
