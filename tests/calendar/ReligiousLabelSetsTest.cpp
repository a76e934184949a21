// The Jewish and Islamic label sets: the days they label, their texts in
// both scripts, and the years they leave alone.
#include <gtest/gtest.h>

#include "TestEnv.h"

#include <QCalendar>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "PrintQString.h"
#include "base/DateRules.h"
#include "calendar/DayLabels.h"
#include "calendar/HebrewCalendar.h"
#include "calendar/IslamicCalendar.h"
#include "calendar/LabelSets.h"

using namespace dw;

namespace {

// The set's script follows the char set, not the language number: slot 0 is 1033 even where a test
// expects Hebrew or Arabic texts in it. Slot 1 has a language number only in a bilingual context.
LabelContext context(int year, int charSet0 = 0, int charSet1 = 0, bool bilingual = false) {
  LabelContext c;
  c.year = year;
  c.language[0] = {1033, 0, charSet0};
  c.language[1] = {bilingual ? 1037 : 0, 0, charSet1};
  c.bilingual = bilingual;
  return c;
}

// The slot's entries of the year in date order, as "MM-DD text" (the table untrimmed).
QStringList entries(const SetLabelTable& t, int year, int slot = 0) {
  // Only days the year really has are read, so a label on 29 February of a common year would not
  // be listed.
  QStringList out;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= daysInMonth(m, year); ++d)
      if (!t.at(slot, m, d).isEmpty())
        out << QStringLiteral("%1-%2 %3").arg(m, 2, 10, QChar('0')).arg(d, 2, 10, QChar('0')).arg(t.at(slot, m, d));
  return out;
}

// Calls the set directly on a fresh table, without the menu or the trimming of buildSetLabels.
// That is why each expected text below keeps the " / " that follows every label.
QStringList jewish(const LabelContext& ctx, int slot = 0) {
  SetLabelTable t;
  setJewishFeasts(t, ctx, slot);
  return entries(t, ctx.year, slot);
}

QStringList islamic(const LabelContext& ctx, int slot = 0) {
  SetLabelTable t;
  setIslamicFeasts(t, ctx, slot);
  return entries(t, ctx.year, slot);
}

}  // namespace

TEST(JewishFeasts, LeapAndCommonYears) {
  // Teveth 1 is missing here: it falls on 1 January 2006, so 2005 has none and 2006 has two. A
  // month's label comes before a feast on the same day, as on 4 October.
  const QStringList y2005 = {
      "01-11 Sh'vat 1 / ",     "01-25 Tu B'Shevat / ", "02-10 Adar I 1 / ", "03-12 Adar II 1 / ",
      "03-25 Purim / ",        "04-10 Nisan 1 / ",     "04-24 Pesach / ",   "05-10 Iyar 1 / ",
      "06-08 Sivan 1 / ",      "06-13 Shavuot / ",     "07-08 Tammuz 1 / ", "08-06 Av 1 / ",
      "09-05 Elul 1 / ",       "10-04 Tishri 1 / Rosh Hashanah / ",        "10-13 Yom Kippur / ",
      "10-18 Sukkot / ",       "11-03 Heshvan 1 / ",   "12-02 Kislev 1 / ", "12-26 Hanukkah / "};
  EXPECT_EQ(jewish(context(2005)), y2005);

  const QStringList y2006 = jewish(context(2006));
  EXPECT_TRUE(y2006.contains("01-01 Teveth 1 / "));
  EXPECT_TRUE(y2006.contains("12-22 Teveth 1 / "));
  EXPECT_TRUE(y2006.contains("03-01 Adar 1 / "));
  EXPECT_TRUE(y2006.contains("03-14 Purim / "));
  EXPECT_TRUE(y2006.contains("04-13 Pesach / "));

  // "Mark Pesach" leaves the day to the page templates; the other labels stay.
  LabelContext marked = context(2006);
  marked.pesachMark = true;
  QStringList expected = y2006;
  // Pesach is the only label on 13 April 2006, so the whole entry goes. On a day with a second
  // label only part of the text would.
  expected.removeAll("04-13 Pesach / ");
  EXPECT_EQ(jewish(marked), expected);

  // 9900 is the last year with labels; 1582 still has them.
  EXPECT_TRUE(jewish(context(9901)).isEmpty());
  EXPECT_FALSE(jewish(context(9900)).isEmpty());
  EXPECT_FALSE(jewish(context(1582)).isEmpty());
}

TEST(ReligiousSets, BilingualCalendarGetsBothScripts) {
  MenuState menu;
  menu.mnuDLJewish.checked = true;
  menu.mnuDLIslamic.checked = true;
  // Hebrew first language, English second.
  SetLabelTable t;
  EXPECT_TRUE(buildSetLabels(t, context(2005, kHebrewCharSet, 0, true), menu).isEmpty());
  EXPECT_EQ(t.at(0, 10, 4), "תשרי 1 / ראש השנה");
  EXPECT_EQ(t.at(1, 10, 4), "Tishri 1 / Rosh Hashanah");
  // A single label has no separator left after it, since buildSetLabels trims the table.
  EXPECT_EQ(t.at(0, 3, 12), "אדר II 1");
  EXPECT_EQ(t.at(0, 12, 26), "חנוכה");
  EXPECT_EQ(t.at(1, 12, 26), "Hanukkah");
  // The Islamic set runs once, for slot 0: neither language is Arabic.
  EXPECT_TRUE(t.at(0, 11, 4).contains("Shawwal / Eid al Fitr"));
  EXPECT_TRUE(t.at(1, 11, 4).isEmpty());

  // Arabic first language, English second.
  EXPECT_TRUE(buildSetLabels(t, context(2005, kArabicCharSet, 0, true), menu).isEmpty());
  // The table still held the first call's "Shawwal / Eid al Fitr" in this slot. The exact match
  // here, and the empty slot 1 on 4 October below, hold only if each call replaces the old labels.
  EXPECT_EQ(t.at(0, 11, 4), "شوال / عيد الفطر");
  EXPECT_EQ(t.at(1, 11, 4), "Shawwal / Eid al Fitr");
  EXPECT_TRUE(t.at(0, 10, 4).contains("Tishri 1"));  // the Jewish set in English, slot 0 only
  EXPECT_TRUE(t.at(1, 10, 4).isEmpty());
}

TEST(IslamicFeasts, TwoHijriYearsInOneGregorianYear) {
  const QStringList y2008 = islamic(context(2008));
  // Dates on which the text is a whole label, not just part of one. "01-11 Muharram / Ras al-Sana
  // / " loses its first six characters and splits into "Muharram", "Ras al-Sana" and an empty
  // part; the first five characters are the date.
  auto days = [&](const QString& text) {
    QStringList out;
    for (const QString& e : y2008)
      if (e.mid(6).split(" / ").contains(text)) out << e.left(5);
    return out;
  };
  // 1 Muharram 1429 is 10 January, of 1430 29 December: labels a day later.
  EXPECT_EQ(days("Muharram"), QStringList({"01-11", "12-30"}));
  EXPECT_EQ(days("Ras al-Sana"), QStringList({"01-11", "12-30"}));
  // 10 Muharram 1429 is 19 January 2008, labelled on the 20th; 10 Muharram 1430 is 7 January 2009.
  EXPECT_EQ(days("Ashura"), QStringList({"01-20"}));  // that of 1430 falls in 2009
  EXPECT_TRUE(y2008.contains("01-11 Muharram / Ras al-Sana / "));
  EXPECT_TRUE(y2008.contains("10-03 Shawwal / Eid al Fitr / "));
  // This feast is labelled on 27 Ramadhan itself, not a day later: 1 Shawwal is 2 October and
  // Ramadhan has 30 days, so the 27th is 28 September.
  EXPECT_EQ(days("Laylat ul-Qadar"), QStringList({"09-28"}));
  EXPECT_EQ(days("Eid al Adha"), QStringList({"12-10"}));
  EXPECT_EQ(days("Prophet's Birthday"), QStringList({"03-21"}));

  EXPECT_TRUE(islamic(context(9901)).isEmpty());
  EXPECT_FALSE(islamic(context(9900)).isEmpty());
  EXPECT_FALSE(islamic(context(1582)).isEmpty());
}

// Every year of 1900-2200 against Qt's islamic-civil calendar: the month
// labels on day 2, the feasts on their looked-up days, in the set's order.
TEST(IslamicFeasts, EveryYearMatchesTheCivilCalendar) {
  QCalendar civil(QCalendar::System::IslamicCivil);
  const char* const months[12] = {"Muharram", "Safar",   "Rabi-ul-Awwal", "Rab-ul-Akhir", "Jumadi al-Awall",
                                  "Jumadi-u-Akhir", "Rajab", "Sha`aban", "Ramadhan", "Shawwal", "Dhul Qadar",
                                  "Dhul Hijja"};
  struct Feast { int month, day; const char* text; };
  // The days are those of the labels: Ashura, the 10th, stands as 11, while Laylat ul-Qadar keeps
  // its own 27.
  const Feast feasts[] = {{1, 2, "Ras al-Sana"},     {1, 11, "Ashura"},     {3, 13, "Prophet's Birthday"},
                          {9, 27, "Laylat ul-Qadar"}, {10, 2, "Eid al Fitr"}, {12, 11, "Eid al Adha"}};
  for (int y = 1900; y <= 2200; ++y) {
    SetLabelTable expected;
    for (QDate d(y, 1, 1); d.year() == y; d = d.addDays(1)) {
      const QCalendar::YearMonthDay h = civil.partsFromDate(d);
      // The month goes in before the feasts because append keeps the order: 2 Muharram must read
      // "Muharram / Ras al-Sana / ".
      if (h.day == 2) expected.append(0, d.month(), d.day(), QString::fromLatin1(months[h.month - 1]));
      for (const Feast& f : feasts)
        if (h.month == f.month && h.day == f.day) expected.append(0, d.month(), d.day(), QString::fromLatin1(f.text));
    }
    SetLabelTable t;
    setIslamicFeasts(t, context(y), 0);
    // Whole lists are compared, so a surplus label fails as well as a missing one.
    ASSERT_EQ(entries(t, y), entries(expected, y)) << y;
  }
}

// Every year of 1900-2200 against hebcal's month starts and feasts (skipped without hebcal).
TEST(JewishFeasts, EveryYearMatchesHebcal) {
  const QString hebcal = QStandardPaths::findExecutable(QStringLiteral("hebcal"));
  if (hebcal.isEmpty()) DW_TOOL_MISSING() << "hebcal is not installed (scripts/install-deps.sh installs it)";
  const QHash<QString, QString> months = {
      {"Tishrei", "Tishri"}, {"Cheshvan", "Heshvan"}, {"Kislev", "Kislev"}, {"Tevet", "Teveth"},
      {"Sh'vat", "Sh'vat"},  {"Adar", "Adar"},        {"Adar I", "Adar I"}, {"Adar II", "Adar II"},
      {"Nisan", "Nisan"},    {"Iyyar", "Iyar"},       {"Sivan", "Sivan"},   {"Tamuz", "Tammuz"},
      {"Av", "Av"},          {"Elul", "Elul"}};
  // hebcal names the candles by the evening they are lit, so the first day of Hanukkah, 25 Kislev,
  // is the line with two candles. Rosh Hashanah is not here because its line ends in the year
  // number; newYear matches it.
  const QHash<QString, QString> feasts = {
      {"Chanukah: 2 Candles", "Hanukkah"}, {"Tu BiShvat", "Tu B'Shevat"}, {"Purim", "Purim"},
      {"Pesach I", "Pesach"},               {"Shavuot I", "Shavuot"},      {"Yom Kippur", "Yom Kippur"},
      {"Sukkot I", "Sukkot"}};
  static const QRegularExpression dayLine(QStringLiteral("^(\\d{4})-(\\d\\d)-(\\d\\d) 1st of (.+), \\d+$"));
  static const QRegularExpression eventLine(QStringLiteral("^(\\d{4})-(\\d\\d)-(\\d\\d) (.+)$"));
  static const QRegularExpression newYear(QStringLiteral("^Rosh Hashana \\d+$"));
  for (int y = 1900; y <= 2200; ++y) {
    QProcess p;
    p.start(hebcal, {QStringLiteral("-d"), QStringLiteral("-g"), QString::number(y)});
    ASSERT_TRUE(p.waitForFinished(30000));
    // Month starts first, then the feast of the day (hebcal lists a day's Hebrew date first).
    SetLabelTable expected;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
      // This pattern has to be tried first, since eventLine matches any dated line. Other days of
      // the month fall through to it, find no feast and are skipped.
      if (const auto m = dayLine.match(l); m.hasMatch()) {
        // An unknown month name stops the test here; otherwise it would give the label " 1".
        ASSERT_TRUE(months.contains(m.captured(4))) << l.toStdString();
        expected.append(0, m.captured(2).toInt(), m.captured(3).toInt(), months.value(m.captured(4)) + " 1");
      } else if (const auto e = eventLine.match(l); e.hasMatch()) {
        const QString name = e.captured(4);
        const QString text = newYear.match(name).hasMatch() ? QStringLiteral("Rosh Hashanah") : feasts.value(name);
        if (!text.isEmpty()) expected.append(0, e.captured(2).toInt(), e.captured(3).toInt(), text);
      }
    }
    ASSERT_EQ(jewish(context(y)), entries(expected, y)) << y;
  }
}
