#include "language/LanguageExchange.h"

#include <QStringDecoder>
#include <QStringList>

#include "platform/CharSets.h"
#include "platform/CodePage.h"
#include "platform/LocaleText.h"

namespace dw {

namespace {
const QByteArray kUtf8Mark("\xEF\xBB\xBF");

// The name lines in the order the file holds them.
QString* nameLine(LanguageExchange& l, int line) {
  if (line == 1) return &l.name;
  if (line >= 2 && line < 14) return &l.months[line - 2];
  if (line >= 14 && line < kExchangeLines) return &l.days[line - 14];
  return nullptr;
}
// Of a Hebrew or Arabic language the month and day lines (from the third
// on) are stored reversed; the language's name stays as typed.
bool storedReversed(int line) { return line >= 2; }
// A line of a UTF-8 file; a U+FEFF at its start is a character of the line
// (the file's own mark has gone before).
QString utf8Line(const QByteArray& line) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decoder.decode(line);
}
}  // namespace

const QList<CharSetEntry>& languageCharSetEntries() {
  static const QList<CharSetEntry> entries = {
      {"Default", kAnsiCharSet},
      {"Western (ANSI)", kAnsiCharSet},
      {"Russian", kRussianCharSet},
      {"East European", kEastEuropeanCharSet},
      {"Baltic", kBalticCharSet},
      {"Turkish", kTurkishCharSet},
      {"Arabic", kArabicCharSet},
      {"Greek", kGreekCharSet},
      {"Hebrew", kHebrewCharSet},
      {"Vietnamese", kVietnameseCharSet},
      {"Thai", kThaiCharSet},
      {"Chinese (GB2312 - PRC)", kSimplifiedChineseCharSet},
      {"Chinese (Big5 - Taiwan)", kTraditionalChineseCharSet},
      {"Japanese", kJapaneseCharSet},
      {"Korean (Hangeul)", kHangeulCharSet},
  };
  return entries;
}

int charSetEntryIndex(int charSet) {
  const QList<CharSetEntry>& entries = languageCharSetEntries();
  int found = 0;
  for (int i = 0; i < entries.size(); ++i)
    if (entries[i].charSet == charSet) found = i;
  return found;
}

int charSetEntryIndex(const QString& text) {
  const QList<CharSetEntry>& entries = languageCharSetEntries();
  for (int i = 0; i < entries.size(); ++i)
    if (text == QLatin1String(entries[i].text)) return i;
  return -1;
}

QByteArray writeLanguageExchange(const LanguageExchange& language, int charSet) {
  LanguageExchange stored = language;
  const bool reversed = isRightToLeftCharSet(charSet);
  QStringList lines{stored.charSetEntry};
  for (int line = 1; line < kExchangeLines; ++line) {
    // Line breaks inside a name would shift every later line.
    QString text = nameLine(stored, line)->remove(u'\r').remove(u'\n');
    lines << (reversed && storedReversed(line) ? reverseText(text) : text);
  }
  const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  const int codePage = charSetCodePage(charSet);
  if (fitsCodePage(text, codePage)) return encodeCodePage(text, codePage);
  return kUtf8Mark + text.toUtf8();
}

ExchangeRead readLanguageExchange(const QByteArray& bytes) {
  ExchangeRead read;
  if (bytes.contains('\0')) {
    read.binary = true;
    return read;
  }
  const bool utf8 = bytes.startsWith(kUtf8Mark);
  QList<QByteArray> lines = (utf8 ? bytes.mid(kUtf8Mark.size()) : bytes).split('\n');
  // The text after the last line break is a line only when it is not empty.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  if (lines.size() > kExchangeLines) lines.resize(kExchangeLines);
  for (QByteArray& line : lines)
    if (line.endsWith('\r')) line.chop(1);
  read.lines = int(lines.size());
  if (lines.isEmpty()) return read;

  // The entry texts are ASCII; a line naming none is read as the Western
  // code page that stands in for it.
  read.language.charSetEntry = utf8 ? utf8Line(lines[0]) : decodeCodePage(lines[0], charSetCodePage(kAnsiCharSet));
  read.charSetIndex = charSetEntryIndex(read.language.charSetEntry);
  const int charSet = read.charSetIndex >= 0 ? languageCharSetEntries()[read.charSetIndex].charSet : kAnsiCharSet;
  const bool reversed = isRightToLeftCharSet(charSet);
  const int codePage = charSetCodePage(charSet);
  for (int line = 1; line < read.lines; ++line) {
    // A stray carriage return is no part of a name (the writer drops them too).
    const QString text = (utf8 ? utf8Line(lines[line]) : decodeCodePage(lines[line], codePage)).remove(u'\r');
    *nameLine(read.language, line) = reversed && storedReversed(line) ? reverseText(text) : text;
  }
  return read;
}

}  // namespace dw
