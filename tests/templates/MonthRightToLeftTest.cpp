// The right-to-left month page (type 8) on the recording target.
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

#include "PageChecks.h"
#include "page/MonthNames.h"
#include "templates/MonthRightToLeft.h"
#include "templates/TemplateDispatch.h"

using namespace dw;
using namespace dw::test;

namespace {

// Call this before adding set labels or changing the document: the shared setup empties the set
// labels and sets the calendar type and the shown month, so a set label appended earlier would be
// lost.
void setUpPage(int month, bool sundayStart = false) { setUpMonthPageOfType(8, month, sundayStart); }

RecordingTarget drawType8(bool bilingual = false, int yearOffset = 0) {
  return drawMonthTemplate(T08R2L, bilingual, yearOffset);
}

// The grid is seven columns wide, and the width is rounded to whole twips before it is multiplied,
// so over seven columns the cells can drift a few twips from the block's exact right edge. The
// helpers here read LabCalArea as it stands at the moment of the call, so the tests use them only
// after drawing.
double colWidth() { return std::round(pageElements().LabCalArea.Width / 7); }
// Seven rows share the height: one for the weekday headings and six for the weeks.
double rowHeight() { return std::round(pageElements().LabCalArea.Height / 7); }

// Column 0..6 from the left of a grid text, by where it ends (texts are
// right-aligned in their cells).
int columnOf(const DrawRecord& r) {
  // The one twip taken off keeps a text that ends exactly on a cell's edge in that cell. With
  // columns 100 wide, an end at 700 from the left gives 699 / 100, column 6, where 700 would give
  // a column 7 that does not exist.
  return int(std::floor((r.x2 - 1 - pageElements().LabCalArea.Left) / colWidth()));
}

double cellRight(int column) { return pageElements().LabCalArea.Left + (column + 1) * colWidth(); }

// Collects the texts that lie wholly inside the heading row, from the block's top to one row
// height below it, with one twip of slack at both ends. The title above and the day numbers below
// fall outside that band. The records are copied in drawing order, so the first one belongs to the
// language drawn first.
QVector<DrawRecord> headings(const RecordingTarget& t) {
  QVector<DrawRecord> out;
  for (const DrawRecord& r : t.records)
    if (r.type == DrawRecord::Text && r.viaApi && r.font.Size > 0 && r.y2 <= pageElements().LabCalArea.Top + rowHeight() + 1 &&
        r.y1 >= pageElements().LabCalArea.Top - 1)
      out.push_back(r);
  return out;
}

}  // namespace

// Checks each day by arithmetic from the 1st, so one wrong cell is reported with its day number.
// Both week starts need five rows: 31 days from the first cell of a week, or 1 + 31 = 32 cells
// when the 1st is second.
TEST(RightToLeftPage, MarchRunsFromTheRightmostColumn) {
  // 1 March 2027 is a Monday, 31 March a Wednesday (ncal): a Monday week puts
  // the 1st in the rightmost column, a Sunday week one column further left.
  struct Case {
    bool sundayStart;
    int firstColumn, lastColumn;  // from the left
    const char* rightmostHeading;
    const char* leftmostHeading;
  } cases[] = {{false, 6, 4, "Mon", "Sun"}, {true, 5, 3, "Sun", "Sat"}};
  for (const Case& c : cases) {
    setUpPage(3, c.sundayStart);
    auto t = drawType8();
    const auto days = dayNumbers(t);
    ASSERT_EQ(days.size(), 31) << c.sundayStart;
    EXPECT_EQ(days.first().text, "1");
    EXPECT_EQ(columnOf(days.first()), c.firstColumn) << c.sundayStart;
    EXPECT_EQ(columnOf(days.last()), c.lastColumn) << c.sundayStart;
    QVector<double> rowTops;
    for (const DrawRecord& r : days) {
      const int d = r.text.toInt();
      // Days run leftwards, so the column falls by one a day. C++ keeps the sign of a remainder,
      // hence the added 7: for the 8th with the 1st in column 6, 6 - 7 = -1, and (-1 + 7) % 7 = 6,
      // the rightmost column again. For the 31st, -24 % 7 = -3, which becomes column 4.
      EXPECT_EQ(columnOf(r), ((c.firstColumn - (d - 1)) % 7 + 7) % 7) << d;
      // Right-aligned: every number ends one space short of its cell's edge.
      const double gap = cellRight(columnOf(r)) - r.x2;
      EXPECT_GT(gap, 0) << d;
      EXPECT_LT(gap, colWidth() / 8) << d;
      // One-digit and two-digit numbers must leave the same gap at the right, within 3 twips of
      // rounding. Left-aligned or centred numbers would differ by the width of a digit.
      EXPECT_NEAR(gap, cellRight(columnOf(days.first())) - days.first().x2, 3) << d;
      // Numbers of one week share exactly the same top, so counting the distinct tops counts the
      // weeks.
      if (!rowTops.contains(r.y1)) rowTops.push_back(r.y1);
    }
    EXPECT_EQ(rowTops.size(), 5);
    // A week ends in the leftmost column and the next starts on the right.
    for (int i = 1; i < days.size(); ++i)
      if (columnOf(days[i - 1]) == 0) { EXPECT_GT(days[i].y1, days[i - 1].y1); }
    const auto heads = headings(t);
    ASSERT_EQ(heads.size(), 7);
    for (const DrawRecord& h : heads) {
      // The middle of the heading is used here instead of columnOf, so the result does not depend
      // on how a heading is aligned in its cell.
      const int column = int(std::floor(((h.x1 + h.x2) / 2 - pageElements().LabCalArea.Left) / colWidth()));
      if (column == 6) { EXPECT_EQ(h.text, c.rightmostHeading); }
      if (column == 0) { EXPECT_EQ(h.text, c.leftmostHeading); }
    }
  }
}

TEST(RightToLeftPage, GridRulesSixWeekRowsWhateverTheMonthFills) {
  // ncal: February 2027 begins on a Monday and fills four rows, rows five and
  // six ruled all the same; August 2027 begins on a Sunday, in the leftmost
  // column, and its 31 days fill all six rows.
  struct Case {
    int month;
    bool noGrid;
    int days, rows, firstColumn, lastColumn;
    // Day 10 of February is nine days after a Monday the 1st: row 9 / 7 = 1, and two columns left
    // of column 6, which is 4. August's 1st takes the leftmost cell of row 0, so the 2nd opens row
    // 1 in column 6.
    int shadedDay, shadedColumn, shadedRow;  // columns from the left, rows from 0
  } cases[] = {{2, false, 28, 4, 6, 0, 10, 4, 1}, {2, true, 28, 4, 6, 0, 10, 4, 1}, {8, false, 31, 6, 0, 5, 2, 6, 1}};
  for (const Case& c : cases) {
    setUpPage(c.month);
    menus().mnuLayoutNoGrid.checked = c.noGrid;
    doc().DayHighlight(0, c.month, c.shadedDay) = kHighlightShaded;
    auto t = drawType8();
    const ElementMarker& cal = pageElements().LabCalArea;
    const double weeksTop = std::round(cal.Top + rowHeight());
    int boxes = 0, lines = 0, shades = 0;
    for (const DrawRecord& r : t.records) {
      // A filled box is the shading of the highlighted day, an unfilled one the frame round the
      // weeks. The filled case has to be tested first, or the shading would be counted as a frame.
      if (r.type == DrawRecord::Box && r.filled) {
        ++shades;
        EXPECT_NEAR(r.x1, cal.Left + c.shadedColumn * colWidth(), 1) << c.month;
        EXPECT_NEAR(r.y1, weeksTop + c.shadedRow * rowHeight(), 1) << c.month;
      } else if (r.type == DrawRecord::Box) {
        ++boxes;
        EXPECT_NEAR(r.x1, cal.Left, 1);
        EXPECT_NEAR(r.y1, cal.Top + rowHeight(), 1);
        EXPECT_NEAR(r.width(), 7 * colWidth(), 1);
        EXPECT_NEAR(r.height(), 6 * rowHeight(), 1);
      } else if (r.type == DrawRecord::Line) {
        ++lines;
      }
    }
    EXPECT_EQ(shades, 1) << c.month;
    EXPECT_EQ(boxes, c.noGrid ? 0 : 1) << c.month;
    // Six rules separate the seven columns and five separate the six week rows; the outer edges
    // belong to the frame box. The count is the same for February's four weeks and August's six.
    EXPECT_EQ(lines, c.noGrid ? 0 : 6 + 5) << c.month;
    // With the promotion off the block reaches down to the bottom margin.
    EXPECT_FALSE(pageElements().LabProm.Visible);
    EXPECT_NEAR(cal.Top + cal.Height, printer().heightTwips() - doc().Margin[3], 1);
    const auto days = dayNumbers(t);
    ASSERT_EQ(days.size(), c.days) << c.month;
    EXPECT_EQ(columnOf(days.first()), c.firstColumn) << c.month;
    EXPECT_EQ(columnOf(days.last()), c.lastColumn) << c.month;
    // The row is found from the top of the last number: August has 6 empty cells and 31 days, 37
    // cells in all, so its last day stands in row index 5.
    EXPECT_EQ(int(std::floor((days.last().y1 - weeksTop) / rowHeight())), c.rows - 1) << c.month;
    // After a day in the leftmost column the week goes on at the right.
    EXPECT_EQ(columnOf(days[1]), c.firstColumn == 0 ? 6 : c.firstColumn - 1) << c.month;
  }
}

TEST(RightToLeftPage, MoonStandsLeftOfTheNumberAndMarksStackBelowIt) {
  setUpPage(3);
  everyLabelOn();
  // Easter Sunday 2027 is 28 March (ncal -e).
  setLabels().append(0, 3, 28, "Summer time");
  setLabels().append(0, 3, 28, "Feast");
  setLabels().append(0, 3, 12, "Hidden");
  setLabels().trim();
  // Four lines are stored but the expected stack below ends at the third, so "Supper" must not be
  // drawn.
  doc().DayLabel(0, 3, 28) = "Lunch\r\nWalk\r\nTea\r\nSupper";
  doc().DayLabel(0, 3, 12) = "--Shown";
  auto t = drawType8();
  const auto days = dayNumbers(t);
  ASSERT_EQ(days.size(), 31);
  int moons = 0;
  for (const DrawRecord& r : t.records) {
    // A moon may be recorded either as a picture or as a character of the moon font, so both forms
    // are accepted.
    const bool moon = (r.type == DrawRecord::Picture && r.text.startsWith("MoonPhasePic")) ||
                      (r.type == DrawRecord::Text && r.font.Name == "Moon Phases");
    if (!moon) continue;
    ++moons;
    const DrawRecord* number = nullptr;
    // Finds the number a moon belongs to: on the same line, starting no further left than the
    // moon's right edge, and the nearest of those. Without the nearest test, a number in a later
    // column to the right could be taken instead.
    for (const DrawRecord& d : days)
      if (std::abs(d.y1 - r.y1) < 1 && d.x1 >= r.x2 - 1 && (!number || d.x1 < number->x1)) number = &d;
    ASSERT_TRUE(number) << r.x1;
    EXPECT_LT(number->x1 - r.x2, colWidth() / 4);
    EXPECT_EQ(columnOf(*number), int(std::floor((r.x1 - pageElements().LabCalArea.Left) / colWidth())));
  }
  EXPECT_GE(moons, 3);

  // 28 March: the Easter name, both set labels, then three user lines.
  const DrawRecord& day28 = days[27];
  const int column = columnOf(day28);
  QStringList stack;
  // Starting from the number's own top makes the first mark stand below the number, and each later
  // mark below the one before it. Two marks on the same line fail.
  double lastTop = day28.y1;
  for (const DrawRecord& r : t.records) {
    if (r.type != DrawRecord::Text || !r.viaApi || columnOf(r) != column) continue;
    // The window starts just under the number and is one row high, which leaves out the number
    // itself and the other weeks in the same column.
    if (r.y1 <= day28.y1 || r.y1 > day28.y1 + rowHeight()) continue;
    EXPECT_GT(r.y1, lastTop) << r.text.toStdString();
    lastTop = r.y1;
    stack << r.text;
    if (r.text != "Easter") {
      const double gap = cellRight(column) - r.x2;
      EXPECT_GT(gap, 0) << r.text.toStdString();
      EXPECT_LT(gap, colWidth() / 4) << r.text.toStdString();
    }
  }
  EXPECT_EQ(stack, QStringList({"Easter", "Summer time", "Feast", "Lunch", "Walk", "Tea"}));
  // A user label with "--" hides the set labels of its day.
  EXPECT_FALSE(textRecord(t, "Hidden"));
  EXPECT_TRUE(textRecord(t, "Shown"));
}

// The two pictures have ratios of 1.6 and 8, so the layout is tried with an ordinary shape and
// with a very wide one. Besides the records, the page element markers are compared with what was
// drawn, since they must cover the same areas.
TEST(RightToLeftPage, BlocksStayInsideTheMarginsAndMarkersFollowThem) {
  for (auto [w, h] : {std::pair{1600, 1000}, std::pair{4000, 500}}) {
    setUpPage(3);
    const QString pic = makePicture(QString("r2l%1x%2").arg(w).arg(h), w, h);
    Document& d = doc();
    d.Picture[3] = pic;
    d.PictureCaption[3] = "Spring in the hills";
    d.PictureBorder[3] = true;
    d.ExtraText[3] = "Club nights on Thursdays";
    menus().mnuPromotionInclude.checked = true;
    auto t = drawType8();
    expectInsideMargins(t);
    const PageElements& e = pageElements();
    const DrawRecord* picture = nullptr;
    for (const auto& r : t.records)
      if (r.type == DrawRecord::Picture) picture = &r;
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->text, pic);
    EXPECT_NEAR(picture->width() / picture->height(), double(w) / h, 0.01);
    // The marker has to match the picture as fitted, not the larger space that was free for it.
    EXPECT_NEAR(e.PicLab[0].Left, picture->x1, 1);
    EXPECT_NEAR(e.PicLab[0].Top, picture->y1, 1);
    EXPECT_NEAR(e.PicLab[0].Width, picture->width(), 1);
    const DrawRecord* title = textRecord(t, GetMonth(3, 0) + " 2027");
    ASSERT_TRUE(title);
    EXPECT_LT(title->y2, picture->y1 + 1);
    EXPECT_LT(picture->y2, e.LabCalArea.Top);
    const DrawRecord* caption = textRecord(t, "Spring in the hills");
    ASSERT_TRUE(caption);
    EXPECT_GE(caption->y1, picture->y2 - 1);
    const DrawRecord* extra = textRecord(t, "Club nights on Thursdays");
    ASSERT_TRUE(extra);
    // Only the text's top left corner is tested, and the box is widened by a twip on each side
    // because contains would otherwise reject a corner lost to rounding.
    EXPECT_TRUE(e.LabText[0].rect().adjusted(-1, -1, 1, 1).contains(QPointF(extra->x1, extra->y1)));
    const DrawRecord* prom = textRecord(t, "Tollbrae Software Ltd");
    ASSERT_TRUE(prom);
    EXPECT_TRUE(e.LabProm.Visible);
    EXPECT_NEAR(e.LabProm.Top, prom->y1, 1);
    // The grid ends above the promotion block.
    EXPECT_LE(e.LabCalArea.Top + e.LabCalArea.Height, prom->y1 + 1);
    EXPECT_EQ(dayNumbers(t).size(), 31);
  }
}

// Stored positions are thousandths of the page: 100 across is W * 0.1 and 450 down is H * 0.45.
// The grid ends at 100 + 450 = 550 and the picture starts at 600, so the two blocks do not
// overlap.
TEST(RightToLeftPage, StoredRectanglesReplaceTheComputedOnes) {
  setUpPage(3);
  Document& d = doc();
  d.Picture[3] = makePicture("r2l-stored", 1600, 1000);
  d.PicLeft[3] = 100;
  d.PicTop[3] = 600;
  d.PicWidth[3] = 300;
  d.PicHeight[3] = 300;  // square, whatever the picture's shape
  d.CalLeft = 100;
  d.CalTop = 100;
  d.CalWidth = 800;
  d.CalHeight = 450;
  auto t = drawType8();
  const double W = printer().widthTwips(), H = printer().heightTwips();
  const PageElements& e = pageElements();
  EXPECT_NEAR(e.LabCalArea.Left, W * 0.1, 1);
  EXPECT_NEAR(e.LabCalArea.Top, H * 0.1, 1);
  EXPECT_NEAR(e.LabCalArea.Width, W * 0.8, 1);
  EXPECT_NEAR(e.LabCalArea.Height, H * 0.45, 1);
  // Worked out from the stored width and not from the marker, so the limits for the 1st below are
  // independent of LabCalArea. A Monday the 1st has to lie between six and seven of these widths
  // from the grid's left edge.
  const double colW = std::round(W * 0.8 / 7);
  EXPECT_EQ(columnOf(dayNumbers(t).first()), 6);
  EXPECT_LT(dayNumbers(t).first().x2, W * 0.1 + 7 * colW);
  EXPECT_GT(dayNumbers(t).first().x1, W * 0.1 + 6 * colW);
  const DrawRecord* picture = nullptr;
  for (const auto& r : t.records)
    if (r.type == DrawRecord::Picture) picture = &r;
  ASSERT_TRUE(picture);
  EXPECT_NEAR(picture->x1, W * 0.1, 1);
  EXPECT_NEAR(picture->y1, H * 0.6, 1);
  EXPECT_NEAR(picture->width(), W * 0.3, 1);
  EXPECT_NEAR(picture->height(), H * 0.3, 1);
  EXPECT_NEAR(e.PicLab[0].Height, H * 0.3, 1);
}

TEST(RightToLeftPage, RightToLeftLanguagesAreDrawnAsStored) {
  // Month names and weekday headings of the platform's locale data, in
  // logical order; the Pesach mark of a Hebrew calendar is the word Pesach.
  // The first day of Pesach 2027 is Thursday 22 April.
  struct Case {
    int lcid, charset;
    const char* title;
    const char* monday;
    const char* sunday;
  } cases[] = {
      {1037, 177, "אפריל 2027", "יום ב׳", "יום א׳"},
      {3073, 178, "أبريل 2027", "الاثنين", "الأحد"},
  };
  for (const Case& c : cases) {
    setUpPage(4);
    doc().LanguageLCID = {c.lcid, 1033};
    doc().LanguageCharSet = {c.charset, 0};
    menus().mnuPesachMark.checked = true;
    auto t = drawType8();
    EXPECT_TRUE(textRecord(t, QString::fromUtf8(c.title))) << c.lcid;
    const auto heads = headings(t);
    ASSERT_EQ(heads.size(), 7) << c.lcid;
    for (const DrawRecord& h : heads) {
      const int column = int(std::floor(((h.x1 + h.x2) / 2 - pageElements().LabCalArea.Left) / colWidth()));
      if (column == 6) { EXPECT_EQ(h.text, QString::fromUtf8(c.monday)) << c.lcid; }
      if (column == 0) { EXPECT_EQ(h.text, QString::fromUtf8(c.sunday)) << c.lcid; }
    }
    // The expected word follows the character set of the first language: Hebrew letters for 177,
    // Latin letters for the Arabic page.
    const DrawRecord* pesach = textRecord(t, c.charset == 177 ? QString::fromUtf8("פסח") : QString("Pesach"));
    ASSERT_TRUE(pesach) << c.lcid;
    const auto days = dayNumbers(t);
    ASSERT_EQ(days.size(), 30);
    EXPECT_EQ(columnOf(*pesach), columnOf(days[21]));  // 22 April
    // The column alone is shared by all Thursdays of the month; standing below the 22nd's number
    // rules out the earlier ones.
    EXPECT_GT(pesach->y1, days[21].y1);
  }
}

// Fourteen headings are seven for each language. Both lines have to fit in the single heading row,
// so the weeks start where they do on a page in one language.
TEST(RightToLeftPage, BilingualHeadingsTakeTwoLinesAboveTheWeeks) {
  setUpPage(3);
  doc().LanguageLCID = {1037, 1033};
  doc().LanguageCharSet = {177, 0};
  auto t = drawType8(true);
  const ElementMarker& cal = pageElements().LabCalArea;
  const auto heads = headings(t);
  ASSERT_EQ(heads.size(), 14);
  // The first heading recorded sets the size of the first language; any smaller heading is counted
  // as the second language, at 0.8 of that size.
  const double firstSize = heads.first().font.Size;
  int second = 0;
  for (const DrawRecord& h : heads) {
    EXPECT_LE(h.y2, cal.Top + rowHeight() + 1);
    if (h.font.Size < firstSize) {
      ++second;
      EXPECT_NEAR(h.font.Size, firstSize * 0.8, 0.01);
      EXPECT_GT(h.y1, heads.first().y1);
    }
  }
  EXPECT_EQ(second, 7);
  EXPECT_TRUE(textRecord(t, "Mon"));
  // The bilingual title: first language at the left margin, second at the right.
  const DrawRecord* hebrew = textRecord(t, QString::fromUtf8("מרץ"));
  const DrawRecord* english = textRecord(t, "March");
  ASSERT_TRUE(hebrew && english);
  EXPECT_LT(hebrew->x1, english->x1);
}

TEST(RightToLeftPage, DrawnThroughTheDispatcherOnThePrinterAndRendered) {
  setUpPage(3);
  Document& d = doc();
  d.Picture[3] = makePicture("r2l-render", 1600, 1000);
  d.PictureCaption[3] = "Spring in the hills";
  d.PictureBorder[3] = true;
  everyLabelOn();
  d.DayLabel(0, 3, 9) = "Dentist";
  setLabels().append(0, 3, 17, "St Patrick");
  setLabels().trim();
  // The print run and export draw the shown page through the dispatcher.
  app().PrintingInProgress = true;
  auto paper = RecordingTarget::printer(printer().widthTwips(), printer().heightTwips(), 600);
  drawShownPage(paper, nullptr);
  // Cleared before the first assertion, because a failing ASSERT leaves the test at once and the
  // flag would stay set for the tests after it. The rendering at the end also needs it off, as it
  // draws for the screen.
  app().PrintingInProgress = false;
  const auto days = dayNumbers(paper);
  ASSERT_EQ(days.size(), 31);
  EXPECT_EQ(columnOf(days.first()), 6);
  expectInsideMargins(paper);

  // Draws the same page again from the document state set above, so the picture, border and labels
  // appear in the saved image.
  saveTemplateRendering("type8-march-2027.png");
}
