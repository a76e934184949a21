/*
 * Holds the calendar's date arithmetic to fixed results: movable feasts, Julian dates, month
 * lengths, week numbers, week pages and weekday rules. The tests loop over tables of cases or
 * state single calls, and the loops stream the year, date or week so that a failure names its row.
 * Many dates are compared as ISO text through iso(), others with values built by dateSerial, so an
 * error in those two helpers shows up as failures of the rules themselves. The tests share no
 * state and may run in any order.
 */
#include <gtest/gtest.h>

#include "base/DateRules.h"

using namespace dw;

namespace {
// As text, a mismatch prints two readable dates. The bool members named iso in the tables below
// are unrelated: they choose the ISO week rule over the American one.
QString iso(VbDate d) { return formatIsoDate(d); }
}

TEST(DateRules, EasterOrthodoxPesach) {
  struct Case { int year; const char* western; const char* orthodox; };
  // A nullptr skips that calendar for the year: 2100 checks only the Western date, 1650 only the
  // Orthodox one. 22 March (1818, 2285) and 25 April (2038) are the earliest and latest days
  // Western Easter can fall on.
  const Case cases[] = {
      {2000, "2000-04-23", "2000-04-30"}, {2005, "2005-03-27", "2005-05-01"}, {2008, "2008-03-23", "2008-04-27"},
      {2004, "2004-04-11", "2004-04-11"}, {2011, "2011-04-24", "2011-04-24"}, {2024, "2024-03-31", "2024-05-05"},
      {2038, "2038-04-25", "2038-04-25"}, {1818, "1818-03-22", "1818-04-26"}, {2285, "2285-03-22", "2285-04-26"},
      {2100, "2100-03-28", nullptr},      {1650, nullptr, "1650-04-24"},
  };
  for (const auto& c : cases) {
    if (c.western) { EXPECT_EQ(iso(getEaster(c.year)), QLatin1String(c.western)) << c.year; }
    if (c.orthodox) { EXPECT_EQ(iso(getOrthodoxEaster(c.year)), QLatin1String(c.orthodox)) << c.year; }
  }
  // A step of 37 shares no factor with 19, so the sample meets every place of the 19-year lunar
  // cycle. The weekday alone cannot show an Easter that is whole weeks off; the tables do that.
  for (int y = 1583; y <= 9999; y += 37) {
    EXPECT_EQ(vbWeekday(getEaster(y)), vbSunday) << y;
    EXPECT_EQ(vbWeekday(getOrthodoxEaster(y)), vbSunday) << y;
  }
  // Past year 9999 the result is 0, not a date, so callers have to test for it.
  EXPECT_EQ(getEaster(10000), 0);
  EXPECT_EQ(getOrthodoxEaster(10000), 0);
  EXPECT_EQ(getPesach(10000), 0);
  EXPECT_EQ(iso(getPesach(2000)), QStringLiteral("2000-04-20"));
  EXPECT_EQ(iso(getPesach(2005)), QStringLiteral("2005-04-24"));
  EXPECT_EQ(iso(getPesach(2024)), QStringLiteral("2024-04-23"));
  EXPECT_EQ(iso(getPesach(2027)), QStringLiteral("2027-04-22"));
}

TEST(DateRules, JulianGregorianAndMonthLengths) {
  // 1900 is a leap year only in the Julian calendar, so its 29 February needs a Gregorian day of
  // its own, 13 March, and the gap grows from 12 to 13 days after it. In 1700 the gap before that
  // point is still 10: 28 February becomes 10 March.
  EXPECT_EQ(iso(julianToGregorian(1900, 2, 29)), QStringLiteral("1900-03-13"));
  EXPECT_EQ(iso(julianToGregorian(1900, 3, 1)), QStringLiteral("1900-03-14"));
  EXPECT_EQ(iso(julianToGregorian(1700, 2, 28)), QStringLiteral("1700-03-10"));
  struct Case { const char* gregorian; int y, m, d; };
  const Case cases[] = {{"1900-03-13", 1900, 2, 29}, {"1900-03-14", 1900, 3, 1},
                        {"1900-01-13", 1900, 1, 1},  {"1900-01-12", 1899, 12, 31}};
  for (const auto& c : cases) {
    // The input comes from QDate and not from julianToGregorian, so an error made alike in both
    // directions cannot cancel out. In the last row, 12 January less 12 days has to step the year
    // back too.
    QDate q = QDate::fromString(QLatin1String(c.gregorian), Qt::ISODate);
    int y, m, d;
    gregorianToJulian(fromQDate(q), y, m, d);
    EXPECT_EQ(y, c.y) << c.gregorian;
    EXPECT_EQ(m, c.m) << c.gregorian;
    EXPECT_EQ(d, c.d) << c.gregorian;
  }
  EXPECT_EQ(daysInMonth(2, 1900), 28);
  EXPECT_EQ(daysInMonth(2, 2000), 29);
  EXPECT_EQ(daysInMonth(2, 2027), 28);
  EXPECT_EQ(daysInMonth(2, 2028), 29);
  // Months 0 and 13 stand for the December before and the January after, so a neighbouring month
  // can be asked for without changing the year. Anything further out gives 0.
  EXPECT_EQ(daysInMonth(0, 2027), 31);
  EXPECT_EQ(daysInMonth(13, 2027), 31);
  EXPECT_EQ(daysInMonth(14, 2027), 0);
  EXPECT_EQ(daysInMonth(-1, 2027), 0);
}

TEST(DateRules, WeekNumbers) {
  struct Case { const char* date; bool iso; int week; };
  // Days near New Year may count in the other year's weeks. Under the ISO rule 2005-01-01, a
  // Saturday, is still in week 53 of 2004; under the American rule Sunday 2007-12-30 is already in
  // week 1, because its week holds 1 January.
  const Case cases[] = {
      {"2003-12-29", true, 1},  {"2005-01-01", true, 53}, {"2008-12-31", true, 1},  {"2010-01-03", true, 53},
      {"2020-12-31", true, 53}, {"2026-12-31", true, 53}, {"2027-01-01", true, 53}, {"2027-01-04", true, 1},
      {"2005-12-31", false, 53}, {"2007-12-30", false, 1}, {"2006-01-01", false, 1}, {"2007-01-07", false, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(getWeekNumber(fromQDate(QDate::fromString(QLatin1String(c.date), Qt::ISODate)), c.iso), c.week)
        << c.date << (c.iso ? " iso" : " us");
  EXPECT_EQ(iso(getWeek1(2004, true)), QStringLiteral("2003-12-29"));
  EXPECT_EQ(iso(getWeek1(2007, true)), QStringLiteral("2007-01-01"));
  EXPECT_EQ(iso(getWeek1(2006, false)), QStringLiteral("2006-01-01"));
  EXPECT_EQ(iso(getWeek1(2007, false)), QStringLiteral("2006-12-31"));
  // An ISO year has 53 weeks when it has 53 Thursdays: 2026 starts on one, and 2020 is a leap year
  // starting on a Wednesday. 2027 starts on a Friday and has 52.
  EXPECT_TRUE(yearHas53Weeks(2026, 0));
  EXPECT_TRUE(yearHas53Weeks(2020, 0));
  EXPECT_FALSE(yearHas53Weeks(2027, 0));
}

// The week pages of the week planners: first day, number and the year the
// number counts in, under either rule; weeks outside 1..53 show the nearest page.
TEST(DateRules, WeekPages) {
  struct Case { int year, week; bool iso; const char* first; int number, numberYear; };
  // A page starts 7 * (week - 1) days after page 1: for 2025, 2024-12-30 plus 364 days is
  // 2025-12-29. That week is already week 1 of 2026, which is why number and numberYear can differ
  // from the page and year asked for.
  const Case cases[] = {
      {2025, 1, true, "2024-12-30", 1, 2025},   {2025, 53, true, "2025-12-29", 1, 2026},
      {2026, 53, true, "2026-12-28", 53, 2026}, {2026, 52, true, "2026-12-21", 52, 2026},
      {2023, 1, false, "2023-01-01", 1, 2023},  {2023, 53, false, "2023-12-31", 1, 2024},
      {2022, 1, false, "2021-12-26", 1, 2022},  {2022, 53, false, "2022-12-25", 53, 2022},
      {2000, 53, false, "2000-12-24", 53, 2000}, {1582, 1, true, "1582-01-04", 1, 1582},
      {2030, 0, true, "2029-12-31", 1, 2030},   {2030, -1, true, "2029-12-31", 1, 2030},
      {2030, 54, true, "2030-12-30", 1, 2031},  {2030, 1000, true, "2030-12-30", 1, 2031},
      {9999, 51, true, "9999-12-20", 51, 9999}, {9999, 52, false, "9999-12-19", 52, 9999},
  };
  for (const auto& c : cases) {
    const WeekPage p = weekPageOf(c.year, c.week, c.iso);
    // The year alone would not name the row, since 2030 stands in four of them.
    const std::string what = std::to_string(c.year) + " week " + std::to_string(c.week) + (c.iso ? " iso" : " us");
    EXPECT_EQ(iso(p.firstDay), QLatin1String(c.first)) << what;
    EXPECT_EQ(p.number, c.number) << what;
    EXPECT_EQ(p.numberYear, c.numberYear) << what;
    EXPECT_TRUE(p.drawn) << what;
  }
  // 9999 ends in ISO week 51 (20-26 December) and American week 52.
  EXPECT_EQ(lastWeekPage(9999, true), 51);
  EXPECT_EQ(lastWeekPage(9999, false), 52);
  // One page further would run into year 10000: ISO week 52 would end on 2 January, American week
  // 53 on 1 January.
  EXPECT_FALSE(weekPageOf(9999, 52, true).drawn);
  EXPECT_FALSE(weekPageOf(9999, 53, false).drawn);
  // 31 December 2000 opens no page of 2000 (it is week page 1 of 2001).
  EXPECT_EQ(iso(weekPageOf(2001, 1, false).firstDay), QStringLiteral("2000-12-31"));
  struct Shown { int year, week; bool iso, twoWeeks; int want; };
  // The week is first brought into the year's pages, then a two-week view moves back to an odd
  // week. For 9999 under the American rule 53 becomes 52, then 51; in the other order 53 would
  // stay odd and end as 52.
  const Shown shown[] = {{2030, 2, true, true, 1},   {2030, 53, true, true, 53}, {2030, 0, true, false, 1},
                         {2030, 54, true, false, 53}, {9999, 53, true, false, 51}, {9999, 53, false, true, 51},
                         {9999, 52, false, false, 52}};
  for (const auto& c : shown)
    EXPECT_EQ(shownWeekPage(c.year, c.week, c.iso, c.twoWeeks), c.want) << c.year << " " << c.week;
}

// Western and Orthodox Easter (Gregorian dates) as `ncal -e YEAR` and
// `ncal -o YEAR` print them.
TEST(DateRules, EasterAgainstNcal) {
  // wm and wd are the Western month and day, om and od the Orthodox ones. The late years show the
  // Julian reckoning drifting: in 9999 the two feasts are 28 March and 27 June.
  struct Case { int year, wm, wd, om, od; };
  const Case cases[] = {
      {1583, 4, 10, 4, 10}, {1598, 3, 22, 4, 26}, {1600, 4, 2, 4, 2},   {1650, 4, 17, 4, 24},
      {1700, 4, 11, 4, 11}, {1752, 4, 2, 4, 9},   {1800, 4, 13, 4, 20}, {1818, 3, 22, 4, 26},
      {1886, 4, 25, 4, 25}, {1900, 4, 15, 4, 22}, {1943, 4, 25, 4, 25}, {1954, 4, 18, 4, 25},
      {1961, 4, 2, 4, 9},   {1974, 4, 14, 4, 14}, {1981, 4, 19, 4, 26}, {2000, 4, 23, 4, 30},
      {2008, 3, 23, 4, 27}, {2011, 4, 24, 4, 24}, {2019, 4, 21, 4, 28}, {2024, 3, 31, 5, 5},
      {2025, 4, 20, 4, 20}, {2038, 4, 25, 4, 25}, {2049, 4, 18, 4, 25}, {2100, 3, 28, 5, 2},
      {2200, 4, 6, 4, 6},   {2285, 3, 22, 4, 26}, {2400, 4, 16, 4, 16}, {3000, 4, 13, 4, 20},
      {4099, 4, 19, 5, 3},  {5000, 3, 30, 5, 11}, {6000, 4, 23, 5, 7},  {7777, 4, 6, 6, 1},
      {8000, 4, 2, 5, 28},  {9000, 3, 23, 6, 22}, {9999, 3, 28, 6, 27},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(getEaster(c.year), dateSerial(c.year, c.wm, c.wd)) << c.year;
    EXPECT_EQ(getOrthodoxEaster(c.year), dateSerial(c.year, c.om, c.od)) << c.year;
  }
}

// First day of Pesach (15 Nisan) as `hebcal YEAR` lists "Pesach I".
TEST(DateRules, PesachAgainstHebcal) {
  struct Case { int year, m, d; };
  const Case cases[] = {
      {1600, 3, 30}, {1700, 4, 4},   {1800, 4, 10}, {1900, 4, 14}, {1950, 4, 2},  {1990, 4, 10}, {2000, 4, 20},
      {2005, 4, 24}, {2010, 3, 30},  {2016, 4, 23}, {2019, 4, 20}, {2023, 4, 6},  {2024, 4, 23}, {2025, 4, 13},
      {2027, 4, 22}, {2040, 3, 29},  {2100, 4, 24}, {2500, 4, 15}, {3000, 4, 12}, {5000, 4, 24}, {9999, 5, 25},
  };
  for (const auto& c : cases) EXPECT_EQ(iso(getPesach(c.year)), iso(dateSerial(c.year, c.m, c.d))) << c.year;
}

TEST(DateRules, WeekdayRulesOfTheHolidaySets) {
  // 2027: 1 May is a Saturday, 31 August a Tuesday, 1 November a Monday.
  EXPECT_EQ(iso(nthWeekday(2027, 5, vbMonday, 1)), QStringLiteral("2027-05-03"));
  // The first of the month counts when it is the weekday sought; a search starting after it would
  // give 8 November.
  EXPECT_EQ(iso(nthWeekday(2027, 11, vbMonday, 1)), QStringLiteral("2027-11-01"));
  EXPECT_EQ(iso(nthWeekday(2027, 11, vbThursday, 4)), QStringLiteral("2027-11-25"));
  EXPECT_EQ(iso(nthWeekday(2027, 5, vbSunday, 2)), QStringLiteral("2027-05-09"));
  EXPECT_EQ(iso(lastWeekday(2027, 5, vbMonday)), QStringLiteral("2027-05-31"));
  EXPECT_EQ(iso(lastWeekday(2027, 8, vbMonday)), QStringLiteral("2027-08-30"));
  EXPECT_EQ(iso(lastWeekday(2027, 2, vbSunday)), QStringLiteral("2027-02-28"));
  // Strictly before: 25 May 2026 is itself a Monday.
  EXPECT_EQ(iso(weekdayBefore(dateSerial(2026, 5, 25), vbMonday)), QStringLiteral("2026-05-18"));
  // 23 November 2027 is a Tuesday, so the Wednesday before lies six days back, the longest step
  // short of a full week.
  EXPECT_EQ(iso(weekdayBefore(dateSerial(2027, 11, 23), vbWednesday)), QStringLiteral("2027-11-17"));
}
