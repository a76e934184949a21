/*
 * Sets the starting character set and produces the day headings of the calendar's two language
 * slots. DayInitial turns a column into a weekday, then takes the name from the custom section or
 * from the locale and shortens it by the rules of the slot's character set.
 */
#include "language/LanguageServices.h"

#include "base/App.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "document/PageRequest.h"
#include "language/LanguageFile.h"
#include "platform/LocaleIds.h"

namespace dw {

void initUserCharSet() {
  app().SystemCharSet = getLocaleCharSet(0);
  doc().LanguageCharSet[0] = app().SystemCharSet;
}

bool isCustomLanguage(int slot) {
  if (slot < 0 || slot > 1) return false;
  return doc().LanguageSection[slot] != 0 && doc().LanguageLCID[slot] == 0;
}

QString DayInitial(int column, bool abbreviated, int slot) {
  if (slot < 0 || slot > 1) return QString();
  // Column 0 gives 7, which is 0 (Monday) after the modulo, or 6 (Sunday) with American weeks. The
  // second modulo keeps columns below -7 in range too.
  int d = column + 7;
  if (drawnPage().americanWeeks) d -= 1;
  d = ((d % 7) + 7) % 7;  // 0 = Monday .. 6 = Sunday
  const int charSet = doc().LanguageCharSet[slot];

  if (isCustomLanguage(slot)) {
    const int section = doc().LanguageSection[slot];
    QString name = getLanguageText(section, QStringLiteral("D%1").arg(d + 1));
    if (abbreviated && getLanguageText(section, QStringLiteral("AllowDNAbbrev")) == QLatin1String("1"))
      name = name.left(2);
    return name;  // stored in logical order; never capitalised
  }

  const int lcid = doc().LanguageLCID[slot] ? doc().LanguageLCID[slot] : userDefaultLCID();
  QString name = getLocaleString(lcid, LOCALE_SABBREVDAYNAME1 + d);
  if (isCJKCharSet(charSet)) {
    // The last character: the day's own sign (月, 一, 월).
    if (abbreviated && !name.isEmpty()) name = name.right(name.back().isLowSurrogate() ? 2 : 1);
    return name;
  }
  switch (charSet) {
    case kHebrewCharSet:
      return name;  // the whole abbreviation, also for the short form
    case kArabicCharSet:
      // A leading article (alef, lam) is skipped, as otherwise the days that carry it would all
      // shorten to the same two letters.
      if (abbreviated) name = name.startsWith(QStringLiteral(u"\u0627\u0644")) ? name.mid(2, 2) : name.left(2);
      return name;
    default:
      name = capitalise(name);
      if (abbreviated) name = lcid == 1027 ? capitalise(name.mid(1, 1)) : name.left(2);
      return name;
  }
}

}  // namespace dw
