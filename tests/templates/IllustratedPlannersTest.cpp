// The month planners with a picture (types 4, 16, 20) and the month page with
// two small calendars (type 24) on the recording target. Dates from ncal.
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

#include "PageChecks.h"
#include "ScriptedResponder.h"
#include "base/DateRules.h"
#include "calendar/FeastNames.h"
#include "page/MonthNames.h"
#include "language/LanguageServices.h"
#include "templates/IllustratedPlanners.h"
#include "templates/TemplateKit.h"
#include "templates/TemplateDispatch.h"

using namespace dw;
using namespace dw::test;

namespace {

RecordingTarget drawType(int type, int month, bool sundayStart = false, bool bilingual = false) {
  setUpMonthPageOfType(type, month, sundayStart);
  auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
  if (type == 20)
    T20MonthPlanner3(t, bilingual, 0);
  else if (type == 24)
    T24month3(t, bilingual, 0);
  else
    T04MonthPlanner(t, bilingual, type == 16, 0);
  return t;
}

// Redraws the page set up already, as the window does.
RecordingTarget redraw() {
  auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
  drawShownPage(t, nullptr);
  return t;
}

// Cell (column, week row) of a record on a type 4/16 page: seven rows of
// equal height in the calendar block, the first for the day initials.
struct Cell {
  int column, row;
  bool operator==(const Cell&) const = default;
};
Cell plannerCell(const DrawRecord& r) {
  const ElementMarker& cal = pageElements().LabCalArea;
  const double colW = std::round(cal.Width / 7), rowH = std::round(cal.Height / 7);
  return {int(std::floor((r.x1 - cal.Left) / colW)), int(std::floor((r.y1 - cal.Top - rowH) / rowH))};
}

// The month's own day numbers: " 1" .. " 31" behind the weekday names on a
// type 20 page, the plain numbers of the grid on the others.
QVector<const DrawRecord*> monthDays(const RecordingTarget& t, int type) {
  static const QRegularExpression listed("^ {1,2}\\d{1,2}$");
  QVector<const DrawRecord*> out;
  for (const DrawRecord& r : t.records)
    if (type == 20 ? r.type == DrawRecord::Text && listed.match(r.text).hasMatch() : isDayNumber(r) && r.font.Size >= 6)
      out.push_back(&r);
  return out;
}

const DrawRecord* dayNumber(const RecordingTarget& t, int day) {
  for (const DrawRecord* r : monthDays(t, 4))
    if (r->text == QString::number(day)) return r;
  return nullptr;
}

}  // namespace

TEST(IllustratedPlanners, Type4PutsTheDaysUnderTheirWeekdaysInSixRows) {
  // 1 May 2027 is a Saturday, 30 May a Sunday, 31 May a Monday.
  struct Case {
    bool sundayStart;
    int firstColumn;
    std::set<int> sixthRow;
  } cases[] = {{false, 5, {31}}, {true, 6, {30, 31}}};
  for (const Case& c : cases) {
    auto t = drawType(4, 5, c.sundayStart);
    const auto days = dayNumbersOfSize(t, false);
    ASSERT_EQ(days.size(), 31);
    std::set<int> rows, sixth;
    for (const DrawRecord& r : days) {
      const Cell cell = plannerCell(r);
      EXPECT_EQ(cell.column, (c.firstColumn + r.text.toInt() - 1) % 7) << r.text.toStdString();
      rows.insert(cell.row);
      if (cell.row == 5) sixth.insert(r.text.toInt());
    }
    EXPECT_EQ(rows, (std::set<int>{0, 1, 2, 3, 4, 5})) << c.sundayStart;
    EXPECT_EQ(sixth, c.sixthRow) << c.sundayStart;
    EXPECT_TRUE(dayNumbersOfSize(t, true).isEmpty());
  }
}

TEST(IllustratedPlanners, HebrewCalendarMarksEasterAndPesachInTheirCells) {
  // Easter Sunday 2027 is 28 March; the first day of Pesach 22 April.
  struct Case {
    int month, day;
    QString mark;
  } cases[] = {{3, 28, getEasterName(1037, false)}, {4, 22, QString::fromUtf8("פסח")}};
  for (const Case& c : cases) {
    setUpMonthPageOfType(4, c.month, false);
    doc().LanguageLCID = {1037, 1033};
    doc().LanguageCharSet = {177, 0};
    menus().mnuEasterMark.checked = true;
    menus().mnuPesachMark.checked = true;
    auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
    T04MonthPlanner(t, false, false, 0);
    const DrawRecord* mark = textRecord(t, c.mark);
    const DrawRecord* number = dayNumber(t, c.day);
    ASSERT_TRUE(mark && number) << c.month;
    EXPECT_EQ(plannerCell(*mark), plannerCell(*number)) << c.month;
    EXPECT_GT(mark->y1, number->y1);
    // Only the one day carries it.
    int marks = 0;
    for (const DrawRecord& r : t.texts()) marks += r.text == c.mark;
    EXPECT_EQ(marks, 1);
  }
}

TEST(IllustratedPlanners, Type16ShowsTheNeighbouringMonthsInTheLastTwoCells) {
  // December 2027 (31 days from a Wednesday): November 2027 and January 2028
  // in the last two cells of the sixth row; type 4 has neither.
  auto t = drawType(16, 12);
  const DrawRecord* nov = textRecord(t, GetMonth(11, 0));
  const DrawRecord* jan = textRecord(t, GetMonth(1, 0));
  ASSERT_TRUE(nov && jan);
  EXPECT_EQ(plannerCell(*nov), (Cell{5, 5}));
  EXPECT_EQ(plannerCell(*jan), (Cell{6, 5}));
  const auto small = dayNumbersOfSize(t, true);
  ASSERT_EQ(small.size(), 30 + 31);
  for (int i = 0; i < small.size(); ++i) EXPECT_EQ(plannerCell(small[i]), (Cell{i < 30 ? 5 : 6, 5})) << i;
  EXPECT_TRUE(dayNumbersOfSize(drawType(4, 12), true).isEmpty());
}

TEST(IllustratedPlanners, Type20HasARowADayAndWritingColumnsUnderTheirHeaders) {
  setUpMonthPageOfType(20, 5, false);
  Document& d = doc();
  d.NumCols = 3;
  d.ColHeaders = "A;B";
  d.DayLabel(0, 5, 3) = "left;;right;dropped\r\nsecond";
  auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
  T20MonthPlanner3(t, false, 0);
  const ElementMarker& cal = pageElements().LabCalArea;

  // "  1" .. " 31" after the weekday names, each on a row of its own.
  const auto days = monthDays(t, 20);
  ASSERT_EQ(days.size(), 31);
  for (int i = 0; i < 31; ++i) {
    EXPECT_EQ(days[i]->text.trimmed().toInt(), i + 1);
    if (i > 0) { EXPECT_GT(days[i]->y1, days[i - 1]->y1); }
  }
  // Three shaded header boxes side by side in the header row; the third has no heading.
  QVector<const DrawRecord*> boxes;
  for (const DrawRecord& r : t.records)
    if (r.type == DrawRecord::Box && r.filled) boxes.push_back(&r);
  ASSERT_EQ(boxes.size(), 3);
  const double rowH = days[1]->y1 - days[0]->y1;
  for (int c = 0; c < 3; ++c) {
    EXPECT_GE(boxes[c]->y1, cal.Top);
    EXPECT_LE(boxes[c]->y2, days[0]->y1 + 1);
    if (c > 0) { EXPECT_NEAR(boxes[c]->x1 - boxes[c - 1]->x1, boxes[1]->x1 - boxes[0]->x1, 1); }
  }
  const double colStep = boxes[1]->x1 - boxes[0]->x1;
  const DrawRecord *a = textRecord(t, "A"), *b = textRecord(t, "B");
  ASSERT_TRUE(a && b);
  EXPECT_NEAR(a->x1, boxes[0]->x1, 1);
  EXPECT_NEAR(b->x1, boxes[1]->x1, 1);
  // The user's label: its parts in the first and third column, the fourth
  // dropped, its second line under the first.
  const DrawRecord *left = textRecord(t, "left"), *right = textRecord(t, "right"), *second = textRecord(t, "second");
  ASSERT_TRUE(left && right && second);
  EXPECT_FALSE(textRecord(t, "dropped"));
  EXPECT_NEAR(left->x1, boxes[0]->x1, 1);
  EXPECT_NEAR(right->x1, boxes[0]->x1 + 2 * colStep, 1);
  EXPECT_EQ(left->y1, days[2]->y1);
  EXPECT_NEAR(second->x1, left->x1, 1);
  EXPECT_GT(second->y1, left->y1);
  // A separator under each column of each day; rows after day 3 move down by its overflow.
  int lines = 0;
  for (const DrawRecord& r : t.records) lines += r.type == DrawRecord::Line;
  EXPECT_EQ(lines, 31 * 3);
  EXPECT_GE(days[3]->y1 - days[2]->y1, rowH);
}

// Easter Sunday on the first day of Pesach: both marks on the day's row, the
// Pesach word before the Easter name, not over it, the name ending at 95 %
// of the first writing column.
TEST(IllustratedPlanners, Type20EasterAndPesachOnOneDayStandSideBySide) {
  int year = 0;
  for (int y = 1950; y < 2100 && year == 0; ++y)
    if (getEaster(y) == getPesach(y)) year = y;
  ASSERT_NE(year, 0);
  const VbDate easterDay = getEaster(year);
  setUpMonthPageOfType(20, vbMonth(easterDay), false);
  doc().Year = year;
  menus().mnuEasterMark.checked = true;
  menus().mnuPesachMark.checked = true;
  auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
  T20MonthPlanner3(t, false, 0);
  const DrawRecord* easter = textRecord(t, getEasterName(doc().LanguageLCID[0], false));
  const DrawRecord* pesach = textRecord(t, pesachMark() + " ");
  ASSERT_TRUE(easter && pesach) << year;
  const auto days = monthDays(t, 20);
  ASSERT_GE(days.size(), vbDay(easterDay));
  EXPECT_EQ(easter->y1, days[vbDay(easterDay) - 1]->y1);
  EXPECT_EQ(pesach->y1, easter->y1);
  EXPECT_NEAR(pesach->x2, easter->x1, 1);
  EXPECT_GT(easter->x2, pesach->x2);
}

TEST(IllustratedPlanners, Type20WithoutColumnsTakesFiveAndWarnsWhenRowsAreTooSmall) {
  setUpMonthPageOfType(20, 2, false);
  ScriptedResponder box;
  auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
  T20MonthPlanner3(t, false, 0);
  // Five shaded header boxes; the drawing leaves the calendar as it is (the
  // window stores the five before it draws).
  int boxes = 0;
  for (const DrawRecord& r : t.records) boxes += r.type == DrawRecord::Box && r.filled;
  EXPECT_EQ(boxes, 5);
  EXPECT_EQ(doc().NumCols, 0);
  EXPECT_TRUE(box.messages.isEmpty());
  // A calendar block of 3 % of the page for 29 rows.
  doc().CalLeft = 50;
  doc().CalTop = 500;
  doc().CalWidth = 900;
  doc().CalHeight = 30;
  T20MonthPlanner3(t, false, 0);
  ASSERT_EQ(box.messages.size(), 1);
  EXPECT_EQ(box.messages[0].title, "Insufficient Space");
  EXPECT_TRUE(box.messages[0].text.startsWith("There is insufficient space to draw calendar.\r\n\r\n1. Reduce"));
  // The page is drawn all the same: every day of February.
  int days = 0;
  for (const DrawRecord& r : t.records) days += r.text == " 28";
  EXPECT_EQ(days, 2);
}

TEST(IllustratedPlanners, Type24HasThePictureAboveAndSmallCalendarsBesideTheHeading) {
  setUpMonthPageOfType(24, 6, false);
  const int slot = 6;
  doc().Picture[slot] = makePicture("wide", 400, 300);
  doc().PictureCaption[slot] = "Lavender";
  auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
  T24month3(t, false, 0);
  const auto& M = doc().Margin;
  const double half = M[1] + (printer().heightTwips() - M[1] - M[3]) / 2;
  const DrawRecord* picture = nullptr;
  for (const DrawRecord& r : t.records)
    if (r.type == DrawRecord::Picture) picture = &r;
  ASSERT_TRUE(picture);
  EXPECT_NEAR(picture->y1, M[1], 1);
  EXPECT_LE(picture->y2, half);
  const DrawRecord* caption = textRecord(t, "Lavender");
  ASSERT_TRUE(caption);
  EXPECT_LT(caption->y1, half);

  const ElementMarker& cal = pageElements().LabCalArea;
  EXPECT_GE(cal.Top, half - 1);
  const DrawRecord* name = textRecord(t, GetMonth(6, 0));
  ASSERT_TRUE(name);
  // May (31 days) left of the name, July (31 days) right of it, in the band
  // of the heading.
  const auto small = dayNumbersOfSize(t, true);
  ASSERT_EQ(small.size(), 31 + 31);
  for (int i = 0; i < small.size(); ++i) {
    if (i < 31)
      EXPECT_LT(small[i].x2, name->x1) << i;
    else
      EXPECT_GT(small[i].x1, name->x2) << i;
    EXPECT_GE(small[i].y1, cal.Top);
    EXPECT_LE(small[i].y2, cal.Top + 0.3 * cal.Height + 1);
  }
  // The month's own 30 days below the band; no grid lines, no shading.
  const auto days = dayNumbersOfSize(t, false);
  ASSERT_EQ(days.size(), 30);
  for (const DrawRecord& r : days) EXPECT_GE(r.y1, cal.Top + 0.3 * cal.Height);
  for (const DrawRecord& r : t.records) EXPECT_NE(r.type, DrawRecord::Line);

  // With promotion lines taller than a caption's line the block moves up by
  // their height, and a picture that fills its box's height gives way: the
  // month's title and the small calendars stand under it.
  menus().mnuPromotionInclude.checked = true;
  doc().ElementFont[kFontPromotion].Size = 3 * doc().ElementFont[kFontCaption].Size;
  doc().Picture[slot] = makePicture("tall", 300, 400);
  doc().PictureCaption[slot].clear();
  auto p = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
  T24month3(p, false, 0);
  const DrawRecord* shorter = nullptr;
  for (const DrawRecord& r : p.records)
    if (r.type == DrawRecord::Picture) shorter = &r;
  ASSERT_TRUE(shorter);
  for (const DrawRecord& r : p.texts()) {
    if (r.text.trimmed().size() > 0 && r.x2 > shorter->x1 && r.x1 < shorter->x2) {
      EXPECT_LE(shorter->y2, r.inkTop) << r.text.toStdString();
    }
  }
}

// The caption under the picture is never overprinted: the month block starts
// under the caption's line where its default place would reach into it,
// with a tall picture or none, the promotion lines on or off; its foot stays
// where it was.
TEST(IllustratedPlanners, Type24MonthBlockStartsBelowTheCaption) {
  const QString tall = makePicture("tall", 300, 400);
  for (const bool promotion : {true, false})
    for (const QString& picture : {tall, QString()}) {
      SCOPED_TRACE(testing::Message() << promotion << " " << picture.toStdString());
      setUpMonthPageOfType(24, 6, false);
      menus().mnuPromotionInclude.checked = promotion;
      doc().Picture[6] = picture;
      doc().PictureCaption[6] = "Lavender fields at Valensole";
      auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
      T24month3(t, false, 0);
      const DrawRecord* caption = textRecord(t, doc().PictureCaption[6]);
      ASSERT_TRUE(caption);
      const ElementMarker& cal = pageElements().LabCalArea;
      EXPECT_GE(cal.Top, caption->y2 - 1);
      const auto& M = doc().Margin;
      const double P = promotion ? pageElements().LabProm.Height : 0;
      EXPECT_NEAR(cal.Top + cal.Height, printer().heightTwips() - M[3] - 2 * P, 1);
      for (const DrawRecord& r : t.texts()) {
        if (&r == caption || r.text == caption->text) continue;
        const bool apart = r.x2 <= caption->x1 || r.x1 >= caption->x2 || r.inkBottom <= caption->inkTop ||
                           r.inkTop >= caption->inkBottom;
        EXPECT_TRUE(apart) << r.text.toStdString();
      }
    }
}

// Stored rectangles off the page are used as they stand (as on every type);
// zero or negative ones give way to the computed places.
TEST(IllustratedPlanners, RectanglesOffThePageStayWhereStored) {
  for (int type : {4, 16, 20, 24}) {
    setUpMonthPageOfType(type, 5, false);
    Document& d = doc();
    d.Picture[5] = makePicture("off", 300, 400);
    d.CalLeft = 1500, d.CalTop = -1200, d.CalWidth = 500, d.CalHeight = 400;
    d.PicLeft[5] = -3000, d.PicTop[5] = 2000, d.PicWidth[5] = 400, d.PicHeight[5] = 300;
    ScriptedResponder box;
    const RecordingTarget t = redraw();
    EXPECT_TRUE(box.messages.isEmpty()) << type << " " << box.log().join("; ").toStdString();
    const double W = printer().widthTwips(), H = printer().heightTwips();
    EXPECT_NEAR(pageElements().LabCalArea.Left, 1.5 * W, 1) << type;
    EXPECT_NEAR(pageElements().LabCalArea.Top, -1.2 * H, 1) << type;
    EXPECT_NEAR(pageElements().PicLab[0].Left, -3 * W, 1) << type;
    EXPECT_EQ(monthDays(t, type).size(), 31) << type;
  }
}

TEST(IllustratedPlanners, BadInputDrawsInsideTheMarginsWithoutAnErrorBox) {
  struct Case {
    const char* what;
    std::function<void()> set;
  } cases[] = {
      {"zero rectangles", [] { doc().CalWidth = 0, doc().CalHeight = 500, doc().PicWidth[5] = 0; }},
      {"negative rectangles",
       [] {
         doc().CalLeft = 100, doc().CalTop = 100, doc().CalWidth = -300, doc().CalHeight = -200;
         doc().PicWidth[5] = -10, doc().PicHeight[5] = -10;
       }},
      {"one column", [] { doc().NumCols = 1, doc().ColHeaders = "Notes;More;Still more"; }},
      {"a hundred columns", [] { doc().NumCols = 100, doc().ColHeaders = ";;x;"; }},
      {"a 10,000-character header", [] { doc().NumCols = 2, doc().ColHeaders = QString(10000, u'W'); }},
      {"A5", [] { printer().paperSize = 11; }},
      {"A3", [] { printer().paperSize = 8; }},
      {"Letter landscape", [] { printer().paperSize = kPaperLetter, printer().orientation = kLandscape; }},
      {"right-to-left second language",
       [] {
         doc().LanguageLCID = {1033, 1037};
         doc().LanguageCharSet = {0, 177};
         menus().mnuLanguageBilingual.checked = true;
         menus().mnuLanguageBilingual.enabled = true;
       }},
  };
  for (int type : {4, 16, 20, 24}) {
    for (const Case& c : cases) {
      setUpMonthPageOfType(type, 5, false);
      doc().Picture[5] = makePicture("tall", 300, 400);
      doc().DayLabel(0, 5, 9) = "Mother's day";
      c.set();
      ScriptedResponder box;
      const RecordingTarget t = redraw();
      const std::string what = "type " + std::to_string(type) + ": " + c.what;
      EXPECT_TRUE(box.messages.isEmpty()) << what << " " << box.log().join("; ").toStdString();
      SCOPED_TRACE(what);
      // Whole-twip column widths and row heights: seven of them, or 32 rows on type 20.
      expectInsideMargins(t, type == 20 ? 16 : 4);
      EXPECT_EQ(monthDays(t, type).size(), 31);
    }
  }
}

// A picture that cannot be read leaves its page without one, whatever page
// was drawn before; it is told once, not on every redraw.
TEST(IllustratedPlanners, ADamagedPictureLeavesNoPictureOfAnotherPage) {
  for (int type : {4, 16, 20, 24}) {
    setUpMonthPageOfType(type, 5, false);
    Document& d = doc();
    d.Picture[5] = makePicture("may", 400, 300);
    const QString damaged = freshFolder("damaged") + "/june.png";
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fileBytes(d.Picture[5]).left(60));
    f.close();
    d.Picture[6] = damaged;
    ScriptedResponder box;
    auto pictures = [](const RecordingTarget& t) {
      int n = 0;
      for (const DrawRecord& r : t.records) n += r.type == DrawRecord::Picture;
      return n;
    };
    EXPECT_EQ(pictures(redraw()), 1) << type;
    view().PageIndex = 6;
    EXPECT_EQ(pictures(redraw()), 0) << type;
    EXPECT_EQ(pictures(redraw()), 0) << type;
    EXPECT_EQ(box.messages.size(), 1) << type;
  }
}

// Type 20 bilingual, its day fonts wider than the headings' font: the second
// language's day names end a blank before the first writing column's rules,
// the first language's before their numbers.
TEST(IllustratedPlanners, DayNamesStandClearOfTheWritingRules) {
  setUpMonthPageOfType(20, 1, false);
  doc().LanguageLCID = {1033, 1031};
  doc().ElementFont[kFontHeadings].Size = 10;
  doc().ElementFont[kFontWeekend].Size = doc().ElementFont[kFontWeekday].Size = 16;
  doc().ElementFont[kFontWeekend].Bold = true;
  auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
  T20MonthPlanner3(t, true, 0);
  double rulesLeft = 1e9;
  for (const DrawRecord& r : t.records)
    if (r.type == DrawRecord::Line && r.y1 == r.y2) rulesLeft = std::min(rulesLeft, std::min(r.x1, r.x2));
  int seconds = 0;
  for (const DrawRecord& r : t.texts()) {
    for (int k = 0; k < 7; ++k) {
      if (r.text != DayInitial(k, false, 1)) continue;
      t.Font = r.font;
      EXPECT_LE(r.inkRight + getTextWidthAPI(t, QStringLiteral(" ")), rulesLeft + 1) << r.text.toStdString();
      ++seconds;
    }
  }
  EXPECT_EQ(seconds, 31);
}
