/*
 * Answers Windows locale-information numbers in two stages: identity items come straight from the
 * LCID table, names come from Qt's locale data. The month and day helpers turn an index into such
 * a number and ask for locale 0. The two text functions work on code points, so surrogate pairs
 * stay whole.
 */
#include "platform/LocaleText.h"

#include <QLocale>

#include "base/VbConv.h"
#include "platform/LocaleIds.h"

namespace dw {

QString getLocaleString(int lcid, const QString& infoType) {
  return getLocaleString(lcid, vbCLngClamped(vbVal(infoType)));
}

QString getLocaleString(int lcid, int infoType) {
  const LocaleId* e = findLocaleId(lcid);
  if (!e) return QString();
  switch (infoType) {
    // Four hexadecimal digits, padded and in capitals: 1031 gives "0407" and 1034 gives "040A".
    case LOCALE_ILANGUAGE: return QStringLiteral("%1").arg(e->lcid & 0xFFFF, 4, 16, QLatin1Char('0')).toUpper();
    case LOCALE_SLANGUAGE: return QString::fromLatin1(e->englishName);
    case LOCALE_SABBREVLANGNAME: return QString::fromLatin1(e->abbrev);
    case LOCALE_IDEFAULTCODEPAGE: return QString::number(e->oemCodePage);
    case LOCALE_IDEFAULTANSICODEPAGE: return QString::number(e->ansiCodePage);
    default: break;
  }
  // Without this check the names of some other locale would be returned. The items above need no
  // Qt data and are answered before it.
  if (!hasLocaleData(e->lcid)) return QString();
  const QLocale loc = localeOfLcid(e->lcid);
  if (infoType == LOCALE_SNATIVELANGNAME) return loc.nativeLanguageName();
  if (infoType == LOCALE_SENGLANGUAGE) return QLocale::languageToString(loc.language());
  // Windows counts days from Monday, as Qt does (1 = Monday .. 7 = Sunday).
  if (infoType >= LOCALE_SDAYNAME1 && infoType < LOCALE_SDAYNAME1 + 7)
    return loc.standaloneDayName(infoType - LOCALE_SDAYNAME1 + 1, QLocale::LongFormat);
  if (infoType >= LOCALE_SABBREVDAYNAME1 && infoType < LOCALE_SABBREVDAYNAME1 + 7)
    return loc.standaloneDayName(infoType - LOCALE_SABBREVDAYNAME1 + 1, QLocale::ShortFormat);
  if (infoType >= LOCALE_SMONTHNAME1 && infoType < LOCALE_SMONTHNAME1 + 12)
    return loc.standaloneMonthName(infoType - LOCALE_SMONTHNAME1 + 1, QLocale::LongFormat);
  if (infoType >= LOCALE_SABBREVMONTHNAME1 && infoType < LOCALE_SABBREVMONTHNAME1 + 12)
    return loc.standaloneMonthName(infoType - LOCALE_SABBREVMONTHNAME1 + 1, QLocale::ShortFormat);
  return QString();
}

// i stands one past the next character to copy. A surrogate without its partner is copied alone.
QString reverseText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = text.size(); i > 0;) {
    if (i >= 2 && text[i - 1].isLowSurrogate() && text[i - 2].isHighSurrogate()) {
      out += text.mid(i - 2, 2);
      i -= 2;
    } else {
      out += text[--i];
    }
  }
  return out;
}

// Maps one code point to one code point without regard to locale, so "ß" stays as it is.
QString capitalise(const QString& text) {
  if (text.isEmpty()) return text;
  const bool pair = text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate();
  const char32_t first = pair ? QChar::surrogateToUcs4(text[0], text[1]) : char32_t(text[0].unicode());
  const char32_t upper = QChar::toUpper(first);
  return QString::fromUcs4(&upper, 1) + text.mid(pair ? 2 : 1);
}

// month must be 1 to 12: the number ranges adjoin, and a full name for 13 would ask for 68, the
// abbreviated January.
QString getUserMonthName(int month, bool abbreviated) {
  return getLocaleString(0, (abbreviated ? LOCALE_SABBREVMONTHNAME1 : LOCALE_SMONTHNAME1) + month - 1);
}

QString getUserDayAbbrev(int dayIndex) {
  // Index 7 would otherwise reach 56, the full name of January.
  if (dayIndex < 0 || dayIndex > 6) return QString();
  return getLocaleString(0, LOCALE_SABBREVDAYNAME1 + dayIndex);
}

}  // namespace dw
