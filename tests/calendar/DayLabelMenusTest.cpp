/*
 * Checks which day label menu items are enabled for a calendar type and year, and what a click on
 * them does to the menu, the document and the screen. The enabling function gets a MenuState of
 * its own, while the click handlers work on the program-wide menus() and doc(), which the fixture
 * resets first. Answers to message boxes are queued in the responder before a click. The recorded
 * messages, the check marks, DocumentChanged and the redraw count are compared afterwards.
 */
#include <gtest/gtest.h>

#include "RedrawCounter.h"
#include "ScriptedResponder.h"
#include "base/App.h"
#include "calendar/DayLabelMenus.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "shell/ProgramState.h"

using namespace dw;

namespace {

struct MenuFixture : ::testing::Test {
  test::RedrawCounter redrawn;
  // Refers to the counter inside redrawn, so redrawn must stay declared above it: members are
  // initialised in declaration order.
  int& redraws = redrawn.redraws;
  test::ScriptedResponder responder;
  void SetUp() override {
    // The handlers change shared state, so without this reset check marks and labels from one test
    // would alter the questions asked in the next.
    resetProgramState();
    doc().Year = 2026;
  }
  MenuState& m() { return menus(); }
};

const QString kQuestion = QStringLiteral(" - Are you sure you want to include both?");

}  // namespace

TEST(DayLabelMenu, EnabledStatesByCalendarType) {
  // feasts covers five groups that switch together: Christian, Orthodox, Jewish, national and
  // daylight saving. The moon and the two marks have flags of their own because they can differ,
  // as in type 28, where the moon is on and both marks are off.
  struct Case { int type; bool user, weekNos, feasts, moon, pesach, easter, american; };
  const Case cases[] = {
      {13, true, false, false, true, true, true, true},   // week-row year planner
      {0, true, true, false, true, true, true, true},     // year planner with week numbers
      {5, false, false, false, false, false, true, true},
      {11, true, false, true, true, true, true, true},    // week planners
      {29, true, false, true, true, true, true, true},
      {4, true, true, true, true, true, true, true},      // month calendar
      {28, true, true, true, true, false, false, true},   // line calendar
      {18, false, false, false, false, false, false, true},
      {19, false, false, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    // A fresh state for each type, so an item left enabled by the previous case cannot pass for
    // this one.
    MenuState s;
    setDayLabelMenuStates(s, c.type, 2026);
    EXPECT_EQ(s.mnuDLQuick.enabled, c.user) << c.type;
    EXPECT_EQ(s.mnuDLView.enabled, c.user) << c.type;
    EXPECT_EQ(s.mnuDLUserPref.enabled, c.user) << c.type;
    for (const auto& i : s.mnuDLWeekNos) EXPECT_EQ(i.enabled, c.weekNos) << c.type;
    for (const auto& i : s.mnuDLChristian) EXPECT_EQ(i.enabled, c.feasts) << c.type;
    EXPECT_EQ(s.mnuDLOrthodox.enabled, c.feasts) << c.type;
    EXPECT_EQ(s.mnuDLJewish.enabled, c.feasts) << c.type;
    EXPECT_EQ(s.mnuDLNational.enabled, c.feasts) << c.type;
    for (const auto& i : s.mnuDLdaylightsaving) EXPECT_EQ(i.enabled, c.feasts) << c.type;
    EXPECT_EQ(s.mnuDLMoon.enabled, c.moon) << c.type;
    EXPECT_EQ(s.mnuPesachMark.enabled, c.pesach) << c.type;
    EXPECT_EQ(s.mnuEasterMark.enabled, c.easter) << c.type;
    EXPECT_EQ(s.mnuAmerican.enabled, c.american) << c.type;
  }
  MenuState late;
  late.mnuUseJulian.checked = true;
  // 9900 is the last year with Jewish events: 9901 disables them, and the call with 9900 on the
  // same object must enable them again.
  setDayLabelMenuStates(late, 4, 9901);
  EXPECT_FALSE(late.mnuDLJewish.enabled);
  EXPECT_FALSE(late.mnuDLIslamic.enabled);
  EXPECT_TRUE(late.mnuDLOrthodox.enabled);
  EXPECT_EQ(late.mnuDLOrthodox.caption, QStringLiteral("+ Eastern &Orthodox Events (Julian Calendar)"));
  setDayLabelMenuStates(late, 4, 9900);
  EXPECT_TRUE(late.mnuDLJewish.enabled);
}

TEST_F(MenuFixture, FeastSetsAskAboutTheOtherReligions) {
  m().mnuDLIslamic.checked = m().mnuDLJewish.checked = true;
  // Answers are used in the order queued: Yes goes to the Islamic question, No to the Jewish one,
  // and that single No cancels the click.
  responder.answer(vbYes);
  responder.answer(vbNo);
  mnuDLChristian_Click(0);
  ASSERT_EQ(responder.messages.size(), 2);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Christian Events"));
  EXPECT_EQ(responder.messages[0].text, QStringLiteral("You have already selected Islamic events") + kQuestion);
  EXPECT_EQ(responder.messages[1].text, QStringLiteral("You have already selected Jewish events") + kQuestion);
  EXPECT_EQ(responder.messages[1].style, vbQuestion | vbYesNo | vbDefaultButton2);
  EXPECT_FALSE(m().mnuDLChristian[0].checked);  // No: nothing changed
  EXPECT_FALSE(doc().DocumentChanged);
  EXPECT_EQ(redraws, 0);

  // The earlier Yes is not remembered; a new click asks both questions again.
  responder.answer(vbYes);
  responder.answer(vbYes);
  mnuDLChristian_Click(0);
  EXPECT_TRUE(m().mnuDLChristian[0].checked);
  EXPECT_TRUE(doc().DocumentChanged);
  EXPECT_EQ(redraws, 1);

  // The other Christian item replaces this one; switching off asks nothing.
  responder.messages.clear();
  // With no other religion checked, moving from one Christian item to the other has nothing to ask
  // about.
  m().mnuDLIslamic.checked = m().mnuDLJewish.checked = false;
  mnuDLChristian_Click(1);
  EXPECT_TRUE(responder.messages.isEmpty());
  EXPECT_FALSE(m().mnuDLChristian[0].checked);
  EXPECT_TRUE(m().mnuDLChristian[1].checked);
  // Jewish events would raise a question if the next click switched an item on, so the silence
  // shows that switching off skips the check.
  m().mnuDLJewish.checked = true;
  mnuDLChristian_Click(1);
  EXPECT_TRUE(responder.messages.isEmpty());
  EXPECT_FALSE(m().mnuDLChristian[1].checked);
}

TEST_F(MenuFixture, FeastSetQuestionsInTheirOrder) {
  // Three other sets are checked, so a single logged question shows both that Islamic comes first
  // and that a No ends the asking.
  m().mnuDLChristian[0].checked = m().mnuDLChristian[1].checked = true;
  m().mnuDLIslamic.checked = m().mnuDLOrthodox.checked = true;
  mnuDLJewish_Click();  // default answers: No at the first question
  ASSERT_EQ(responder.log(),
            QStringList{QStringLiteral("Jewish Events|You have already selected Islamic events") + kQuestion});
  EXPECT_FALSE(m().mnuDLJewish.checked);

  responder.messages.clear();
  for (int i = 0; i < 3; ++i) responder.answer(vbYes);
  m().mnuDLJewish.checked = true;
  m().mnuDLIslamic.checked = false;
  mnuDLIslamic_Click();
  // Both Christian items are checked, yet they share one question.
  EXPECT_EQ(responder.log(),
            (QStringList{QStringLiteral("Islamic Events|You have already selected Christian events") + kQuestion,
                         QStringLiteral("Islamic Events|You have already selected Jewish events") + kQuestion,
                         QStringLiteral("Islamic Events|You have already selected Eastern Orthodox Events") +
                             kQuestion}));
  EXPECT_TRUE(m().mnuDLIslamic.checked);

  responder.messages.clear();
  m().mnuDLOrthodox.checked = false;
  for (int i = 0; i < 3; ++i) responder.answer(vbYes);
  mnuDLOrthodox_Click();
  EXPECT_EQ(responder.messages.size(), 3);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Orthodox Easter"));
  EXPECT_TRUE(m().mnuDLOrthodox.checked);
}

TEST_F(MenuFixture, PlainTogglesMarkTheCalendarChanged) {
  // Week number items exclude each other: 0 then 2 leaves only 2, and a second click on 2 clears
  // them all.
  mnuDLWeekNos_Click(0);
  mnuDLWeekNos_Click(2);
  EXPECT_FALSE(m().mnuDLWeekNos[0].checked);
  EXPECT_TRUE(m().mnuDLWeekNos[2].checked);
  mnuDLWeekNos_Click(2);
  for (const auto& i : m().mnuDLWeekNos) EXPECT_FALSE(i.checked);

  mnuDLNationalEvents_Click(kNatBritish);
  mnuDLNationalEvents_Click(kNatUSA);
  EXPECT_TRUE(m().mnuDLNationalEvents[kNatBritish].checked);
  EXPECT_TRUE(m().mnuDLNationalEvents[kNatUSA].checked);
  mnuDLMoon_Click();
  EXPECT_TRUE(m().mnuDLMoon.checked);
  // One redraw per click: three on week numbers, two on national events, one on the moon.
  EXPECT_EQ(redraws, 6);

  // The daylight-saving items are stored in the calendar file too.
  doc().DocumentChanged = false;
  mnuDLdaylightsaving_Click(1);
  mnuDLdaylightsaving_Click(2);
  EXPECT_TRUE(m().mnuDLdaylightsaving[1].checked && m().mnuDLdaylightsaving[2].checked);
  EXPECT_TRUE(doc().DocumentChanged);
  EXPECT_EQ(redraws, 8);
  EXPECT_TRUE(responder.messages.isEmpty());
}

TEST_F(MenuFixture, ListingOfTheUserLabels) {
  // The three year headings appear even when there are no labels.
  EXPECT_EQ(userDayLabelListing(doc(), 204), QStringLiteral("Year - 1:\r\nMain Year:\r\nYear + 1:\r\n"));
  // The first argument is the offset from the main year. The line break inside the label is listed
  // unchanged, so "40th" stands on a line without a date.
  doc().DayLabel(0, 3, 7) = QStringLiteral("Anna\r\n40th");
  doc().DayLabel(0, 12, 25) = QStringLiteral("Family");
  doc().DayLabel(-1, 1, 2) = QStringLiteral("Move");
  doc().DayLabel(1, 11, 30) = QStringLiteral("Trip");
  EXPECT_EQ(userDayLabelListing(doc(), 204),
            QStringLiteral("Year - 1:\r\n2-1: Move\r\nMain Year:\r\n7-3: Anna\r\n40th\r\n25-12: Family\r\n"
                           "Year + 1:\r\n30-11: Trip\r\n"));
  // With 0 the month is written as a name from the system locale, not as a number, so either form
  // of the name is accepted.
  const QString western = userDayLabelListing(doc(), 0);
  EXPECT_TRUE(western.contains(QStringLiteral("7 ") + QLocale::system().standaloneMonthName(3) +
                               QStringLiteral(": Anna\r\n40th\r\n")) ||
              western.contains(QStringLiteral("7 ") + QLocale::system().monthName(3) + QStringLiteral(": Anna")))
      << western.toStdString();
  // Makes the click's message comparable with the listing built above for 0.
  app().SystemCharSet = 0;
  mnuDLView_Click();
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("User Defined Day Labels"));
  EXPECT_EQ(responder.messages[0].icon(), vbInformation);
  EXPECT_EQ(responder.messages[0].text, western);
}
