/*
 * Builds the list of languages to choose from and carries the choice into the document. The
 * default entry comes first, then the custom sections, then the locales of the built-in table, and
 * the item number alone tells the three apart. Choosing an entry writes its number into either
 * LanguageSection or LanguageLCID of the slot and sets the other to 0; the selection lookup reads
 * the same pair back to find the entry. Both therefore rely on at most one of the two being set.
 */
#include "language/LanguageList.h"

#include <exception>

#include "base/Log.h"
#include "document/Document.h"
#include "language/LanguageFile.h"
#include "language/LanguageServices.h"
#include "platform/CharSets.h"
#include "platform/CodePage.h"
#include "platform/LocaleIds.h"
#include "platform/MsgBox.h"
#include "platform/Utilities.h"

namespace dw {

namespace {
// This is also the border setLanguageFromList uses between custom sections and locales, so it has
// to stay above kMaxLanguageSection (1023).
constexpr int kFirstListedLcid = 1024;
constexpr int kLastListedLcid = 4108;

void problem(const QString& title, const std::exception& e) {
  msgBox(QStringLiteral("0: ") + QString::fromLocal8Bit(e.what()), vbExclamation, title);
}

void addCustomLanguageItem(int section, QList<LanguageListEntry>& out, bool supportedOnly) {
  const QString name = getLanguageText(section, QStringLiteral("LanguageName"));
  if (name.isEmpty()) return;
  if (supportedOnly && !ThisCharSetSupported(languageSectionCharSet(section))) return;
  out << LanguageListEntry{name, section};
}

void addLocaleItem(int lcid, QList<LanguageListEntry>& out, LanguageListKind kind, bool supportedOnly) {
  const QString oem = getLocaleString(lcid, LOCALE_IDEFAULTCODEPAGE);
  if (supportedOnly) {
    const QString january = getLocaleString(lcid, LOCALE_SMONTHNAME1);
    const QString language = getLocaleString(lcid, LOCALE_SLANGUAGE);
    if (january.contains(u'?')) return;
    // The offsets count from January and Monday, so these are August and Thursday. English names
    // under a language that is not English mean the locale has no names of its own.
    if (getLocaleString(lcid, LOCALE_SMONTHNAME1 + 7) == QLatin1String("August") &&
        getLocaleString(lcid, LOCALE_SDAYNAME1 + 3) == QLatin1String("Thursday") &&
        !language.startsWith(QLatin1String("English")))
      return;
    static const QStringList eastern = {"720", "950", "936", "932", "949", "862"};
    // For these code pages an English January is enough to drop the locale.
    if (january == QLatin1String("January") && eastern.contains(oem)) return;
  }
  const QString name = getLocaleString(lcid, LOCALE_SLANGUAGE);
  if (name.isEmpty()) return;
  // Padding and cutting both give exactly 30 characters, so a name of 12 gets 18 blanks and the
  // columns behind it line up.
  QString text = name.leftJustified(30, u' ', true);
  if (kind == LanguageListKind::ListBox) {
    text += getLocaleString(lcid, LOCALE_SABBREVLANGNAME).toUpper() + u' ' + oem + u':' + QString::number(lcid);
    text += languageFontNote(oem.toInt());
  }
  out << LanguageListEntry{text, lcid};
}

// What the platform's locale check asks: a locale the table knows and Qt has
// names for.
bool isValidLocale(int lcid) { return findLocaleId(lcid) && hasLocaleData(lcid); }
}  // namespace

QString languageFontNote(int oemCodePage) {
  switch (oemCodePage) {
    case 720: return QStringLiteral(" (ARABIC font required)");
    case 737: return QStringLiteral(" (GREEK font required)");
    case 775: return QStringLiteral(" (BALTIC font required)");
    case 852: return QStringLiteral(" (EAST EUROPEAN font required)");
    case 857: return QStringLiteral(" (TURKISH font required)");
    case 862: return QStringLiteral(" (HEBREW font required)");
    case 866: return QStringLiteral(" (RUSSIAN font required)");
    case 874: return QStringLiteral(" (THAI font required)");
    case 932: return QStringLiteral(" (JAPANESE font required)");
    case 936: case 950: return QStringLiteral(" (CHINESE font required)");
    case 949: return QStringLiteral(" (KOREAN font required)");
    case 1258: return QStringLiteral(" (VIETNAMESE font required");
    default: return QString();
  }
}

QList<LanguageListEntry> buildLanguageList(bool supportedOnly, LanguageListKind kind) {
  QList<LanguageListEntry> out;
  out << LanguageListEntry{QStringLiteral(" DEFAULT"), 0};
  // A failure here ends the custom languages but not the list. In the loop below the try is
  // inside, so a failing locale costs only its own entry.
  try {
    for (int section : customLanguageSections()) addCustomLanguageItem(section, out, supportedOnly);
  } catch (const std::exception& e) {
    problem(QStringLiteral("Problem Retrieving Languages"), e);
  }
  for (const LocaleId& e : localeIdTable()) {
    if (e.lcid < kFirstListedLcid || e.lcid > kLastListedLcid) continue;
    try {
      if (supportedOnly) {
        if (!ThisCharSetSupported(getLocaleCharSet(e.lcid))) continue;
        if (!isValidLocale(e.lcid)) continue;
        if (getLocaleString(e.lcid, LOCALE_IDEFAULTCODEPAGE).isEmpty()) continue;
      }
      addLocaleItem(e.lcid, out, kind, supportedOnly);
    } catch (const std::exception& ex) {
      problem(QStringLiteral("Problem adding Languages"), ex);
    }
  }
  return out;
}

int languageListSelection(const QList<LanguageListEntry>& entries, int slot) {
  if (slot < 0 || slot > 1) return -1;
  // A custom section takes precedence over the LCID. With both 0 the wanted number is 0, which is
  // the " DEFAULT" entry.
  const int wanted = doc().LanguageSection[slot] == 0 ? doc().LanguageLCID[slot] : doc().LanguageSection[slot];
  int found = -1;
  for (int i = 0; i < entries.size(); ++i)
    if (entries[i].itemNumber == wanted) found = i;
  return found;
}

void setLanguageFromList(int itemNumber, int slot) {
  if (slot < 0 || slot > 1) return;
  Document& d = doc();
  if (itemNumber < kFirstListedLcid) {
    d.LanguageLCID[slot] = 0;
    d.LanguageSection[slot] = itemNumber;
    if (itemNumber == 0) {
      // " DEFAULT" is the user's default locale, with its character set.
      d.LanguageCharSet[slot] = getLocaleCharSet(0);
      return;
    }
    int charSet = languageSectionCharSet(itemNumber);
    if (!isKnownCharSet(charSet)) {
      if (charSet != 0)
        log(QStringLiteral("Languages.ini: section %1 has the unknown character set %2; ANSI is used")
                .arg(itemNumber).arg(charSet));
      charSet = 0;
    }
    d.LanguageCharSet[slot] = charSet;
    // The slot is completely written before this message opens, so the note informs about a choice
    // already made.
    const QString font = getLanguageText(itemNumber, QStringLiteral("REQUIREDFONT"));
    if (!font.isEmpty())
      msgBox(QStringLiteral("A special font is required to display this language correctly:\r\n\r\n\"") + font +
                 QStringLiteral("\" (or similar)"),
             vbInformation, QStringLiteral("Special Font Required"));
  } else {
    d.LanguageLCID[slot] = itemNumber;
    d.LanguageSection[slot] = 0;
    d.LanguageCharSet[slot] = getLocaleCharSet(itemNumber);
  }
}

bool slotsHoldOneLanguage() {
  const Document& d = doc();
  // One custom slot is enough to decide: section 5 against a built-in language compares 5 with 0
  // and gives false. Below, LCID 0 is replaced by the user's default, so 0 and 1033 match when
  // that default is 1033.
  if (d.LanguageSection[0] != 0 || d.LanguageSection[1] != 0) return d.LanguageSection[0] == d.LanguageSection[1];
  auto locale = [&](int slot) { return d.LanguageLCID[slot] != 0 ? d.LanguageLCID[slot] : userDefaultLCID(); };
  return locale(0) == locale(1);
}

}  // namespace dw
