/*
 * Checks the text of the calendar information messages and the rule for which planner pages a
 * holiday mark changes. Each message function returns a title and a text with CRLF line breaks,
 * which the tests split into lines to compare single rows. The Easter and Pesach messages are
 * handed a date from the date rules, so these tests depend on those rules too. A flag switches the
 * dates between ISO form and a form written with the given locale.
 */
#include <gtest/gtest.h>

#include "PrintQString.h"
#include "base/DateRules.h"
#include "calendar/DateInformation.h"
#include "calendar/IslamicCalendar.h"

using namespace dw;

namespace {
// Month and day names come from this locale, so the expected texts do not depend on the machine's
// settings.
const QLocale kEnglish(QLocale::English, QLocale::UnitedKingdom);
const QString crlf = QStringLiteral("\r\n");
}  // namespace

TEST(DateInformation, EasterAndPesach2005) {
  // Only the western date is passed in; the Orthodox date in the text is worked out from the year.
  InfoMessage m = easterMessage(2005, getEaster(2005), false, kEnglish);
  EXPECT_EQ(m.title, QStringLiteral("Easter"));
  EXPECT_EQ(m.text, QStringLiteral("Easter 2005 is Sun 27 Mar 2005") + crlf + crlf +
                        QStringLiteral("Orthodox Pascha (Easter) 2005 is Sun 1 May 2005") + crlf + crlf +
                        QStringLiteral("[If date of Easter is critical, prediction should be checked with an "
                                       "independent source.]"));
  EXPECT_TRUE(easterMessage(2005, getEaster(2005), true, kEnglish)
                  .text.startsWith(QStringLiteral("Easter 2005 is 2005-03-27\r\n\r\nOrthodox Pascha (Easter) 2005 is "
                                                  "2005-05-01\r\n")));

  m = passoverMessage(2005, getPesach(2005), false, kEnglish);
  EXPECT_EQ(m.title, QStringLiteral("Pesach (Passover)"));
  // Section 0 is the first line. The Hebrew year in it is the Gregorian year plus 3760: 2005 gives
  // 5765.
  const QString first = m.text.section(crlf, 0, 0);
  EXPECT_TRUE(first.startsWith(QStringLiteral("Pesach (Passover) 5765AM (2005) is "))) << first.toStdString();
  EXPECT_TRUE(first.endsWith(QStringLiteral("24 April 2005"))) << first.toStdString();
  EXPECT_EQ(passoverMessage(2005, getPesach(2005), true, kEnglish).text.section(crlf, 0, 0),
            QStringLiteral("Pesach (Passover) 5765AM (2005) is 2005-04-24"));
  EXPECT_TRUE(m.text.endsWith(
      QStringLiteral("[If date of Pesach is critical, prediction should be checked with an independent source.]")));
}

TEST(DateInformation, JulianCalendarOfAMonth) {
  // February of a leap year: 29 lines after the heading.
  InfoMessage m = julianCalendarMessage(2004, 2, true, kEnglish);
  // The text ends with a line break, so the split leaves an empty last piece, which is taken off
  // and checked. The heading and 29 days then make 30 lines; the size is asserted before indexing
  // so that a short list cannot be read past its end.
  QStringList lines = m.text.split(crlf);
  ASSERT_EQ(lines.takeLast(), QString());
  ASSERT_EQ(lines.size(), 30);
  EXPECT_EQ(lines[0], QStringLiteral("       Julian = Gregorian       "));
  // The calendars are 13 days apart here: 1 February less 13 days is 19 January.
  EXPECT_EQ(lines[1], QStringLiteral("2004-01-19 = 2004-02-01"));
  EXPECT_EQ(lines[29], QStringLiteral("2004-02-16 = 2004-02-29"));
  EXPECT_EQ(m.title, QStringLiteral("Julian Calendar M2 2004"));
  m = julianCalendarMessage(2005, 1, false, kEnglish);
  // Without the ISO flag the rows carry no year, although this one reaches back into December
  // 2004.
  EXPECT_EQ(m.text.split(crlf)[1], QStringLiteral("19 Dec = 01 Jan"));
  EXPECT_EQ(m.title, QStringLiteral("Julian Calendar Jan 2005"));

  // "Julian2" always lists 31 Julian days: for February they run into March.
  m = julian2Message(2005, 2, kEnglish);
  lines = m.text.split(crlf);
  lines.removeLast();
  ASSERT_EQ(lines.size(), 32);
  EXPECT_EQ(lines[0], QStringLiteral("Julian = Gregorian "));
  EXPECT_EQ(lines[1], QStringLiteral("01 Feb = 14 Feb"));
  // The Julian day number simply runs on to 31: 31 + 13 = 44, less the 28 days of February 2005,
  // is 16 March.
  EXPECT_EQ(lines[31], QStringLiteral("31 Feb = 16 Mar"));
  EXPECT_EQ(m.title, QStringLiteral("Julian Calendar February 2005"));
}

TEST(DateInformation, IslamicMonthsOfTwoHijriYears) {
  const InfoMessage m = hijraMessage(2005, true, kEnglish);
  EXPECT_EQ(m.title, QStringLiteral("Islamic (Hijra) Calendar "));
  QStringList lines = m.text.split(crlf);
  EXPECT_EQ(lines[0], QStringLiteral("Months (approximate) for Hijra years 1425/26"));
  EXPECT_EQ(lines[1], QStringLiteral("[Gregorian year 2005]"));
  EXPECT_EQ(lines[2], QString());
  // 12 months, a blank line, 12 months, a blank line.
  ASSERT_EQ(lines.size(), 3 + 13 + 13 + 1);
  EXPECT_TRUE(lines[3].endsWith(QStringLiteral(":\tMuharram"))) << lines[3].toStdString();
  EXPECT_TRUE(lines[14].endsWith(QStringLiteral(":\t") + getHijriMonthName(12, 0))) << lines[14].toStdString();
  EXPECT_EQ(lines[15], QString());
  // 1 Muharram 1426 was 10 February 2005 (tabular calendar); day 2 is listed.
  EXPECT_EQ(lines[16].left(10), QStringLiteral("2005-02-11"));
  EXPECT_EQ(hijraMessage(2005, false, kEnglish).text.split(crlf)[16].left(11), QStringLiteral("11 Feb 2005"));
  // The last Gregorian year lists no month past 9999.
  for (const QString& l : hijraMessage(9999, true, kEnglish).text.split(crlf))
    EXPECT_FALSE(l.startsWith(QStringLiteral("10000"))) << l.toStdString();
}

// Type 11 is decided by the week and the Pesach flag: its rows use month 5, which is not Easter's
// month, so a rule that looked at the month would fail them. For type 2 the page of month 2 also
// shows March, hence a redraw, while type 4 needs the month itself to match.
TEST(DateInformation, MarkRedrawRule) {
  const VbDate easter = getEaster(2005);  // 27 March
  struct Case {
    int type, month, week;
    bool pesach, redraw;
  };
  const Case cases[] = {
      {0, 7, 1, false, true},   // a year planner always
      {2, 3, 1, false, true},   // two months a page: this month
      {2, 2, 1, false, true},   // or the next
      {2, 4, 1, false, false},
      {11, 5, 30, true, true},  // week planner: Pesach always
      {11, 5, 25, false, true}, // Easter below week 26
      {11, 5, 26, false, false},
      {4, 3, 1, false, true},
      {4, 4, 1, false, false},
      {4, 0, 1, false, false},  // the front page
  };
  for (const Case& c : cases)
    EXPECT_EQ(markChangesPage(c.type, easter, c.month, c.week, c.pesach), c.redraw) << c.type << " " << c.month;
}
