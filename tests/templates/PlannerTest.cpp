// The month planner page (types 3 and 17, the calendar page of 15 and 21) on
// the recording target.
#include <QImage>
#include <gtest/gtest.h>

#include "TemplateFixture.h"
#include "TestEnv.h"
#include "language/LanguageServices.h"
#include "page/MonthNames.h"
#include "templates/Planner.h"

using namespace dw;
using namespace dw::test;

namespace {

// The page is drawn once at 100 % and returned as its records. The block's position isn't among
// them: `column` and the tests read it from the shared `pageElements()`, so they must do so before
// another page is drawn.
RecordingTarget drawPlanner(int month, bool withMiniCals, bool sundayStart = false) {
  setUpCalendar(2027);
  doc().CalenderType = withMiniCals ? 17 : 3;
  view().PageIndex = month;
  menus().mnuAmerican.checked = sundayStart;
  auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
  T03MonthPlanner(t, false, withMiniCals, 0);
  return t;
}

// Zero-based column of a record's left edge. The column width is rounded to whole twips, so seven
// columns may differ from the block's width by up to 3.5 twips. A record left of the block gives a
// negative column.
int column(const DrawRecord& r) {
  const ElementMarker& cal = pageElements().LabCalArea;
  return int(std::floor((r.x1 - cal.Left) / std::round(cal.Width / 7)));
}

}  // namespace

TEST(Planner, FebruaryFillsFourRowsFromTheFirstColumn) {
  // 1 February 2027 is a Monday (ncal): four full Monday weeks; with Sunday
  // weeks it starts in the second column and needs five rows.
  struct Case {
    bool sundayStart;
    int firstColumn, rows;
  } cases[] = {{false, 0, 4}, {true, 1, 5}};
  for (const Case& c : cases) {
    auto t = drawPlanner(2, false, c.sundayStart);
    const auto d = dayNumbersOfSize(t, false);
    // An assertion rather than an expectation, because `d.first()` below needs a non-empty list.
    ASSERT_EQ(d.size(), 28);
    EXPECT_EQ(column(d.first()), c.firstColumn) << c.sundayStart;
    QVector<double> tops;
    for (const auto& r : d) {
      // Rows are counted as distinct tops compared exactly, so numbers of one row must share the
      // very same y1.
      if (!tops.contains(r.y1)) tops.push_back(r.y1);
      // With Sunday weeks, 7 February gives (1 + 7 - 1) % 7 = 0 and so opens the second row.
      EXPECT_EQ(column(r), (c.firstColumn + r.text.toInt() - 1) % 7) << r.text.toStdString();
    }
    EXPECT_EQ(tops.size(), c.rows) << c.sundayStart;
    EXPECT_TRUE(dayNumbersOfSize(t, true).isEmpty());
  }
}

// February 2027 needs only four rows of the Monday grid, yet all six must be ruled.
TEST(Planner, GridHasSixRowsOfSevenCellsInsideTheMargins) {
  auto t = drawPlanner(2, false);
  int boxes = 0, lines = 0;
  const auto& M = doc().Margin;
  const double W = printer().widthTwips(), H = printer().heightTwips();
  for (const DrawRecord& r : t.records) {
    if (r.type == DrawRecord::Box && !r.filled) ++boxes;
    if (r.type == DrawRecord::Line) ++lines;
    // `min` and `max` make the check independent of which end of a record comes first; one twip is
    // left for rounding.
    EXPECT_GE(std::min(r.x1, r.x2), M[0] - 1);
    EXPECT_LE(std::max(r.x1, r.x2), W - M[2] + 1);
    EXPECT_GE(std::min(r.y1, r.y2), M[1] - 1);
    EXPECT_LE(std::max(r.y1, r.y2), H - M[3] + 1);
  }
  EXPECT_EQ(boxes, 1);
  // Inside the one outline box, six upright lines part seven columns and five level ones part six
  // rows.
  EXPECT_EQ(lines, 6 + 5);
  EXPECT_TRUE(std::any_of(t.records.begin(), t.records.end(),
                          [](const DrawRecord& r) { return r.text == GetMonth(2, 0) + " 2027"; }));
}

TEST(Planner, Type17ShowsTheNeighbouringMonthsInTheLastTwoCells) {
  // January 2027: December 2026 (31 days, from a Tuesday) and February 2027
  // (28 days, from a Monday) in the sixth row's last two cells.
  auto t = drawPlanner(1, true);
  const ElementMarker& cal = pageElements().LabCalArea;
  const double colW = std::round(cal.Width / 7);
  const auto main = dayNumbersOfSize(t, false);
  ASSERT_EQ(main.size(), 31);
  // If no outline box is found, this value stays and the cell checks below fail.
  double gridTop = 1e9;
  for (const DrawRecord& r : t.records)
    if (r.type == DrawRecord::Box && !r.filled) gridTop = r.y1;
  // Only the space from the box's top to the block's foot is shared among the six rows.
  const double rowH = (cal.Top + cal.Height - gridTop) / 6;
  // The row is fixed to the sixth; only the column, counted from 0, varies, so 5 and 6 are the
  // last two cells.
  auto inCell = [&](const DrawRecord& r, int col) {
    return r.x1 >= cal.Left + col * colW - 1 && r.x2 <= cal.Left + (col + 1) * colW + 1 && r.y1 >= gridTop + 5 * rowH - 1 &&
           r.y2 <= gridTop + 6 * rowH + 1;
  };
  const DrawRecord *dec = nullptr, *feb = nullptr;
  for (const DrawRecord& r : t.records) {
    if (r.text == GetMonth(12, 0)) dec = &r;
    if (r.text == GetMonth(2, 0)) feb = &r;
  }
  ASSERT_TRUE(dec && feb);
  EXPECT_TRUE(inCell(*dec, 5));
  EXPECT_TRUE(inCell(*feb, 6));
  const auto small = dayNumbersOfSize(t, true);
  ASSERT_EQ(small.size(), 31 + 28);
  // Relies on drawing order: December's 31 numbers come first, then February's 28.
  for (int i = 0; i < 31; ++i) EXPECT_TRUE(inCell(small[i], 5)) << i;
  for (int i = 31; i < small.size(); ++i) EXPECT_TRUE(inCell(small[i], 6)) << i;
  // 1 December 2026 under the second initial (Tuesday), 1 February under the first.
  const double mini = std::round(colW / 8);
  // Weekday centres stand one to seven eighths of a column from the cell's left edge, so Tuesday
  // is at two eighths and Monday at one.
  EXPECT_NEAR((small[0].x1 + small[0].x2) / 2, std::round(cal.Left + 5 * colW) + 2 * mini, 2);
  EXPECT_NEAR((small[31].x1 + small[31].x2) / 2, std::round(cal.Left + 6 * colW) + mini, 2);
}

// The extra text under the title keeps clear of the day-name headings, on a
// page in one language or two, however many lines it has: the calendar block
// starts lower, its foot stays on the bottom margin.
TEST(Planner, ExtraTextUnderTheTitleKeepsClearOfTheHeadings) {
  const QStringList texts = {"Family planner", "Family planner\r\nBring the list", "One\r\nTwo\r\nThree\r\nFour"};
  for (const bool bilingual : {false, true})
    for (const QString& text : texts) {
      SCOPED_TRACE(testing::Message() << bilingual << " " << text.toStdString());
      setUpCalendar(2027);
      doc().CalenderType = 3;
      view().PageIndex = 5;
      doc().ExtraText[5] = text;
      menus().mnuPromotionInclude.checked = false;
      auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
      T03MonthPlanner(t, bilingual, false, 0);
      QVector<DrawRecord> lines, headings;
      for (const DrawRecord& r : t.texts()) {
        if (text.split("\r\n").contains(r.text)) lines << r;
        // One test covers both languages, so a heading spelt alike in both is still taken once per
        // record.
        for (int k = 0; k < 7; ++k)
          if (r.text == DayInitial(k, false, 0) || (bilingual && r.text == DayInitial(k, false, 1))) headings << r;
      }
      // Each line must be one unwrapped record: three breaks in the last text give four. Both
      // counts also keep the overlap loop from passing on empty lists.
      ASSERT_EQ(lines.size(), text.count("\r\n") + 1);
      ASSERT_EQ(headings.size(), bilingual ? 14 : 7);
      // Two texts are clear of each other when they are apart either sideways or in height, the
      // height being judged by their ink.
      for (const DrawRecord& l : lines)
        for (const DrawRecord& h : headings)
          EXPECT_TRUE(l.x2 <= h.x1 || l.x1 >= h.x2 || l.inkBottom <= h.inkTop || l.inkTop >= h.inkBottom)
              << l.text.toStdString() << " over " << h.text.toStdString();
      const ElementMarker& cal = pageElements().LabCalArea;
      EXPECT_NEAR(cal.Top + cal.Height, printer().heightTwips() - doc().Margin[3], 1);
    }
}
