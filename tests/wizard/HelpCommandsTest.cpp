// The Help menu's texts: the about message, the licence text, the web pages'
// addresses, and the licence window.
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "ProgramState.h"
#include "base/App.h"
#include "document/Properties.h"
#include "platform/SettingsStore.h"
#include "wizard/HelpCommands.h"
#include "wizard/ui/FrmDisplay.h"

namespace dw {
namespace {

// Checks what the Help menu's functions return and how the licence window behaves, against the
// real resource folder or one swapped in by the test. The texts are asked for afresh after each
// change of folder or setting, so the checks depend on those being set before the call. The
// fixture puts the program state back before each test.
const QString kShippedResources = QStringLiteral(DAYWRIGHT_FIXTURES "/../../resources/");

class HelpCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::firstStart();
    // Set for each test, since two of the tests below leave the folder pointing at an empty one.
    app().resourceFolder = kShippedResources;
  }
};

TEST_F(HelpCommandsTest, AboutNamesVersionCautionAndPreferredFolderInBlocks) {
  app().BaseFolder = QStringLiteral("/home/ann/Calendars/");
  // Blocks are parted by a blank line, so a single line end inside a block does not split it; four
  // blocks mean exactly three blank lines.
  const QStringList blocks = aboutText().split(QStringLiteral("\r\n\r\n"));
  ASSERT_EQ(blocks.size(), 4);
  EXPECT_TRUE(blocks[0].startsWith(QStringLiteral("Daywright Version: ")));
  // Two full stops allow a version of three parts and no other full stop in the block.
  EXPECT_EQ(blocks[0].count(u'.'), 2) << blocks[0].toStdString();
  EXPECT_EQ(blocks[1], QStringLiteral("NB If information is critical,\r\ncalendar predictions should be checked "
                                      "against an independent source."));
  EXPECT_TRUE(blocks[2].contains(QStringLiteral("SANE"))) << blocks[2].toStdString();
  EXPECT_EQ(blocks[3], QStringLiteral("Preferred Folder:\r\n/home/ann/Calendars/"));
}

TEST_F(HelpCommandsTest, LicenceIsTheShippedFileLineByLineOrTheReadError) {
  const QString text = licenceText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("DAYWRIGHT END USER LICENCE\r\n")));
  EXPECT_TRUE(text.endsWith(QStringLiteral("obtained the program.\r\n")));
  EXPECT_FALSE(text.contains(QStringLiteral("\r\n\r\n\r\n")));

  // The slash is needed because file names are joined straight onto the folder.
  app().resourceFolder = test::freshFolder(QStringLiteral("no-eula")) + u'/';
  EXPECT_TRUE(licenceText().startsWith(QStringLiteral("ERROR: \r\n")));
  // A folder in the file's place is refused as well.
  QDir().mkpath(app().resourceFolder + QStringLiteral("Eula.txt"));
  // The path exists this time, so finding it is not enough: reading it has to fail too.
  EXPECT_TRUE(licenceText().startsWith(QStringLiteral("ERROR: \r\n")));
}

TEST_F(HelpCommandsTest, TheLicenceWindowShowsTheErrorAndIAgreeStillClosesIt) {
  app().resourceFolder = test::freshFolder(QStringLiteral("no-eula-window")) + u'/';
  QWidget owner;
  owner.resize(1000, 800);
  FrmDisplay window(&owner);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("End User License"));
  // Nine tenths of the owner's 1000 by 800.
  EXPECT_EQ(window.size(), QSize(900, 720));
  EXPECT_TRUE(window.Text1->toPlainText().startsWith(QStringLiteral("ERROR: ")));
  // Shown first, or the window would count as not visible without any click.
  window.show();
  QTest::mouseClick(window.Command1, Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), int(QDialog::Accepted));
}

TEST_F(HelpCommandsTest, OnlyAnHttpsAddressInTheSettingsOpensAWebPage) {
  struct Case {
    const char* value;
    bool taken;
  } cases[] = {
      {"", false},
      {"https://example.org/forum", true},
      {"http://example.org/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"  https://example.org/faq  ", true},
  };
  // Each case overwrites the same setting. Only whether an address comes back is compared, not its
  // form.
  for (const Case& c : cases) {
    saveSetting(QStringLiteral("Preferences"), QStringLiteral("UserForumAddress"), QString::fromLatin1(c.value));
    EXPECT_EQ(!helpWebAddress(1).isEmpty(), c.taken) << c.value;
  }
  // Index 2 and any other index are the FAQ page.
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("FAQAddress"), QStringLiteral("https://example.org/faq"));
  EXPECT_EQ(helpWebAddress(2), QStringLiteral("https://example.org/faq"));
  EXPECT_EQ(helpWebAddress(7), QStringLiteral("https://example.org/faq"));
  // Both settings hold an https address by now, so the empty answer comes from the index alone.
  EXPECT_TRUE(helpWebAddress(0).isEmpty());
}

}  // namespace
}  // namespace dw
