#include <gtest/gtest.h>

#include <QFile>

#include "TestEnv.h"
#include "base/App.h"
#include "calendar/DayLabels.h"
#include "calendar/FeastNames.h"
#include "calendar/LabelSets.h"
#include "document/Document.h"
#include "platform/IniFile.h"

using namespace dw;

namespace {
const QString crlf = QStringLiteral("\r\n");

LanguageEnv env(int systemLcid = 2057, int firstSection = 0) {
  LanguageEnv e;
  e.systemLcid = systemLcid;
  e.firstSection = firstSection;
  return e;
}

// The program folder holds the fixture "Languages.ini" (section 3: a
// Cyrillic language in code page 1251; section 4: a language without feast names).
void useFixtureLanguages() {
  const QString folder = test::freshFolder(QStringLiteral("languages")) + QLatin1Char('/');
  ASSERT_TRUE(QFile::copy(test::fixture(QStringLiteral("calendar/Languages.ini")), folder + "Languages.ini"));
  app().programFolder = folder;
  clearIniCache();
}
}  // namespace

TEST(FeastNames, BuiltInNamesAndFallbacks) {
  EXPECT_EQ(getEasterName(1036, false, env()), QStringLiteral("Pâques"));
  EXPECT_EQ(getEasterName(1036, true, env()), QStringLiteral("P"));
  // The initial of a double-byte language is its first character, whole.
  EXPECT_EQ(getEasterName(1041, true, env()), QStringLiteral("イ"));
  EXPECT_EQ(getChristmasName(0, env(1031)), QStringLiteral("Weihnachten"));
  EXPECT_EQ(getChristmasEveName(1031, env()), QStringLiteral("Heiliger") + crlf + QStringLiteral("Abend"));
  EXPECT_EQ(getChristmasEveName(1057, env()), QString());  // an empty cell stays empty
  EXPECT_EQ(getChristmasEveName(1041, env()), QStringLiteral("Christmas") + crlf + QStringLiteral("Eve"));
  // An identifier no table knows: English, and the generic Advent form.
  EXPECT_EQ(getEasterName(5000, false, env()), QStringLiteral("Easter"));
  EXPECT_EQ(getChristmasName(5000, env()), QStringLiteral("Christmas"));
  EXPECT_EQ(getChristmasEveName(5000, env()), QStringLiteral("Christmas") + crlf + QStringLiteral("Eve"));
  EXPECT_EQ(getAdventSundayName(1033, 2, env()), QStringLiteral("2nd Sunday") + crlf + QStringLiteral("of Advent"));
  EXPECT_EQ(getAdventSundayName(1031, 0, env()), QStringLiteral("Advent"));
  EXPECT_EQ(getAdventSundayName(1031, 5, env()), QString());
  LanguageEnv russian = env();
  russian.sundayName = [] { return QStringLiteral("Вс"); };
  EXPECT_EQ(getAdventSundayName(1049, 3, russian), QStringLiteral("Advent") + crlf + QStringLiteral("Вс 3"));
  EXPECT_EQ(getAdventSundayName(1049, 0, russian), QStringLiteral("Advent"));
  EXPECT_EQ(getRoman(4), QStringLiteral("IV"));
  EXPECT_EQ(getRoman(11), QString());
}

TEST(FeastNames, CustomLanguagesComeFromTheLanguageFile) {
  useFixtureLanguages();
  // Identifier 0 with custom-language number 3: section "3", decoded from 1251.
  EXPECT_EQ(getEasterName(0, false, env(2057, 3)), QStringLiteral("Пасха"));
  EXPECT_EQ(getEasterName(3, true, env()), QStringLiteral("П"));
  EXPECT_EQ(getChristmasName(3, env()), QStringLiteral("Рождество"));
  EXPECT_EQ(getChristmasEveName(3, env()), QString());  // absent key: empty, no English
  // A section without the keys: English Easter and Christmas.
  EXPECT_EQ(getEasterName(4, false, env()), QStringLiteral("Easter"));
  EXPECT_EQ(getChristmasName(4, env()), QStringLiteral("Christmas"));
  EXPECT_EQ(getAdventSundayName(4, 1, env()), QStringLiteral("Advent") + crlf + QStringLiteral("Sun 1"));

  // The Western feasts of the custom language: only the names it has.
  LabelContext ctx;
  ctx.year = 2008;
  ctx.calendarType = 4;
  ctx.language[0] = {0, 3, 204};
  ctx.env.firstSection = 3;
  SetLabelTable t;
  setChristianFeasts(t, ctx, 0, true);
  t.trim();
  EXPECT_EQ(t.at(0, 3, 23), QStringLiteral("Пасха"));
  EXPECT_EQ(t.at(0, 1, 6), QStringLiteral("Крещение"));
  EXPECT_EQ(t.at(0, 3, 21), QStringLiteral("Страстная пятница"));
  EXPECT_EQ(t.at(0, 11, 30), QStringLiteral("Адвент I"));
  EXPECT_EQ(t.at(0, 3, 16), QStringLiteral("Пост 6"));  // no Palm Sunday name: Lent + " 6"
  EXPECT_EQ(t.at(0, 2, 10), QStringLiteral("Пост 1"));
  EXPECT_EQ(t.at(0, 12, 24), QString());
  EXPECT_EQ(t.at(0, 5, 11), QString());
}

// A custom second language names Easter and Christmas in its own words, not
// in the first language's.
TEST(FeastNames, CustomSecondLanguageKeepsItsOwnNames) {
  useFixtureLanguages();
  LabelContext ctx;
  ctx.year = 2008;
  ctx.calendarType = 4;
  ctx.language[0] = {1031, 0, 0};
  ctx.language[1] = {0, 3, 204};
  ctx.bilingual = true;
  MenuState m;
  m.mnuDLChristian[1].checked = true;
  SetLabelTable t;
  EXPECT_TRUE(buildSetLabels(t, ctx, m).isEmpty());
  EXPECT_EQ(t.at(0, 3, 23), QStringLiteral("Ostern"));
  EXPECT_EQ(t.at(1, 3, 23), QStringLiteral("Пасха"));
  EXPECT_EQ(t.at(1, 12, 25), QStringLiteral("Рождество"));
  EXPECT_EQ(t.at(1, 1, 6), QStringLiteral("Крещение"));
}

TEST(FeastNames, OpenCalendarLookups) {
  useFixtureLanguages();
  doc().reset();
  doc().LanguageSection[0] = 3;
  EXPECT_EQ(getEasterName(0, false), QStringLiteral("Пасха"));
  EXPECT_EQ(getChristmasName(1036), QStringLiteral("Noël"));
  EXPECT_EQ(getAdventSundayName(1053, 4), QStringLiteral("4. Söndag") + crlf + QStringLiteral("i Advent"));
  doc().reset();
}
