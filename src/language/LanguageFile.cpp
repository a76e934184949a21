/*
 * Reads, saves and removes the custom languages kept in the languages ini file. Loading asks
 * getLanguageText for one key at a time, while saving and removing pass updateIniFile a callback
 * that edits the file's current content, so a numbered section and its index entry change
 * together. A save merges: it decodes the section's present entries, lays the editor's values over
 * them and encodes the lot again, in the character set's code page or wholly in UTF-8. Section
 * number 0 asks for a new language on the way in and means no free number as a search result.
 */
#include "language/LanguageFile.h"

#include <QSet>

#include "base/App.h"
#include "base/Log.h"
#include "base/VbConv.h"
#include "platform/CharSets.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "platform/MsgBox.h"

namespace dw {

namespace {
const QByteArray kIndex = "languages";
const QByteArray kEncoding = "Encoding";

QByteArray sectionName(int section) { return QByteArray::number(section); }

// Entries of a section decoded to text with the section's own encoding.
struct TextEntry {
  QString key, value;
};
QList<TextEntry> decodedSection(const IniFile& ini, const QByteArray& sec) {
  const bool utf8 = ini.valueOr(sec, kEncoding).trimmed().toUpper() == "UTF-8";
  const int cp = charSetCodePage(vbCLngClamped(vbVal(QString::fromLatin1(ini.valueOr(sec, "CHAR_SET")))));
  QList<TextEntry> out;
  for (const auto& kv : ini.sectionEntries(sec)) {
    // The mark describes the stored bytes and is no text of the language. Were it kept, a section
    // that now fits its code page would still be marked as UTF-8.
    if (kv.first.compare(kEncoding, Qt::CaseInsensitive) == 0) continue;
    out << TextEntry{QString::fromLatin1(kv.first), utf8 ? QString::fromUtf8(kv.second) : decodeCodePage(kv.second, cp)};
  }
  return out;
}

// A key already present keeps its place and its stored spelling, and only its value changes; a new
// key goes to the end.
void setEntry(QList<TextEntry>& entries, const QString& key, const QString& value) {
  for (auto& e : entries)
    if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
      e.value = value;
      return;
    }
  entries << TextEntry{key, value};
}

bool hasEntry(const QList<TextEntry>& entries, const QString& key) {
  for (const auto& e : entries)
    if (e.key.compare(key, Qt::CaseInsensitive) == 0) return true;
  return false;
}
}  // namespace

QList<int> customLanguageSections() {
  IniFile ini;
  QList<int> out;
  if (!ini.load(languagesIniPath())) {
    // A FIFO, a device, a folder or a file past 64 MiB: no custom languages.
    logUnreadableIni(languagesIniPath());
    return out;
  }
  QSet<int> seen;
  for (const auto& kv : ini.sectionEntries(kIndex)) {
    const double n = vbVal(QString::fromLatin1(kv.first));
    // The range tests come first because converting a double beyond the int range is undefined.
    // The last test drops fractions: 12.5 becomes 12, which differs from 12.5.
    if (n < 1 || n > kMaxLanguageSection || n != double(int(n))) {
      log(QStringLiteral("Languages.ini: index entry \"%1\" names no language section (1-%2); skipped")
              .arg(QString::fromLatin1(kv.first)).arg(kMaxLanguageSection));
      continue;
    }
    // Keys such as "7" and "07" read as the same number; the first one sets its place in the list.
    if (seen.contains(int(n))) continue;
    seen.insert(int(n));
    out << int(n);
  }
  return out;
}

const QStringList& languageFeastKeys() {
  static const QStringList keys = {
      "EpiphanyText", "AllHallowsText", "ChristmasEveText", "AdventText", "PentecostText", "GoodFridayText",
      "AscensionText", "AshWednesdayText", "ShroveTuesdayText", "PalmSundayText", "LentText",
      "MaundyThurdayText", "Pascha", "OrthodoxPalmSunday", "OrthodoxAscension", "OrthodoxPentecost",
      "CleanMonday", "ApostlesFast", "DormitionFast", "NativityFast", "NativityTheotokos", "Exaltation",
      "PresentationTheotokos", "Theophany", "PresentationChristTemple", "Annunciation", "Transfiguration",
      "Dormition", "PeterAndPaul"};
  return keys;
}

CustomLanguage loadCustomLanguage(int section) {
  CustomLanguage l;
  l.name = getLanguageText(section, QStringLiteral("LanguageName"));
  // Just the exact text "0" switches the abbreviation off; an empty text loads as allowed.
  l.allowDNAbbrev = getLanguageText(section, QStringLiteral("AllowDNAbbrev")) != QLatin1String("0");
  for (int m = 0; m < 12; ++m) l.months[m] = getLanguageText(section, QStringLiteral("M%1").arg(m + 1));
  for (int d = 0; d < 7; ++d) l.days[d] = getLanguageText(section, QStringLiteral("D%1").arg(d + 1));
  l.charSet = languageSectionCharSet(section);
  l.xmasText = getLanguageText(section, QStringLiteral("XmasText"));
  l.easterText = getLanguageText(section, QStringLiteral("EasterText"));
  return l;
}

namespace {

// The lowest section number whose language name is empty; 0 when every number
// up to the last is taken.
int lowestFreeSection(const std::function<QString(int)>& nameOf) {
  // With names in 1, 2 and 4 the result is 3. A name of blanks alone counts as free.
  for (int n = 1; n <= kMaxLanguageSection; ++n)
    if (nameOf(n).trimmed().isEmpty()) return n;
  return 0;
}

void noFreeSection() {
  msgBox(QStringLiteral("No free language section is left in \"Languages.ini\" (at most %1 custom languages).")
             .arg(kMaxLanguageSection),
         vbExclamation, QStringLiteral("Languages"));
}

}  // namespace

// The number is not reserved: another instance can take it before the save, which is why
// saveLanguage searches again when it is given 0.
int getNewSection() {
  const int n = lowestFreeSection([](int section) { return getLanguageText(section, QStringLiteral("LanguageName")); });
  if (n == 0) noFreeSection();
  return n;
}

bool saveLanguage(int section, const CustomLanguage& language, int* savedSection) {
  const QString path = languagesIniPath();
  if (section < 0 || section > kMaxLanguageSection) return false;
  if (path.isEmpty()) {
    showIniWriteFailure(QStringLiteral("Languages.ini"), QString());
    return false;
  }
  const QString upperName = language.name.toUpper();
  bool full = false;
  QString why;
  // The section parameter is this function's own copy, captured by reference, so a number found
  // inside the callback is still there for savedSection after the write.
  const bool saved = updateIniFile(path, [&](IniFile& ini) {
    // A new language takes the lowest free section of the file as it is now,
    // under the lock: another instance may have taken one meanwhile.
    if (section == 0)
      section = lowestFreeSection([&](int n) { return QString::fromLatin1(ini.valueOr(sectionName(n), "LanguageName")); });
    if (section == 0) {
      full = true;
      return;
    }
    const QByteArray sec = sectionName(section);
    // The section's present texts, then the editor's values in its order.
    QList<TextEntry> entries = decodedSection(ini, sec);
    setEntry(entries, "LanguageName", upperName);
    setEntry(entries, "AllowDNAbbrev", language.allowDNAbbrev ? "1" : "0");
    for (int m = 0; m < 12; ++m) setEntry(entries, QStringLiteral("M%1").arg(m + 1), language.months[m]);
    for (int d = 0; d < 7; ++d) setEntry(entries, QStringLiteral("D%1").arg(d + 1), language.days[d]);
    setEntry(entries, "CHAR_SET", QString::number(language.charSet));
    setEntry(entries, "XmasText", language.xmasText);
    setEntry(entries, "EasterText", language.easterText);
    if (!isRightToLeftCharSet(language.charSet))
      for (const QString& key : languageFeastKeys())
        if (!hasEntry(entries, key)) entries << TextEntry{key, QString()};

    // The entries are text by now, so a changed character set also converts the values the editor
    // does not touch, such as the feast texts.
    const int cp = charSetCodePage(language.charSet);
    bool utf8 = false;
    for (auto& e : entries) {
      // One line per value: a line break would split the file's lines.
      e.value.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
      // One value outside the code page turns the whole section to UTF-8, since the mark holds for
      // all its entries. The loop runs on because later values still need their line breaks
      // replaced.
      if (!fitsCodePage(e.value, cp)) utf8 = true;
    }
    QList<IniFile::KeyValue> raw;
    for (const auto& e : entries)
      raw << IniFile::KeyValue{e.key.toLatin1(), utf8 ? e.value.toUtf8() : encodeCodePage(e.value, cp)};
    if (utf8) raw << IniFile::KeyValue{kEncoding, "UTF-8"};
    ini.replaceSection(sec, raw);
    // The index value is read by nobody; it carries the name in the language's
    // code page (UTF-8 when it does not fit, like the section).
    ini.setValue(kIndex, sec, utf8 ? upperName.toUtf8() : encodeCodePage(upperName, cp));
  }, &why);
  // This test comes before the one for a failed write, so a full file gives one message whatever
  // updateIniFile returned.
  if (full) {
    noFreeSection();
    return false;
  }
  if (!saved) showIniWriteFailure(path, why);
  if (saved && savedSection) *savedSection = section;
  return saved;
}

bool removeLanguage(int section) {
  const QString path = languagesIniPath();
  if (path.isEmpty()) return false;
  const QByteArray sec = sectionName(section);
  QString why;
  const bool removed = updateIniFile(path, [&](IniFile& ini) {
    ini.removeSection(sec);
    ini.removeKey(kIndex, sec);
  }, &why);
  if (!removed) showIniWriteFailure(path, why);
  return removed;
}

}  // namespace dw
