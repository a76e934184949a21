// The character map window: the search by code, copy and append to the
// clipboard, the table order switch and the font caption.
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QStyle>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include "ScriptedResponder.h"
#include "language/ui/CharFind.h"
#include "platform/CharSets.h"
#include "platform/TextEntry.h"

using namespace dw;

namespace {

// The text comes from the grid's model, not from a widget, so it is the character the cell shows.
// With no current cell the index is invalid and the result is an empty string.
QString currentText(const CharFind& map) { return map.MSFlexGrid1->currentIndex().data().toString(); }

// At its opening size the row labels are whole ("ANSI 250", "129/60") and the
// eleven columns fit the grid, in both table orders.
TEST(CharMapWindow, RowLabelsAreWholeAtTheOpeningSize) {
  // The responder is declared before the windows, so it is in place for messages raised while a
  // window is being constructed.
  test::ScriptedResponder responder;
  for (const int charSet : {0, kJapaneseCharSet}) {
    CharFind map(charSet, QStringLiteral("Liberation Sans"));
    map.show();
    QApplication::processEvents();
    // Each pass ends by flipping the table order, so the second pass measures the other order and
    // its flip restores the first.
    for (int order = 0; order < 2; ++order) {
      QHeaderView* rows = map.MSFlexGrid1->verticalHeader();
      const QFontMetrics metrics(rows->font());
      // The style keeps this margin on both sides of a label, so a whole label needs its text
      // width plus twice the margin.
      const int margin = rows->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, rows);
      for (int r = 0; r < map.MSFlexGrid1->model()->rowCount(); ++r) {
        const QString label = map.MSFlexGrid1->model()->headerData(r, Qt::Vertical).toString();
        // A fatal check, because a double-byte table has hundreds of rows and one cut label would
        // otherwise be reported for row after row.
        ASSERT_GE(rows->width(), metrics.horizontalAdvance(label) + 2 * margin) << label.toStdString();
      }
      const int columns = map.MSFlexGrid1->horizontalHeader()->defaultSectionSize();
      // Ten character columns and the row label column make the eleven that have to fit.
      EXPECT_LE(rows->width() + 10 * columns, map.MSFlexGrid1->width()) << charSet;
      EXPECT_GE(columns, 20);
      // setChecked() does not emit triggered(), so the handler is called by hand after the tick is
      // changed.
      map.mnuTableDBCS->setChecked(!map.mnuTableDBCS->isChecked());
      map.mnuTableDBCS_Click();
      // The new labels and header width are laid out here, before the next pass measures them.
      QApplication::processEvents();
    }
  }
}

TEST(CharMapWindow, FindsACodeAndReportsBadAndMissingOnes) {
  test::ScriptedResponder responder;
  CharFind map(kJapaneseCharSet, QStringLiteral("WenQuanYi Micro Hei"));
  EXPECT_FALSE(map.CopyButton->isEnabled());
  // The answer has to be queued before the command runs, since the command asks for the code and
  // takes the next answer.
  responder.input(QStringLiteral("4e00"));
  map.mnuEditFind_Click();
  EXPECT_EQ(currentText(map), QString(QChar(0x4E00)));
  EXPECT_EQ(map.LabelUNICODE->text(), QStringLiteral("4E00"));
  // U+4E00 is 0x88 0xEA in the Japanese code page, shown in decimal with four digits each: 136 and
  // 234.
  EXPECT_EQ(map.Labelascii->text(), QStringLiteral("+0136+0234"));
  EXPECT_TRUE(map.CopyButton->isEnabled());
  EXPECT_TRUE(responder.log().isEmpty());

  // "zzzz" is no hexadecimal number. "110000" is one, but lies just past U+10FFFF, so it is
  // reported as not found instead of invalid.
  for (const char* answer : {"zzzz", "110000", "3C"}) responder.input(QString::fromLatin1(answer));
  responder.input(QString());
  for (int i = 0; i < 4; ++i) map.mnuEditFind_Click();
  // "<" (3C) is in the single-byte part; the empty answer says nothing.
  EXPECT_EQ(responder.log(), (QStringList{QStringLiteral("UNICODE|Invalid hexadecimal number"),
                                          QStringLiteral("UNICODE Character|110000 not found")}));
  // 3C was the third answer, so the empty fourth one must also have left the current cell where it
  // was.
  EXPECT_EQ(currentText(map), QStringLiteral("<"));
}

TEST(CharMapWindow, CopyAndAppendPutUnicodeCharactersOnTheClipboard) {
  test::ScriptedResponder responder;
  CharFind map(kJapaneseCharSet, QStringLiteral("WenQuanYi Micro Hei"));
  // A character the table lacks gives row -1, so the row is checked before it is used to set a
  // cell.
  const CharTable::Position a = map.table().find(0x3042);
  ASSERT_GE(a.row, 0);
  map.setCurrentCell(a.row, a.column);
  map.CopyButton->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString(QChar(0x3042)));
  const CharTable::Position i = map.table().find(0x4E00);
  map.setCurrentCell(i.row, i.column);
  // Index 1 appends: the clipboard keeps U+3042 from the button's copy and gains U+4E00 after it.
  map.mnuEditCopy_Click(1);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString(QChar(0x3042)) + QChar(0x4E00));
  EXPECT_EQ(map.LabelClipboard->text(), QGuiApplication::clipboard()->text());
}

TEST(CharMapWindow, TableOrderSwitchAndItsMenu) {
  test::ScriptedResponder responder;
  {
    CharFind map(kJapaneseCharSet, QString());
    EXPECT_TRUE(map.mnuTable->menuAction()->isVisible());
    map.mnuTableDBCS->setChecked(true);
    map.mnuTableDBCS_Click();
    // Rows 0 to 25 hold the single bytes, ten to a row, so row 26 is the first double-byte row:
    // lead byte 129 (0x81) in byte order, the U+00xx block in Unicode order.
    EXPECT_EQ(map.MSFlexGrid1->model()->headerData(26, Qt::Vertical).toString(), QStringLiteral("129/60"));
    map.mnuTableDBCS->setChecked(false);
    map.mnuTableDBCS_Click();
    EXPECT_EQ(map.MSFlexGrid1->model()->headerData(26, Qt::Vertical).toString(), QStringLiteral("U - 0.."));
  }
  // Sets without double bytes have one order, so the menu is hidden and the 26 single-byte rows
  // are the whole table.
  for (const int charSet : {kThaiCharSet, kAnsiCharSet}) {
    CharFind map(charSet, QString());
    EXPECT_FALSE(map.mnuTable->menuAction()->isVisible()) << charSet;
    EXPECT_EQ(map.MSFlexGrid1->model()->rowCount(), 26);
  }
  EXPECT_TRUE(responder.log().isEmpty());
  // The notice comes from the constructor itself, which is why the log is checked to be empty just
  // before.
  CharFind johab(kJohabCharSet, QString());
  EXPECT_EQ(responder.log(), QStringList{QStringLiteral("Johab Character Set|Not implemented")});
}

TEST(CharMapWindow, FontChoiceNamesTheSetInTheCaption) {
  test::ScriptedResponder responder;
  CharFind map(kRussianCharSet, QString());
  EXPECT_EQ(map.windowTitle(), QStringLiteral("Find Character"));
  const int at = map.Combo1->findText(QStringLiteral("DejaVu Sans"));
  // The test needs this face installed; without the check, index -1 would clear the box.
  ASSERT_GE(at, 0);
  map.Combo1->setCurrentIndex(at);
  map.Combo1_Click();
  EXPECT_EQ(map.windowTitle(), QStringLiteral("Russian Character Set - DejaVu Sans 204"));
  for (int i = 0; i < map.Combo1->count(); ++i)
    EXPECT_TRUE(QFontDatabase::writingSystems(map.Combo1->itemText(i)).contains(QFontDatabase::Cyrillic));
}

// A calendar's face that is not installed shows as the family drawn in its place.
TEST(CharMapWindow, AFaceNotInstalledShowsTheFamilyDrawnInItsPlace) {
  test::ScriptedResponder responder;
  for (const QString& face : {QStringLiteral("Arial"), QStringLiteral("Times New Roman")}) {
    CharFind map(0, face);
    const QString drawn = QFontInfo(QFont(face)).family();
    // Where the face is installed nothing is substituted, and the comparison below would prove
    // nothing.
    ASSERT_NE(drawn, face) << "the face is installed here";
    EXPECT_EQ(map.Combo1->currentText(), drawn);
  }
  CharFind installed(0, QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(installed.Combo1->currentText(), QStringLiteral("DejaVu Sans"));
}

}  // namespace
