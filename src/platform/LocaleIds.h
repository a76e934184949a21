#pragma once
// Windows locale identifiers (LCIDs) stay the stored identity of a language
// (calendar files, settings, the language list). This table maps each one to
// the locale whose names Qt gives, with the English name, the three-letter
// abbreviation and the ANSI and OEM code pages of the Windows locale tables.
#include <QLocale>
#include <QString>
#include <vector>

namespace dw {

struct LocaleId {
  int lcid;
  const char* name;         // BCP-47 tag ("de-CH"), also readable by QLocale
  const char* englishName;  // the locale's language name in English
  const char* abbrev;       // three-letter abbreviation ("DES")
  int ansiCodePage;         // 0 for locales that have no ANSI code page
  int oemCodePage;          // 1 for locales that have no OEM code page
  int charSet;              // character set of the ANSI code page (0 when none)
};

// The whole table in ascending LCID order.
const std::vector<LocaleId>& localeIdTable();
// The entry of an LCID; nullptr when the table does not know it. 0 is the
// user's default locale (see userDefaultLCID).
const LocaleId* findLocaleId(int lcid);

// LCID of the user's default locale, taken from QLocale::system(): the entry
// with the same language and territory, else the first one of the language,
// else English (United States).
int userDefaultLCID();
// LCID that best matches a locale (as above); 0 when the table has no entry
// for its language.
int lcidForLocale(const QLocale& locale);

// The QLocale of an LCID (0 the user's default); the C locale when unknown.
QLocale localeOfLcid(int lcid);
// Whether Qt has locale data for the LCID's language (its month and day names
// are then that language's, not the C locale's).
bool hasLocaleData(int lcid);

}  // namespace dw
