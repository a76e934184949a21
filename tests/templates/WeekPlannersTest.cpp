// The week planners (types 11, 12 and 29) on the recording target: which days
// each page shows under either week rule, its week number and year, the days
// of the neighbouring years, the last weeks of 9999 and weeks and blocks
// given out of range.
#include <gtest/gtest.h>

#include <algorithm>

#include "PageChecks.h"
#include "ScriptedResponder.h"
#include "TemplateFixture.h"
#include "calendar/DayLabels.h"
#include "language/LanguageServices.h"
#include "page/MonthNames.h"
#include "templates/TemplateDispatch.h"
#include "templates/WeekPlanners.h"

using namespace dw;
using namespace dw::test;

namespace {

void setUpWeekPlanner(int type, int year, bool american, int week) {
  setUpCalendar(year);
  setLabels().clear();
  doc().CalenderType = type;
  view().PageIndex = 1;
  view().CurrentWeek = week;
  menus().mnuAmerican.checked = american;
}

RecordingTarget drawWeek(int type, bool bilingual = false, double zoom = 1.0) {
  auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), zoom);
  if (type == 11) T11WeekPlanner(t, bilingual);
  if (type == 12) T12WeekPlannerStrip(t, bilingual);
  if (type == 29) T29WP(t, bilingual);
  return t;
}

// The day numbers of a page (digits in the day fonts, 10 points in the
// fixture), in reading order of the half: columns left to right, rows top to bottom.
QStringList dayNumbersOf(const RecordingTarget& t, int type, int half = 0) {
  QVector<DrawRecord> days;
  const double mid = printer().widthTwips() / 2;
  for (const DrawRecord& r : t.texts()) {
    bool digits = !r.text.isEmpty() && r.text.size() <= 2 && r.font.Size == 10;
    for (QChar c : r.text) digits = digits && c.isDigit();
    if (digits && (type != 12 || (r.x1 >= mid) == (half == 1))) days.push_back(r);
  }
  std::stable_sort(days.begin(), days.end(), [&](const DrawRecord& a, const DrawRecord& b) {
    return type == 29 ? a.x1 < b.x1 : a.y1 < b.y1;
  });
  QStringList out;
  for (const DrawRecord& r : days) out << r.text;
  return out;
}

// A set label of the first language, as the label sets leave it.
void putSetLabel(int month, int day, const char* text) {
  setLabels().append(0, month, day, text);
  setLabels().trim();
}

bool hasText(const RecordingTarget& t, const QString& text) { return textRecord(t, text) != nullptr; }

}  // namespace

// Which seven days a page shows, its week number and the year it is headed
// with: the week number stands at the header's left (29) or over the rule's
// name at the block's corner (11, 12).
TEST(WeekPlanners, PagesShowTheirWeekUnderEitherRule) {
  struct Case {
    int type, year;
    bool american;
    int week;
    const char* days;
    const char* number;
    const char* year_;
  } cases[] = {
      {29, 2025, false, 1, "30 31 1 2 3 4 5", "1", "2025"},
      {29, 2025, false, 53, "29 30 31 1 2 3 4", "1", "2026"},
      {29, 2026, false, 53, "28 29 30 31 1 2 3", "53", "2026"},
      {29, 2023, true, 1, "1 2 3 4 5 6 7", "1", "2023"},
      {29, 2023, true, 53, "31 1 2 3 4 5 6", "1", "2024"},
      {29, 2022, true, 1, "26 27 28 29 30 31 1", "1", "2022"},
      {29, 2022, true, 53, "25 26 27 28 29 30 31", "53", "2022"},
      {29, 2000, true, 53, "24 25 26 27 28 29 30", "53", "2000"},
      {11, 2026, false, 53, "28 29 30 31 1 2 3", "53", "2026"},
      {11, 2026, false, 52, "21 22 23 24 25 26 27", "52", "2026"},
      {11, 2027, false, 53, "3 4 5 6 7 8 9", "1", "2028"},
      {11, 2023, true, 53, "31 1 2 3 4 5 6", "1", "2024"},
      {12, 2026, false, 53, "28 29 30 31 1 2 3", "53", "2026"},
      {12, 2025, false, 53, "29 30 31 1 2 3 4", "1", "2026"},
      // Weeks out of range show the nearest page.
      {11, 2027, false, 0, "4 5 6 7 8 9 10", "1", "2027"},
      {29, 2027, false, -1, "4 5 6 7 8 9 10", "1", "2027"},
      {29, 2027, false, 54, "3 4 5 6 7 8 9", "1", "2028"},
      {12, 2027, false, 1000, "3 4 5 6 7 8 9", "1", "2028"},
  };
  for (const Case& c : cases) {
    setUpWeekPlanner(c.type, c.year, c.american, c.week);
    const std::string what = "type " + std::to_string(c.type) + " " + std::to_string(c.year) +
                             (c.american ? " American" : " ISO") + " week " + std::to_string(c.week);
    ScriptedResponder answers;
    const auto t = drawWeek(c.type);
    EXPECT_EQ(dayNumbersOf(t, c.type).join(' '), QLatin1String(c.days)) << what;
    EXPECT_TRUE(hasText(t, c.number)) << what;
    EXPECT_TRUE(hasText(t, c.year_)) << what;
    if (c.type != 29)
      EXPECT_TRUE(hasText(t, c.american ? " (American)" : " (ISO 8601)")) << what;
    else
      EXPECT_FALSE(hasText(t, " (ISO 8601)") || hasText(t, " (American)")) << what;
    EXPECT_GE(shownPageRequest().week, 1) << what;
    EXPECT_LE(shownPageRequest().week, 53) << what;
    EXPECT_EQ(view().CurrentWeek, c.week) << what;  // drawing leaves the view alone
    EXPECT_TRUE(answers.messages.isEmpty()) << what;
    expectInsideMargins(t);
  }
}

// The rows run Monday to Sunday, or Sunday to Saturday with American weeks;
// the columns of type 29 stand at one to seven eighths of the band.
TEST(WeekPlanners, DaysRunFromTheRulesFirstWeekday) {
  for (bool american : {false, true}) {
    setUpWeekPlanner(11, 2027, american, 10);
    const auto t = drawWeek(11);
    QVector<const DrawRecord*> names;
    for (int k = 0; k < 7; ++k) names << textRecord(t, DayInitial(k, false, 0));
    for (int k = 0; k < 7; ++k) ASSERT_TRUE(names[k]) << k;
    for (int k = 1; k < 7; ++k) EXPECT_GT(names[k]->y1, names[k - 1]->y1) << american << k;
    // Week 10 of 2027: from Monday 8 March, or from Sunday 28 February.
    EXPECT_EQ(dayNumbersOf(t, 11).first(), american ? "28" : "8");
  }
  setUpWeekPlanner(29, 2027, false, 10);
  doc().CalLeft = 100;
  doc().CalTop = 100;
  doc().CalWidth = 672;  // 8000 twips of 11906
  doc().CalHeight = 100;
  const auto t = drawWeek(29);
  const ElementMarker& cal = pageElements().LabCalArea;
  const auto days = dayNumbersOf(t, 29);
  ASSERT_EQ(days.size(), 7);
  int i = 1;
  for (const DrawRecord& r : t.texts()) {
    if (r.font.Size != 10 || r.text != days[i - 1]) continue;
    EXPECT_NEAR((r.x1 + r.x2) / 2 - cal.Left, i * std::round(cal.Width / 8), 1) << r.text.toStdString();
    if (++i > 7) break;
  }
}

// Type 12: choosing week 2 draws weeks 1 and 2 side by side (the request of
// week 2 is of week 1); week 53 has only its left half.
TEST(WeekPlanners, TwoWeekPageShowsTheOddWeekAndTheNext) {
  setUpWeekPlanner(12, 2027, false, 2);
  auto t = drawWeek(12);
  EXPECT_EQ(shownPageRequest().week, 1);
  EXPECT_EQ(dayNumbersOf(t, 12, 0).join(' '), "4 5 6 7 8 9 10");
  EXPECT_EQ(dayNumbersOf(t, 12, 1).join(' '), "11 12 13 14 15 16 17");
  EXPECT_TRUE(hasText(t, "1") && hasText(t, "2"));
  int titles = 0;
  for (const DrawRecord& r : t.texts()) titles += r.text == "2027";
  EXPECT_EQ(titles, 2);
  setUpWeekPlanner(12, 2027, false, 53);
  t = drawWeek(12);
  EXPECT_TRUE(dayNumbersOf(t, 12, 1).isEmpty());
  titles = 0;
  for (const DrawRecord& r : t.texts()) titles += r.text == "2028";
  EXPECT_EQ(titles, 1);
}

// 9999 ends in ISO week 51 and American week 52: later pages stay empty,
// and the two-week page of week 51 shows week 51 alone.
TEST(WeekPlanners, Year9999KeepsItsWholeWeeks) {
  struct Case {
    int type;
    bool american;
    int week;
    const char* left;
    const char* right;
  } cases[] = {
      {29, false, 51, "20 21 22 23 24 25 26", ""}, {29, false, 52, "", ""},
      {11, true, 52, "19 20 21 22 23 24 25", ""},  {11, true, 53, "", ""},
      {12, false, 51, "20 21 22 23 24 25 26", ""}, {12, false, 52, "20 21 22 23 24 25 26", ""},
      {12, true, 51, "12 13 14 15 16 17 18", "19 20 21 22 23 24 25"}, {12, false, 53, "", ""},
  };
  for (const Case& c : cases) {
    setUpWeekPlanner(c.type, 9999, c.american, c.week);
    const std::string what = "type " + std::to_string(c.type) + " week " + std::to_string(c.week);
    const auto t = drawWeek(c.type);
    EXPECT_EQ(dayNumbersOf(t, c.type, 0).join(' '), QLatin1String(c.left)) << what;
    if (c.type == 12) { EXPECT_EQ(dayNumbersOf(t, c.type, 1).join(' '), QLatin1String(c.right)) << what; }
    if (!*c.left) { EXPECT_TRUE(t.records.isEmpty()) << what; }
  }
}

// The days of the year before show that year: under their number (29) or
// behind their month name (11), with no moon, none of the calendar year's set
// labels and the user's labels of their own year.
TEST(WeekPlanners, DaysOfTheYearBeforeShowThatYear) {
  for (int type : {29, 11, 12}) {
    setUpWeekPlanner(type, 2025, false, 1);
    everyLabelOn();
    Document& d = doc();
    d.DayLabel(-1, 12, 30) = "Dentist 2024";
    d.DayLabel(0, 12, 30) = "Party 2025";
    putSetLabel(12, 31, "Year end");
    putSetLabel(1, 2, "Second");
    const auto t = drawWeek(type);
    const std::string what = "type " + std::to_string(type);
    EXPECT_FALSE(hasText(t, "Party 2025")) << what;
    EXPECT_FALSE(hasText(t, "Year end") || hasText(t, "Year end. ")) << what;
    EXPECT_TRUE(hasText(t, "Second") || hasText(t, "Second. ")) << what;
    if (type == 29) {
      int years = 0;
      for (const DrawRecord& r : t.texts()) years += r.text == "2024";
      EXPECT_EQ(years, 2) << what;
      EXPECT_FALSE(hasText(t, "Dentist 2024")) << what;
    } else {
      EXPECT_TRUE(hasText(t, GetMonth(12, 0) + " 2024")) << what;
      EXPECT_TRUE(hasText(t, "Dentist 2024") || hasText(t, "Dentist 2024. ")) << what;
    }
  }
}

// Type 29's header: the week number at the left margin, the two months of a
// week at the turn of a month joined by " / " in the centre, the year at the
// right margin; a bilingual page adds the months in the second language.
TEST(WeekPlanners, HeaderOfTheWeekWithNumbers) {
  setUpWeekPlanner(29, 2025, false, 1);
  doc().LanguageLCID = {1033, 1031};
  const auto t = drawWeek(29, true);
  const auto& M = doc().Margin;
  const DrawRecord* number = textRecord(t, "1");
  const DrawRecord* months = textRecord(t, GetMonth(12, 0) + " / " + GetMonth(1, 0));
  const DrawRecord* months2 = textRecord(t, GetMonth(12, 1) + " / " + GetMonth(1, 1));
  const DrawRecord* year = textRecord(t, "2025");
  ASSERT_TRUE(number && months && months2 && year);
  EXPECT_NEAR(number->x1, M[0], 1);
  EXPECT_NEAR(year->x2, printer().widthTwips() - M[2], 1);
  EXPECT_NEAR((months->x1 + months->x2) / 2, printer().widthTwips() / 2, 1);
  EXPECT_EQ(number->y1, M[1]);
  EXPECT_GT(months2->y1, months->y1);
  EXPECT_LT(months2->font.Size, months->font.Size);
}

// A stored calendar block off the page is kept between the margins; the
// rule's 6-point name is 6 points of the printed page at every zoom.
TEST(WeekPlanners, BlocksOffThePageStayInsideTheMargins) {
  for (int type : {11, 12, 29}) {
    setUpWeekPlanner(type, 2027, false, 20);
    doc().CalLeft = 1400;
    doc().CalTop = -300;
    doc().CalWidth = 500;
    doc().CalHeight = 3000;
    ScriptedResponder answers;
    const auto t = drawWeek(type);
    EXPECT_TRUE(answers.messages.isEmpty()) << type;
    EXPECT_EQ(dayNumbersOf(t, type).size(), 7) << type;
    if (type == 12) { EXPECT_EQ(dayNumbersOf(t, type, 1).size(), 7); }
    expectInsideMargins(t);
  }
  for (double zoom : {0.5, 2.0}) {
    setUpWeekPlanner(11, 2027, false, 20);
    const auto screen = drawWeek(11, false, zoom);
    const DrawRecord* rule = textRecord(screen, " (ISO 8601)");
    ASSERT_TRUE(rule);
    EXPECT_NEAR(rule->fontTwips, 120, 1) << zoom;
  }
}

// Easter Sunday (28 March 2027) ends at the block's right edge on the last
// row of an ISO week, and on the first row of an American week short of the
// week number's corner (on the two-week page both weeks are the right half).
TEST(WeekPlanners, EasterEndsClearOfTheWeekNumber) {
  for (int type : {11, 12}) {
    for (bool american : {false, true}) {
      setUpWeekPlanner(type, 2027, american, american ? 14 : 12);
      menus().mnuEasterMark.checked = true;
      const auto t = drawWeek(type);
      const std::string what = "type " + std::to_string(type) + (american ? " American" : " ISO");
      const DrawRecord* easter = textRecord(t, "Easter");
      ASSERT_TRUE(easter) << what;
      const ElementMarker& cal = pageElements().LabCalArea;
      const double right = cal.Left + std::round(cal.Width) + (type == 12 ? printer().widthTwips() / 2 : 0);
      if (american)
        EXPECT_LT(easter->x2, right - 50) << what;
      else
        EXPECT_NEAR(easter->x2, right, 1) << what;
    }
  }
}

// On every day row the widest short day name stands a blank clear of the day
// number, in a right-to-left language too: a blank of the number's font on
// type 11, of the week rule's 6-point type on type 12.
TEST(WeekPlanners, DayNamesStandABlankClearOfTheNumber) {
  const struct {
    int lcid, charset;
  } languages[] = {{1031, 0}, {1037, 177}};
  for (int type : {11, 12})
    for (const auto& l : languages)
      for (int bold : {kFontWeekend, kFontWeekday}) {
        SCOPED_TRACE(testing::Message() << type << " " << l.lcid << " bold " << bold);
        setUpWeekPlanner(type, 2027, false, 11);
        doc().LanguageLCID = {l.lcid, 1033};
        doc().LanguageCharSet = {l.charset, 0};
        // One day font in bold, so that the names are drawn in two fonts.
        doc().ElementFont[bold].Bold = true;
        auto t = drawWeek(type);
        int rows = 0;
        for (const DrawRecord& name : t.texts()) {
          bool isName = false;
          for (int k = 0; k < 7; ++k) isName = isName || name.text == DayInitial(k, false, 0);
          if (!isName) continue;
          for (const DrawRecord& number : t.texts()) {
            bool digits = !number.text.isEmpty() && number.text.size() <= 2;
            for (QChar c : number.text) digits = digits && c.isDigit();
            if (!digits || number.y1 != name.y1 || number.x1 < name.x1 || number.x1 > name.x2 + 2000) continue;
            t.Font = number.font;
            if (type == 12) t.Font.Size = 6 * t.fontZoom();
            EXPECT_GE(number.x1 - name.x2, getTextWidthAPI(t, QStringLiteral(" ")) - 0.5)
                << name.text.toStdString() << " " << number.text.toStdString();
            ++rows;
          }
        }
        EXPECT_EQ(rows, type == 12 ? 14 : 7);
      }
}
