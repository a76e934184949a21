// The national holiday sets: their rows, the duplicate test between sets,
// the line-calendar texts, the years at the ends of the range, and their
// dates against the public-holiday lists of gcal.
#include <gtest/gtest.h>

#include "TestEnv.h"

#include <QDate>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <map>
#include <vector>

#include "RedrawCounter.h"
#include "LabelSetTestSupport.h"
#include "PrintQString.h"
#include "base/DateRules.h"
#include "calendar/DayLabelMenus.h"
#include "calendar/DayLabels.h"
#include "calendar/LabelSets.h"
#include "document/Document.h"

using namespace dw;

namespace {

// On this type the sets write shorter texts, or leave the day blank, and " / " may also stand
// inside one label: 1 July is "Canada / Day" here and "Canada Day" on type 4.
constexpr int kLine = kLineCalendarType;

// Each number is an index into mnuDLNationalEvents, so it has to be one of the kNat... values.
// Items not named keep the state of a new MenuState. The list of the sets themselves has the same
// name in dw, and the tests call that one as dw::nationalSets.
MenuState nationalSets(std::initializer_list<int> items) {
  MenuState m;
  for (int i : items) m.mnuDLNationalEvents[i].checked = true;
  return m;
}

// Walks the menu array itself rather than a list of names, so an item added to the menu is
// switched on here too.
MenuState everyNationalSet() {
  MenuState m;
  for (auto& i : m.mnuDLNationalEvents) i.checked = true;
  return m;
}

using test::labelContext;

// Builds as the program does, through the menu state, and reports any set that failed. The check
// is an EXPECT, so the table comes back even then and the caller's own comparisons still run.
SetLabelTable build(const LabelContext& ctx, const MenuState& m) {
  QStringList failures;
  SetLabelTable t = test::buildLabels(ctx, m, &failures);
  EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('|')).toStdString();
  return t;
}

// The labels of one entry (off the line calendar no text holds " / ").
QStringList labelsOf(const QString& entry) {
  // Splitting an empty string gives one empty part, not none. Without the test a blank day would
  // seem to hold a label.
  return entry.isEmpty() ? QStringList() : entry.split(kLabelSeparator);
}

// The date rules return a VbDate, a day number that offsets can be added to; the days found in a
// table are collected as QDate, so the two meet here.
QDate dateOf(VbDate d) { return toQDate(d); }

}  // namespace

// One set, or several, on one day: the whole entry of slot 0.
TEST(NationalHolidays, EntriesOfTheDays) {
  // sets holds menu indexes, type the calendar type, and entry the complete text of slot 0, with
  // its labels in the order they were written. An empty entry means that the day must stay blank.
  struct Case {
    std::initializer_list<int> sets;
    int year, type, month, day;
    const char* entry;
  };
  // Many rows stand in pairs on either side of a rule's first or last year: 30 April is
  // "Koninginnedag" in 2013 and blank in 2014, when "Koningsdag" takes over. For several sets, the
  // same text appears once and differing texts are joined: with Danish and Norwegian on, 12 April
  // 2004 has a single "2. Påskedag", but 11 April has "Påskedag / 1. Påskedag".
  const Case cases[] = {
      // Danish, Easter 11 April 2004.
      {{kNatDanish}, 2004, 4, 1, 1, "Nytår"},
      {{kNatDanish}, 2004, 4, 4, 11, "Påskedag"},
      {{kNatDanish}, 2004, 4, 4, 12, "2. Påskedag"},
      {{kNatDanish}, 2004, 4, 5, 7, "St. Bededag"},
      {{kNatDanish}, 2004, 4, 5, 30, "Pinsedag"},
      {{kNatDanish}, 2004, 4, 5, 31, "2. Pinsedag"},
      {{kNatDanish}, 2004, 4, 6, 5, "Grundlovsdag"},
      // Norwegian: Ascension is added after the Whitsun rows.
      {{kNatNorwegian}, 2007, 4, 5, 17, "Kristi Himmelfarts / Grundlovsdag"},
      {{kNatNorwegian}, 2008, 4, 5, 1, "Kristi Himmelfarts / Off.Høytidsdag"},
      {{kNatNorwegian}, 1970, 4, 5, 17, "1. Pinsedag / Grundlovsdag"},
      {{kNatNorwegian}, 2026, 4, 3, 29, "Palmesøndag"},
      {{kNatNorwegian}, 2026, 4, 4, 4, "Påskeaften"},
      {{kNatNorwegian}, 2026, 4, 5, 23, "Pinseaften"},
      // Danish and Norwegian: the Danish set runs first.
      {{kNatDanish, kNatNorwegian}, 2004, 4, 4, 11, "Påskedag / 1. Påskedag"},
      {{kNatDanish, kNatNorwegian}, 2004, 4, 4, 12, "2. Påskedag"},
      {{kNatDanish, kNatNorwegian}, 2004, 4, 5, 30, "Pinsedag / 1. Pinsedag"},
      {{kNatDanish, kNatNorwegian}, 2004, 4, 5, 31, "2. Pinsedag"},
      {{kNatDanish, kNatNorwegian}, 2004, 4, 12, 25, "Juledag / 1. Juledag"},
      {{kNatDanish, kNatNorwegian}, 2004, 4, 12, 26, "2. Juledag"},
      {{kNatDanish, kNatNorwegian}, 2004, 4, 6, 5, "Grundlovsdag"},
      {{kNatDanish, kNatNorwegian}, 2004, 4, 5, 17, "Grundlovsdag"},
      // Icelandic.
      {{kNatIcelandic}, 1990, 4, 6, 17, "þjóðhátíðardagurinn"},
      {{kNatIcelandic}, 2050, 4, 12, 31, "Gámlarskvöld"},
      // US.
      {{kNatUSA}, 2004, 4, 7, 5, "US Holiday"},
      {{kNatUSA}, 2004, 4, 11, 25, "Thanksgiving Day"},
      {{kNatUSA}, 2004, 4, 1, 19, "Martin Luther King"},
      {{kNatUSA}, 2004, 4, 2, 16, "Presidents Day"},
      {{kNatUSA}, 2004, 4, 5, 31, "Memorial Day"},
      {{kNatUSA}, 2004, 4, 9, 6, "Labor Day"},
      {{kNatUSA}, 2004, 4, 5, 9, "Mothers Day"},
      {{kNatUSA}, 2004, 4, 6, 20, "Fathers Day"},
      {{kNatUSA}, 2004, 4, 1, 20, ""},
      {{kNatUSA}, 2005, 4, 1, 20, "Inauguration Day"},
      {{kNatUSA}, 2009, 4, 1, 20, "Inauguration Day"},
      {{kNatUSA}, 2011, 4, 7, 5, ""},
      {{kNatUSA}, 2009, 4, 7, 3, "US Holiday"},  // 4 July a Saturday
      {{kNatUSA}, 1970, 4, 10, 12, "Columbus Day"},
      {{kNatUSA}, 1970, 4, 2, 16, ""},
      {{kNatUSA}, 1970, 4, 5, 25, ""},
      {{kNatUSA}, 1971, 4, 10, 11, "Columbus Day"},
      {{kNatUSA}, 1936, 4, 10, 12, ""},
      // New Year's Day on 1 January, 31 December without it.
      {{kNatUSA}, 2026, 4, 1, 1, "New Year"},
      {{kNatUSA}, 2026, 4, 12, 31, ""},
      // Canadian.
      {{kNatCanadian}, 1935, 4, 10, 24, "Thanksgiving (Can.)"},
      {{kNatCanadian}, 1935, 4, 10, 14, ""},
      {{kNatCanadian}, 1958, 4, 7, 1, "Dominion Day"},
      {{kNatCanadian}, 1959, 4, 7, 1, "Canada Day"},
      {{kNatCanadian}, 1973, 4, 7, 1, "Canada Day"},
      {{kNatCanadian}, 1973, 4, 7, 2, "Can. Hol."},
      {{kNatCanadian}, 1878, 4, 7, 1, ""},
      {{kNatCanadian}, 2004, 4, 5, 24, "Victoria Day"},
      {{kNatCanadian}, 2009, 4, 5, 18, "Victoria Day"},
      {{kNatCanadian}, 2026, kLine, 4, 3, "Good Fri"},
      {{kNatCanadian}, 2026, kLine, 4, 6, "Easter Mon"},
      {{kNatCanadian}, 2026, kLine, 7, 1, "Canada / Day"},
      // Mexican: Mother's Day on 10 May; Guadalupe and Las Posadas on the 12th and the 16th.
      {{kNatMexican}, 2004, 4, 5, 10, "Dia de la Madre"},
      {{kNatMexican}, 2004, 4, 5, 9, ""},
      {{kNatMexican}, 2004, 4, 6, 10, "Corpus Cristi"},
      {{kNatMexican}, 2004, 4, 12, 12, "Nostra Virgen de Guadalupe"},
      {{kNatMexican}, 2004, 4, 12, 16, "Las Posadas"},
      {{kNatMexican}, 2004, 4, 12, 2, ""},
      {{kNatMexican}, 2004, 4, 12, 6, ""},
      {{kNatMexican}, 2026, 4, 11, 1, "Dia de los Muertos"},
      {{kNatMexican}, 2026, 4, 6, 24, "San Juan Bautista"},
      {{kNatMexican}, 2026, kLine, 12, 24, ""},
      {{kNatMexican}, 2026, kLine, 1, 6, "los Santos / Reyes"},
      {{kNatMexican}, 2026, kLine, 5, 1, "1° Mayo"},
      {{kNatMexican}, 2026, kLine, 12, 12, "Nostra Virgen / de Guadalupe"},
      // German, Easter 11 April 2004.
      {{kNatDeutsche}, 2004, 4, 2, 23, "Rosenmontag"},
      {{kNatDeutsche}, 2004, 4, 2, 24, "Karneval"},
      {{kNatDeutsche}, 2004, 4, 2, 25, "Aschermittwoch"},
      {{kNatDeutsche}, 2004, 4, 5, 9, "Muttertag"},
      {{kNatDeutsche}, 2004, 4, 6, 10, "Fronleichnam"},
      {{kNatDeutsche}, 2004, 4, 11, 17, "Buss- und Bettag"},
      {{kNatDeutsche}, 2010, 4, 11, 17, "Buss- und Bettag"},
      {{kNatDeutsche}, 2008, 4, 5, 1, "Maifeiertag / Christi Himmelfahrt"},
      {{kNatDeutsche}, 2008, 4, 5, 11, "Muttertag / Pfingsten"},
      {{kNatDeutsche}, 1989, 4, 10, 3, ""},
      {{kNatDeutsche}, 1990, 4, 10, 3, "Tag der dt. Einheit"},
      {{kNatDeutsche}, 2026, kLine, 12, 26, ""},
      {{kNatDeutsche}, 2026, kLine, 11, 18, ""},
      {{kNatDeutsche}, 2026, kLine, 10, 31, "Reform.-Tag"},
      {{kNatDeutsche}, 2026, kLine, 2, 16, "Rosen- / montag"},
      // Dutch.
      {{kNatDutch}, 1937, 4, 4, 30, ""},
      {{kNatDutch}, 1937, 4, 5, 5, ""},
      {{kNatDutch}, 1940, 4, 4, 30, "Koninginnedag"},
      {{kNatDutch}, 1940, 4, 5, 5, ""},
      {{kNatDutch}, 1946, 4, 4, 30, "Koninginnedag"},
      {{kNatDutch}, 1946, 4, 5, 5, "Bevrijdingsdag"},
      // From 2014 King's Day, on the Saturday when 27 April is a Sunday.
      {{kNatDutch}, 2013, 4, 4, 30, "Koninginnedag"},
      {{kNatDutch}, 2014, 4, 4, 30, ""},
      {{kNatDutch}, 2015, 4, 4, 27, "Koningsdag"},
      {{kNatDutch}, 2014, 4, 4, 26, "Koningsdag"},
      {{kNatDutch}, 2025, 4, 4, 26, "Koningsdag"},
      {{kNatDutch}, 2025, 4, 4, 27, ""},
      {{kNatDutch}, 2026, kLine, 12, 26, ""},
      {{kNatDutch}, 2026, kLine, 5, 25, ""},
      {{kNatDutch}, 2026, 4, 5, 25, "2de Pinksterendag"},
      // French.
      {{kNatFrench}, 1918, 4, 11, 11, ""},
      {{kNatFrench}, 1919, 4, 11, 11, "Armistice 1918"},
      {{kNatFrench}, 1945, 4, 5, 8, ""},
      {{kNatFrench}, 1879, 4, 7, 14, ""},
      {{kNatFrench}, 1880, 4, 7, 14, "Fête Nationale"},
      {{kNatFrench}, 2008, 4, 5, 1, "Fête du Travail / Ascension"},
      // Spanish: 8 December is the Immaculate Conception.
      {{kNatSpanish}, 2026, 4, 12, 8, "Inmaculada Concepción"},
      {{kNatSpanish}, 2026, kLine, 12, 8, "Inmaculada"},
      {{kNatSpanish}, 2026, kLine, 4, 5, "Pascua"},
      {{kNatSpanish}, 2026, 4, 10, 12, "Dia de la Hispanidad"},
      // Several sets: a label another set holds is not repeated.
      {{kNatUSA, kNatCanadian}, 2026, 4, 4, 3, "Good Friday"},
      {{kNatUSA, kNatCanadian}, 2026, 4, 9, 7, "Labor Day"},
      {{kNatUSA, kNatCanadian}, 2026, kLine, 4, 3, "Good Friday"},
      {{kNatBritish, kNatCanadian}, 2026, kLine, 4, 6, "Easter / Monday / Easter Mon"},
      {{kNatBritish, kNatCanadian}, 2026, 4, 4, 6, "Easter Monday"},
      {{kNatSpanish, kNatMexican}, 2026, 4, 1, 1, "Ano Nuevo"},
      {{kNatSpanish, kNatMexican}, 2026, 4, 12, 25, "Navidad"},
      {{kNatSpanish, kNatMexican}, 2026, 4, 4, 3, "Viernes Santo"},
      {{kNatSpanish, kNatMexican}, 2026, 4, 4, 5, "Dom. de la Resureccion"},
      {{kNatSpanish, kNatMexican}, 2026, kLine, 4, 5, "Pascua / Resureccion"},
      {{kNatSpanish, kNatMexican}, 2026, kLine, 4, 3, "Viernes / Santo"},
      {{kNatBritish, kNatUSA}, 2026, 4, 1, 1, "New Year"},
      {{kNatBritish, kNatUSA}, 2026, 4, 12, 31, "Hogmanay"},
      {{kNatBritish, kNatUSA}, 2026, 4, 4, 3, "Good Friday"},
      {{kNatBritish, kNatUSA}, 2026, 4, 2, 14, "St Valentine's Day"},
      {{kNatBritish, kNatUSA}, 2026, 4, 10, 31, "Halloween"},
  };
  // A failing row does not stop the loop; the date, type and first set streamed below tell which
  // row it was.
  for (const Case& c : cases) {
    // Each row gets a fresh table with just its own sets switched on, so no label can come from
    // the row before. The language stays the same for all countries, since the sets bring their
    // own texts.
    const SetLabelTable t = build(labelContext(c.year, 2057, 0, c.type), nationalSets(c.sets));
    // The literals are UTF-8, so they are decoded as such; read as Latin-1, "Påskedag" would never
    // match.
    EXPECT_EQ(t.at(0, c.month, c.day), QString::fromUtf8(c.entry))
        << c.year << "-" << c.month << "-" << c.day << " type " << c.type << " set " << *c.sets.begin();
  }
}

// The Mexican rows of 24 June and 1 November look at what earlier sets wrote.
TEST(NationalHolidays, MexicanSetSkipsFeastsNamedAlready) {
  // before is the label already standing on the day, in the given slot, when the Mexican set runs;
  // added tells whether the set must still write its own.
  struct Case {
    int slot, month, day;
    const char* before;
    bool added;
  };
  // For 1 November the words "los muertos" in either slot, in any case and inside a longer text,
  // hold the set's label back. For 24 June "juan" has to come before "bautista": "San juan el
  // bautista" stops the label, "Bautista, Juan" does not.
  const Case cases[] = {
      {0, 11, 1, "Dia de LOS MUERTOS (x)", false},
      {1, 11, 1, "los muertos", false},
      {0, 11, 1, "All Saints", true},
      {0, 6, 24, "San juan el bautista", false},
      {1, 6, 24, "Juan Bautista", true},  // only slot 0 counts for 24 June
      {0, 6, 24, "Bautista, Juan", true},
  };
  // The set is called directly instead of through the menu. That way the earlier text can be put
  // in either slot by hand, and it is certain to be there before the set looks.
  for (const Case& c : cases) {
    SetLabelTable t;
    t.append(c.slot, c.month, c.day, QString::fromUtf8(c.before));
    setMexicanHolidays(t, labelContext(2026));
    // The rows use two months only, so the month is enough to choose the label to look for.
    const QString added = c.month == 11 ? QStringLiteral("Dia de los Muertos") : QStringLiteral("San Juan Bautista");
    // The set writes to slot 0 even where the earlier text was put in slot 1, so slot 0 is where
    // to look. Whole labels are compared with their case, so the earlier text itself is never
    // taken for the added one.
    EXPECT_EQ(labelsOf(t.at(0, c.month, c.day)).contains(added), c.added) << c.before;
  }
}

// Every Easter row of every set stands on its day relative to Easter, and on
// no other day, in every year the date rules cover.
TEST(NationalHolidays, EasterRowsFollowEasterEveryYear) {
  // offset counts days from Easter Sunday, negative before it.
  struct Row {
    const char* label;
    int offset;
  };
  // With Easter on 11 April 2004, -48 gives Rosenmontag on 23 February, 49 gives Pinsedag on 30
  // May and 60 gives Fronleichnam on 10 June, the same days as in the table of single entries
  // above. Labels that several sets share, such as "Viernes Santo", have one row.
  const Row rows[] = {
      {"Good Friday", -2},   {"Easter", 0},          {"Easter Monday", 1},        {"Påskedag", 0},
      {"2. Påskedag", 1},    {"St. Bededag", 26},    {"Pinsedag", 49},            {"2. Pinsedag", 50},
      {"Palmesøndag", -7},   {"Skjærtorsdag", -3},   {"Langfredag", -2},          {"Påskeaften", -1},
      {"1. Påskedag", 0},    {"Pinseaften", 48},     {"1. Pinsedag", 49},         {"Kristi Himmelfarts", 39},
      {"Rosenmontag", -48},  {"Karneval", -47},      {"Aschermittwoch", -46},     {"Karfreitag", -2},
      {"Ostermontag", 1},    {"Ostern", 0},          {"Christi Himmelfahrt", 39}, {"Pfingsten", 49},
      {"Pfingstmontag", 50}, {"Fronleichnam", 60},   {"Goede Vrijdag", -2},       {"Pasen", 0},
      {"2de Paasdag", 1},    {"Hemelvaart", 39},     {"Pinksteren", 49},          {"2de Pinksterendag", 50},
      {"Mer. des Cendres", -46}, {"Mardi Gras", -47}, {"Pâques", 0},             {"Lundi de Pâques", 1},
      {"Ascension", 39},     {"Pentecôte", 49},      {"Lundi de Pentecôte", 50},  {"Viernes Santo", -2},
      {"Dom. de la Resureccion", 0}, {"Lunes de Pascua", 1}, {"Corpus Cristi", 60},
  };
  // Decoded once, ahead of a loop of 8417 years; texts[i] belongs to rows[i], so the two must keep
  // the same order.
  std::vector<QString> texts;
  for (const Row& r : rows) texts.push_back(QString::fromUtf8(r.label));
  // The switches do not change from year to year, so one menu state serves the whole loop.
  const MenuState every = everyNationalSet();
  // Both ends are included: 1583 is the first whole year of the Gregorian calendar and 9999 the
  // last with a four-digit number.
  for (int year = 1583; year <= 9999; ++year) {
    SetLabelTable t;
    // An ASSERT here, where build() has an EXPECT: a set that fails in one year would probably
    // fail in thousands, and the first is enough to go on.
    ASSERT_TRUE(buildSetLabels(t, labelContext(year), every).isEmpty()) << year;
    // A day number, so the offsets of the rows can simply be added to it, across the ends of
    // months and through leap days.
    const VbDate easter = getEaster(year);
    // Easter - 48 is on or after 2 February, Easter + 60 on or before 24 June.
    std::map<QString, std::vector<QDate>> found;
    // Collects the days of every label found in these months, not just the Easter ones; labels
    // without a row are ignored below. A label written twice on one day would put that day in its
    // list twice and fail the comparison.
    for (int m = 2; m <= 6; ++m)
      for (int d = 1; d <= daysInMonth(m, year); ++d)
        for (const QString& l : labelsOf(t.at(0, m, d))) found[l].push_back(QDate(year, m, d));
    // texts and rows are walked with one index, the text for the lookup and the row for its
    // offset.
    for (size_t i = 0; i < std::size(rows); ++i) {
      // Exactly one date is expected, so a label that is missing, stands on the wrong day or
      // stands on a second day fails alike.
      const std::vector<QDate> expected{dateOf(easter + rows[i].offset)};
      // Looking up a label that was not found creates an empty list, so a missing row shows up as
      // a plain difference instead of an access outside the map.
      ASSERT_EQ(found[texts[i]], expected) << year << " " << rows[i].label;
    }
  }
}

// The first and the last year of the date rules: rows whose years have not
// begun add nothing, and every other row stands on its own day.
TEST(NationalHolidays, FirstAndLastYears) {
  // Everything is switched on, so that a single table shows for each set which of its rows have
  // begun by 1583.
  SetLabelTable t = build(labelContext(1583), everyNationalSet());
  // The labels of the whole year in one list. The loop asks for 31 days in every month, so at()
  // has to answer with a blank entry for a day such as 30 February.
  QStringList all;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d) all += labelsOf(t.at(0, m, d));
  // Labels tied to a later event or law. The single entries above give the first year of some of
  // them: "Tag der dt. Einheit" appears in 1990 and not in 1989, "Fête Nationale" in 1880 and not
  // in 1879.
  for (const char* later : {"Guy Fawkes", "Burns Night", "Labor Day", "Canada Day", "Dominion Day", "Victoria Day",
                            "Independence Day", "George Washington", "Thanksgiving Day", "Tag der dt. Einheit",
                            "Koninginnedag", "Koningsdag", "Fête Nationale", "Victoire 1945", "Cinco de Mayo",
                            "Dia de la Madre", "Mothers Day", "US Holiday", "Inauguration Day"})
    EXPECT_FALSE(all.contains(QString::fromUtf8(later))) << later;
  // Easter Sunday of 1583 was 10 April. The entry also fixes the order in which the sets run, as
  // each adds its text behind those already there; "Dom. de la Resureccion", which the Spanish and
  // the Mexican set both use, stands once.
  EXPECT_EQ(t.at(0, 4, 10), QStringLiteral("Easter / Ostern / Pasen / Påskedag / Pâques / Dom. de la Resureccion / 1. Påskedag"));
  // A row with no first year is there even in the earliest calendar.
  EXPECT_TRUE(all.contains(QStringLiteral("Hogmanay")));

  // The same table variable is filled again, so from here on t holds the year 9999.
  t = build(labelContext(9999), everyNationalSet());
  // Takes the month and day of the date and drops its year, so only dates of the year held in t
  // make sense here. It reads t by reference and compares whole labels.
  auto has = [&](VbDate d, const char* label) {
    return labelsOf(t.at(0, vbMonth(d), vbDay(d))).contains(QString::fromUtf8(label));
  };
  // The expected days come from the date rules instead of fixed numbers, which also shows that
  // those rules still work at the top of their range.
  EXPECT_TRUE(has(nthWeekday(9999, 11, vbThursday, 4), "Thanksgiving Day"));
  EXPECT_TRUE(has(lastWeekday(9999, 5, vbMonday), "Memorial Day"));
  // The Wednesday before 23 November: in 2004 the 23rd was a Tuesday, which gives the 17th, as in
  // the single entries above.
  EXPECT_TRUE(has(weekdayBefore(dateSerial(9999, 11, 23), vbWednesday), "Buss- und Bettag"));
  EXPECT_TRUE(has(getEaster(9999) + 60, "Fronleichnam"));
  // The last day that the date type can hold; a set that had to step past it would fail here.
  EXPECT_TRUE(has(dateSerial(9999, 12, 31), "Silvester"));
  // The oath falls in the year after a leap-year election, so in years that leave 1 when divided
  // by 4, such as 2005 and 2009. 9999 leaves 3.
  EXPECT_FALSE(has(dateSerial(9999, 1, 20), "Inauguration Day"));
  // The year after a 9999 calendar has no labels at all. A set run on its
  // own for a year without an Easter date adds no Easter row on a wrong day.
  EXPECT_TRUE(build(labelContext(10000), everyNationalSet()) == SetLabelTable());
  // One table for all the sets, filled without buildSetLabels, which by the check above leaves
  // this year empty before any set could show what it does.
  SetLabelTable beyond;
  int count = 0;
  // count is filled in by the call. The array belongs to the callee and is only read here.
  const NationalSet* sets = dw::nationalSets(&count);
  // Each set is called through its run member with the same arguments that setMexicanHolidays
  // takes above.
  for (int i = 0; i < count; ++i) sets[i].run(beyond, labelContext(10000));
  // The search is for a piece of the whole entry, not for a complete label, so "Easter" also finds
  // "Easter Monday" and "Påskedag" also finds "2. Påskedag".
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d)
      for (const char* easterRow : {"Easter", "Påskedag", "Ostern", "Pasen", "Viernes Santo"})
        EXPECT_FALSE(beyond.at(0, m, d).contains(QString::fromUtf8(easterRow))) << m << "-" << d;
  // Rows on fixed dates are still written, which proves that the sets did run and that the missing
  // Easter rows are not just the result of an empty table.
  EXPECT_TRUE(labelsOf(beyond.at(0, 12, 25)).contains(QStringLiteral("Christmas")));
}

// The texts are the sets' own, whatever the calendar's languages: a custom
// first language gives the same labels, and slot 1 stays empty.
TEST(NationalHolidays, FixedTextsInSlotZeroOnly) {
  // No locale for the first language but one for the second, so the context is bilingual and slot
  // 1 is in use for labels that do follow the languages.
  LabelContext custom = labelContext(2026, 0, 1031);
  custom.language[0].section = 1;
  const SetLabelTable withCustom = build(custom, everyNationalSet());
  // The other side of the comparison: a single ordinary language, different from both the custom
  // one and the second language above.
  const SetLabelTable plain = build(labelContext(2026, 1036), everyNationalSet());
  SetLabelTable slot0Only;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d) {
      // Whole entries are compared, so the order of the labels must agree as well as their texts.
      EXPECT_EQ(withCustom.at(0, m, d), plain.at(0, m, d)) << m << "-" << d;
      // The bilingual table is the one to ask, because in the other there is no second language
      // that could fill slot 1.
      EXPECT_EQ(withCustom.at(1, m, d), QString()) << m << "-" << d;
    }
  // Two empty tables would also pass the loop above. A label that must be there rules that out,
  // and this one also shows that letters outside Latin-1's plain ASCII part arrive whole.
  EXPECT_TRUE(labelsOf(withCustom.at(0, 6, 17)).contains(QStringLiteral("þjóðhátíðardagurinn")));
  // The page of the year after the calendar year gets that year's holidays.
  EXPECT_EQ(build(labelContext(2027), nationalSets({kNatDanish})).at(0, 3, 28), QStringLiteral("Påskedag"));
}

// Each national item of the day-label menu switches its set on and off,
// marks the calendar changed and redraws.
TEST(NationalHolidays, MenuItemsMarkTheCalendarChangedAndRedraw) {
  // The click handler works on the shared document and menus, so what an earlier test left must go
  // first: a set still switched on would be turned off by the first click.
  doc().reset();
  menus().reset();
  doc().Year = 2026;
  test::RedrawCounter redrawn;
  // A reference, so each check below reads the count as it is at that moment.
  const int& redraws = redrawn.redraws;
  int count = 0;
  const NationalSet* sets = dw::nationalSets(&count);
  // The loop below clicks through the complete list. A set added to the list has to be counted
  // here too.
  ASSERT_EQ(count, 11);
  for (int i = 0; i < count; ++i) {
    // A set's place in the list need not be its place in the menu, so the click goes by menuIndex
    // and never by i.
    const int item = sets[i].menuIndex;
    // Cleared before each click; otherwise the mark left by the set before would satisfy the
    // check.
    doc().DocumentChanged = false;
    mnuDLNationalEvents_Click(item);
    EXPECT_TRUE(menus().mnuDLNationalEvents[item].checked) << sets[i].caption;
    EXPECT_TRUE(doc().DocumentChanged) << sets[i].caption;
    // Two clicks for each set already done, plus this one: for the third set, i = 2, that is 5.
    // BuildAddLabels runs between the clicks, so the count also shows that it does not redraw.
    EXPECT_EQ(redraws, 2 * i + 1);
    // The open calendar's labels now hold the set's.
    BuildAddLabels(doc().Year);
    // Counts the days of slot 0 that hold some label in the shared table which BuildAddLabels has
    // just filled, each true adding 1.
    int labelled = 0;
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= 31; ++d) labelled += !SetLabel(0, m, d).isEmpty();
    // A low bar that the shortest list must also clear: the Icelandic set has four labels in the
    // gcal table below.
    EXPECT_GT(labelled, 3) << sets[i].caption;
    // Switched off again so that the next set is tested alone and its day count is not made up by
    // this one.
    mnuDLNationalEvents_Click(item);
    EXPECT_FALSE(menus().mnuDLNationalEvents[item].checked);
  }
  // With each set off again, the rebuild has to clear what the last one left in the shared table,
  // and Christmas Day must be blank.
  BuildAddLabels(doc().Year);
  EXPECT_EQ(SetLabel(0, 12, 25), QString());
}

// The dates of every set for 1990-2050 against gcal's public-holiday lists
// of the same countries, holiday by holiday where both have it. A holiday
// marked "moved" may stand in gcal on the weekday next to a weekend date
// (the day it is kept), or on the day of the set's substitute label.
TEST(NationalHolidays, DatesAgreeWithGcal1990To2050) {
  // Empty when no such program is on the search path.
  const QString gcal = QStandardPaths::findExecutable(QStringLiteral("gcal"));
  if (gcal.isEmpty()) DW_TOOL_MISSING() << "gcal is not installed (scripts/install-deps.sh installs it)";
  constexpr int kFirst = 1990, kLast = 2050;

  // One row ties a gcal holiday to a label of a set. code and name together form the key into
  // gcal's list, so name must be spelled exactly as gcal prints it; label is compared as a whole
  // label.
  struct Holiday {
    int set;
    const char* code;
    const char* name;  // gcal's name
    const char* label;
    // Lets the two dates lie up to two days apart, as when a Saturday holiday is kept on the
    // Monday.
    bool moved = false;
    // The label that the set writes on the day kept instead: 4 July 2004 was a Sunday, so the US
    // set has "US Holiday" on the 5th. Null when there is none to look for.
    const char* substitute = nullptr;
    int month = 0;       // only the dates in this month (0: all)
    int exceptYear = 0;  // a year the set labels on purpose differently
  };
  // The names are Latin-1, as gcal's output is read, hence the byte \xe1 for the á in Juárez; the
  // labels are UTF-8. A set may need more than one gcal region: the German rows take Reformation
  // Day and the Day of Prayer from DE_SN and the others from DE_BY.
  const Holiday holidays[] = {
      {kNatDanish, "DK", "New Year's Day", "Nytår"},
      {kNatDanish, "DK", "Easter Sunday", "Påskedag"},
      {kNatDanish, "DK", "Easter Monday", "2. Påskedag"},
      {kNatDanish, "DK", "Prayer Day", "St. Bededag"},
      {kNatDanish, "DK", "Whitsunday/Pentecost", "Pinsedag"},
      {kNatDanish, "DK", "Whit Monday", "2. Pinsedag"},
      {kNatDanish, "DK", "Constitution Anniversary", "Grundlovsdag"},
      {kNatDanish, "DK", "Christmas Day", "Juledag"},
      {kNatDanish, "DK", "Boxing Day", "2. Juledag"},
      {kNatIcelandic, "IS", "New Year's Day", "Nyarsdagur"},
      {kNatIcelandic, "IS", "National Holiday", "þjóðhátíðardagurinn"},
      {kNatIcelandic, "IS", "Christmas Day", "Jóladagur"},
      {kNatIcelandic, "IS", "Sylvester/New Year's Eve", "Gámlarskvöld"},
      {kNatNorwegian, "NO", "Palm Sunday", "Palmesøndag"},
      {kNatNorwegian, "NO", "Maundy Thursday", "Skjærtorsdag"},
      {kNatNorwegian, "NO", "Good Friday", "Langfredag"},
      {kNatNorwegian, "NO", "Easter Sunday", "1. Påskedag"},
      {kNatNorwegian, "NO", "Easter Monday", "2. Påskedag"},
      {kNatNorwegian, "NO", "May Day", "Off.Høytidsdag"},
      {kNatNorwegian, "NO", "Liberation Day", "Frigjøringsdag 1945"},
      {kNatNorwegian, "NO", "Independence Day", "Grundlovsdag"},
      {kNatNorwegian, "NO", "Christ's Ascension Day", "Kristi Himmelfarts"},
      {kNatNorwegian, "NO", "Whitsunday/Pentecost", "1. Pinsedag"},
      {kNatNorwegian, "NO", "Whit Monday", "2. Pinsedag"},
      {kNatNorwegian, "NO", "St John's/Midsummers Eve", "St. Hansaften"},
      {kNatNorwegian, "NO", "Christmas Eve", "Julaften"},
      {kNatNorwegian, "NO", "Christmas Day", "1. Juledag"},
      {kNatNorwegian, "NO", "Boxing Day", "2. Juledag"},
      {kNatNorwegian, "NO", "Sylvester/New Year's Eve", "Nyttårsaften"},
      {kNatUSA, "US_NY", "New Year's Day", "New Year"},
      {kNatUSA, "US_NY", "Martin L. King's Day", "Martin Luther King"},
      {kNatUSA, "US_NY", "President Lincoln's Birthday", "Abraham Lincoln"},
      {kNatUSA, "US_NY", "St Valentine's Day", "St Valentine's Day"},
      {kNatUSA, "US_NY", "Presidents' Day", "Presidents Day"},
      {kNatUSA, "US_NY", "St Patrick's Day", "St Patrick's Day"},
      {kNatUSA, "US_NY", "Mother's Day", "Mothers Day"},
      {kNatUSA, "US_NY", "Remembrance/Memorial Day", "Memorial Day"},
      {kNatUSA, "US_NY", "Father's Day", "Fathers Day"},
      {kNatUSA, "US_NY", "Independence Day", "Independence Day", true, "US Holiday"},
      {kNatUSA, "US_NY", "Labour Day", "Labor Day"},
      {kNatUSA, "US_NY", "Columbus Day", "Columbus Day"},
      {kNatUSA, "US_NY", "Halloween", "Halloween"},
      {kNatUSA, "US_NY", "Veteran's Day", "Veterans Day"},
      {kNatUSA, "US_NY", "Thanksgiving Day", "Thanksgiving Day"},
      // The oath is taken on 20 January; gcal gives the public ceremony, a day later on a Sunday.
      {kNatUSA, "US_DC", "Presidential Inauguration", "Inauguration Day", true},
      {kNatCanadian, "CA_ON", "New Year's Day", "New Year", true},
      {kNatCanadian, "CA_ON", "Good Friday", "Good Friday"},
      {kNatCanadian, "CA_ON", "Easter Monday", "Easter Monday"},
      {kNatCanadian, "CA_ON", "Victoria Day", "Victoria Day"},
      {kNatCanadian, "CA_ON", "National Holiday", "Canada Day", true, "Can. Hol."},
      {kNatCanadian, "CA_ON", "Labour Day", "Labor Day"},
      {kNatCanadian, "CA_ON", "Thanksgiving Day", "Thanksgiving (Can.)"},
      {kNatCanadian, "CA_ON", "Remembrance/Memorial Day", "Remembrance Day"},
      {kNatCanadian, "CA_ON", "Christmas Day", "Christmas", true},
      {kNatCanadian, "CA_ON", "Boxing Day", "Boxing Day", true},
      {kNatMexican, "MX", "New Year's Day", "Ano Nuevo"},
      {kNatMexican, "MX", "Epiphany/Three King's Day", "los Santos Reyes"},
      {kNatMexican, "MX", "Constitution Anniversary", "la Constitucion"},
      {kNatMexican, "MX", "Flag Day", "la Bandera"},
      {kNatMexican, "MX", "Benito Ju\xe1rez Day", "Nat. de Benito Juarez"},
      {kNatMexican, "MX", "Good Friday", "Viernes Santo"},
      {kNatMexican, "MX", "Easter Sunday", "Dom. de la Resureccion"},
      {kNatMexican, "MX", "Labour Day", "Primero de Mayo"},
      {kNatMexican, "MX", "Battle of Puebla", "Cinco de Mayo"},
      {kNatMexican, "MX", "Mother's Day", "Dia de la Madre"},
      {kNatMexican, "MX", "Feast of Corpus Christi", "Corpus Cristi"},
      {kNatMexican, "MX", "Independence Proclamation", "El Grito de Dolores"},
      {kNatMexican, "MX", "Columbus Day", "Dia de la Raza"},
      {kNatMexican, "MX", "Revolution Day", "Dia de la Revolucion"},
      {kNatMexican, "MX", "Guadalupe Virgin's Day", "Nostra Virgen de Guadalupe"},
      {kNatMexican, "MX", "Christmas Eve", "Nochebuena"},
      {kNatMexican, "MX", "Christmas Day", "Navidad"},
      {kNatMexican, "MX", "Sylvester/New Year's Eve", "Vispera de Ano Nueva"},
      {kNatDeutsche, "DE_BY", "New Year's Day", "Neujahr"},
      {kNatDeutsche, "DE_BY", "Epiphany/Three King's Day", "Heilige 3 Könige"},
      {kNatDeutsche, "DE_BY", "Ash Monday", "Rosenmontag"},
      {kNatDeutsche, "DE_BY", "Shrove Tuesday/Mardi Gras", "Karneval"},
      {kNatDeutsche, "DE_BY", "Ash Wednesday", "Aschermittwoch"},
      {kNatDeutsche, "DE_BY", "Good Friday", "Karfreitag"},
      {kNatDeutsche, "DE_BY", "Easter Sunday", "Ostern"},
      {kNatDeutsche, "DE_BY", "Easter Monday", "Ostermontag"},
      {kNatDeutsche, "DE_BY", "Labour Day", "Maifeiertag"},
      {kNatDeutsche, "DE_BY", "Christ's Ascension Day", "Christi Himmelfahrt"},
      {kNatDeutsche, "DE_BY", "Mother's Day", "Muttertag"},
      {kNatDeutsche, "DE_BY", "Whitsunday/Pentecost", "Pfingsten"},
      {kNatDeutsche, "DE_BY", "Whit Monday", "Pfingstmontag"},
      {kNatDeutsche, "DE_BY", "Feast of Corpus Christi", "Fronleichnam"},
      {kNatDeutsche, "DE_BY", "Mary's Ascension Day", "Maria Himmelfahrt"},
      {kNatDeutsche, "DE_BY", "German Unity Day", "Tag der dt. Einheit"},
      {kNatDeutsche, "DE_BY", "All Saints' Day", "Allerheiligen"},
      {kNatDeutsche, "DE_BY", "Christmas Day", "Weihnachten"},
      {kNatDeutsche, "DE_BY", "Boxing Day", "2. Weihnachtstag"},
      {kNatDeutsche, "DE_BY", "Sylvester/New Year's Eve", "Silvester"},
      {kNatDeutsche, "DE_SN", "Reformation Day", "Reformationstag"},
      {kNatDeutsche, "DE_SN", "Day of Prayer and Repentance", "Buss- und Bettag"},
      {kNatDutch, "NL", "New Year's Day", "Nieuwjaar"},
      {kNatDutch, "NL", "Good Friday", "Goede Vrijdag"},
      {kNatDutch, "NL", "Easter Sunday", "Pasen"},
      {kNatDutch, "NL", "Easter Monday", "2de Paasdag"},
      {kNatDutch, "NL", "The Queen's Birthday", "Koninginnedag"},
      {kNatDutch, "NL", "The King's Birthday", "Koningsdag", true},
      {kNatDutch, "NL", "Christ's Ascension Day", "Hemelvaart"},
      {kNatDutch, "NL", "Whitsunday/Pentecost", "Pinksteren"},
      {kNatDutch, "NL", "Whit Monday", "2de Pinksterendag"},
      {kNatDutch, "NL", "Christmas Day", "Kerst"},
      {kNatDutch, "NL", "Boxing Day", "Kerstmaandag"},
      {kNatDutch, "NL", "Sylvester/New Year's Eve", "Oud Jaar"},
      {kNatFrench, "FR", "New Year's Day", "Jour de l'An"},
      {kNatFrench, "FR", "Easter Sunday", "Pâques"},
      {kNatFrench, "FR", "Easter Monday", "Lundi de Pâques"},
      {kNatFrench, "FR", "Labour Day", "Fête du Travail"},
      {kNatFrench, "FR", "Victory Day", "Victoire 1945"},
      {kNatFrench, "FR", "Christ's Ascension Day", "Ascension"},
      {kNatFrench, "FR", "Whitsunday/Pentecost", "Pentecôte"},
      {kNatFrench, "FR", "Whit Monday", "Lundi de Pentecôte"},
      {kNatFrench, "FR", "National Holiday", "Fête Nationale"},
      {kNatFrench, "FR", "Mary's Ascension Day", "Assomption"},
      {kNatFrench, "FR", "All Saints' Day", "Toussaint"},
      {kNatFrench, "FR", "Armistice Day", "Armistice 1918"},
      {kNatFrench, "FR", "Christmas Day", "Noël"},
      {kNatSpanish, "ES", "New Year's Day", "Ano Nuevo"},
      {kNatSpanish, "ES", "Epiphany/Three King's Day", "Epifania"},
      {kNatSpanish, "ES", "Good Friday", "Viernes Santo"},
      {kNatSpanish, "ES", "Easter Sunday", "Dom. de la Resureccion"},
      {kNatSpanish, "ES", "Easter Monday", "Lunes de Pascua"},
      {kNatSpanish, "ES", "Labour Day", "Fiesta del Trabajo"},
      {kNatSpanish, "ES", "Mary's Ascension Day", "Asuncion"},
      {kNatSpanish, "ES", "National Holiday", "Dia de la Hispanidad"},
      {kNatSpanish, "ES", "All Saints' Day", "Todos los Santos"},
      {kNatSpanish, "ES", "Constitution Anniversary", "Dia de la Constitución"},
      {kNatSpanish, "ES", "Mary's Immaculate Conception", "Inmaculada Concepción"},
      {kNatSpanish, "ES", "Christmas Day", "Navidad"},
      {kNatBritish, "GB_EN", "New Year's Day", "New Year", true, "UK BH"},
      {kNatBritish, "GB_EN", "St David's Day", "St David's Day"},
      {kNatBritish, "GB_EN", "Mother's Day", "Mothers Day"},
      {kNatBritish, "GB_EN", "Good Friday", "Good Friday"},
      {kNatBritish, "GB_EN", "Easter Sunday", "Easter"},
      {kNatBritish, "GB_EN", "Easter Monday", "Easter Monday"},
      {kNatBritish, "GB_EN", "St George's Day", "St George's Day"},
      {kNatBritish, "GB_EN", "May Day", "May BH(E+W,NI)"},
      // 2002 moved the spring bank holiday to 4 June; gcal keeps the last Monday of May.
      {kNatBritish, "GB_EN", "Bank Holiday", "Spring BH", false, nullptr, 5, 2002},
      {kNatBritish, "GB_EN", "Bank Holiday", "BH(E+W,NI)", false, nullptr, 8},
      {kNatBritish, "GB_EN", "Halloween", "Halloween"},
      {kNatBritish, "GB_EN", "Guy Fawkes Day", "Guy Fawkes"},
      {kNatBritish, "GB_EN", "Christmas Day", "Christmas", true, "UK BH"},
      {kNatBritish, "GB_EN", "Boxing Day", "Boxing Day", true, "UK BH"},
      {kNatBritish, "GB_NI", "St Patrick's Day", "St Patrick's Day", true},
      {kNatBritish, "GB_NI", "Battle of Boyne", "Battle of Boyne (NI)", true, "BH (NI)"},
  };

  // gcal's lists: "<name> (<code>)  <mark> YYYY-MM-DD", one run for every country and year.
  QStringList codes, years;
  // Many rows share a code, and each is to be asked for once.
  for (const Holiday& h : holidays)
    if (!codes.contains(QLatin1String(h.code))) codes << QLatin1String(h.code);
  for (int y = kFirst; y <= kLast; ++y) years << QString::number(y);
  QProcess p;
  // A copy of the current environment with the language fixed. In another language gcal's holiday
  // names would differ and no key would match. LC_ALL is set as well because it overrides LANG.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  p.setProcessEnvironment(env);
  // The arguments go to gcal directly, not through a shell, so the ";" between the years needs no
  // quoting. The date format prints year, month and day padded with zeros, which the expression
  // below relies on.
  p.start(gcal, {QStringLiteral("-u"), QStringLiteral("--cc-holidays=") + codes.join(QLatin1Char('+')),
                 QStringLiteral("-n"), QStringLiteral("-X"), QStringLiteral("-G"), QStringLiteral("-H"),
                 QStringLiteral("no"), QStringLiteral("--date-format=%>04*Y-%>02*M-%1%>02*D%2"),
                 years.join(QLatin1Char(';'))});
  // False when gcal did not start as well as when it ran longer than a minute.
  ASSERT_TRUE(p.waitForFinished(60000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  // Latin-1 turns every byte into one character, so no name is lost in decoding, and the names in
  // the table are decoded the same way.
  const QString out = QString::fromLatin1(p.readAllStandardOutput());
  // The name runs up to the last bracketed word that a date follows, then at most one mark
  // character is skipped. "Boxing Day (DK)  + 2004-12-26" gives the name "Boxing Day", the code DK
  // and the three numbers of the date.
  static const QRegularExpression line(QStringLiteral("^(.*\\S) \\((\\w+)\\)\\s+\\S?\\s*(\\d{4})-(\\d\\d)-(\\d\\d)"));
  QMap<QString, std::vector<QDate>> listed;  // "code|name" -> dates
  for (const QString& l : out.split(QLatin1Char('\n'))) {
    const auto m = line.match(l);
    // Blank lines and others that are not holidays are passed over.
    if (!m.hasMatch()) continue;
    // The dates of all the years gather under one key, which must be put together just as the
    // lookup below does it.
    listed[m.captured(2) + QLatin1Char('|') + m.captured(1)].push_back(
        QDate(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt()));
  }
  // Nothing recognised means the output does not have the expected form, so its beginning is shown
  // instead of one fault for each row.
  ASSERT_FALSE(listed.isEmpty()) << out.left(500).toStdString();

  // Each set alone, every year.
  std::map<std::pair<int, int>, SetLabelTable> tables;
  // Keeps each table once built, since many rows ask for the same set and the same 61 years. The
  // reference returned stays valid when later tables are added, because a std::map does not move
  // its elements.
  auto table = [&](int set, int year) -> const SetLabelTable& {
    auto it = tables.find({set, year});
    if (it == tables.end()) it = tables.emplace(std::make_pair(set, year), build(labelContext(year), nationalSets({set}))).first;
    return it->second;
  };
  // Qt counts Monday as 1, so 6 and 7 are Saturday and Sunday.
  auto weekend = [](const QDate& d) { return d.dayOfWeek() >= 6; };

  // Differences are gathered and reported together at the end, so one run shows them for all the
  // countries.
  QStringList faults;
  for (const Holiday& h : holidays) {
    const QString label = QString::fromUtf8(h.label);
    const QString key = QLatin1String(h.code) + QLatin1Char('|') + QString::fromLatin1(h.name);
    std::vector<QDate> theirs;
    // gcal gives the name "Bank Holiday" to days in May and in August. The month keeps the dates
    // of each row apart: 5 for "Spring BH", 8 for "BH(E+W,NI)".
    for (const QDate& d : listed.value(key))
      if ((h.month == 0 || d.month() == h.month) && d.year() != h.exceptYear) theirs.push_back(d);
    // A name that gcal does not know is a fault of its own. Going on would report the label as
    // unmatched in every year instead.
    if (theirs.empty()) {
      faults << QStringLiteral("gcal lists no %1").arg(key);
      continue;
    }
    // The days on which the set has the label, under the same limits of month and year as gcal's
    // dates; a limit applied to one side alone would show up as differences.
    std::vector<QDate> ours;
    for (int y = kFirst; y <= kLast; ++y) {
      if (y == h.exceptYear) continue;
      const SetLabelTable& t = table(h.set, y);
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= daysInMonth(m, y); ++d)
          if ((h.month == 0 || m == h.month) && labelsOf(t.at(0, m, d)).contains(label)) ours.push_back(QDate(y, m, d));
    }
    // The same day, or for a moved holiday a day at most two away if one of the two is on a
    // weekend. The label on Sunday 20 January 2013 thus agrees with a ceremony listed for Monday
    // the 21st, while two differing weekdays do not agree.
    auto matches = [&](const QDate& o, const QDate& g) {
      return o == g || (h.moved && std::abs(o.daysTo(g)) <= 2 && (weekend(o) || weekend(g)));
    };
    // First direction: each date of gcal needs a label of the set.
    for (const QDate& g : theirs) {
      bool ok = false;
      for (const QDate& o : ours) ok = ok || matches(o, g);
      // Asked only when no date matched, and then on gcal's exact day, with no tolerance.
      if (!ok && h.substitute)
        ok = labelsOf(table(h.set, g.year()).at(0, g.month(), g.day())).contains(QLatin1String(h.substitute));
      if (!ok) faults << QStringLiteral("%1 %2: gcal %3, no \"%4\"").arg(key, g.toString(Qt::ISODate), g.toString(Qt::ISODate), label);
    }
    // Back from the set: a moved holiday's own day may stand beside gcal's
    // when gcal names the substitute after it (Boxing Day on the 26th, "Christmas" on the 27th).
    for (const QDate& o : ours) {
      // Second direction: each label of the set needs a date of gcal, which finds a label that
      // begins too early or goes on too long. For rows not marked as moved the day must be the
      // same.
      bool ok = false;
      for (const QDate& g : theirs) ok = ok || matches(o, g) || (h.moved && std::abs(o.daysTo(g)) <= 2);
      if (!ok) faults << QStringLiteral("%1: \"%2\" on %3, not in gcal").arg(key, label, o.toString(Qt::ISODate));
    }
  }
  // The total is always given, but no more than 40 differences are printed, to keep a general
  // failure readable.
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " differences:\n"
                                << faults.mid(0, 40).join(QLatin1Char('\n')).toStdString();
}
