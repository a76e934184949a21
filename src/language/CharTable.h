#pragma once
// The table of the character map: every character of a character set, ten to
// a row, with the bytes it has in the set's ANSI code page. The single-byte
// part (rows "ANSI 0" to "ANSI 250") comes first; the double-byte sets add
// their characters either in Unicode order (rows "U - 4E..") or by lead and
// trail byte (rows "130/60" ...).
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace dw {

constexpr int kCharTableColumns = 10;

struct CharCell {
  QString text;      // the character; empty for a cell that shows none
  QByteArray bytes;  // its bytes in the code page; empty for an empty cell
};

struct CharCellCodes {
  QString bytes;    // "+0130+0160": each byte in decimal, four digits
  QString unicode;  // "3042": the code in upper-case hexadecimal; empty for an empty cell
};

struct CharTable {
  int charSet = 0;
  int codePage = 1252;
  QStringList labels;                                       // one a row
  std::vector<std::array<CharCell, kCharTableColumns>> rows;
  QString notice;  // a message for the user about the table ("Not implemented" for Johab)

  struct Position {
    int row = -1;
    int column = -1;
  };
  // The first cell that holds the character (Unicode code point); row -1 when none does.
  Position find(char32_t code) const;

 private:
  friend CharTable buildCharTable(int, bool);
  QHash<char32_t, Position> index_;
};

// The table of the character set: byteOrder False lists the double-byte
// characters in Unicode order, True by lead and trail byte. Control
// characters and bytes that are no character of the code page leave their
// cell empty.
CharTable buildCharTable(int charSet, bool byteOrder);

CharCellCodes getCellCodes(const CharCell& cell);

// The answer of the character search read as a hexadecimal code: 1 to 8
// hexadecimal digits, blanks around them allowed; nothing when it is no such number.
std::optional<quint32> parseHexCode(const QString& answer);

}  // namespace dw
