// Help topics by context number: the shipped page, or a page that says there
// is none; the viewer is asked only when a window can be shown.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "TestEnv.h"
#include "base/App.h"
#include "platform/Help.h"
#include "shell/ProgramState.h"

namespace dw {
namespace {

// Ends in a slash because names such as "help/" are appended to it directly.
const QString kShippedResources = QStringLiteral(DAYWRIGHT_FIXTURES "/../../resources/");

// Points the program at the shipped resources and puts a recording viewer in place of a window, so
// a test can check which pages would have been shown.
class HelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetProgramState();
    app().resourceFolder = kShippedResources;
    setHelpViewer([this](const HelpPage& p) { shown.push_back(p); });
  }
  void TearDown() override {
    // The viewer captured this fixture's address, so it is removed before the fixture is
    // destroyed.
    setHelpViewer(nullptr);
    // Tests change the resource folder and the command line requests without restoring them; the
    // cleanup is left to this step.
    app().reset();
  }
  std::vector<HelpPage> shown;
};

TEST_F(HelpTest, EveryContextTheProgramAsksForHasAShippedPageWithATitle) {
  for (int context : {kHelpContents, kHelpLanguageChooser, kHelpLanguageEditor, kHelpCharacterMap, kHelpPictures,
                      kHelpStyles, kHelpImageFileUtilities, kHelpMargins, kHelpPrintOptions, kHelpPictureEditor}) {
    const HelpPage page = helpPage(context);
    ASSERT_FALSE(page.path.isEmpty()) << "context " << context;
    QFile f(page.path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << page.path.toStdString();
    const QByteArray html = f.readAll();
    EXPECT_TRUE(html.contains("<h1>")) << page.path.toStdString();
    // Links between the pages resolve within the help folder.
    for (qsizetype at = html.indexOf("href=\""); at >= 0; at = html.indexOf("href=\"", at + 1)) {
      // The search text is six characters long, so the target starts at at + 6 and runs to the
      // next quote. With at = 10 and the closing quote at 28, mid(16, 12) gives "margins.html".
      const QByteArray target = html.mid(at + 6, html.indexOf('"', at + 6) - at - 6);
      // The whole target is taken as a file name, so a link with a "#" anchor or a web address
      // would fail here.
      EXPECT_TRUE(QFile::exists(kShippedResources + QStringLiteral("help/") + QString::fromUtf8(target)))
          << target.toStdString() << " in " << page.path.toStdString();
    }
  }
}

TEST_F(HelpTest, AContextWithoutPageOrAMissingFolderGivesATextPageThatSaysSo) {
  const HelpPage unknown = helpPage(4711);
  EXPECT_TRUE(unknown.path.isEmpty());
  EXPECT_TRUE(unknown.html.contains(QStringLiteral("No help for this topic")));
  EXPECT_TRUE(unknown.html.contains(QStringLiteral("4711")));

  // The topic is a known one, but nothing creates the "<x>" folder, so its page cannot be found.
  // The angle brackets also show whether the path is escaped in the HTML.
  app().resourceFolder = test::freshFolder(QStringLiteral("no-help")) + QStringLiteral("/<x>/");
  const HelpPage missing = helpPage(kHelpMargins);
  EXPECT_TRUE(missing.path.isEmpty());
  EXPECT_TRUE(missing.html.contains(QStringLiteral("margins.html")));
  // The path is text in the page, not markup.
  EXPECT_TRUE(missing.html.contains(QStringLiteral("&lt;x&gt;")));
}

// Every page of the help folder can be reached from the contents page.
TEST_F(HelpTest, EveryPageIsListedInTheContents) {
  const QDir folder(kShippedResources + QStringLiteral("help"));
  QFile contents(folder.filePath(QStringLiteral("contents.html")));
  ASSERT_TRUE(contents.open(QIODevice::ReadOnly));
  const QByteArray html = contents.readAll();
  for (const QString& page : folder.entryList({QStringLiteral("*.html")}, QDir::Files)) {
    if (page == QLatin1String("contents.html")) continue;
    // The contents page must link to each page itself, with exactly this quoting; a link by way of
    // another page does not count.
    EXPECT_TRUE(html.contains("href=\"" + page.toUtf8() + '"')) << page.toStdString();
  }
}

TEST_F(HelpTest, TheViewerShowsTheTopicExceptInARequestRun) {
  showHelpTopic(kHelpStyles);
  // Stops the test if nothing was recorded, as shown[0] is read next.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].context, int(kHelpStyles));
  EXPECT_TRUE(shown[0].path.endsWith(QStringLiteral("help/styles.html")));
  app().CommandLineRequests = QStringList{QStringLiteral("x.cld"), QString(), QString(), QStringLiteral("q")};
  showHelpTopic(kHelpStyles);
  // Still the one page from the first call: with the requests set, the second call did not reach
  // the viewer.
  EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
}  // namespace dw
