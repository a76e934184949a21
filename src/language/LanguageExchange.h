#pragma once
// The character sets a custom language can be written in, as the language
// editor lists them, and the language exchange file: 21 lines ended by CR LF,
// the character set's entry text, the name, the twelve month names and the
// seven day names (Monday first), in the code page of the character set, or
// as UTF-8 after a byte-order mark when a text does not fit it. Hebrew and
// Arabic month and day names are stored reversed, as the Windows version of
// the program writes them; the language's name is not.
#include <QByteArray>
#include <QList>
#include <QString>

namespace dw {

struct CharSetEntry {
  const char* text;
  int charSet;
};
// "Default" 0, "Western (ANSI)" 0, "Russian" 204 ... "Korean (Hangeul)" 129.
const QList<CharSetEntry>& languageCharSetEntries();
// The index of the last entry of the character set; 0 ("Default") when none has it.
int charSetEntryIndex(int charSet);
// The index of the entry with this text; -1 when none has it.
int charSetEntryIndex(const QString& text);

constexpr int kExchangeLines = 21;
// The largest exchange file the import reads.
constexpr qint64 kExchangeFileLimit = 64 * 1024;

struct LanguageExchange {
  QString charSetEntry;  // line 1
  QString name;          // line 2
  QString months[12];    // lines 3-14
  QString days[7];       // lines 15-21
};

// The file's bytes; charSet (the entry's number) chooses the code page.
QByteArray writeLanguageExchange(const LanguageExchange& language, int charSet);

struct ExchangeRead {
  LanguageExchange language;
  int charSetIndex = -1;  // the entry line 1 names; -1 when it names none
  int lines = 0;          // lines read (at most 21); fewer: the file ended early
  bool binary = false;    // the file holds NUL bytes or other binary data: nothing was read
};
// Reads the bytes of an exchange file; lines after the 21st are ignored.
ExchangeRead readLanguageExchange(const QByteArray& bytes);

}  // namespace dw
