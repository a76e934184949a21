// The year planners of types 5, 6, 7, 13, 14, 18 and 19 and their picture
// block, drawn on the recording target. Dates are checked against ncal.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "PageChecks.h"
#include "ScriptedResponder.h"
#include "TemplateFixture.h"
#include "page/MonthNames.h"
#include "templates/OpenYearPlanners.h"
#include "templates/PictureBlock.h"
#include "templates/SpecialPlanners.h"
#include "templates/TemplateDispatch.h"

using namespace dw;
using namespace dw::test;

namespace {

using Draw = std::function<void(DrawTarget&)>;

RecordingTarget drawScreen(const Draw& draw) {
  auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
  draw(t);
  return t;
}

const std::vector<std::pair<int, Draw>>& everyType() {
  static const std::vector<std::pair<int, Draw>> types = {
      {5, [](DrawTarget& t) { T05PYP4(t); }},
      {6, [](DrawTarget& t) { T06PYP(t); }},
      {7, [](DrawTarget& t) { T07YP2(t, false); }},
      {13, [](DrawTarget& t) { T13YPWeek(t, true); }},
      {14, [](DrawTarget& t) { T13YPWeek(t, false); }},
      {18, [](DrawTarget& t) { T18YPObstetric(t); }},
      {19, [](DrawTarget& t) { T19YPAdvent(t, false); }},
  };
  return types;
}

// The texts drawn at the height y, left to right.
QStringList textsAtHeight(const RecordingTarget& t, double y) {
  QVector<DrawRecord> row;
  for (const DrawRecord& r : t.records)
    if (r.type == DrawRecord::Text && std::abs(r.y1 - y) < 0.5) row.push_back(r);
  std::stable_sort(row.begin(), row.end(), [](const DrawRecord& a, const DrawRecord& b) { return a.x1 < b.x1; });
  QStringList out;
  for (const DrawRecord& r : row) out << r.text;
  return out;
}

const DrawRecord& found(const RecordingTarget& t, const QString& text) {
  const DrawRecord* r = textRecord(t, text);
  if (!r) {
    ADD_FAILURE() << "no text " << text.toStdString();
    static const DrawRecord none;
    return none;
  }
  return *r;
}

QVector<DrawRecord> ofType(const RecordingTarget& t, DrawRecord::Type type) {
  QVector<DrawRecord> out;
  for (const DrawRecord& r : t.records)
    if (r.type == type) out.push_back(r);
  return out;
}

// The day numbers of the month blocks, month by month in drawing order.
QVector<QVector<DrawRecord>> monthsOf(const QVector<DrawRecord>& days, int year, int months = 12) {
  QVector<QVector<DrawRecord>> out;
  int i = 0;
  for (int m = 0; m < months; ++m) {
    const int n = QDate(year + m / 12, m % 12 + 1, 1).daysInMonth();
    out.push_back(days.mid(i, n));
    i += n;
  }
  return out;
}

int distinctTops(const QVector<DrawRecord>& rs) {
  QVector<double> tops;
  for (const DrawRecord& r : rs)
    if (!tops.contains(r.y1)) tops.push_back(r.y1);
  return int(tops.size());
}

}  // namespace

TEST(MonthBlockPlanner, TwelveBlocksThreeAcrossWithTheirWeekRows) {
  setUpCalendar(2027);
  everyLabelOn();
  const RecordingTarget t = drawScreen([](DrawTarget& t) { T07YP2(t, false); });
  QVector<double> lefts, tops;
  for (int m = 1; m <= 12; ++m) {
    const DrawRecord& name = found(t, GetMonth(m, 0));
    if (!lefts.contains(std::round(name.x1 + name.width() / 2))) lefts.push_back(std::round(name.x1 + name.width() / 2));
    if (!tops.contains(name.y1)) tops.push_back(name.y1);
    EXPECT_EQ(m <= 3, name.y1 == found(t, "January").y1) << m;
  }
  EXPECT_EQ(lefts.size(), 3);
  EXPECT_EQ(tops.size(), 4);
  const auto months = monthsOf(dayNumbers(t), 2027);
  // 1 May 2027 is a Saturday: six week rows; February begins on a Monday: four.
  EXPECT_EQ(distinctTops(months[4]), 6);
  EXPECT_EQ(distinctTops(months[1]), 4);
  // Sunday-first weeks: 1 August 2027 is a Sunday and stands in the first column, 2 August (Monday) in the second.
  menus().mnuAmerican.checked = true;
  const auto sunday = monthsOf(dayNumbers(drawScreen([](DrawTarget& t) { T07YP2(t, false); })), 2027);
  EXPECT_LT(sunday[7][0].x1, sunday[7][1].x1);
  // Easter 2027 (28 March) is ringed and the first day of Pesach (22 April) underlined, in the day's colour.
  const auto circles = ofType(t, DrawRecord::Circle);
  ASSERT_EQ(circles.size(), 1);
  const DrawRecord& easter = months[2][27];
  EXPECT_NEAR((circles[0].x1 + circles[0].x2) / 2, (easter.x1 + easter.x2) / 2, 1);
  const DrawRecord& pesach = months[3][21];
  bool underlined = false;
  for (const DrawRecord& l : ofType(t, DrawRecord::Line))
    underlined |= std::abs(l.x1 - pesach.x1) < 1 && std::abs(l.x2 - pesach.x2) < 1 && l.y1 > pesach.y1;
  EXPECT_TRUE(underlined);
  expectInsideMargins(t);
}

TEST(MonthBlockPlanner, BilingualBlocksAndTheTitleBand) {
  setUpCalendar(2027);
  doc().LanguageLCID = {1033, 1031};
  const RecordingTarget one = drawScreen([](DrawTarget& t) { T07YP2(t, false); });
  const RecordingTarget two = drawScreen([](DrawTarget& t) { T07YP2(t, true); });
  const DrawRecord& januar = found(two, "Januar");
  EXPECT_NEAR(januar.font.Size, found(two, "January").font.Size * 0.8, 0.01);
  // Eight week rows to a block instead of six: the rows stand closer.
  const auto mayOne = monthsOf(dayNumbers(one), 2027)[4], mayTwo = monthsOf(dayNumbers(two), 2027)[4];
  EXPECT_LT(mayTwo[30].y1 - mayTwo[0].y1, mayOne[30].y1 - mayOne[0].y1);
  // The promotion takes a line under the title; the blocks still end above the bottom margin.
  menus().mnuPromotionInclude.checked = true;
  const RecordingTarget promoted = drawScreen([](DrawTarget& t) { T07YP2(t, false); });
  EXPECT_GT(found(promoted, "January").y1, found(one, "January").y1);
  expectInsideMargins(promoted);
}

TEST(WeekRowPlanner, WeekBeginningRowsFromTheSaturday) {
  setUpCalendar(2027);
  doc().LanguageLCID = {2057, 2057};
  const RecordingTarget t = drawScreen([](DrawTarget& t) { T13YPWeek(t, true); });
  const DrawRecord& wb = found(t, "w/b");
  const DrawRecord& first = found(t, "26/12/26");  // Saturday 26 December 2026
  EXPECT_GT(first.y1, wb.y1);
  EXPECT_EQ(textsAtHeight(t, first.y1),
            (QStringList{"26/12/26", " 26", " 27", " 28", " 29", " 30", " 31", " 1", "  Dec / Jan"}));
  EXPECT_EQ(textsAtHeight(t, wb.y1), (QStringList{"w/b", " Sat", " Sun", " Mon", " Tue", " Wed", " Thu", " Fri"}));
  // The United States format is month first; 53 rows, the last from 25 to 31 December 2027.
  doc().LanguageLCID = {1033, 1033};
  const RecordingTarget us = drawScreen([](DrawTarget& t) { T13YPWeek(t, true); });
  EXPECT_NE(textRecord(us, "12/26/26"), nullptr);
  EXPECT_EQ(textsAtHeight(us, found(us, "12/25/27").y1).value(8), "  Dec");
}

TEST(WeekRowPlanner, WeekNumberRowsByTheWeekRule) {
  setUpCalendar(2027);
  const RecordingTarget iso = drawScreen([](DrawTarget& t) { T13YPWeek(t, false); });
  // Week 1 of 2027 begins on Monday 4 January.
  const QStringList headings = textsAtHeight(iso, found(iso, "ISO 8601").y1);
  EXPECT_EQ(headings.mid(0, 2), (QStringList{"ISO 8601", " Mon"}));
  const DrawRecord* week1 = nullptr;
  for (const DrawRecord& r : iso.records)
    if (r.text == " 1" && r.x1 == doc().Margin[0]) {
      week1 = &r;
      break;
    }
  ASSERT_NE(week1, nullptr);
  EXPECT_EQ(textsAtHeight(iso, week1->y1).mid(0, 3), (QStringList{" 1", " 4", " 5"}));
  menus().mnuAmerican.checked = true;
  const RecordingTarget us = drawScreen([](DrawTarget& t) { T13YPWeek(t, false); });
  // American week 1 of 2027 runs from Sunday 27 December 2026.
  const QStringList h = textsAtHeight(us, found(us, "American").y1);
  EXPECT_EQ(h.mid(0, 2), (QStringList{"American", " Sun"}));
  const DrawRecord& firstCell = found(us, " 27");
  EXPECT_EQ(textsAtHeight(us, firstCell.y1).mid(0, 2), (QStringList{" 1", " 27"}));
}

TEST(WeekRowPlanner, RowsStopAtTheEndOf9999) {
  // ncal 9999: 1 January is a Friday, 31 December a Friday.
  for (auto [weekBeginning, american, rows, lastRow] :
       {std::tuple{true, false, 53, " 25"}, std::tuple{false, false, 51, " 20"}, std::tuple{false, true, 52, " 19"}}) {
    setUpCalendar(9999);
    menus().mnuAmerican.checked = american;
    ScriptedResponder answers;
    const RecordingTarget t = drawScreen([wb = weekBeginning](DrawTarget& t) { T13YPWeek(t, wb); });
    EXPECT_TRUE(answers.messages.isEmpty());
    int labels = 0;
    double lastY = 0;
    for (const DrawRecord& r : t.records)
      if (r.type == DrawRecord::Text && r.x1 == doc().Margin[0] && r.y1 > lastY && r.text != "9999 ") {
        ++labels;
        lastY = r.y1;
      }
    EXPECT_EQ(labels - 1, rows) << weekBeginning << american;  // less the heading row
    EXPECT_EQ(textsAtHeight(t, lastY).value(1), QString(lastRow)) << weekBeginning << american;
  }
}

TEST(WeekRowPlanner, CellsOfTheNeighbouringYearsCarryTheirOwnLabels) {
  setUpCalendar(2027);
  Document& d = doc();
  d.DayLabel(0, 12, 27) = "This year";
  d.DayLabel(-1, 12, 27) = "Last--year\r\nparty";
  d.DayHighlight(0, 12, 28) = kHighlight1;
  d.DayHighlight(-1, 12, 28) = kHighlight2;
  menus().mnuEasterMark.checked = true;
  menus().mnuPesachMark.checked = true;
  const RecordingTarget t = drawScreen([](DrawTarget& t) { T13YPWeek(t, true); });
  // The first row holds 26 December 2026 .. 1 January 2027.
  const double row0 = found(t, "12/26/26").y1;
  const QStringList row = textsAtHeight(t, row0);
  EXPECT_TRUE(row.contains(" Lastyear. party"));
  EXPECT_FALSE(row.contains(" This year"));
  for (const DrawRecord& r : t.records)
    if (r.text == " 28" && r.y1 == row0) { EXPECT_EQ(r.color, 0xFF0000u); }
  EXPECT_NE(textRecord(t, " This year"), nullptr);  // 27 December 2027, last row
  EXPECT_NE(textRecord(t, " Easter"), nullptr);
  EXPECT_NE(textRecord(t, " Pesach"), nullptr);
}

TEST(FourYearPlanner, EachYearWithItsOwnEasterAndHighlights) {
  setUpCalendar(2025);
  menus().mnuEasterMark.checked = true;
  Document& d = doc();
  d.DayHighlight(0, 2, 14) = kHighlight1;
  d.DayHighlight(1, 3, 1) = kHighlight2;
  const RecordingTarget t = drawScreen([](DrawTarget& t) { T05PYP4(t); });
  const auto days = dayNumbers(t);
  // Easter Sunday: 20 April 2025, 5 April 2026, 28 March 2027, 16 April 2028.
  const std::pair<int, QDate> quarters[] = {{2025, QDate(2025, 4, 20)}, {2027, QDate(2027, 3, 28)},
                                            {2026, QDate(2026, 4, 5)}, {2028, QDate(2028, 4, 16)}};
  const auto circles = ofType(t, DrawRecord::Circle);
  ASSERT_EQ(circles.size(), 4);
  int i = 0;
  for (auto [year, easter] : quarters) {
    ASSERT_NE(textRecord(t, QString::number(year)), nullptr) << year;
    const auto months = monthsOf(days.mid(i), year);
    i += QDate(year, 1, 1).daysInYear();
    const DrawRecord& e = months[easter.month() - 1][easter.day() - 1];
    // Ringed round the digits: the circle centred on their ink.
    int ringed = 0;
    for (const DrawRecord& c : circles)
      ringed += std::abs((c.x1 + c.x2) / 2 - (e.inkLeft + e.inkRight) / 2) < 1 &&
                std::abs((c.y1 + c.y2) / 2 - (e.inkTop + e.inkBottom) / 2) < 1;
    EXPECT_EQ(ringed, 1) << year;
    EXPECT_EQ(months[1][13].color == 0x0000FFu, year == 2025) << year;
    EXPECT_EQ(months[2][0].color == 0xFF0000u, year == 2026) << year;
  }
  // Type 6 shows 2025 four times, ringing 20 April in each.
  const RecordingTarget six = drawScreen([](DrawTarget& t) { T06PYP(t); });
  EXPECT_EQ(ofType(six, DrawRecord::Circle).size(), 4);
  EXPECT_EQ(dayNumbers(six).size(), 4 * 365);
}

TEST(FourYearPlanner, YearsPast9999AreLeftOut) {
  for (auto [year, shown] : {std::pair{9998, 2}, std::pair{9999, 1}, std::pair{1582, 4}}) {
    setUpCalendar(year);
    menus().mnuEasterMark.checked = true;
    menus().mnuPromotionInclude.checked = true;
    ScriptedResponder answers;
    const RecordingTarget t = drawScreen([](DrawTarget& t) { T05PYP4(t); });
    EXPECT_TRUE(answers.messages.isEmpty()) << year;
    int days = 0;
    for (int q = 0; q < shown; ++q) days += QDate(year + q, 1, 1).daysInYear();
    EXPECT_EQ(dayNumbers(t).size(), days) << year;
    EXPECT_EQ(ofType(t, DrawRecord::Circle).size(), shown) << year;
    expectInsideMargins(t);
  }
}

TEST(ObstetricPlanner, WeeksCountedBackFromTheDeliveryDate) {
  setUpCalendar(2027);
  doc().EDD = dateSerial(2004, 9, 1);
  const RecordingTarget t = drawScreen([](DrawTarget& t) { T18YPObstetric(t); });
  const DrawRecord& title = found(t, "EDD: 1 September 2004");
  EXPECT_EQ(title.x1, doc().Margin[0]);
  auto week = [&](int n) {
    for (const DrawRecord& r : t.records)
      if (r.text == QStringLiteral(" %1 ").arg(n) && r.x1 == pageElements().LabCalArea.Left)
        return textsAtHeight(t, r.y1);
    return QStringList();
  };
  // Row 2 runs from Wednesday 10 to Tuesday 16 December 2003, with December's abbreviation.
  EXPECT_EQ(week(2), (QStringList{" 2 ", "Dec", " 10 ", " 11 ", " 12 ", " 13 ", " 14 ", " 15 ", " 16 "}));
  // January stands on row 6 (7 to 13 January), the row after the one holding 1 January.
  EXPECT_EQ(week(6).value(1), "Jan");
  EXPECT_EQ(week(40), (QStringList{" 40 ", " 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 "}));  // from the EDD
  EXPECT_EQ(week(41), (QStringList{" 41 ", "Sep", " 8 ", " 9 ", " 10 ", " 11 ", " 12 ", " 13 ", " 14 "}));
  EXPECT_EQ(textsAtHeight(t, found(t, "Gest.").y1).value(1), " Wed");
}

TEST(ObstetricPlanner, AnUnsetOrUnusableDateBecomesTheFirstOfSeptember2004) {
  for (VbDate edd : {VbDate(0), dateSerial(1582, 12, 31), dateSerial(10000, 1, 1)}) {
    setUpCalendar(2027);
    doc().EDD = edd;
    ScriptedResponder answers;
    const RecordingTarget t = drawScreen([](DrawTarget& t) { T18YPObstetric(t); });
    EXPECT_NE(textRecord(t, "EDD: 1 September 2004"), nullptr) << edd;
    // The drawing only reads the calendar; the window stores the date before it draws.
    EXPECT_EQ(doc().EDD, edd);
    EXPECT_FALSE(doc().DocumentChanged);
    EXPECT_TRUE(answers.messages.isEmpty());
  }
  // The last dates the planner can lay out: rows stop before 1 January 10000.
  setUpCalendar(2027);
  doc().EDD = dateSerial(9999, 12, 31);
  const RecordingTarget late = drawScreen([](DrawTarget& t) { T18YPObstetric(t); });
  EXPECT_NE(textRecord(late, "EDD: 31 December 9999"), nullptr);
  // Its row holds the EDD alone.
  ASSERT_NE(textRecord(late, " 40 "), nullptr);
  EXPECT_EQ(textsAtHeight(late, found(late, " 40 ").y1), (QStringList{" 40 ", " 31 "}));
  EXPECT_EQ(textRecord(late, " 41 "), nullptr);
}

TEST(ObstetricPlanner, LabelsShadesAndTheMarkedWeeks) {
  setUpCalendar(2004);
  Document& d = doc();
  d.EDD = dateSerial(2004, 9, 1);
  d.DayLabel(0, 3, 17) = "St--Patrick's\r\nDay parade";
  d.DayLabel(-1, 12, 25) = "Christmas";
  d.DayHighlight(0, 3, 18) = kHighlightShaded;
  const RecordingTarget t = drawScreen([](DrawTarget& t) { T18YPObstetric(t); });
  EXPECT_NE(textRecord(t, "StPatrick's."), nullptr);  // 12 characters, lines joined
  EXPECT_NE(textRecord(t, "Christmas"), nullptr);      // December 2003 has its own table
  int marks = 0, cells = 0;
  const double colW = pageElements().LabCalArea.Width / 8;
  for (const DrawRecord& r : ofType(t, DrawRecord::Box))
    if (r.filled) (r.width() < colW / 2 ? marks : cells) += 1;
  EXPECT_EQ(marks, 8);
  // Even months: December 2003, February, April, June and August 2004 (the shading bit adds none).
  EXPECT_EQ(cells, 31 - 9 + 29 + 30 + 30 + 31);
}

TEST(AdventPlanner, FromTheFirstSundayOfAdventToChristmas) {
  // Christmas 2011 is a Sunday: five rows, the last holding only 25 December.
  setUpCalendar(2011);
  view().PageIndex = 12;
  const RecordingTarget t = drawScreen([](DrawTarget& t) { T19YPAdvent(t, false); });
  QStringList firstRow = textsAtHeight(t, found(t, " 27").y1);
  firstRow.removeAll(" ");  // the space before the candles
  EXPECT_EQ(firstRow, (QStringList{" 27", " 28", " 29", " 30", " 1", " 2", " 3"}));
  const DrawRecord& christmas = found(t, " 25");
  EXPECT_EQ(christmas.x1, found(t, " 27").x1);  // the Sunday column
  EXPECT_TRUE(christmas.font.Bold);
  EXPECT_GT(christmas.y1, found(t, " 18").y1);
  EXPECT_EQ(textsAtHeight(t, christmas.y1), QStringList{" 25"});
  EXPECT_NE(textRecord(t, " Christmas"), nullptr);
  // One to four candles on the Advent Sundays, drawn as shapes.
  EXPECT_EQ(ofType(t, DrawRecord::Box).size(), 1 + 2 + 3 + 4 + 1);  // and the grid's outline
  EXPECT_NE(textRecord(t, " 1st Sunday"), nullptr);
  EXPECT_NE(textRecord(t, " of Advent"), nullptr);

  // With large numbers the four candles share what the Sunday column has
  // left: none reaches the Monday's number.
  doc().ElementFont[kFontWeekend].Size = 28;
  const RecordingTarget big = drawScreen([](DrawTarget& t) { T19YPAdvent(t, false); });
  const double monday = found(big, " 19").x1;
  int candles = 0;
  for (const DrawRecord& r : ofType(big, DrawRecord::Box)) {
    if (r.width() >= pageElements().LabCalArea.Width / 2) continue;  // the grid's outline
    ++candles;
    EXPECT_LT(r.x2, monday);
  }
  EXPECT_EQ(candles, 1 + 2 + 3 + 4);
}

TEST(AdventPlanner, ChristmasOnAMondayAndLabelsThatReplaceTheNames) {
  // 2006: the first Sunday of Advent is 3 December; 24 December is the fourth.
  setUpCalendar(2006);
  view().PageIndex = 12;
  doc().DayLabel(0, 12, 25) = "--Family";
  doc().DayLabel(0, 12, 17) = "Carols";
  const QString party = "Weihnachtsfeier im Kindergarten mit allen Großeltern";
  doc().DayLabel(0, 12, 18) = party;
  const RecordingTarget t = drawScreen([](DrawTarget& t) { T19YPAdvent(t, false); });
  // A label wider than its column is shortened to it.
  const DrawRecord* shortened = labelRecord(t, party);
  ASSERT_TRUE(shortened);
  EXPECT_TRUE(shortened->text.endsWith(QChar(0x2026)));
  EXPECT_LE(shortened->x2, found(t, " 19").x1);
  const DrawRecord& first = found(t, " 3");
  const DrawRecord& eve = found(t, " 24");
  EXPECT_EQ(eve.x1, first.x1);
  EXPECT_NE(textRecord(t, " 4th Sunday"), nullptr);
  EXPECT_NE(textRecord(t, " Eve"), nullptr);
  int christmasNames = 0;
  for (const DrawRecord& r : t.records) christmasNames += r.text == " Christmas";
  EXPECT_EQ(christmasNames, 1);  // Christmas Eve's first line; Christmas Day's name gives way to the label
  EXPECT_NE(textRecord(t, " Family"), nullptr);
  EXPECT_NE(textRecord(t, " Carols"), nullptr);
  // The user's label under the number only, not on the number's line too.
  int carols = 0;
  for (const DrawRecord& r : t.records) carols += r.text.contains("Carols");
  EXPECT_EQ(carols, 1);
  EXPECT_NE(textRecord(t, " 3rd Sunday"), nullptr);
  EXPECT_EQ(found(t, " 25").y1, eve.y1);
  // Christmas Day's number at twice the size of the other days' in the weekend colour.
  EXPECT_NEAR(found(t, " 25").font.Size, 2 * eve.font.Size, 0.01);
  EXPECT_EQ(found(t, " 25").color, uint32_t(doc().ElementFont[kFontWeekend].Color) & 0xFFFFFF);
  QStringList fourth = textsAtHeight(t, eve.y1);
  fourth.removeAll(" ");
  EXPECT_EQ(fourth, (QStringList{" 24", " 25"}));
}

TEST(AdventPlanner, PrintsThePageTheScreenShows) {
  setUpCalendar(2027);
  Document& d = doc();
  d.CalenderType = 19;
  d.ExtraText[12] = "Advent notes";
  d.ExtraText[1] = "January notes";
  d.PictureBorder[12] = true;
  d.Picture[26] = makePicture("advent", 300, 200);
  menus().mnuGraphics.checked = true;
  view().PageIndex = 12;
  const double W = printer().widthTwips(), H = printer().heightTwips();
  auto screen = RecordingTarget::screen(W, H, 1.0);
  drawShownPage(screen, nullptr);
  app().PrintingInProgress = true;
  auto paper = RecordingTarget::printer(W, H, 600);
  drawShownPage(paper, nullptr);
  app().PrintingInProgress = false;
  for (const RecordingTarget* t : {&screen, &paper}) {
    EXPECT_NE(textRecord(*t, "Advent notes"), nullptr);
    EXPECT_EQ(textRecord(*t, "January notes"), nullptr);
    EXPECT_EQ(ofType(*t, DrawRecord::Picture).size(), 1);
    int frames = 0;
    for (const DrawRecord& r : ofType(*t, DrawRecord::Box)) frames += !r.filled && r.drawWidth > 1;
    EXPECT_EQ(frames, 1);
  }
}

TEST(PictureBlock, TheDefaultRectangleFittedToThePicture) {
  const QRectF box(720, 1000, 10000, 8000);
  const PictureFit hang{720 + 5000, 10000, 720, false}, centred{720 + 5000, 10000, 720, true};
  struct Case {
    double iw, ih;
    PictureFit fit;
    QRectF expected;
  } cases[] = {
      {100, 200, hang, QRectF(5720 - 2000, 1000, 4000, 8000)},  // tall: full height, centred
      {125, 100, hang, QRectF(720, 1000, 10000, 8000)},         // exactly the box
      {400, 100, hang, QRectF(720, 1000, 10000, 2500)},         // wide: full width, hanging from the top
      {400, 100, centred, QRectF(720, 1000 + 4000 - 1250, 10000, 2500)},
  };
  for (const Case& c : cases) EXPECT_EQ(fitPictureBox(box, c.iw, c.ih, c.fit), c.expected) << c.iw << "x" << c.ih;
}

TEST(PictureBlock, StoredEmptyAndOffThePageRectangles) {
  setUpCalendar(2027);
  Document& d = doc();
  d.EDD = dateSerial(2004, 9, 1);
  d.PictureCaption[1] = "Our baby";
  d.PictureBorder[1] = true;
  const ElementMarker& pic = pageElements().PicLab[0];
  // No picture file: PicLab(0) on the whole area, no frame, the caption above the bottom margin.
  RecordingTarget t = drawScreen([](DrawTarget& t) { T18YPObstetric(t); });
  const QRectF area = pic.rect();
  EXPECT_EQ(area.left(), d.Margin[0]);
  EXPECT_NEAR(area.bottom(), printer().heightTwips() - d.Margin[3], 0.5);
  EXPECT_TRUE(ofType(t, DrawRecord::Picture).isEmpty());
  const DrawRecord& caption = found(t, "Our baby");
  EXPECT_LT(caption.y2, printer().heightTwips() - d.Margin[3] + 1);
  // A tall picture takes the area's height, centred on the printable width.
  d.Picture[1] = makePicture("baby", 100, 400);
  t = drawScreen([](DrawTarget& t) { T18YPObstetric(t); });
  EXPECT_NEAR(pic.Height, area.height(), 0.01);
  EXPECT_NEAR(pic.Width, area.height() / 4, 0.01);
  EXPECT_NEAR(pic.Left + pic.Width / 2, area.center().x(), 0.01);
  // A stored rectangle is used as it stands, also one off the page: no message, nothing else moves.
  d.PicLeft[1] = 100, d.PicTop[1] = 200, d.PicWidth[1] = 500, d.PicHeight[1] = 100;
  t = drawScreen([](DrawTarget& t) { T18YPObstetric(t); });
  EXPECT_NEAR(pic.Width, printer().widthTwips() / 2, 0.01);
  d.PicLeft[1] = 1200;
  d.CalLeft = -900, d.CalTop = 100, d.CalWidth = 500, d.CalHeight = 500;
  d.ExtraText[1] = "Notes";
  ScriptedResponder answers;
  t = drawScreen([](DrawTarget& t) { T18YPObstetric(t); });
  EXPECT_TRUE(answers.messages.isEmpty());
  EXPECT_NEAR(pic.Left, 1.2 * printer().widthTwips(), 0.01);
  EXPECT_NEAR(pageElements().LabCalArea.Left, -0.9 * printer().widthTwips(), 0.01);
  EXPECT_NE(textRecord(t, "Notes"), nullptr);
  EXPECT_NE(textRecord(t, " 41 "), nullptr);
}

TEST(YearPlanners, OtherPapersInsideTheMarginsWithoutMessages) {
  for (auto [paper, orientation] : {std::pair{kPaperLetter, kPortrait}, std::pair{8, kLandscape}}) {
    for (const auto& [type, draw] : everyType()) {
      setUpCalendar(2027);
      everyLabelOn();
      printer().paperSize = paper;
      printer().orientation = orientation;
      doc().EDD = dateSerial(2027, 6, 1);
      doc().TxTWidth[1] = 0;  // the stored extra text lies above the margin of Letter paper
      view().PageIndex = type == 19 ? 12 : 1;
      ScriptedResponder answers;
      const RecordingTarget t = drawScreen(draw);
      EXPECT_TRUE(answers.messages.isEmpty()) << type;
      SCOPED_TRACE("type " + std::to_string(type) + " paper " + std::to_string(paper));
      expectInsideMargins(t);
    }
  }
}
