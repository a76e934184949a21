#include "language/CharTable.h"

#include <cctype>
#include <map>

#include "platform/CharSets.h"
#include "platform/CodePage.h"

namespace dw {

namespace {
// Lead bytes of the double-byte code pages the table lists.
bool isLeadByte(int codePage, int b) {
  switch (codePage) {
    case 932: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936: case 949: case 950: return b >= 0x81 && b <= 0xFE;
    default: return false;
  }
}

// The one character the bytes stand for in the code page; empty when they
// are none, or a control character, which the map does not show.
QString characterOf(const QByteArray& bytes, int codePage) {
  const QString s = decodeCodePage(bytes, codePage);
  if (s.size() != 1) return QString();
  const QChar c = s.front();
  if (c == QChar::ReplacementCharacter || c.isSurrogate() || c.category() == QChar::Other_Control) return QString();
  return s;
}

CharCell cellOf(const QByteArray& bytes, int codePage) {
  CharCell cell;
  cell.text = characterOf(bytes, codePage);
  if (!cell.text.isEmpty() || bytes.size() > 1) cell.bytes = bytes;
  return cell;
}

// Adds cells ten to a row, the label given when the row is begun.
struct RowWriter {
  CharTable& table;
  int used = kCharTableColumns;
  void add(const QString& label, CharCell cell) {
    if (used == kCharTableColumns) {
      table.labels << label;
      table.rows.emplace_back();
      used = 0;
    }
    table.rows.back()[used++] = std::move(cell);
  }
  void endRow() { used = kCharTableColumns; }
};

QString hexUpper(quint32 code) { return QString::number(code, 16).toUpper(); }
}  // namespace

CharTable buildCharTable(int charSet, bool byteOrder) {
  CharTable table;
  table.charSet = charSet;
  table.codePage = charSetCodePage(charSet);
  const int cp = table.codePage;

  // The single-byte part: byte b in row b / 10, column b % 10.
  for (int b = 0; b < 256; ++b) {
    if (b % kCharTableColumns == 0) {
      table.labels << QStringLiteral("ANSI ") + QString::number(b);
      table.rows.emplace_back();
    }
    if (b != 0) table.rows.back()[b % kCharTableColumns] = cellOf(QByteArray(1, char(b)), cp);
  }

  if (charSet == kJohabCharSet) table.notice = QStringLiteral("Not implemented");
  // The double-byte part has a table for the CJK sets.
  if (isCJKCharSet(charSet)) {
    RowWriter rows{table};
    if (byteOrder) {
      for (int lead = 0; lead < 256; ++lead) {
        if (!isLeadByte(cp, lead)) continue;
        // Trail bytes from 60 so that rows begin at multiples of ten.
        for (int trail = 60; trail <= 252; ++trail) {
          if (trail % kCharTableColumns == 0) rows.endRow();
          QByteArray pair(2, char(lead));
          pair[1] = char(trail);
          rows.add(QString::number(lead) + u'/' + QString::number(trail / 10 * 10), cellOf(pair, cp));
        }
        rows.endRow();
      }
    } else {
      // Every character of the code page once, by its code: the single bytes
      // and the pairs whose character is written back as the same bytes (a
      // character with two byte forms is listed under its usual one).
      std::map<char32_t, QByteArray> byCode;
      auto consider = [&](const QByteArray& bytes) {
        const QString c = characterOf(bytes, cp);
        if (c.isEmpty() || encodeCodePage(c, cp) != bytes) return;
        byCode.emplace(c.front().unicode(), bytes);
      };
      for (int b = 1; b < 256; ++b)
        if (!isLeadByte(cp, b)) consider(QByteArray(1, char(b)));
      for (int lead = 0; lead < 256; ++lead) {
        if (!isLeadByte(cp, lead)) continue;
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
          QByteArray pair(2, char(lead));
          pair[1] = char(trail);
          consider(pair);
        }
      }
      quint32 block = quint32(-1);
      for (const auto& [code, bytes] : byCode) {
        if (code >> 8 != block) {
          rows.endRow();
          block = code >> 8;
        }
        rows.add(QStringLiteral("U - ") + hexUpper(block) + QStringLiteral(".."),
                 CharCell{QString(QChar(char16_t(code))), bytes});
      }
    }
  }

  // The first cell of each character answers the search.
  for (int r = 0; r < int(table.rows.size()); ++r)
    for (int c = 0; c < kCharTableColumns; ++c) {
      const QString& text = table.rows[r][c].text;
      if (!text.isEmpty() && !table.index_.contains(text.front().unicode()))
        table.index_.insert(text.front().unicode(), {r, c});
    }
  return table;
}

CharTable::Position CharTable::find(char32_t code) const { return index_.value(code, Position{}); }

CharCellCodes getCellCodes(const CharCell& cell) {
  CharCellCodes codes;
  codes.bytes = byteCodeText(cell.bytes, u"+");
  if (!cell.text.isEmpty()) codes.unicode = hexUpper(cell.text.front().unicode());
  return codes;
}

std::optional<quint32> parseHexCode(const QString& answer) {
  const QString digits = answer.trimmed();
  if (digits.isEmpty() || digits.size() > 8) return std::nullopt;
  for (const QChar c : digits)
    if (c.unicode() > 0x7F || !std::isxdigit(c.unicode())) return std::nullopt;
  bool ok = false;
  const quint32 code = digits.toUInt(&ok, 16);
  if (!ok) return std::nullopt;
  return code;
}

}  // namespace dw
