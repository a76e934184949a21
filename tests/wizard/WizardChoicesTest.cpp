// The wizard without its window: the stages each type passes, the styles,
// the rows a type and a year offer, the year box, the colour schemes and the
// calendar built at "Done".
#include <QDate>
#include <QSet>
#include <QSettings>
#include <gtest/gtest.h>

#include "ProgramState.h"
#include "ScriptedResponder.h"
#include "document/CalendarFile.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/SettingsStore.h"
#include "wizard/ColourSchemes.h"
#include "wizard/WizardBuild.h"
#include "wizard/WizardStages.h"
#include "wizard/WizardStyles.h"

namespace dw {
namespace {

// Calls the functions behind the wizard directly, with no window. The stage, style and row tests
// need no preparation, as their answers follow from type and year. The colour and build tests work
// on the open document, the menus and the stored settings, which their fixtures reset first. A
// build test takes the initial choices, changes some, hands them to the build and reads the result
// back from that shared state. Colours are single numbers with red in the lowest byte: rgb(255,
// 255, 180) is 255 + 65280 + 11796480 = 11862015.
constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

TEST(WizardStages, NextAndBackWalkEachTypesPathBothWays) {
  const QVector<int> yearPlanner{0, 1, 5, 6, 7}, pictureYearPlanner{0, 1, 4, 5, 6, 7}, special{0, 4, 5, 6, 7},
      noPictures{0, 1, 2, 3, 5, 6, 7}, every{0, 1, 2, 3, 4, 5, 6, 7};
  QMap<int, QVector<int>> expected;
  for (int t : {0, 5, 6, 7, 13, 14}) expected[t] = yearPlanner;
  for (int t : {10, 22, 23, 26}) expected[t] = pictureYearPlanner;
  for (int t : {18, 19}) expected[t] = special;
  for (int t : {3, 17}) expected[t] = noPictures;
  for (int t : {1, 2, 4, 8, 9, 11, 12, 15, 16, 20, 21, 24, 25, 27, 28, 29}) expected[t] = every;
  // A type left out of the lists above leaves the map short and stops the test here, before the
  // loop looks it up.
  ASSERT_EQ(expected.size(), kCalendarTypes);
  for (int type = 0; type < kCalendarTypes; ++type) {
    QVector<int> forward{0};
    // The body moves s on, and the guard ends the walk after ten steps, so a stage that leads to
    // itself or back gives a wrong list instead of an endless loop. The longest path needs seven
    // steps.
    for (int s = 0, guard = 0; s < kWizardStages - 1 && guard < 10; ++guard) forward << (s = nextWizardStage(type, s));
    EXPECT_EQ(forward, expected[type]) << "type " << type;
    // The last stage leads to itself, as the first does going back.
    EXPECT_EQ(nextWizardStage(type, 7), 7);
    QVector<int> back{7};
    // Prepending turns the backward walk round, so one expected list serves both ways: type 0
    // visits 7, 6, 5, 1, 0 and is compared as 0, 1, 5, 6, 7.
    for (int s = 7, guard = 0; s > 0 && guard < 10; ++guard) back.prepend(s = previousWizardStage(type, s));
    EXPECT_EQ(back, expected[type]) << "type " << type;
    EXPECT_EQ(previousWizardStage(type, 0), 0);
  }
  // A type chosen after its skipped stage was reached moves on its own path.
  EXPECT_EQ(nextWizardStage(0, 3), 5);
  EXPECT_EQ(previousWizardStage(0, 3), 1);
  // Stage 1 is not on type 19's path (0, 4, 5, 6, 7), so going back lands on the nearest earlier
  // stage that is.
  EXPECT_EQ(previousWizardStage(19, 1), 0);
}

TEST(WizardStages, CaptionsAndInstructions) {
  // The texts are C strings, so they are compared by content; a plain equality check would compare
  // addresses.
  EXPECT_STREQ(wizardStageText(2).caption, "Calendar Creation Wizard - National Events");
  EXPECT_STREQ(wizardStageText(0).status, "STAGE ONE: Select calendar type then style. Select year and language.");
  EXPECT_EQ(wizardStageText(7).caption, nullptr);  // the completion keeps the caption
}

TEST(WizardStyles, EveryTypeIsOneStyleOfItsCategory) {
  QVector<int> seen(kCalendarTypes, 0);
  const QVector<WizardCategory>& categories = wizardCategories();
  for (int c = 0; c < categories.size(); ++c) {
    for (const WizardStyle& s : categories[c].styles) {
      // The type is used as an index, so it must lie in 0 to kCalendarTypes - 1.
      ++seen[s.type];
      // The lookup from type to category must agree with the table it is looked up in.
      EXPECT_EQ(wizardCategoryOf(s.type), c) << s.text;
      EXPECT_TRUE(QString::fromLatin1(s.text).endsWith(QStringLiteral("[%1]").arg(s.type))) << s.text;
    }
  }
  // A count of 0 is a type that no category offers, and 2 is one offered twice.
  EXPECT_EQ(seen, QVector<int>(kCalendarTypes, 1));
}

TEST(WizardStyles, OptionsEnabledByType) {
  const WizardOptionsEnabled maternity = wizardOptionsEnabled(18);
  EXPECT_FALSE(maternity.moon || maternity.daylightSaving || maternity.weekNumbers || maternity.bilingual);
  EXPECT_TRUE(maternity.easter && maternity.pesach && maternity.sunStart);
  const WizardOptionsEnabled advent = wizardOptionsEnabled(19);
  EXPECT_FALSE(advent.sunStart || advent.easter || advent.pesach || advent.moon);
  EXPECT_TRUE(wizardOptionsEnabled(0).weekNumbers);
  EXPECT_FALSE(wizardOptionsEnabled(0).daylightSaving);
  EXPECT_FALSE(wizardOptionsEnabled(5).pesach);
}

// Every type, and a number outside the table, against the options the wizard
// offers: the types where the Sunday start, moon, Easter, Pesach and week
// numbers are off.
TEST(WizardStyles, OptionsEnabledForEveryType) {
  const QSet<int> noSunStart{19}, noMoon{5, 6, 18, 19}, noEaster{19}, noPesach{5, 6, 19},
      noWeekNumbers{5, 6, 7, 10, 13, 14, 18, 19, 22, 23, 26};
  // Both ends go one past the table. Neither number is in a set above, so all five options must be
  // on for them.
  for (int t = -1; t <= kCalendarTypes; ++t) {
    const WizardOptionsEnabled e = wizardOptionsEnabled(t);
    EXPECT_EQ(e.sunStart, !noSunStart.contains(t)) << t;
    EXPECT_EQ(e.moon, !noMoon.contains(t)) << t;
    EXPECT_EQ(e.easter, !noEaster.contains(t)) << t;
    EXPECT_EQ(e.pesach, !noPesach.contains(t)) << t;
    EXPECT_EQ(e.weekNumbers, !noWeekNumbers.contains(t)) << t;
  }
}

TEST(WizardStyles, PageRowsByType) {
  const auto planner = wizardPageRows(14, 2027, true);
  // A planner has a single picture, in row 1; row 0, the front page of other types, is hidden too.
  for (int r = 0; r < kWizardPictureRows; ++r) EXPECT_EQ(planner[std::size_t(r)].shown, r == 1) << r;
  EXPECT_EQ(planner[1].name, QStringLiteral(" - "));
  const auto weeks = wizardPageRows(11, 2027, true);
  EXPECT_EQ(weeks[0].name, QStringLiteral("Front Page"));
  EXPECT_EQ(weeks[53].name, QStringLiteral("Week 53"));
  // Row 0 is the front page and week n has row n, so 53 weeks need 54 rows.
  EXPECT_TRUE(weeks[53].shown);
  const auto months = wizardPageRows(1, 2027, false);
  EXPECT_EQ(months[1].name, QStringLiteral("M1"));
  EXPECT_EQ(months[12].name, QStringLiteral("M12"));
  // Months take rows 1 to 12; the rows after them stay hidden.
  EXPECT_FALSE(months[13].shown);
}

TEST(WizardStyles, AdventRowsFollowTheYearsFirstSunday) {
  // Collects the names of the shown rows in row order, which is not date order: December's days
  // come before November's. Row 0 is left out.
  auto shownDays = [](int year) {
    const auto pages = wizardPageRows(19, year, false);
    QStringList days;
    for (int r = 1; r < kWizardPictureRows; ++r)
      if (pages[std::size_t(r)].shown) days << pages[std::size_t(r)].name;
    return days;
  };
  // 2004: 4 December a Saturday, Advent from 28 November.
  QStringList y2004 = shownDays(2004);
  // The first name is 1 December although Advent began on 28 November, because the December rows
  // come first.
  EXPECT_EQ(y2004.first(), QStringLiteral("1"));
  EXPECT_TRUE(y2004.contains(QStringLiteral("28")) && !y2004.contains(QStringLiteral("27")));
  EXPECT_EQ(y2004.size(), 25 + 1 + 3);  // 1-25 December, the background, 28-30 November
  // 2023: 4 December a Monday, Advent from 3 December.
  ASSERT_EQ(QDate(2023, 12, 4).dayOfWeek(), 1);
  const QStringList y2023 = shownDays(2023);
  EXPECT_EQ(y2023.first(), QStringLiteral("3"));
  // 3 to 25 December are 23 days, and the background is one more. Advent begins in December this
  // year, so no November row is shown.
  EXPECT_EQ(y2023.size(), 23 + 1);
  // Day rows run 31 to a month whatever its length, counted from 0: a date is at (month - 1) * 31
  // + day - 1. For 3 December that is 341 + 2 = 343.
  const auto days = wizardDayRowsShown(19, 2023);
  EXPECT_FALSE(days[(12 - 1) * 31 + 1]);  // 2 December
  EXPECT_TRUE(days[(12 - 1) * 31 + 2]);   // 3 December
  EXPECT_FALSE(days[(11 - 1) * 31 + 28]);  // 29 November
  EXPECT_FALSE(days[0]);
  EXPECT_FALSE(days[(12 - 1) * 31 + 25]);  // 26 December
}

TEST(WizardStyles, DayRowsShowTheYearsDates) {
  // Row numbers counted from 0: 29 February is 59, 30 February 60 and 31 April 123. The last two
  // exist as rows but never as dates.
  constexpr int feb29 = 31 + 28, feb30 = 31 + 29, apr31 = 3 * 31 + 30;
  EXPECT_TRUE(wizardDayRowsShown(1, 2000)[feb29]);
  // Century years are leap years only when 400 divides them, so 1900 and 2100 have no 29 February
  // while 2000 has one.
  EXPECT_FALSE(wizardDayRowsShown(1, 1900)[feb29]);
  EXPECT_FALSE(wizardDayRowsShown(1, 2100)[feb29]);
  EXPECT_FALSE(wizardDayRowsShown(1, 2000)[feb30]);
  EXPECT_FALSE(wizardDayRowsShown(1, 2000)[apr31]);
  // 11 * 31 + 30 is 31 December, the last row.
  EXPECT_TRUE(wizardDayRowsShown(1, 2000)[371]);
}

TEST(WizardStyles, YearBoxTakesOnlyYearsOfTheGregorianRange) {
  // A text is taken whole or refused: "20x7" does not become 20, and a year out of range is not
  // moved to the nearest limit. Spaces around the number are allowed.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"0", std::nullopt},    {"abc", std::nullopt}, {"99999", std::nullopt}, {"1581", std::nullopt},
      {"", std::nullopt},     {"20x7", std::nullopt}, {"-2027", std::nullopt}, {"1582", 1582},
      {"9999", 9999},         {" 2027 ", 2027}};
  for (const auto& [text, year] : cases) EXPECT_EQ(wizardYear(QString::fromLatin1(text)), year) << text;
}

TEST(WizardStyles, FirstLineOfAPastedText) {
  // The cut comes before the carriage return, so none is left at the end of the path.
  EXPECT_EQ(firstLineOf(QStringLiteral("/a/b.jpg\r\nYear=1999")), QStringLiteral("/a/b.jpg"));
  EXPECT_EQ(firstLineOf(QStringLiteral("one\ntwo")), QStringLiteral("one"));
  EXPECT_EQ(firstLineOf(QStringLiteral("only")), QStringLiteral("only"));
}

class WizardColours : public ::testing::Test {
 protected:
  // Values stored by an earlier test would replace the defaults that the first half of the test
  // expects.
  void SetUp() override { test::clearSettings(); }
};

TEST_F(WizardColours, SchemesFromTheCalendarTheSettingsAndTheTable) {
  doc().ElementFont[3].Color = 123;
  doc().ShadeColour = 456;
  // Row 0 is the open calendar, 1 the user's default, 2 the program's and 11 the custom scheme.
  auto t = loadColourSchemes();
  EXPECT_EQ(t[0][3], 123);
  EXPECT_EQ(t[0][kSchemeShade], 456);
  // A first run: the user default is the program's.
  EXPECT_EQ(t[1], t[2]);
  EXPECT_EQ(t[2][2], rgb(0, 255, 0));
  EXPECT_EQ(t[2][kSchemeFrontPageBackground], rgb(255, 255, 180));
  // CUSTOM with nothing stored: black on a white front page.
  SchemeColours custom{};
  // The braces above set every colour to 0, which is black, so only the white background has to be
  // filled in.
  custom[kSchemeFrontPageBackground] = rgb(255, 255, 255);
  EXPECT_EQ(t[11], custom);
  // "Gray": its cells, and the left ones black or a white front page.
  EXPECT_EQ(t[5][0], rgb(192, 192, 192));
  EXPECT_EQ(t[5][3], 0);
  EXPECT_EQ(t[5][kSchemeFrontPageBorder], 0);
  EXPECT_EQ(t[3][kSchemeShade], rgb(220, 220, 220));
  EXPECT_EQ(t[4][9], 0);

  // Stored values; a font colour by its leading number, others whole numbers or their default.
  saveSetting(QStringLiteral("Settings"), QStringLiteral("DefaultFontColor1"), QStringLiteral("77abc"));
  saveSetting(QStringLiteral("Settings"), QStringLiteral("DefaultFontColor2"), QStringLiteral("abc"));
  saveSetting(QStringLiteral("Settings"), QStringLiteral("DefaultColour13"), QStringLiteral("grey"));
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("CustomCol4"), QStringLiteral("99"));
  // The table is a copy made when it is loaded, so stored values show only after loading again.
  t = loadColourSchemes();
  EXPECT_EQ(t[1][1], 77);
  // A font colour text with no leading number counts as 0, not as the default; the shade below
  // does fall back to its default.
  EXPECT_EQ(t[1][2], 0);
  EXPECT_EQ(t[1][kSchemeShade], rgb(220, 220, 220));
  EXPECT_EQ(t[11][4], 99);
}

class WizardBuildTest : public ::testing::Test {
 protected:
  // The year and type are fixed so that no test depends on what a first start chooses.
  void SetUp() override {
    test::firstStart();
    doc().Year = 2027;
    doc().CalenderType = 1;
  }
  // The calendar as its file holds it.
  static QByteArray fileOfOpenCalendar() {
    // Gives the bytes with a default page setup, so a test can search the text for what must or
    // must not be in it.
    return buildCalendarFile(doc(), menus(), PageSetup{}).serialize();
  }
};

TEST_F(WizardBuildTest, DoneWritesEveryChoiceAndTheSavesTakeThePreviewsColours) {
  // The menus and days are set before the initial choices are taken, because those are read from
  // the open calendar.
  menus().mnuDLNationalEvents[kNatUSA].checked = true;
  menus().mnuDLJewish.checked = true;
  doc().DayHighlight(0, 3, 5) = kHighlight2;
  // Highlighted and shaded, so that taking the shade off can be seen to leave the highlight.
  doc().DayHighlight(0, 3, 6) = kHighlight2 | kHighlightShaded;
  WizardChoices c = initialWizardChoices();
  EXPECT_TRUE(c.national[kNatUSA]);
  EXPECT_FALSE(c.moon);
  c.type = 4;
  c.year = 2030;
  const SchemeColours bright = loadColourSchemes()[4];
  c.colours = bright;
  // Drops the USA choice taken over from the menus; the build must then uncheck it, not just add
  // the British one.
  c.national = {};
  c.national[kNatBritish] = true;
  c.religious = {true, false, false, false, false};
  c.moon = true;
  c.weekNumbers = {false, true, false};
  // The text after each line break looks like a line or a section of a calendar file, so it would
  // be read as one if it got there.
  c.pictures[3] = {QStringLiteral("/pics/march.jpg\nYear=1999"), true, QStringLiteral("March\r\n[x]")};
  // The row is 2 * 31 + 4 = 66, counted from 0. A day label keeps its line break, unlike a
  // picture's path or caption.
  c.dayLabels[2 * 31 + 4] = {QStringLiteral("Two\r\nlines"), true};  // 5 March
  c.dayLabels[2 * 31 + 5].shaded = false;                             // 6 March
  // The row is never shown for this month, yet its text must still reach the document.
  c.dayLabels[1 * 31 + 29].label = QStringLiteral("hidden row");      // 30 February
  c.saveUserDefault = c.saveCustom = true;
  buildCalendar(c);

  const Document& d = doc();
  const MenuState& m = menus();
  EXPECT_EQ(d.CalenderType, 4);
  EXPECT_EQ(d.Year, 2030);
  EXPECT_TRUE(d.DocumentChanged);
  for (int i = 0; i < kFontElements; ++i) EXPECT_EQ(d.ElementFont[std::size_t(i)].Color, bright[std::size_t(i)]);
  EXPECT_EQ(d.BorderColor, bright[kSchemeBorder]);
  EXPECT_EQ(d.ShadeColour, bright[kSchemeShade]);
  EXPECT_EQ(d.FrontPageBackgroundColour, bright[kSchemeFrontPageBackground]);
  EXPECT_TRUE(m.mnuDLNationalEvents[kNatBritish].checked);
  EXPECT_FALSE(m.mnuDLNationalEvents[kNatUSA].checked);
  EXPECT_TRUE(m.mnuDLChristian[0].checked);
  EXPECT_FALSE(m.mnuDLJewish.checked);
  EXPECT_TRUE(m.mnuDLMoon.checked);
  // The middle of the three week number choices was set, so index 1 is the checked one.
  EXPECT_EQ(checkedIndex(m.mnuDLWeekNos), 1);
  EXPECT_EQ(d.Picture[3], QStringLiteral("/pics/march.jpg"));
  EXPECT_EQ(d.PictureCaption[3], QStringLiteral("March"));
  EXPECT_TRUE(d.PictureBorder[3]);
  EXPECT_EQ(d.DayLabel(0, 3, 5), QStringLiteral("Two\r\nlines"));
  EXPECT_EQ(d.DayHighlight(0, 3, 5), kHighlight2 | kHighlightShaded);
  // Only the shade is taken off; the highlight set before the wizard stays.
  EXPECT_EQ(d.DayHighlight(0, 3, 6), kHighlight2);
  EXPECT_EQ(d.DayLabel(0, 2, 30), QStringLiteral("hidden row"));
  // Both saves hold the preview's fourteen colours.
  for (int i = 0; i < kSchemeColours; ++i) {
    // The first ten colours are stored under the font name and the rest under the other: 9 gives
    // DefaultFontColor9, 10 gives DefaultColour10.
    const QString key = i < 10 ? QStringLiteral("DefaultFontColor%1").arg(i) : QStringLiteral("DefaultColour%1").arg(i);
    // The fallback of -1 is no colour, so a key that was not written fails the check.
    EXPECT_EQ(getSettingLong(QStringLiteral("Settings"), key, -1), bright[std::size_t(i)]) << i;
    EXPECT_EQ(getSettingLong(QStringLiteral("Preferences"), QStringLiteral("CustomCol%1").arg(i), -1),
              bright[std::size_t(i)]) << i;
  }
  // The file of the new calendar holds them: no line of a pasted text escapes.
  const QByteArray file = fileOfOpenCalendar();
  EXPECT_TRUE(file.contains("Picture 3=/pics/march.jpg\r\n") || file.contains("Picture 3=/pics/march.jpg\n"));
  // The calendar's own year is 2030, so this text could only come from the pasted path.
  EXPECT_FALSE(file.contains("Year=1999"));
  EXPECT_FALSE(file.contains("[x]"));
}

TEST_F(WizardBuildTest, BilingualLeftAsItWasWhereTheTypeHasNoSecondLanguage) {
  menus().mnuLanguageBilingual.checked = true;
  WizardChoices c = initialWizardChoices();
  c.type = 14;
  // This is false for type 14, and the unchecked choice below must then be ignored instead of
  // clearing the menu's check mark.
  c.bilingualEnabled = supportsBilingual(14);
  c.bilingual = false;
  buildCalendar(c);
  EXPECT_FALSE(menus().mnuLanguageBilingual.enabled);
  EXPECT_TRUE(menus().mnuLanguageBilingual.checked);
}

TEST_F(WizardBuildTest, DoneOnAChangedCalendarOffersToSaveAndCancelBuildsNothing) {
  doc().DocumentChanged = true;
  // Copied after the flag is set, so the comparison also shows that Cancel leaves the calendar
  // marked as changed.
  const Document before = doc();
  const MenuState menusBefore = menus();
  WizardChoices c = initialWizardChoices();
  c.type = 3;
  {
    // The inner block ends this responder before the second is made, so the two do not overlap.
    test::ScriptedResponder r;
    // The answer has to be waiting before the wizard is finished, as the question is asked during
    // that call.
    r.answer(vbCancel);
    EXPECT_FALSE(finishWizard(c));
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_EQ(r.messages[0].buttons(), vbYesNoCancel);
  }
  EXPECT_EQ(doc(), before);
  EXPECT_EQ(menus(), menusBefore);
  test::ScriptedResponder r;
  r.answer(vbNo);
  // No goes on to build without saving, so the type chosen above is now in the document.
  EXPECT_TRUE(finishWizard(c));
  EXPECT_EQ(doc().CalenderType, 3);
}

}  // namespace
}  // namespace dw
