#include <gtest/gtest.h>

#include "TestEnv.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "base/DateRules.h"
#include "calendar/HebrewCalendar.h"
#include "platform/StepRunner.h"

using namespace dw;

namespace {
QString iso(VbDate d) { return formatIsoDate(d); }
}  // namespace

TEST(HebrewCalendar, KnownDatesAndMonthWalk) {
  EXPECT_EQ(hebrewElapsedDays(1), 1);
  EXPECT_EQ(iso(hebrewToDate(5761, 1, 1)), "2000-09-30");
  EXPECT_EQ(iso(roshHashanah(2000)), "2000-09-30");
  EXPECT_EQ(iso(roshHashanah(2024)), "2024-10-03");
  EXPECT_EQ(iso(roshHashanah(2025)), "2025-09-23");
  EXPECT_EQ(iso(hebrewToDate(5765, 9, 15)), "2005-04-24");
  EXPECT_EQ(iso(hebrewToDate(5765, 8, 14)), "2005-03-25");  // Purim of a leap year
  EXPECT_EQ(iso(hebrewToDate(5766, 3, 25)), "2005-12-26");  // Hanukkah
  EXPECT_EQ(iso(hebrewToDate(5766, 6, 14)), "2006-03-14");  // Purim of a common year
  // The walk skips the Adars the year lacks.
  EXPECT_FALSE(hebrewLeapYear(5766));
  EXPECT_EQ(hebrewToDate(5766, 7, 1), hebrewToDate(5766, 9, 1));
  EXPECT_TRUE(hebrewLeapYear(5765));
  EXPECT_EQ(hebrewToDate(5765, 6, 1), hebrewToDate(5765, 7, 1));
  // Days outside the month roll over; a month below 1 counts from 1 Tishri.
  EXPECT_EQ(hebrewToDate(5765, 9, 0), hebrewToDate(5765, 9, 1) - 1);
  EXPECT_EQ(hebrewToDate(5765, 1, 31), hebrewToDate(5765, 2, 1));
  EXPECT_EQ(hebrewToDate(5765, 0, 1), hebrewToDate(5765, 1, 1));
  // Month lengths, next months and names outside 1..14.
  for (int m : {0, 15, -1}) {
    EXPECT_EQ(lastDayOfHebrewMonth(5765, m), 0);
    EXPECT_FALSE(nextHebrewMonth(m, 5765).has_value());
    EXPECT_TRUE(hebrewMonthName(m, 0).isEmpty());
    EXPECT_TRUE(hebrewMonthName(m, kHebrewCharSet).isEmpty());
  }
  EXPECT_EQ(*nextHebrewMonth(14, 5765), 1);
  EXPECT_EQ(*nextHebrewMonth(5, 5765), 7);
  EXPECT_EQ(*nextHebrewMonth(5, 5766), 6);
  EXPECT_EQ(hebrewMonthName(3, 0), "Kislev");
  EXPECT_EQ(hebrewMonthName(3, kHebrewCharSet), "כסלו");
  EXPECT_EQ(hebrewMonthName(8, kHebrewCharSet), "אדר II");
  // A month above 14 and years the formula does not hold for are errors, not hangs.
  EXPECT_THROW(hebrewToDate(5765, 15, 1), VbError);
  EXPECT_THROW(hebrewElapsedDays(0), VbError);
  EXPECT_THROW(hebrewElapsedDays(2147483647), VbError);
}

// Every year of the date range: six legal lengths, leap years exactly the
// long ones, 1 Tishri never on Sunday, Wednesday or Friday, and 15 Nisan as
// Gauss's Pesach formula gives it.
TEST(HebrewCalendar, EveryYearOfTheDateRange) {
  for (int g = 1583; g <= 9999; ++g) {
    const int H = g + 3760;
    const int length = daysInHebrewYear(H);
    ASSERT_TRUE(length == 353 || length == 354 || length == 355 || length == 383 || length == 384 || length == 385)
        << H << " has " << length;
    ASSERT_EQ(hebrewLeapYear(H), length > 355) << H;
    int sum = 0;
    for (int m = 1; m <= 14; m = *nextHebrewMonth(m, H)) {
      sum += lastDayOfHebrewMonth(H, m);
      if (m == 14) break;
    }
    ASSERT_EQ(sum, length) << H;
    const int weekday = vbWeekday(roshHashanah(g));
    ASSERT_TRUE(weekday != vbSunday && weekday != vbWednesday && weekday != vbFriday) << g;
    ASSERT_EQ(hebrewToDate(H + 1, 1, 1), roshHashanah(g)) << g;
    ASSERT_EQ(iso(hebrewToDate(H, 9, 15)), iso(getPesach(g))) << g;
  }
}

// Every day of 1900-2200 against hebcal's Hebrew dates (skipped without hebcal).
TEST(HebrewCalendar, EveryDayMatchesHebcal) {
  const QString hebcal = QStandardPaths::findExecutable(QStringLiteral("hebcal"));
  if (hebcal.isEmpty()) DW_TOOL_MISSING() << "hebcal is not installed (scripts/install-deps.sh installs it)";
  const QHash<QString, int> months = {
      {"Tishrei", 1}, {"Cheshvan", 2}, {"Kislev", 3}, {"Tevet", 4},  {"Sh'vat", 5}, {"Adar", 6},  {"Adar I", 7},
      {"Adar II", 8}, {"Nisan", 9},    {"Iyyar", 10}, {"Sivan", 11}, {"Tamuz", 12}, {"Av", 13},   {"Elul", 14}};
  static const QRegularExpression line(QStringLiteral("^(\\d{4})-(\\d\\d)-(\\d\\d) (\\d+)\\w\\w of (.+), (\\d+)$"));
  int days = 0;
  for (int g = 1900; g <= 2200; ++g) {
    QProcess p;
    p.start(hebcal, {QStringLiteral("-d"), QStringLiteral("-g"), QStringLiteral("-h"), QString::number(g)});
    ASSERT_TRUE(p.waitForFinished(30000));
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
      const auto m = line.match(l);
      if (!m.hasMatch()) continue;
      ASSERT_TRUE(months.contains(m.captured(5))) << l.toStdString();
      const VbDate expected = dateSerial(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
      ASSERT_EQ(hebrewToDate(m.captured(6).toInt(), months.value(m.captured(5)), m.captured(4).toInt()), expected)
          << l.toStdString();
      ++days;
    }
  }
  EXPECT_EQ(days, int(dateSerial(2201, 1, 1) - dateSerial(1900, 1, 1)));
}
