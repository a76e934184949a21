/*
 * Supplies month names from the platform's locale data or from a custom language section, and the
 * year as the checked format writes it. The language settings of the document's slot choose the
 * source, and its character set decides how far a name may be shortened or capitalised. For Hebrew
 * years the page being drawn matters too, so the same year can give different texts on different
 * pages.
 */
#include "page/MonthNames.h"


#include "calendar/HebrewCalendar.h"
#include "calendar/IslamicCalendar.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/PageRequest.h"
#include "document/MenuState.h"
#include "language/LanguageFile.h"
#include "platform/CharSets.h"
#include "platform/LocaleText.h"

namespace dw {

namespace {

// Only a slot with a nonzero section and a zero LCID takes its names from the language file;
// section 0 with LCID 0 still counts as a platform language.
bool isPlatformLanguage(int slot) {
  const Document& d = doc();
  return d.LanguageSection[std::size_t(slot)] == 0 || d.LanguageLCID[std::size_t(slot)] != 0;
}

// Double-byte sets and Thai keep their names whole.
bool isWholeNameScript(int charSet) {
  return isCJKCharSet(charSet) || charSet == kThaiCharSet;
}

QString customMonth(int month, int slot) {
  return getLanguageText(doc().LanguageSection[std::size_t(slot)], QStringLiteral("M") + QString::number(month));
}

}  // namespace

QString GetMonth(int month, int slot) {
  if (month < 1 || month > 12) return QString();
  // Any slot other than 1 reads slot 0, which keeps the array indexes in range.
  slot = slot == 1 ? 1 : 0;
  const int cs = doc().LanguageCharSet[std::size_t(slot)];
  if (!isPlatformLanguage(slot)) return customMonth(month, slot);
  // The twelve full names have consecutive identifiers from 56, so March asks for 58. The short
  // names below start at 68 in the same way.
  QString name = getLocaleString(doc().LanguageLCID[std::size_t(slot)], 56 + month - 1);
  if (isWholeNameScript(cs) || isRightToLeftCharSet(cs)) return name;
  return doc().LanguageLCID[std::size_t(slot)] != 0 ? capitalise(name) : name;
}

QString GetMonthAbbrev(int month, int slot, bool) {
  if (month < 1 || month > 12) return QString();
  slot = slot == 1 ? 1 : 0;
  const int cs = doc().LanguageCharSet[std::size_t(slot)];
  const int lcid = doc().LanguageLCID[std::size_t(slot)];
  if (!isPlatformLanguage(slot)) {
    const QString name = customMonth(month, slot);
    return isRightToLeftCharSet(cs) ? name.left(3) : name;
  }
  QString name = getLocaleString(lcid, 68 + month - 1);
  if (isWholeNameScript(cs)) return name;
  if (isRightToLeftCharSet(cs)) return name.left(3);
  // Cuts before capitalising, so "januar" becomes "Jan". With LCID 0 the platform's abbreviation
  // is returned unchanged.
  return lcid != 0 ? capitalise(name.left(3)) : name;
}

QString romanYear(int year) {
  static const char* hundreds[] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
  static const char* tens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
  static const char* units[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  if (year < 0) year = 0;
  // Keeps the thousands to one digit: 2024 gives MM, nothing, XX, IV. Year 0, negative years and
  // 10000 all give an empty text.
  year %= 10000;
  return QString(year / 1000, u'M') + QLatin1String(hundreds[year / 100 % 10]) + QLatin1String(tens[year / 10 % 10]) +
         QLatin1String(units[year % 10]);
}

QString formatYearText(int year) {
  const auto& f = menus().mnuYearFormat;
  const QString t = QString::number(year);
  // The formats are tried in order and the first checked one wins; with none checked the plain
  // digits remain.
  if (f[1].checked) return romanYear(year);
  if (f[2].checked) return t + doc().CustomYearSuffix;
  if (f[3].checked) {
    // Only the last two digits of the second year are written: 2024 gives "2024 (5784/85AM)", and
    // 2039 ends in "5799/00AM)".
    const QString both = t + QStringLiteral(" (") + QString::number(year + 3760) + u'/' +
                         QString::number((year + 3761) % 100).rightJustified(2, u'0') + QStringLiteral("AM)");
    if (isSinglePageType(doc().CalenderType)) return both;
    // A month page shows the Hebrew year its days belong to; the month of
    // 1 Tishri both, unless 1 Tishri is its first day.
    const VbDate newYear = roshHashanah(year);
    // In 2024, 1 Tishri is 3 October: pages up to September show 5784, November and December 5785,
    // and October both.
    const int r = vbMonth(newYear), page = drawnPage().page;
    if (page < r) return t + QStringLiteral(" (") + QString::number(year + 3760) + QStringLiteral("AM)");
    if (page > r || vbDay(newYear) == 1)
      return t + QStringLiteral(" (") + QString::number(year + 3761) + QStringLiteral("AM)");
    return both;
  }
  if (f[4].checked) {
    // Takes the Islamic years of the first and last day of the year: 2024 gives "2024 1445/46AH".
    const int ya = hijriYear(dateSerial(year, 1, 1)), yb = hijriYear(dateSerial(year, 12, 31));
    return t + u' ' + QString::number(ya) + u'/' + QString::number(yb % 100).rightJustified(2, u'0') +
           QStringLiteral("AH");
  }
  if (f[5].checked) return QString();
  return t;
}

}  // namespace dw
