// The character map's table: the single-byte part, the double-byte parts in
// both orders, the code texts of a cell and the search by code.
#include <gtest/gtest.h>

#include "language/CharTable.h"
#include "platform/CharSets.h"

using namespace dw;

namespace {

TEST(CharTable, SingleByteSetsHaveTheSingleBytePartInBothOrders) {
  for (const int charSet : {kAnsiCharSet, kGreekCharSet, kRussianCharSet, kEastEuropeanCharSet, kThaiCharSet, 77}) {
    for (const bool byteOrder : {false, true}) {
      const CharTable t = buildCharTable(charSet, byteOrder);
      ASSERT_EQ(t.rows.size(), 26u) << charSet;
      EXPECT_EQ(t.labels.front(), QStringLiteral("ANSI 0"));
      EXPECT_EQ(t.labels.back(), QStringLiteral("ANSI 250"));
      // The last row holds 250 to 255.
      for (int c = 6; c < kCharTableColumns; ++c) EXPECT_TRUE(t.rows.back()[size_t(c)].bytes.isEmpty());
      EXPECT_TRUE(t.notice.isEmpty());
    }
  }
}

TEST(CharTable, CellsHoldTheAnsiCodePagesCharacters) {
  const CharTable ansi = buildCharTable(kAnsiCharSet, false);
  // 0xE9 is é in code page 1252 (U+00E9), not the OEM page's character.
  const CharCell& e = ansi.rows[23][3];
  EXPECT_EQ(e.text, QStringLiteral("é"));
  EXPECT_EQ(getCellCodes(e).unicode, QStringLiteral("E9"));
  EXPECT_EQ(getCellCodes(e).bytes, QStringLiteral("+0233"));
  EXPECT_EQ(ansi.rows[25][5].text, QStringLiteral("ÿ"));
  // The tab (byte 9) and byte 0 are empty cells and move no other cell.
  EXPECT_TRUE(ansi.rows[0][9].text.isEmpty());
  EXPECT_TRUE(ansi.rows[0][0].bytes.isEmpty());
  const CharCellCodes none = getCellCodes(ansi.rows[0][0]);
  EXPECT_TRUE(none.bytes.isEmpty() && none.unicode.isEmpty());
  EXPECT_EQ(ansi.rows[6][5].text, QStringLiteral("A"));
  EXPECT_EQ(getCellCodes(ansi.rows[6][5]).bytes, QStringLiteral("+0065"));
  EXPECT_EQ(getCellCodes(ansi.rows[6][5]).unicode, QStringLiteral("41"));

  const CharTable russian = buildCharTable(kRussianCharSet, false);
  EXPECT_EQ(russian.rows[19][2].text, QString(QChar(0x0410)));  // 0xC0 in code page 1251
}

TEST(CharTable, JapaneseInUnicodeOrder) {
  const CharTable t = buildCharTable(kJapaneseCharSet, false);
  ASSERT_GT(t.rows.size(), 600u);
  const CharTable::Position at = t.find(0x4E00);
  ASSERT_GE(at.row, 26);
  EXPECT_EQ(t.labels[at.row], QStringLiteral("U - 4E.."));
  const CharCell& cell = t.rows[size_t(at.row)][size_t(at.column)];
  EXPECT_EQ(cell.text, QString(QChar(0x4E00)));
  EXPECT_EQ(getCellCodes(cell).bytes, QStringLiteral("+0136+0234"));  // 0x88 0xEA
  // Hiragana A: 0x82 0xA0.
  const CharTable::Position a = t.find(0x3042);
  ASSERT_GE(a.row, 0);
  EXPECT_EQ(getCellCodes(t.rows[size_t(a.row)][size_t(a.column)]).bytes, QStringLiteral("+0130+0160"));
  // Rows hold one block each, ten at most, and no control characters; the
  // single-byte part comes first, so A is found there.
  for (size_t r = 26; r < t.rows.size(); ++r) {
    const QString label = t.labels[int(r)];
    for (const CharCell& c : t.rows[r]) {
      if (c.text.isEmpty()) continue;
      EXPECT_EQ(QStringLiteral("U - ") + QString::number(c.text.front().unicode() >> 8, 16).toUpper() +
                    QStringLiteral(".."),
                label);
      EXPECT_NE(c.text.front().category(), QChar::Other_Control);
    }
  }
  EXPECT_LT(t.find(U'A').row, 26);
  // A character the whole table lacks, or one beyond Unicode.
  EXPECT_EQ(t.find(0x0E01).row, -1);
  EXPECT_EQ(t.find(0x110000).row, -1);
}

TEST(CharTable, JapaneseInByteOrder) {
  const CharTable t = buildCharTable(kJapaneseCharSet, true);
  // 0x81-0x9F and 0xE0-0xFC are the lead bytes, 20 rows each.
  const size_t leads = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);
  ASSERT_EQ(t.rows.size(), 26 + 20 * leads);
  EXPECT_EQ(t.labels[26], QStringLiteral("129/60"));
  EXPECT_EQ(t.labels[45], QStringLiteral("129/250"));
  EXPECT_EQ(t.labels[46], QStringLiteral("130/60"));
  // Row 130/160: 0x82 0xA0 is hiragana A, in column 0.
  EXPECT_EQ(t.labels[56], QStringLiteral("130/160"));
  EXPECT_EQ(t.rows[56][0].text, QString(QChar(0x3042)));
  // The row of trail bytes 250 to 252 has three cells.
  EXPECT_FALSE(t.rows[45][2].bytes.isEmpty());
  EXPECT_TRUE(t.rows[45][3].bytes.isEmpty());
  const CharTable::Position found = t.find(0x4E00);
  ASSERT_GE(found.row, 0);
  EXPECT_EQ(t.labels[found.row], QStringLiteral("136/230"));
}

TEST(CharTable, JohabHasTheSingleBytePartAndANotice) {
  const CharTable t = buildCharTable(kJohabCharSet, false);
  EXPECT_EQ(t.rows.size(), 26u);
  EXPECT_EQ(t.notice, QStringLiteral("Not implemented"));
}

TEST(CharTable, HexadecimalAnswers) {
  struct Case { const char* answer; std::optional<quint32> code; };
  for (const Case& c : {Case{"4e00", 0x4E00}, Case{" 0041 ", 0x41}, Case{"110000", 0x110000},
                        Case{"12345", 0x12345}, Case{"zzzz", std::nullopt}, Case{"ZZ", std::nullopt},
                        Case{"0x41", std::nullopt}, Case{"123456789", std::nullopt}, Case{"-1", std::nullopt},
                        Case{"", std::nullopt}})
    EXPECT_EQ(parseHexCode(QString::fromUtf8(c.answer)), c.code) << c.answer;
}

}  // namespace
