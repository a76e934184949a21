#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <cmath>

#include "calendar/MoonPhases.h"
#include "canvas/DrawTarget.h"
#include "document/Document.h"
#include "document/MenuState.h"

using namespace dw;

namespace {
// JDE as a TT date and time.
QDateTime jdeToDateTime(double jde) {
  return QDateTime::fromMSecsSinceEpoch(qint64(std::llround((jde - 2440587.5) * 86400000.0)), QTimeZone::utc());
}
}  // namespace

// The worked examples of the true-phase series: the new moon of February
// 1977 (k = -283) at 1977-02-18 03:37:42 TD, and the first last quarter of
// 2044 (k = 544, q = 3) at JDE 2467636.49186.
TEST(MoonPhases, TruePhaseWorkedExamples) {
  QDateTime nm = jdeToDateTime(trueMoonPhaseJde(-283, 0));
  EXPECT_LT(std::abs(nm.secsTo(QDateTime(QDate(1977, 2, 18), QTime(3, 37, 42), QTimeZone::utc()))), 5);
  EXPECT_NEAR(trueMoonPhaseJde(544, 3), 2467636.49186, 0.0001);
  // TT - UT near 2000 is a little over a minute.
  EXPECT_NEAR(deltaTSeconds(2000), 63.8, 0.5);
  EXPECT_NEAR(deltaTSeconds(1900), -2.8, 0.5);
}

TEST(MoonPhases, JdToDateTakesTheDayTheInstantFallsIn) {
  EXPECT_EQ(formatIsoDate(jdToDate(2451545.0)), QStringLiteral("2000-01-01"));  // noon 1 January 2000
  EXPECT_EQ(formatIsoDate(jdToDate(2451546.0)), QStringLiteral("2000-01-02"));
  EXPECT_EQ(formatIsoDate(jdToDate(2451545.4)), QStringLiteral("2000-01-01"));  // 21:36
  EXPECT_EQ(formatIsoDate(jdToDate(2451545.6)), QStringLiteral("2000-01-02"));
  EXPECT_EQ(jdToDate(5373484.5), 0);  // 1 January 10000
}

// Civil dates of the phases in Europe/London (the tests' TZ), from an
// independent ephemeris (full lunar theory), one string of "MMDD" per phase.
TEST(MoonPhases, FourYearsAgainstPublishedDates) {
  ASSERT_EQ(QString::fromLocal8Bit(qgetenv("TZ")), QStringLiteral("Europe/London"));
  struct Year {
    int year;
    const char* phases[4];  // new, first quarter, full, last quarter
  };
  const Year years[] = {
      {2005,
       {"0110 0208 0310 0408 0508 0606 0706 0805 0903 1003 1102 1201 1231",
        "0117 0216 0317 0416 0516 0615 0714 0813 0911 1010 1109 1208",
        "0125 0224 0325 0424 0523 0622 0721 0819 0918 1017 1116 1215",
        "0103 0202 0303 0402 0501 0530 0628 0728 0826 0925 1025 1123 1223"}},
      {2020,
       {"0124 0223 0324 0423 0522 0621 0720 0819 0917 1016 1115 1214",
        "0103 0202 0302 0401 0430 0530 0628 0727 0825 0924 1023 1122 1221",
        "0110 0209 0309 0408 0507 0605 0705 0803 0902 1001 1031 1130 1230",
        "0117 0215 0316 0414 0514 0613 0713 0811 0910 1010 1108 1208"}},
      {2024,
       {"0111 0209 0310 0408 0508 0606 0705 0804 0903 1002 1101 1201 1230",
        "0118 0216 0317 0415 0515 0614 0713 0812 0911 1010 1109 1208",
        "0125 0224 0325 0424 0523 0622 0721 0819 0918 1017 1115 1215",
        "0104 0202 0303 0402 0501 0530 0628 0728 0826 0924 1024 1123 1222"}},
      {2026,
       {"0118 0217 0319 0417 0516 0615 0714 0812 0911 1010 1109 1209",
        "0126 0224 0325 0424 0523 0621 0721 0820 0918 1018 1117 1217",
        "0103 0201 0303 0402 0501 0531 0630 0729 0828 0926 1026 1124 1224",
        "0110 0209 0311 0410 0509 0608 0707 0806 0904 1003 1101 1201 1230"}},
  };
  const std::uint8_t codes[4] = {kNewMoon, kFirstQuarter, kFullMoon, kLastQuarter};
  for (const auto& y : years) {
    MoonPhaseTable expected;
    for (int q = 0; q < 4; ++q)
      for (const QString& md : QString::fromLatin1(y.phases[q]).split(QLatin1Char(' ')))
        expected.code[md.left(2).toInt() - 1][md.mid(2).toInt() - 1] = codes[q];
    MoonPhaseTable got = moonPhasesOfYear(y.year);
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= 31; ++d)
        EXPECT_EQ(int(got.at(m, d)), int(expected.at(m, d))) << y.year << "-" << m << "-" << d;
  }
}

// A phase falls on its civil date in the local time zone: the last quarter
// of 2024-09-24 18:50 UT is the 24th in London and the 25th in Sydney.
TEST(MoonPhases, LocalCivilDate) {
  const QByteArray saved = qgetenv("TZ");
  auto dateIn = [](const char* zone, int k, int q) {
    qputenv("TZ", zone);
    tzset();
    return localDateOfJde(trueMoonPhaseJde(k, q));
  };
  // k for 2024-09 last quarter: lunations since January 2000.
  const int k2024 = int(std::floor((2024.72 - 2000) * 12.3685));
  QDate london = dateIn("Europe/London", k2024, 3);
  QDate sydney = dateIn("Australia/Sydney", k2024, 3);
  qputenv("TZ", saved);
  tzset();
  EXPECT_EQ(london, QDate(2024, 9, 24));
  EXPECT_EQ(sydney, QDate(2024, 9, 25));
}

TEST(MoonPhases, DoMoonsDrawsThePhaseOfTheDay) {
  doc().reset();
  menus().reset();
  doc().Year = 2026;
  doc().ElementFont[kFontDayLabel].Color = 0x0000FF;
  calcMoonPhases(doc().Year);
  ASSERT_EQ(MoonPhase(1, 3), kFullMoon);
  RecordingTarget target = RecordingTarget::screen(11906, 16838, 1.0);
  target.Font.Name = QStringLiteral("Arial");
  target.Font.Size = 10;

  // Off: nothing drawn, nothing changed.
  EXPECT_EQ(DoMoons(target, 1, 3), 0);
  EXPECT_TRUE(target.records.isEmpty());
  EXPECT_EQ(target.Font.Name, QStringLiteral("Arial"));

  menus().mnuDLMoon.checked = true;
  target.CurrentX = 1000;
  target.CurrentY = 2000;
  const double width = DoMoons(target, 1, 3);
  EXPECT_EQ(target.Font.Name, QStringLiteral("Moon Phases"));
  EXPECT_EQ(target.Font.Size, 5);
  EXPECT_EQ(target.ForeColor, 0x0000FFu);
  EXPECT_DOUBLE_EQ(width, getTextWidthAPI(target, QStringLiteral("0")));
  ASSERT_EQ(target.records.size(), 1);  // no symbol font here: the picture
  const DrawRecord& r = target.records[0];
  EXPECT_EQ(r.type, DrawRecord::Picture);
  EXPECT_EQ(r.text, QStringLiteral("MoonPhasePic(5)"));
  EXPECT_DOUBLE_EQ(r.x1, 1000);
  EXPECT_DOUBLE_EQ(r.y1, 2000);
  EXPECT_NEAR(r.width(), target.TextHeight(QStringLiteral("5")) / 2, 1e-9);

  // A day without a phase: nothing drawn, the width all the same; the font
  // is halved again (the templates set their fonts before each day).
  target.records.clear();
  EXPECT_GT(DoMoons(target, 1, 4), 0);
  EXPECT_TRUE(target.records.isEmpty());
  EXPECT_EQ(target.Font.Size, 2.5);

  // A page of the year after: that year's phases.
  calcMoonPhases(doc().Year + 1);
  const MoonPhaseTable next = moonPhasesOfYear(2027);
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d) ASSERT_EQ(MoonPhase(m, d), next.at(m, d));
  doc().reset();
  menus().reset();
}
