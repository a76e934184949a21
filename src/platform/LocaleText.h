#pragma once
// Locale text helpers: items of locale information by their Windows numbers,
// and the month and day names of the user's own locale for the program's menus
// and lists. Names come from Qt's locale data (the standalone forms) in
// logical order; right-to-left names are not reversed.
#include <QString>

namespace dw {

// Windows locale-information numbers the program asks for.
enum LocaleInfo : int {
  LOCALE_ILANGUAGE = 1,
  LOCALE_SLANGUAGE = 2,
  LOCALE_SABBREVLANGNAME = 3,
  LOCALE_SNATIVELANGNAME = 4,
  LOCALE_IDEFAULTCODEPAGE = 11,
  LOCALE_SDAYNAME1 = 42,        // Monday .. 48 Sunday
  LOCALE_SABBREVDAYNAME1 = 49,  // Monday .. 55 Sunday
  LOCALE_SMONTHNAME1 = 56,      // January .. 67 December
  LOCALE_SABBREVMONTHNAME1 = 68,
  LOCALE_SENGLANGUAGE = 4097,
  LOCALE_IDEFAULTANSICODEPAGE = 4100,
};

// The locale's text for the information number given as decimal text (0 the
// user's default locale). Empty for an unknown locale or number, and for
// names of a locale that Qt has no data for.
QString getLocaleString(int lcid, const QString& infoType);
QString getLocaleString(int lcid, int infoType);

// The characters of a text in reverse order (surrogate pairs kept whole).
QString reverseText(const QString& text);
// The text with its first character upper-cased; the rest unchanged.
QString capitalise(const QString& text);

// Month name (1-12) of the user's default locale, full or abbreviated.
QString getUserMonthName(int month, bool abbreviated);
// Abbreviated day name of the user's default locale, 0 = Monday .. 6 = Sunday;
// empty outside 0-6.
QString getUserDayAbbrev(int dayIndex);

}  // namespace dw
