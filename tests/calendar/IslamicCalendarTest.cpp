/*
 * Compares the Hijri date conversions with Qt's islamic-civil calendar over the whole date range,
 * then with fixed dates, and checks the month names. Each day is converted both ways against Qt's
 * parts, not against the other function's result, so two errors that cancel out would still show.
 */
#include <gtest/gtest.h>

#include <QCalendar>

#include "calendar/IslamicCalendar.h"

using namespace dw;

// Every day of 1583-9999 against Qt's islamic-civil calendar, both ways.
TEST(IslamicCalendar, MatchesTabularCivilCalendarEveryDay) {
  QCalendar civil(QCalendar::System::IslamicCivil);
  ASSERT_TRUE(civil.isValid());
  int failures = 0;
  // Stops after ten failures, since a wrong rule would otherwise report millions of days.
  for (VbDate d = fromQDate(QDate(1583, 1, 1)); d <= fromQDate(QDate(9999, 12, 31)) && failures < 10; d += 1) {
    QCalendar::YearMonthDay ref = civil.partsFromDate(toQDate(d));
    int y = 0, m = 0, day = 0;
    dateToHijri(d, y, m, day);
    if (y != ref.year || m != ref.month || day != ref.day) {
      ADD_FAILURE() << formatIsoDate(d).toStdString() << " gives " << y << "-" << m << "-" << day;
      ++failures;
    }
    if (hijriToDate(ref.year, ref.month, ref.day) != d) {
      ADD_FAILURE() << "hijriToDate " << ref.year << "-" << ref.month << "-" << ref.day;
      ++failures;
    }
  }
}

TEST(IslamicCalendar, KnownDatesRollOverAndTimeOfDay) {
  struct Case { int y, m, d; const char* gregorian; };
  // Months and days outside their range roll over: month 13 of 1445 is month 1 of 1446, and month
  // -11 lies twelve months before month 1, so it is 1 Muharram 1444.
  const Case cases[] = {
      {1, 1, 1, "0622-07-19"},     {1429, 1, 1, "2008-01-10"},  {1430, 1, 1, "2008-12-29"},
      {1445, 9, 1, "2024-03-11"},  {1445, 12, 30, "2024-07-07"}, {1446, 1, 1, "2024-07-08"},
      {1445, 13, 1, "2024-07-08"}, {1446, 0, 30, "2024-07-07"},  {1446, 1, 0, "2024-07-07"},
      {1445, 1, 31, "2023-08-18"}, {1445, -11, 1, "2022-07-30"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(formatIsoDate(hijriToDate(c.y, c.m, c.d)), QLatin1String(c.gregorian)) << c.y << "-" << c.m << "-" << c.d;
  int y = 0, m = 0, d = 0;
  // 0.75 is six in the evening; the time must not push the result to the next day.
  dateToHijri(fromQDate(QDate(2024, 7, 7)) + 0.75, y, m, d);
  EXPECT_EQ(y * 10000 + m * 100 + d, 14451230);
}

TEST(IslamicCalendar, MonthNames) {
  EXPECT_EQ(getHijriMonthName(1, 0), QStringLiteral("Muharram"));
  EXPECT_EQ(getHijriMonthName(12, 1), QStringLiteral("Dhul Hijja"));
  EXPECT_EQ(getHijriMonthName(9, 178), QStringLiteral("رمضان"));
  EXPECT_EQ(getHijriMonthName(12, 178), QStringLiteral("ذو الحجة"));
  // A character set other than 178 gets the Latin spelling.
  EXPECT_EQ(getHijriMonthName(3, 177), QStringLiteral("Rabi-ul-Awwal"));
  for (int charSet : {0, 178}) {
    EXPECT_TRUE(getHijriMonthName(0, charSet).isEmpty());
    EXPECT_TRUE(getHijriMonthName(13, charSet).isEmpty());
    for (int m = 1; m <= 12; ++m) EXPECT_FALSE(getHijriMonthName(m, charSet).isEmpty());
  }
}
