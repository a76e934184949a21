// The day-label editor and the day shading window: their working copies,
// limits and commands, and what OK and Cancel leave in the calendar.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "ScriptedResponder.h"
#include "base/App.h"
#include "calendar/DayLabelEditor.h"
#include "calendar/DayShading.h"
#include "calendar/ui/FrmDayLabel.h"
#include "calendar/ui/Shading.h"
#include "document/Document.h"
#include "shell/ProgramState.h"

using namespace dw;

namespace {

// Resets the shared program state before each test, because the editors and windows read and write
// the one global document. open() shows no window; it sets the calendar type and column count.
// Call it before building an editor, which takes its limits from them.
struct EditorFixture : ::testing::Test {
  void SetUp() override {
    resetProgramState();
    app().SystemCharSet = 0;
    doc().Year = 2027;  // a common year
    view().PageIndex = 1;
  }
  void open(int type, int columns = 0) {
    doc().CalenderType = type;
    doc().NumCols = columns;
  }
};

// The length includes line breaks at two characters each: 3 rows of 3 with two breaks make 9 + 4 =
// 13. Type 20 also needs its column count, which appears in the note.
TEST_F(EditorFixture, TheTypeFixesLengthRowsAndNote) {
  struct Case {
    int type, columns, length, rows;
    const char* noteStart;
  } cases[] = {
      {0, 0, 13, 3, "Text limited to 3 rows of 3"},   {1, 0, 20, 3, "Text limited to 20"},
      {28, 0, 40, 3, "Text limited to 40"},           {16, 0, 260, 5, "Text limited to 260"},
      {8, 0, 260, 3, "Text limited to 260"},          {20, 4, 80, 5, "Text limited to 18 characters for each of 4"},
      {7, 0, 40, 3, "Text limited to 40"},
  };
  for (const Case& c : cases) {
    open(c.type, c.columns);
    DayLabelEditor e;
    EXPECT_EQ(e.maxLength(), c.length) << c.type;
    EXPECT_EQ(e.maxRows(), c.rows) << c.type;
    EXPECT_TRUE(e.note().startsWith(QLatin1String(c.noteStart))) << c.type << " " << e.note().toStdString();
  }
  open(7);
  // Type 7 still reports a length and rows, so those limits alone do not tell whether labels may
  // be edited.
  EXPECT_FALSE(DayLabelEditor().labelsEditable());
}

// Labels are addressed by year offset, month and day. In the last setTyped call, 12 letters and a
// break make 14 characters against a limit of 13; cutting at 13 would leave half a break, so the
// whole break goes and 12 letters remain.
TEST_F(EditorFixture, TypedTextIsCutToTheRowsAndLengthButUneditedLabelsStayWhole) {
  open(0);
  const QString sixty(60, u'x');
  doc().DayLabel(0, 5, 5) = sixty;  // written for another type
  DayLabelEditor e;
  // setTyped takes no date and works on the chosen day, so choose must come first.
  e.choose(0, 1, 2);
  EXPECT_EQ(e.setTyped(QStringLiteral("abc\r\ndef\r\nghi")), QStringLiteral("abc\r\ndef\r\nghi"));
  EXPECT_FALSE(e.mayAddRow(QStringLiteral("abc\r\ndef\r\nghi")));
  // A pasted fourth row goes.
  EXPECT_EQ(e.setTyped(QStringLiteral("abc\r\ndef\r\nghi\r\njkl")), QStringLiteral("abc\r\ndef\r\nghi"));
  // The length counts a line break twice and never splits one.
  EXPECT_EQ(e.setTyped(QStringLiteral("abcdefghijkl\r\nm")), QStringLiteral("abcdefghijkl"));
  e.apply();
  // The 60 characters are far over the limit of 13, but apply() leaves a label alone that was not
  // typed in, so switching types loses no text.
  EXPECT_EQ(doc().DayLabel(0, 5, 5), sixty);
  EXPECT_EQ(doc().DayLabel(0, 1, 2), QStringLiteral("abcdefghijkl"));
  EXPECT_TRUE(doc().DocumentChanged);
}

// The colour choice and the shading share one number, with shading as the bit worth 64. 65 is
// therefore choice 1 with shading; choice 2 gives 66, and choice 0 leaves 64 rather than 0.
TEST_F(EditorFixture, HighlightChoiceKeepsTheShadingBit) {
  open(1);
  doc().DayHighlight(0, 3, 3) = kHighlight1 | kHighlightShaded;  // 65
  DayLabelEditor e;
  e.choose(0, 3, 3);
  EXPECT_EQ(e.highlightChoice(), 1);
  e.setHighlightChoice(2);
  EXPECT_EQ(e.highlight(0, 3, 3), 66);
  e.setHighlightChoice(0);
  EXPECT_EQ(e.highlight(0, 3, 3), 64);
}

TEST_F(EditorFixture, BlankLinesAndJulianDatesAreAddedToEveryDate) {
  open(3);
  // One day has a label beforehand, to show that the date is appended to existing text, while an
  // empty day gets the date alone.
  doc().DayLabel(0, 1, 1) = QStringLiteral("X");
  DayLabelEditor e;
  e.addJulianDates();
  // 1 January 2027 is 19 December 2026 in the Julian calendar.
  EXPECT_EQ(e.label(0, 1, 1), QStringLiteral("Xj 19/12/26"));
  EXPECT_EQ(e.label(0, 1, 14), QStringLiteral("j 1/1/27"));
  // 29 February does not exist in 2027, so nothing is written there.
  EXPECT_EQ(e.label(0, 2, 29), QString());
  // The first editor was never applied, so this one reads the plain "X" from the document. Each
  // call puts one more break in front, also in the year before, offset -1.
  DayLabelEditor blank;
  blank.addLeadingBlankLines();
  blank.addLeadingBlankLines();
  EXPECT_EQ(blank.label(-1, 7, 7), QStringLiteral("\r\n\r\n"));
  EXPECT_EQ(blank.label(0, 1, 1), QStringLiteral("\r\n\r\nX"));
}

TEST_F(EditorFixture, TheWindowShowsTheMonthsDaysAndCancelChangesNothing) {
  open(3);
  doc().DayLabel(0, 2, 14) = QStringLiteral("Hearts");
  doc().HighlightColour = {0x0000FF, 0x00FF00};
  // Taken after the setup above, so that a difference found later can only come from the window.
  const Document before = doc();
  {
    FrmDayLabel w(nullptr, false);
    w.show();
    w.ComboMonth->setCurrentIndex(1);  // February of a common year
    int shown = 0;
    // isVisibleTo asks whether the button is hidden within the window, whatever the state of the
    // screen; the buttons for 29 to 31 must be.
    for (QRadioButton* b : w.OptionDate) shown += b->isVisibleTo(&w) ? 1 : 0;
    EXPECT_EQ(shown, 28);
    // The buttons count from 0, so index 13 is the 14th.
    QTest::mouseClick(w.OptionDate[13], Qt::LeftButton);
    EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral("Hearts"));
    w.Text1->selectAll();
    QTest::keyClicks(w.Text1, QStringLiteral("typed"));
    w.ComboHiLite->setCurrentIndex(2);
    // Typing reaches the window's working copy at once, before any button is pressed, which gives
    // Cancel something to discard.
    EXPECT_EQ(w.editor().label(0, 2, 14), QStringLiteral("typed"));
    QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
  }
  EXPECT_TRUE(doc().sameContent(before));
  EXPECT_FALSE(doc().DocumentChanged);
}

TEST_F(EditorFixture, EnterStartsNoRowPastTheMaximumAndOkWritesBack) {
  open(0);
  FrmDayLabel w(nullptr, false);
  w.show();
  QTest::mouseClick(w.OptionDate[9], Qt::LeftButton);
  w.Text1->setFocus();
  QTest::keyClicks(w.Text1, QStringLiteral("a"));
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QTest::keyClicks(w.Text1, QStringLiteral("b"));
  }
  // The first two Returns open rows 2 and 3; the other two are swallowed, so their letters join
  // the third row. The box uses a plain newline, while the document stores CR and LF.
  EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral("a\nb\nbbb"));
  QTest::mouseClick(w.cmdOK, Qt::LeftButton);
  EXPECT_EQ(doc().DayLabel(0, 1, 10), QStringLiteral("a\r\nb\r\nbbb"));
  EXPECT_TRUE(doc().DocumentChanged);
}

TEST_F(EditorFixture, ClearAsksForLabelsAndHighlightsApart) {
  open(1);
  doc().DayLabel(1, 4, 4) = QStringLiteral("kept");
  doc().DayHighlight(1, 4, 4) = 65;
  test::ScriptedResponder r;
  FrmDayLabel w(nullptr, true);
  // The answers go to the questions in order: No keeps the labels, Yes removes the highlights.
  r.answer(vbNo);
  r.answer(vbYes);
  w.cmdClear_Click();
  ASSERT_EQ(r.messages.size(), 2);
  EXPECT_EQ(r.messages[0].title, QStringLiteral("Delete Labels"));
  EXPECT_EQ(r.messages[1].title, QStringLiteral("Remove Highlighted Dates"));
  EXPECT_EQ(w.editor().label(1, 4, 4), QStringLiteral("kept"));
  // Clearing takes 65 down to 0, so the shading bit goes together with the colour choice.
  EXPECT_EQ(w.editor().highlight(1, 4, 4), 0);
}

TEST_F(EditorFixture, ShadingChangesOnlyTheShadingBitAndAlternatesAcrossMonthEnds) {
  open(1);
  doc().DayHighlight(0, 1, 5) = kHighlight1;
  // Built after the highlight is set, because the shading starts from the document's values.
  // setShaded takes month and day; the year is the one last set with setYearOffset.
  DayShading s;
  s.setShaded(1, 5, true);
  EXPECT_EQ(s.highlights()(0, 1, 5), 65);
  s.setShaded(1, 5, false);
  EXPECT_EQ(s.highlights()(0, 1, 5), 1);
  // The month box reaches the days February does not have.
  s.setMonth(2, true);
  EXPECT_TRUE(s.shaded(2, 31));
  // shown and shaded are separate: a day that does not exist can carry shading without being
  // shown.
  EXPECT_FALSE(s.shown(2, 29));
  s.removeAll();
  // Alternation counts through the year, not from each 1st: 31 January is day 31 and shaded, 1
  // February is day 32 and not, 2 February is day 33 and shaded again.
  s.selectAlternate(true);
  EXPECT_TRUE(s.shaded(1, 31));
  EXPECT_FALSE(s.shaded(2, 1));
  EXPECT_TRUE(s.shaded(2, 2));
  EXPECT_EQ(s.highlights()(0, 1, 5), 65);
  // The year after is its own table; OK keeps both.
  s.setYearOffset(1);
  EXPECT_FALSE(s.shaded(1, 1));
  s.setShaded(12, 25, true);
  s.apply();
  EXPECT_EQ(doc().DayHighlight(1, 12, 25), kHighlightShaded);
  // 3 January was shaded by the alternation before the year was switched, so apply() has to write
  // both tables, not just the one selected.
  EXPECT_EQ(doc().DayHighlight(0, 1, 3), kHighlightShaded);
}

// The shown days run from 27 November to 25 December 2027; both ends are tested from inside and
// outside.
TEST_F(EditorFixture, TheAdventPlannerShadesOnlyItsOwnDays) {
  open(19);
  DayShading s;
  EXPECT_FALSE(s.shown(11, 26));
  EXPECT_TRUE(s.shown(11, 27));
  EXPECT_TRUE(s.shown(12, 25));
  EXPECT_FALSE(s.shown(12, 26));
  EXPECT_FALSE(s.shown(6, 1));
}

TEST_F(EditorFixture, TheShadingWindowTicksBoxesAndCancelWritesNothing) {
  open(1);
  const Document before = doc();
  {
    Shading w(nullptr, false);
    w.show();
    QCheckBox* feb = w.CheckMonth[1];
    QTest::mouseClick(feb, Qt::LeftButton);
    // The boxes form one list with 31 places for each month, so 31 + 0 is 1 February and 31 + 28
    // is 29 February, which keeps its place but stays hidden in a common year.
    EXPECT_TRUE(w.Check1[31 + 0]->isChecked());
    EXPECT_FALSE(w.Check1[31 + 28]->isVisibleTo(&w));
    QTest::mouseClick(w.CancelButton, Qt::LeftButton);
  }
  EXPECT_TRUE(doc().sameContent(before));
  {
    Shading w(nullptr, false);
    w.show();
    QTest::mouseClick(w.Check1[9], Qt::LeftButton);  // 10 January
    test::ScriptedResponder r;
    r.answer(vbCancel);
    // Cancel in answer to the question must leave the ticks as they are, so OK still has 10
    // January to write.
    w.MnuEditNone_Click();
    EXPECT_TRUE(w.Check1[9]->isChecked());
    QTest::mouseClick(w.OKButton, Qt::LeftButton);
  }
  EXPECT_EQ(doc().DayHighlight(0, 1, 10), kHighlightShaded);
}

// At the size it opens with, every day number over the grid and under it
// stands in its own column over its day's boxes, a blank or more from its
// neighbours, and the columns of the days 6-10, 16-20 and 26-30 have a band behind them.
TEST_F(EditorFixture, TheShadingWindowDrawsEachDayNumberInItsColumnAndBandsTheGroupsOfFive) {
  open(1);
  Shading w(nullptr, false);
  w.show();
  // Positions and the picture taken below are useful only once the window has been laid out and
  // shown.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // The number labels in the order they were made: 1..31 above, 1..31 below.
  QVector<QLabel*> above, below;
  for (QLabel* l : w.findChildren<QLabel*>()) {
    bool isNumber = false;
    const int d = l->text().toInt(&isNumber);
    if (!isNumber || d < 1 || d > 31) continue;
    // While the upper row is shorter than d, the number belongs to it. Once that row holds 31, the
    // next 1 fails the test and goes to the lower row. The assertion below stops the test if a
    // number is skipped or out of order.
    QVector<QLabel*>& row = above.size() < d ? above : below;
    ASSERT_EQ(row.size() + 1, d);
    row << l;
  }
  ASSERT_EQ(above.size(), 31);
  ASSERT_EQ(below.size(), 31);
  for (const QVector<QLabel*>& row : {above, below}) {
    // Starts far to the left so that day 1, which has no neighbour before it, passes the spacing
    // check.
    double lastRight = -1e9;
    for (int d = 1; d <= 31; ++d) {
      QLabel* l = row[d - 1];
      const int textW = l->fontMetrics().horizontalAdvance(l->text());
      const QRect box = l->geometry();
      // Floating-point positions keep the half pixel of an odd width, which whole numbers would
      // lose.
      const double centre = l->mapTo(&w, QPointF(box.width() / 2.0, 0)).x();
      EXPECT_LE(textW, box.width()) << d;
      // The text as drawn, centred in its label: at least a blank from the one before it.
      EXPECT_GE(centre - textW / 2.0 - lastRight, l->fontMetrics().horizontalAdvance(QLatin1Char(' '))) << d;
      lastRight = centre + textW / 2.0;
      // Over the boxes of its day.
      QCheckBox* jan = w.Check1[d - 1];
      EXPECT_NEAR(jan->mapTo(&w, QPointF(jan->width() / 2.0, 0)).x(), centre, 2) << d;
    }
  }
  // Between the boxes of two days of March, in the band or not.
  const QImage shot = w.grab().toImage();
  const QColor band = w.palette().color(QPalette::Active, QPalette::Highlight);
  for (int d = 2; d <= 31; ++d) {
    // March starts after two blocks of 31 and has 31 days, so each box and the one before it
    // exist.
    QCheckBox* box = w.Check1[2 * 31 + d - 1];
    QCheckBox* before = w.Check1[2 * 31 + d - 2];
    const QPoint right = before->mapTo(&w, QPoint(before->width(), before->height() / 2));
    // The sample point is midway between the right edge of one box and the left edge of the next,
    // at half height, where background shows and not a box.
    const QPoint gap((right.x() + box->mapTo(&w, QPoint(0, 0)).x()) / 2, right.y());
    // Each d stands for the gap before that day. The band of days 6 to 10 covers the gaps before 7
    // to 10, while the gap before 6 lies outside.
    const bool inBand = (d >= 7 && d <= 10) || (d >= 17 && d <= 20) || (d >= 27 && d <= 30);
    // The picture is in device pixels and the point in window units: at a ratio of 2, x = 100 is
    // read at pixel 200.
    EXPECT_EQ(shot.pixelColor(gap * shot.devicePixelRatio()) == band, inBand) << d;
  }
}

}  // namespace
