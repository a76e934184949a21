/*
 * Checks the movable feasts, the Julian conversions, month lengths and week numbers against known
 * dates. Results are day numbers, which the tests turn into ISO text so that they can be compared
 * with readable tables. The feast rules are also sampled over the whole supported range of years,
 * and years or months outside the range must give 0.
 */
#include <gtest/gtest.h>

#include "calendar/DateRules.h"

using namespace dw;

namespace {
QString iso(VbDate d) { return formatIsoDate(d); }
}

TEST(DateRules, EasterOrthodoxPesach) {
  struct Case { int year; const char* western; const char* orthodox; };
  // A null entry means that the date is not checked for that year.
  const Case cases[] = {
      {2000, "2000-04-23", "2000-04-30"}, {2005, "2005-03-27", "2005-05-01"}, {2008, "2008-03-23", "2008-04-27"},
      {2004, "2004-04-11", "2004-04-11"}, {2011, "2011-04-24", "2011-04-24"}, {2024, "2024-03-31", "2024-05-05"},
      {2038, "2038-04-25", "2038-04-25"}, {1818, "1818-03-22", "1818-04-26"}, {2285, "2285-03-22", "2285-04-26"},
      {2100, "2100-03-28", nullptr},      {1650, nullptr, "1650-04-24"},
  };
  for (const auto& c : cases) {
    if (c.western) EXPECT_EQ(iso(getEaster(c.year)), QLatin1String(c.western)) << c.year;
    if (c.orthodox) EXPECT_EQ(iso(getOrthodoxEaster(c.year)), QLatin1String(c.orthodox)) << c.year;
  }
  // From 1583 in steps of 37 this takes 228 years, the last being 9982. Easter has to fall on a
  // Sunday in both reckonings, whatever the date.
  for (int y = 1583; y <= 9999; y += 37) {
    EXPECT_EQ(vbWeekday(getEaster(y)), vbSunday) << y;
    EXPECT_EQ(vbWeekday(getOrthodoxEaster(y)), vbSunday) << y;
  }
  // 0 stands for no date, but it is also the day number of 30 December 1899, so a caller must test
  // for it before formatting.
  EXPECT_EQ(getEaster(10000), 0);
  EXPECT_EQ(getOrthodoxEaster(10000), 0);
  EXPECT_EQ(getPesach(10000), 0);
  EXPECT_EQ(iso(getPesach(2000)), QStringLiteral("2000-04-20"));
  EXPECT_EQ(iso(getPesach(2005)), QStringLiteral("2005-04-24"));
  EXPECT_EQ(iso(getPesach(2024)), QStringLiteral("2024-04-23"));
  EXPECT_EQ(iso(getPesach(2027)), QStringLiteral("2027-04-22"));
}

TEST(DateRules, JulianGregorianAndMonthLengths) {
  // 1900 is a leap year in the Julian calendar but not in the Gregorian. The gap therefore grows
  // from 12 to 13 days after this Julian 29 February, and 1 March falls on the 14th.
  EXPECT_EQ(iso(julianToGregorian(1900, 2, 29)), QStringLiteral("1900-03-13"));
  EXPECT_EQ(iso(julianToGregorian(1900, 3, 1)), QStringLiteral("1900-03-14"));
  EXPECT_EQ(iso(julianToGregorian(1700, 2, 28)), QStringLiteral("1700-03-10"));
  struct Case { const char* gregorian; int y, m, d; };
  const Case cases[] = {{"1900-03-13", 1900, 2, 29}, {"1900-03-14", 1900, 3, 1},
                        {"1900-01-13", 1900, 1, 1},  {"1900-01-12", 1899, 12, 31}};
  for (const auto& c : cases) {
    QDate q = QDate::fromString(QLatin1String(c.gregorian), Qt::ISODate);
    // The results come back through these three variables, which start without a value, so the
    // function must set each of them.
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
  // Months 0 and 13 count as the December before and the January after, 31 days each; beyond those
  // the answer is 0.
  EXPECT_EQ(daysInMonth(0, 2027), 31);
  EXPECT_EQ(daysInMonth(13, 2027), 31);
  EXPECT_EQ(daysInMonth(14, 2027), 0);
  EXPECT_EQ(daysInMonth(-1, 2027), 0);
}

TEST(DateRules, WeekNumbers) {
  struct Case { const char* date; bool iso; int week; };
  // ISO weeks start on Monday and belong to the year that holds their Thursday, so 1 January 2027,
  // a Friday, is still in week 53. The other scheme starts on Sunday and calls the week with 1
  // January week 1, so Sunday 30 December 2007 already counts as week 1.
  const Case cases[] = {
      {"2003-12-29", true, 1},  {"2005-01-01", true, 53}, {"2008-12-31", true, 1},  {"2010-01-03", true, 53},
      {"2020-12-31", true, 53}, {"2026-12-31", true, 53}, {"2027-01-01", true, 53}, {"2027-01-04", true, 1},
      {"2005-12-31", false, 53}, {"2007-12-30", false, 1}, {"2006-01-01", false, 1}, {"2007-01-07", false, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(getWeekNumber(fromQDate(QDate::fromString(QLatin1String(c.date), Qt::ISODate)), c.iso), c.week)
        << c.date << (c.iso ? " iso" : " us");
  // Week 1 can start in the year before: 1 January 2004 was a Thursday, so its Monday is 29
  // December 2003.
  EXPECT_EQ(iso(getWeek1(2004, true)), QStringLiteral("2003-12-29"));
  EXPECT_EQ(iso(getWeek1(2007, true)), QStringLiteral("2007-01-01"));
  EXPECT_EQ(iso(getWeek1(2006, false)), QStringLiteral("2006-01-01"));
  EXPECT_EQ(iso(getWeek1(2007, false)), QStringLiteral("2006-12-31"));
  // An ISO year has 53 weeks if it starts on a Thursday, as 2026 does, or is a leap year starting
  // on a Wednesday, as 2020 is.
  EXPECT_TRUE(yearHas53Weeks(2026, 0));
  EXPECT_TRUE(yearHas53Weeks(2020, 0));
  EXPECT_FALSE(yearHas53Weeks(2027, 0));
}
