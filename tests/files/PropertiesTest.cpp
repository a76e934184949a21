/*
 * Checks the text that getCalendarProperties builds from the global document, menu and printer
 * state. The first argument picks the short form and the second adds the version heading. A
 * fixture calendar read by Initiate gives the full layout, and the other tests set the globals
 * directly to reach single branches. Message boxes land in the scripted responder, so a test can
 * also prove that none appeared.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "../document/DocumentFixture.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "base/App.h"
#include "document/CalendarFile.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "document/Properties.h"
#include "platform/CodePage.h"
#include "platform/LocaleText.h"
#include "platform/SettingsStore.h"
#include "platform/Printer.h"
#include "platform/PrinterList.h"

using namespace dw;

namespace {

class PropertiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::resetDocumentState();
    app().SystemCharSet = 0;
    const QString folder = test::freshFolder(QStringLiteral("props"));
    // The trailing slash is needed because file names are appended directly, as the Cyrillic test
    // does with Languages.ini.
    app().programFolder = folder + u'/';
    QFile ini(folder + QStringLiteral("/Languages.ini"));
    ini.open(QIODevice::WriteOnly);
    // The spaces around the name are deliberate: the summary is expected to show "Klingon" with
    // single spaces, so the reader has to trim the value.
    ini.write("[1]\r\nLanguageName= Klingon \r\n");
    ini.close();
    path = folder + QStringLiteral("/summary.cld");
    QFile::copy(test::fixture(QStringLiteral("files/summary.cld")), path);
  }
  QString path;
  test::ScriptedResponder responder;
};

// The heading pads a two-part version to three parts: a version such as 2.1 has one dot and reads
// 2.1.0, while 2.1.3 stays as it is.
const QString kHead = QStringLiteral("Daywright Version: ") + QStringLiteral(DAYWRIGHT_VERSION) +
                      (QStringLiteral(DAYWRIGHT_VERSION).count(u'.') == 1 ? QStringLiteral(".0") : QString());

TEST_F(PropertiesTest, SummaryOfAFixtureCalendarInOrder) {
  ASSERT_TRUE(Initiate(path)) << responder.log().join(u'\n').toStdString();
  const QString english = getLocaleString(1033, LOCALE_SLANGUAGE);
  // An empty locale name could otherwise match an equally empty name in the summary and hide a
  // failed lookup.
  ASSERT_FALSE(english.isEmpty());
  const QString shortText =
      kHead + "\r\n" + path + "\r\n" +
      "Template: 4\r\n"
      "Language: " + english + " (1033) \r\n"
      "Language2: Klingon (Custom 1) \r\n"
      "Character Set: 0\r\n\r\n"
      "Paper: A4, 210 x 297 mm Landscape\r\n"
      "Margins (mm): .0 10.0 20.0 5.0 \r\n"
      "No Grid Lines \r\n"
      "Fonts: \t0. Arial 40 Bold (000000)\r\n"
      "\t1. Arial 12 Italic (0000FF)\r\n"
      "\t2. Times New Roman 16 Underline (00FF00)\r\n"
      "\t3. Times New Roman 16 (000000)\r\n"
      "\t4. Arial 10 Italic Bold Underline (FF0000)\r\n"
      "\t5. Arial 8 (123456)\r\n"
      "\t6. Arial 48 Bold (000000)\r\n"
      "\t7. Arial 14 (000000)\r\n"
      "\t8. Arial 9 (000000)\r\n"
      "\t9. Courier New 11 (000080)\r\n"
      "\r\n"
      "Promotion: Tollbrae Software Ltd\r\n"
      "Easter marked; Sunday start; Sunday Only weekend \r\n"
      "Predefined Day Labels: Christian; USA; German; Moon Phases; Week Nos(ISO); Daylight Saving (European); \r\n\r\n"
      "Pictures: \r\n"
      "1: /pictures/january.jpg  (with border) Caption:\"Snow\"\r\n"
      "2: /pictures/february.jpg \r\n"
      "\r\n";
  // Compared as std::string so that a mismatch is printed as readable text.
  EXPECT_EQ(getCalendarProperties(true, true).toStdString(), shortText.toStdString());

  // The long form without heading adds the user's labels and highlights.
  QString months[4];
  // Index 0 stays unused so that the index is the month number.
  for (int m = 1; m <= 3; ++m) months[m] = getUserMonthName(m, true) + QStringLiteral(": ");
  const QString longText = getCalendarProperties(false, false);
  ASSERT_TRUE(longText.startsWith(path + "\r\nTemplate: 4\r\n"));
  // The long text repeats the short one except for the heading, so the offset is the short length
  // less kHead and its two-character line end. What remains starts at "User defined Events".
  const QString tail = longText.mid(shortText.size() - kHead.size() - 2);
  const QString expectedStart =
      "User defined Events\r\n"
      "Year - 1:\r\n31-12: Old year\r\n\r\n"
      "Main Year:\r\n17-3: St Patrick\r\n\r\n"
      "Year + 1:\r\n\r\n"
      "\r\nHighlighted Dates\r\n"
      "Year - 1:\r\n" + months[1] + "\r\n" + months[2] + "\r\n" + months[3] + "\r\n";
  EXPECT_EQ(tail.left(expectedStart.size()).toStdString(), expectedStart.toStdString());
  EXPECT_TRUE(tail.contains("Main Year:\r\n" + months[1] + "7 20 \r\n" + months[2] + "\r\n"));
  EXPECT_TRUE(tail.contains("Year + 1:\r\n" + months[1] + "\r\n" + months[2] + "14 \r\n"));
  EXPECT_TRUE(tail.endsWith(QStringLiteral("\r\n\r\n\r\n\r\n")));
  // Counts line ends block by block: 1 for the events title, 3 each for the first two years, 2 for
  // the empty third, 2 around the highlights title, then 14 for each of three years (heading,
  // twelve months, blank line) and 2 at the end, 55 in all. A missing or doubled month line fails
  // here even though only some months are compared by text.
  EXPECT_EQ(tail.count(QStringLiteral("\r\n")), 1 + 3 + 3 + 2 + 2 + 3 * 14 + 2);
}

TEST_F(PropertiesTest, ANewCalendarHasNoPathLineAndNoFlags) {
  doc().CalenderType = 5;  // a year planner: no front-page fonts
  doc().ElementFont[2].Color = 0xFF;
  menus().mnuLanguageBilingual.checked = true;
  // A checked but disabled item must count as off, so no Language2 line may appear.
  menus().mnuLanguageBilingual.enabled = false;  // not in use
  const QString s = getCalendarProperties(true, false);
  EXPECT_TRUE(s.startsWith(QStringLiteral("Template: 5\r\nLanguage: ")));
  EXPECT_FALSE(s.contains(QStringLiteral("Language2")));
  EXPECT_TRUE(s.contains(QStringLiteral("Paper: A4, 210 x 297 mm Portrait\r\nMargins (mm): .0 .0 .0 .0 \r\nFonts: \t0. ")));
  EXPECT_TRUE(s.contains(QStringLiteral("\t5. ")));
  EXPECT_FALSE(s.contains(QStringLiteral("\t6. ")));
  EXPECT_FALSE(s.contains(QStringLiteral("\t7. ")));
  // This font has no name and size 0, which leaves two spaces after the number; color 0xFF is
  // written as six hex digits, 0000FF.
  EXPECT_TRUE(s.contains(QStringLiteral("\t2.  0 (0000FF)\r\n")));
  // After the last font come the separating blank line and an empty line where the flags would
  // stand. The promotion line is left out altogether.
  EXPECT_TRUE(s.endsWith(QStringLiteral("(000000)\r\n\r\n\r\nPredefined Day Labels: \r\n\r\nPictures: \r\n\r\n")));
  EXPECT_TRUE(responder.messages.isEmpty());
}

TEST_F(PropertiesTest, ANonLatinCustomLanguageNameAndACodedPromotionReadAsTheUserWroteThem) {
  // A Cyrillic custom language, its name in code page 1251 as "Languages.ini" holds it.
  QFile ini(app().programFolder + QStringLiteral("Languages.ini"));
  // WriteOnly truncates, so this replaces the file from SetUp and section 1 has to be written
  // again.
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[1]\r\nLanguageName= Klingon \r\n[2]\r\nLanguageName=" + encodeCodePage(QStringLiteral("РУССКИЙ"), 1251) +
            "\r\nCHAR_SET=204\r\n");
  ini.close();
  doc().LanguageSection[0] = 2;
  doc().LanguageCharSet[0] = 204;
  menus().mnuPromotionInclude.checked = true;
  // The setting's key ends in the character set number, matching LanguageCharSet[0] above, and the
  // "||" in the value is expected to come out as one space.
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("Company Promotion204"), QStringLiteral("Типография||Москва"));
  const QString s = getCalendarProperties(true, false);
  EXPECT_TRUE(s.contains(QStringLiteral("\r\nLanguage: РУССКИЙ (Custom 2) \r\n"))) << s.toStdString();
  EXPECT_TRUE(s.contains(QStringLiteral("\r\nPromotion: Типография Москва\r\n"))) << s.toStdString();
}

TEST_F(PropertiesTest, PaperSizeNames) {
  const std::pair<int, const char*> table[] = {
      {1, "Letter, 8 1/2 x 11 in."},       {7, "Executive, 7 1/4 x 10 1/2 in."},
      {9, "A4, 210 x 297 mm"},             {15, "Quarto, 215 x 275 mm"},
      {18, "Note, 8 1/2 x 11 in."},        {9999, "Undefined Paper Size"},
  };
  for (auto [number, name] : table) EXPECT_EQ(getPaperSizeName(number), QLatin1String(name)) << number;
  // Beyond the table, the printer's own name.
  // The printer's own names.
  EXPECT_EQ(getOtherPaperSizeString(kPaperA4), currentPrinterCapabilities().paper(kPaperA4)->name);
  // A printer that cannot be asked has no name for it.
  printer().isVirtual = false;
  // With no such queue to ask, size 70 gives an empty name, not the "Undefined Paper Size" of
  // 9999, and the summary keeps both spaces around the gap.
  printer().deviceName = QStringLiteral("no-such-queue");
  printer().paperSize = 70;
  EXPECT_EQ(getPaperSizeName(70), QString());
  EXPECT_TRUE(getCalendarProperties(true, false).contains(QStringLiteral("\r\nPaper:  Portrait\r\n")));
}

TEST_F(PropertiesTest, MenuCommandShowsTheShortFormTitledWithThePath) {
  ASSERT_TRUE(Initiate(path));
  mnuFileProperties_Click();
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Calendar Properties ") + path);
  // Only the choice of form is checked here; the layout itself is pinned by the fixture test.
  EXPECT_EQ(responder.messages[0].text, getCalendarProperties(true, true));
}

}  // namespace
