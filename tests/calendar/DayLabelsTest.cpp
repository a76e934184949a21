#include <gtest/gtest.h>

#include <QFile>
#include <set>

#include "PrintQString.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "LabelSetTestSupport.h"
#include "base/App.h"
#include "base/DateRules.h"
#include "calendar/DayLabels.h"
#include "calendar/LabelSets.h"
#include "document/Document.h"
#include "platform/StepRunner.h"

using namespace dw;

namespace {

// A month calendar (type 4) of the year in the given languages.
LabelContext context(int year, int lcid0 = 2057, int lcid1 = 0, int type = 4) {
  return test::labelContext(year, lcid0, lcid1, type);
}
SetLabelTable build(const LabelContext& ctx, const MenuState& m, QStringList* failures = nullptr) {
  return test::buildLabels(ctx, m, failures);
}

// Every set whose procedure is built, switched on.
MenuState everySet() {
  MenuState m;
  for (auto& i : m.mnuDLWeekNos) i.checked = true;
  for (auto& i : m.mnuDLdaylightsaving) i.checked = true;
  for (auto& i : m.mnuDLChristian) i.checked = true;
  m.mnuDLOrthodox.checked = m.mnuDLIslamic.checked = m.mnuDLJewish.checked = true;
  for (auto& i : m.mnuDLNationalEvents) i.checked = true;
  return m;
}

// Days of the year (as "MMDD") whose slot-0 entry contains the text.
std::set<QString> daysWith(const SetLabelTable& t, int year, const QString& text, int slot = 0) {
  std::set<QString> days;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= daysInMonth(m, year); ++d)
      if (t.at(slot, m, d).contains(text)) days.insert(QStringLiteral("%1%2").arg(m, 2, 10, QChar('0')).arg(d, 2, 10, QChar('0')));
  return days;
}

std::set<QString> daySet(const char* list) {
  std::set<QString> s;
  for (const QString& d : QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts)) s.insert(d);
  return s;
}

}  // namespace

TEST(SetLabelTable, AddSetEventDuplicateTestIsLiteralAndSpansBothSlots) {
  SetLabelTable t;
  t.addSetEvent(0, 4, 13, QStringLiteral("Easter Monday"), true);
  t.addSetEvent(0, 4, 13, QStringLiteral("easter"), true);  // contained, any letter case
  t.addSetEvent(1, 4, 13, QStringLiteral("MONDAY"), true);  // contained in the other slot
  EXPECT_EQ(t.at(1, 4, 13), QString());
  t.addSetEvent(0, 4, 13, QStringLiteral("Easter Monday"), false);  // no test: appended again
  EXPECT_EQ(t.at(0, 4, 13), QStringLiteral("Easter Monday / Easter Monday / "));

  // Wildcard characters in a text are plain characters.
  t.addSetEvent(0, 5, 1, QStringLiteral("May Day"), true);
  t.addSetEvent(0, 5, 1, QStringLiteral("M?y"), true);
  t.addSetEvent(0, 5, 1, QStringLiteral("[Day"), true);
  t.addSetEvent(0, 5, 1, QStringLiteral("#1"), true);
  EXPECT_EQ(t.at(0, 5, 1), QStringLiteral("May Day / M?y / [Day / #1 / "));
  t.trim();
  EXPECT_EQ(t.at(0, 5, 1), QStringLiteral("May Day / M?y / [Day / #1"));
  t.trim();  // nothing more to take off
  EXPECT_EQ(t.at(0, 5, 1), QStringLiteral("May Day / M?y / [Day / #1"));

  for (auto [slot, month, day] : {std::tuple{2, 1, 1}, {0, 13, 1}, {0, 1, 0}, {-1, 1, 1}, {0, 1, 32}}) {
    try {
      t.addSetEvent(slot, month, day, QStringLiteral("x"), false);
      ADD_FAILURE() << slot << " " << month << " " << day;
    } catch (const VbError& e) {
      EXPECT_EQ(e.number, 9);
    }
  }
  EXPECT_EQ(t.at(0, 13, 1), QString());  // reading outside is empty, not an error
}

TEST(SetLabelTable, BuildStartsEmptyOrdersSetsAndRebuildsFromNothing) {
  EXPECT_TRUE(build(context(2004), MenuState()) == SetLabelTable());

  MenuState m;
  m.mnuDLdaylightsaving[0].checked = m.mnuDLdaylightsaving[1].checked = true;
  SetLabelTable t = build(context(2004), m);
  // European then North American; the North American texts keep their blank.
  EXPECT_EQ(t.at(0, 10, 31), QStringLiteral("BST ends / DST(NA) ends "));
  EXPECT_EQ(t.at(0, 4, 4), QStringLiteral("DST(NA) begins "));
  EXPECT_EQ(t.at(0, 3, 28), QStringLiteral("BST begins"));
  EXPECT_TRUE(t == build(context(2004), m));  // same again
  m.mnuDLdaylightsaving[1].checked = false;
  EXPECT_EQ(build(context(2004), m).at(0, 4, 4), QString());
  EXPECT_EQ(t.at(1, 3, 28), QString());  // not bilingual: slot 1 stays empty

  // Bilingual: the European set in both languages, the others in slot 0 only.
  m.mnuDLdaylightsaving[2].checked = true;
  t = build(context(2004, 1031, 2057), m);
  EXPECT_EQ(t.at(0, 3, 28), QStringLiteral("Sommerzeit beginnt / DST(Au) ends"));
  EXPECT_EQ(t.at(1, 3, 28), QStringLiteral("BST begins"));
}

// A set that fails is reported, the other sets still run, and the entries are
// finished; the first language's locale is left alone.
TEST(SetLabelTable, FailingSetIsReportedOnceAndTheOthersStillRun) {
  MenuState m;
  m.mnuDLChristian[0].checked = true;
  m.mnuDLNationalEvents[kNatBritish].checked = true;
  LabelContext ctx = context(2026, 0);
  ctx.language[0].section = 7;  // a custom language whose file cannot be read
  ctx.env.customText = [](int, const QString&) -> QString { throw VbError(53, QStringLiteral("File not found")); };
  QStringList failures;
  SetLabelTable t = build(ctx, m, &failures);
  ASSERT_EQ(failures, QStringList{QStringLiteral("Error 53\r\nFile not found")});
  EXPECT_EQ(t.at(0, 12, 26), QStringLiteral("Boxing Day"));

}

TEST(SetLabelTable, BuildAddLabelsReportsAFailureOnceAndLeavesTheLocaleAlone) {
  test::ScriptedResponder responder;
  doc().reset();
  menus().reset();
  doc().Year = 2026;
  doc().LanguageSection[0] = 7;
  menus().mnuDLChristian[0].checked = true;
  menus().mnuDLdaylightsaving[0].checked = true;
  resetBuildErrorReport();
  setCustomLanguageTextReader(
      [](int, const QString&) -> QString { throw VbError(53, QStringLiteral("File not found")); });
  BuildAddLabels(doc().Year);
  BuildAddLabels(doc().Year);  // the same failure again: no second message
  setCustomLanguageTextReader(nullptr);
  ASSERT_EQ(responder.messages.size(), 1);
  const MessageRequest& r = responder.messages[0];
  EXPECT_EQ(r.title, QStringLiteral("Error Building Set Day Labels"));
  EXPECT_EQ(r.icon(), vbExclamation);
  EXPECT_EQ(r.text, QStringLiteral("An error occurred during building Set Events. \r\nError 53\r\nFile not found\r\n"
                                   "If this error persists, try unchecking Events on Day Label menu in turn until "
                                   "source is identified."));
  EXPECT_EQ(doc().LanguageSection[0], 7);
  EXPECT_EQ(doc().LanguageLCID[0], 0);
  EXPECT_EQ(SetLabel(0, 3, 29), QStringLiteral("DST begins"));  // the other set ran and was trimmed

  // Without a language file the custom names read empty: no failure, and the
  // Easter and Christmas names fall back to English.
  app().programFolder = test::freshFolder(QStringLiteral("no-languages")) + QLatin1Char('/');
  BuildAddLabels(doc().Year);
  EXPECT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(SetLabel(0, 12, 25), QStringLiteral("Christmas"));
  EXPECT_EQ(SetLabel(0, 4, 5), QStringLiteral("Easter"));
  doc().reset();
  menus().reset();
}

// Above 9999 the dates of the rules do not exist: the table stays empty.
TEST(SetLabelTable, YearAbove9999BuildsNothing) {
  EXPECT_TRUE(build(context(10000), everySet()) == SetLabelTable());
}

TEST(ChristianFeasts, EnglishChurchYear2008) {
  SetLabelTable t;
  setChristianFeasts(t, context(2008), 0, true);
  t.trim();
  struct Row { int m, d; const char* text; };
  const Row rows[] = {
      {1, 6, "Epiphany"},          {2, 5, "Shrove Tuesday"},      {2, 6, "Ash Wednesday"},
      {2, 10, "1st Sunday of Lent"}, {2, 17, "2nd Sunday of Lent"}, {3, 9, "5th Sunday of Lent"},
      {3, 16, "Palm Sunday"},      {3, 20, "Maundy Thursday"},    {3, 21, "Good Friday"},
      {3, 23, "Easter"},           {5, 1, "Ascension"},           {5, 11, "Pentecost"},
      {11, 1, "All Hallows"},      {11, 30, "Advent I"},          {12, 21, "Advent IV"},
      {12, 24, "Christmas Eve"},   {12, 25, "Christmas"},
  };
  for (const auto& r : rows) EXPECT_EQ(t.at(0, r.m, r.d), QString::fromUtf8(r.text)) << r.m << "-" << r.d;
}

TEST(ChristianFeasts, AdventLentForms) {
  // Christmas 2005 is a Sunday: the fourth Sunday of Advent is 18 December.
  SetLabelTable t;
  setChristianFeasts(t, context(2005), 0, true);
  EXPECT_EQ(t.at(0, 12, 18), QStringLiteral("Advent IV / "));
  EXPECT_EQ(t.at(0, 11, 27), QStringLiteral("Advent I / "));

  // Shortened: no Advent Sundays, no Sundays of Lent, Palm Sunday stays.
  t.clear();
  setChristianFeasts(t, context(2008), 0, false);
  EXPECT_EQ(t.at(0, 11, 30), QString());
  EXPECT_EQ(t.at(0, 2, 10), QString());
  EXPECT_EQ(t.at(0, 3, 16), QStringLiteral("Palm Sunday / "));

  // Type 1 has no Maundy Thursday; the line calendar takes the short forms.
  t.clear();
  setChristianFeasts(t, context(2008, 2057, 0, 1), 0, true);
  EXPECT_EQ(t.at(0, 3, 20), QString());
  t.clear();
  setChristianFeasts(t, context(2008, 2057, 0, 28), 0, true);
  EXPECT_EQ(t.at(0, 3, 20), QString());
  EXPECT_EQ(t.at(0, 3, 21), QStringLiteral("Good / Friday / "));
  EXPECT_EQ(t.at(0, 2, 10), QStringLiteral("1st Sun / of Lent / "));
  // Other languages number the Sundays of Lent.
  t.clear();
  setChristianFeasts(t, context(2008, 1031, 0, 3), 0, true);
  EXPECT_EQ(t.at(0, 2, 10), QStringLiteral("fastenzeit 1 / "));
  EXPECT_EQ(t.at(0, 12, 24), QStringLiteral("Heiliger Abend / "));
  EXPECT_EQ(t.at(0, 11, 30), QStringLiteral("Advent I / "));

  // "Mark Easter" takes the Easter label away, never Christmas.
  LabelContext marked = context(2008);
  marked.easterMark = true;
  t.clear();
  setChristianFeasts(t, marked, 0, true);
  EXPECT_EQ(t.at(0, 3, 23), QString());
  EXPECT_EQ(t.at(0, 12, 25), QStringLiteral("Christmas / "));
}

TEST(ChristianFeasts, SecondLanguageSlot) {
  MenuState both;
  both.mnuDLChristian[0].checked = both.mnuDLChristian[1].checked = true;
  // Both items: the fixed feasts twice, the moving ones and Advent once.
  SetLabelTable t = build(context(2008), both);
  EXPECT_EQ(t.at(0, 12, 25), QStringLiteral("Christmas / Christmas"));
  EXPECT_EQ(t.at(0, 1, 6), QStringLiteral("Epiphany / Epiphany"));
  EXPECT_EQ(t.at(0, 3, 21), QStringLiteral("Good Friday"));
  EXPECT_EQ(t.at(0, 11, 30), QStringLiteral("Advent I"));

  MenuState one;
  one.mnuDLChristian[0].checked = true;
  // Hebrew second language: nothing in slot 1.
  LabelContext hebrew = context(2008, 2057, 1037);
  hebrew.language[1].charSet = 177;
  t = build(hebrew, one);
  EXPECT_EQ(t.at(1, 12, 25), QString());
  // Japanese has no feast row: Easter and Christmas only.
  t = build(context(2008, 2057, 1041), one);
  EXPECT_EQ(t.at(1, 3, 23), QStringLiteral("イースター"));
  EXPECT_EQ(t.at(1, 12, 25), QStringLiteral("クリスマス"));
  EXPECT_EQ(t.at(1, 3, 21), QString());
  EXPECT_EQ(t.at(1, 1, 6), QString());
}

TEST(WeekLabels, IsoAmericanAndTaxWeeks) {
  auto labels = [](int year, int mode, int type = 1) {
    SetLabelTable t;
    setWeekLabels(t, context(year, 2057, 0, type), mode);
    t.trim();
    return t;
  };
  SetLabelTable iso2008 = labels(2008, 0);
  EXPECT_EQ(iso2008.at(0, 1, 7), QStringLiteral("Week 02"));
  EXPECT_EQ(iso2008.at(0, 12, 22), QStringLiteral("Week 52"));
  EXPECT_EQ(iso2008.at(0, 12, 29), QStringLiteral("Week 01"));
  for (int d = 1; d <= 6; ++d) EXPECT_EQ(iso2008.at(0, 1, d), QString());
  // Year ends with 53 ISO weeks (ncal -w): 2020-W53 from 28 December, 2026-W53
  // from 28 December; 2027-W01 starts on 4 January 2027.
  EXPECT_EQ(labels(2020, 0).at(0, 12, 28), QStringLiteral("Week 53"));
  EXPECT_EQ(labels(2026, 0).at(0, 12, 28), QStringLiteral("Week 53"));
  EXPECT_EQ(labels(2027, 0).at(0, 1, 4), QStringLiteral("Week 01"));
  EXPECT_EQ(labels(2021, 0).at(0, 1, 4), QStringLiteral("Week 01"));

  EXPECT_EQ(labels(2006, 1).at(0, 1, 1), QStringLiteral("Week 1 "));
  EXPECT_EQ(labels(2007, 1).at(0, 1, 7), QStringLiteral("Week 2"));
  EXPECT_EQ(labels(2007, 1).at(0, 12, 30), QStringLiteral("Week 1 "));
  EXPECT_EQ(labels(2007, 1).at(0, 12, 23), QStringLiteral("Week 52"));

  SetLabelTable tax = labels(2005, 2);
  EXPECT_EQ(tax.at(0, 1, 4), QStringLiteral("UKIR T40"));
  EXPECT_EQ(tax.at(0, 4, 5), QStringLiteral("UKIR T53"));
  EXPECT_EQ(tax.at(0, 4, 6), QStringLiteral("UKIR T1"));
  EXPECT_EQ(tax.at(0, 12, 28), QStringLiteral("UKIR T39"));

  // Planners without day cells of their own take no week labels.
  for (int type : {0, 11, 12, 18, 19, 29}) EXPECT_TRUE(labels(2008, 0, type) == SetLabelTable()) << type;
}

// Clock changes as the time-zone database (zdump) has them for
// America/New_York, Australia/Sydney and Europe/London.
TEST(DaylightSaving, RulesByYearAgainstTheTimeZoneDatabase) {
  struct Row { int year; const char* na; const char* au; const char* eu; };  // "forward back" as MMDD
  const Row rows[] = {
      {2004, "0404 1031", "1031 0328", "0328 1031"}, {2005, "0403 1030", "1030 0327", "0327 1030"},
      {2006, "0402 1029", "1029 0326", "0326 1029"}, {2007, "0311 1104", "1028 0325", "0325 1028"},
      {2008, "0309 1102", "1005 0406", "0330 1026"}, {2009, "0308 1101", "1004 0405", "0329 1025"},
      {2010, "0314 1107", "1003 0404", "0328 1031"}, {2011, "0313 1106", "1002 0403", "0327 1030"},
  };
  // Australia 2006 ended on 2 April for that year only (the Commonwealth
  // Games); the table holds the rule's last Sunday of March.
  MenuState m;
  for (auto& i : m.mnuDLdaylightsaving) i.checked = true;
  for (const auto& r : rows) {
    SetLabelTable t = build(context(r.year), m);
    auto expect = [&](const char* pair, const char* forward, const char* back) {
      const QStringList md = QString::fromLatin1(pair).split(QLatin1Char(' '));
      EXPECT_TRUE(t.at(0, md[0].left(2).toInt(), md[0].mid(2).toInt()).contains(QLatin1String(forward)))
          << r.year << " " << forward;
      EXPECT_TRUE(t.at(0, md[1].left(2).toInt(), md[1].mid(2).toInt()).contains(QLatin1String(back)))
          << r.year << " " << back;
    };
    expect(r.na, "DST(NA) begins ", "DST(NA) ends ");
    expect(r.au, "DST(Au) begins", "DST(Au) ends");
    expect(r.eu, "BST begins", "BST ends");
    int count = 0;
    for (int mo = 1; mo <= 12; ++mo)
      for (int d = 1; d <= 31; ++d) count += t.at(0, mo, d).count(QStringLiteral("DST("));
    EXPECT_EQ(count, 4) << r.year;
  }
}

TEST(DaylightSaving, EuropeanTextsFollowTheSlotLanguage) {
  struct Case { int lcid; const char* begins; };
  const Case cases[] = {{1031, "Sommerzeit beginnt"}, {2067, "Zomertijd begint"}, {1043, "Zomertijd begint"},
                        {2070, "Início Hora de Verão"}, {3082, "com. Hora Verano"}, {1036, "l'Heure D'Été"},
                        {2057, "BST begins"}, {1033, "DST begins"}};
  for (const auto& c : cases) {
    SetLabelTable t;
    setDSTEurope(t, context(2007, c.lcid), 0);
    EXPECT_EQ(t.at(0, 3, 25), QString::fromUtf8(c.begins) + kLabelSeparator) << c.lcid;
  }
  // No locale and no custom language: the user's default locale.
  SetLabelTable t;
  setDSTEurope(t, context(2007, 0), 0);
  EXPECT_EQ(t.at(0, 10, 28), QStringLiteral("BST ends / "));
}

// Bank holidays as published for England and Wales, Scotland and Northern
// Ireland, 2020-2027: every published day that the rules cover carries its
// label, and no other day carries a bank-holiday label. One-off changes by
// proclamation are not rules: 8 May 2020 (moved from 4 May), 2 and 3 June
// 2022 (Spring bank holiday moved from 30 May, Platinum Jubilee), 19
// September 2022 and 8 May 2023.
TEST(UKHolidays, BankHolidays2020To2027) {
  struct Year { int year; const char* days; const char* rulesOnly; };
  const Year years[] = {
      {2020, "0101 0102 0410 0413 0525 0713 0803 0831 1228", "0504"},
      {2021, "0101 0104 0402 0405 0503 0531 0712 0802 0830 1227 1228", ""},
      {2022, "0103 0104 0415 0418 0502 0712 0801 0829 1227", "0530"},
      {2023, "0102 0103 0407 0410 0501 0529 0712 0807 0828", ""},
      {2024, "0101 0102 0329 0401 0506 0527 0712 0805 0826", ""},
      {2025, "0101 0102 0418 0421 0505 0526 0714 0804 0825", ""},
      {2026, "0101 0102 0403 0406 0504 0525 0713 0803 0831 1228", ""},
      {2027, "0101 0104 0326 0329 0503 0531 0712 0802 0830 1227 1228", ""},
  };
  MenuState m;
  m.mnuDLNationalEvents[kNatBritish].checked = true;
  for (const auto& y : years) {
    SetLabelTable t = build(context(y.year), m);
    std::set<QString> expected = daySet(y.days);
    for (const QString& d : daySet(y.rulesOnly)) expected.insert(d);
    std::set<QString> got;
    for (const char* label : {"BH", "Good Friday", "Easter Monday", "New Year", "Christmas", "Boxing Day"})
      for (const QString& d : daysWith(t, y.year, QLatin1String(label))) got.insert(d);
    // Christmas Day, Boxing Day, New Year's Day and 12 July hold their own
    // labels every year; the published list has them when they are weekdays.
    for (const char* fixed : {"1225", "1226", "0101", "0712"}) {
      expected.insert(QLatin1String(fixed));
      got.insert(QLatin1String(fixed));
    }
    EXPECT_EQ(got, expected) << y.year;
    EXPECT_EQ(t.at(0, 7, 12), QStringLiteral("Battle of Boyne (NI)")) << y.year;
  }
}

TEST(UKHolidays, SubstituteDaysAndYearTests) {
  MenuState m;
  m.mnuDLNationalEvents[kNatBritish].checked = true;
  SetLabelTable t = build(context(2005), m);
  EXPECT_EQ(t.at(0, 1, 3), QStringLiteral("UK BH"));
  EXPECT_EQ(t.at(0, 1, 4), QStringLiteral("BH(Sco)"));
  EXPECT_EQ(t.at(0, 12, 27), QStringLiteral("UK BH"));
  t = build(context(1973), m);
  EXPECT_EQ(t.at(0, 1, 2), QStringLiteral("BH(Sco)"));
  EXPECT_EQ(t.at(0, 4, 23), QStringLiteral("St George's Day / Easter Monday"));
  t = build(context(1970), m);
  EXPECT_EQ(t.at(0, 5, 18), QStringLiteral("Whit Monday"));
  EXPECT_EQ(t.at(0, 7, 13), QStringLiteral("BH (NI)"));
  EXPECT_EQ(t.at(0, 12, 28), QStringLiteral("BH(E+W,NI)"));
  EXPECT_TRUE(daysWith(t, 1970, QStringLiteral("Spring BH")).empty());
  t = build(context(2002), m);
  EXPECT_EQ(t.at(0, 6, 3), QStringLiteral("Golden Jubilee QEII"));
  EXPECT_EQ(t.at(0, 6, 4), QStringLiteral("Spring BH"));
  EXPECT_EQ(t.at(0, 5, 27), QString());
  EXPECT_EQ(build(context(2004), m).at(0, 11, 14), QStringLiteral("Remembrance Sun."));
  EXPECT_EQ(build(context(1930), m).at(0, 11, 11), QStringLiteral("Armistice Day"));
  // Mothering Sunday is the fourth Sunday of Lent: 2026-03-15, 2027-03-07.
  EXPECT_EQ(build(context(2026), m).at(0, 3, 15), QStringLiteral("Mothers Day"));
  EXPECT_EQ(build(context(2027), m).at(0, 3, 7), QStringLiteral("Mothers Day"));
  // Before 1871: the fixed feasts only.
  t = build(context(1860), m);
  for (const char* none : {"BH", "Easter Monday", "Armistice", "Remembrance", "Boyne", "Mothers"})
    EXPECT_TRUE(daysWith(t, 1860, QLatin1String(none)).empty()) << none;
  EXPECT_EQ(t.at(0, 11, 5), QStringLiteral("Guy Fawkes"));
  // The line calendar's two-line texts.
  t = build(context(2026, 2057, 0, 28), m);
  EXPECT_EQ(t.at(0, 12, 26), QStringLiteral("Boxing / Day"));
  EXPECT_EQ(t.at(0, 4, 6), QStringLiteral("Easter / Monday"));
  // A label the second language's feasts hold already is not added again.
  MenuState withFeasts = m;
  withFeasts.mnuDLChristian[1].checked = true;
  t = build(context(2026, 1031, 2057), withFeasts);
  EXPECT_EQ(t.at(1, 4, 3), QStringLiteral("Good Friday"));
  EXPECT_EQ(t.at(0, 4, 3), QStringLiteral("Karfreitag"));
}

// Every built set on, on a bilingual English and German calendar of 2026
// (Easter 5 April): each day's labels in the fixed order of the sets, and the
// second language only where the sets give it.
TEST(SetLabelTable, EverySetOnABilingualCalendar) {
  // Of the national sets the British one: the others have tests of their own.
  MenuState sets = everySet();
  for (int i = 0; i < int(sets.mnuDLNationalEvents.size()); ++i)
    sets.mnuDLNationalEvents[i].checked = i == kNatBritish;
  SetLabelTable t = build(context(2026, 2057, 1031), sets);
  struct Row { int m, d; const char* slot0; const char* slot1; };
  const Row rows[] = {
      {1, 1, "New Year", ""},
      {1, 2, "BH(Sco)", ""},
      {1, 5, "Week 02", ""},
      {1, 6, "Epiphany / Epiphany / Theophany", "Heilige 3 Könige / Heilige 3 Könige / Taufe Christi"},
      {2, 17, "Shrove Tuesday", "Karneval"},
      {3, 8, "Week 11 / UKIR T49 / DST(NA) begins  / 3rd Sunday of Lent", "fastenzeit 3"},
      {3, 15, "Week 12 / UKIR T50 / 4th Sunday of Lent / Mothers Day", "fastenzeit 4"},
      {3, 29, "Week 14 / UKIR T52 / BST begins / Palm Sunday", "Sommerzeit beginnt / Palmsonntag"},
      {4, 2, "Maundy Thursday / Pesach", "Gründonnerstag"},
      {4, 3, "Good Friday", "Karfreitag"},
      // Orthodox Palm Sunday, marked: the Western set is on too.
      {4, 5, "Week 15 / UKIR T53 / DST(Au) ends / Easter / Easter / Palm Sunday°", "Ostern / Ostern / Palmsonntag°"},
      {4, 12, "Week 16 / Pascha", "Auferstehung Christi"},
      {4, 6, "Week 15 / UKIR T1 / Easter Monday", ""},
      {5, 14, "Ascension", "Christi Himmelfahrt"},
      {5, 24, "Week 22 / Pentecost", "Pfingsten"},
      {10, 4, "Week 41 / DST(Au) begins", ""},
      {10, 25, "Week 44 / BST ends", "Sommerzeit endet"},
      {11, 1, "Week 45 / DST(NA) ends  / All Hallows / All Hallows", "Allerheiligen / Allerheiligen"},
      // The duplicate test spans both languages: the same word is not repeated.
      {11, 29, "Week 49 / Advent I", ""},
      {12, 24, "Christmas Eve / Christmas Eve", "Heiliger Abend / Heiliger Abend"},
      {12, 25, "Christmas / Christmas", "Weihnachten / Weihnachten"},
      {12, 26, "Boxing Day", ""},
      {12, 28, "Week 53 / UKIR T39 / UK BH", ""},
      {12, 31, "Hogmanay", ""},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(t.at(0, r.m, r.d), QString::fromUtf8(r.slot0)) << r.m << "-" << r.d;
    EXPECT_EQ(t.at(1, r.m, r.d), QString::fromUtf8(r.slot1)) << r.m << "-" << r.d;
  }
  // The same calendar, not bilingual: slot 1 empty everywhere.
  LabelContext mono = context(2026, 2057, 1031);
  mono.bilingual = false;
  SetLabelTable single = build(mono, sets);
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d) ASSERT_EQ(single.at(1, m, d), QString()) << m << "-" << d;
}

TEST(SetLabelTable, UserLabelWithTwoHyphensHidesTheSetLabels) {
  EXPECT_TRUE(hidesSetLabels(QStringLiteral("Holiday--")));
  EXPECT_TRUE(hidesSetLabels(QStringLiteral("--")));
  EXPECT_FALSE(hidesSetLabels(QStringLiteral("Anna - Ben")));
  EXPECT_FALSE(hidesSetLabels(QString()));
  EXPECT_EQ(shownUserLabel(QStringLiteral("--Away\r\nall ---week")), QStringLiteral("Away\r\nall -week"));
}

// One line of a label: "--" removed, each CR LF a blank, then cut; the same
// however long the label is.
TEST(SetLabelTable, UserLabelLineIsCutFromTheLabelsStart) {
  struct Case { const char* label; qsizetype max; const char* want; };
  const Case cases[] = {
      {"", 20, ""},
      {"Away\r\nall ---week", 20, "Away all -week"},
      {"Martin Luther King Day", 20, "Martin Luther King D"},
      {"\r\n\r\n\r\n", 2, "  "},
      {"ab\r--\ncd", 20, "ab cd"},           // the break joined by the removal
      {"abc\r\nd", 4, "abc "},               // a break that ends the cut
      {"abcd\rx", 5, "abcd\r"},              // a lone CR stays
      {"a\nb\r", 20, "a\nb\r"},
      {"----------------------xy", 20, "xy"},
      {"a-b--c---d", 20, "a-bc-d"},
  };
  for (const Case& c : cases) {
    const QString label = QString::fromUtf8(c.label);
    EXPECT_EQ(shownUserLabelLine(label, c.max), QString::fromUtf8(c.want)) << c.label;
    EXPECT_EQ(shownUserLabelLine(label, c.max),
              shownUserLabel(label).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).left(c.max))
        << c.label;
    // With another break text, every lone CR or LF a break too, and no limit.
    const QString br = QStringLiteral(". ");
    for (qsizetype max : {c.max, qsizetype(-1)})
      EXPECT_EQ(shownUserLabelLine(label, max, br, true),
                shownUserLabel(label).replace(QStringLiteral("\r\n"), br).replace(u'\n', br).replace(u'\r', br).left(max))
          << c.label << ' ' << max;
  }
  QString huge = QStringLiteral("Holiday--\r\n");
  huge += QStringLiteral("x\r\n").repeated(3'000'000);
  EXPECT_EQ(shownUserLabelLine(huge, 20), QStringLiteral("Holiday x x x x x x "));
}
