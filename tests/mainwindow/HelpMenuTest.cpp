// The Help menu of the main window and the Help buttons of its windows.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTextDocument>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "ScriptedResponder.h"
#include "WindowFixture.h"
#include "language/ui/Language.h"
#include "platform/Help.h"
#include "print/ui/FmMargin.h"
#include "print/ui/FmPrintOptions.h"

namespace dw {
namespace {

// Checks the Help menu of a real main window, the menu paths named in the help pages, and the Help
// buttons of three other windows. The fixture swaps the help viewer for one that only records the
// context number of each page asked for, so the tests compare numbers and need no viewer on
// screen. Menu items are found by object name and fired through their actions. Message boxes are
// caught by a scripted responder that must exist before the action that raises them.
class HelpMenuTest : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    setHelpViewer([this](const HelpPage& p) { shown.push_back(p.context); });
  }
  void TearDown() override {
    // The viewer captured this fixture, so it is taken out before the fixture goes away; a later
    // help request would otherwise call into a destroyed object.
    setHelpViewer(nullptr);
    WindowFixture::TearDown();
  }
  std::vector<int> shown;
};

// Separators become "-" so that their positions are compared too; the "&" of a mnemonic stays in
// the text.
QStringList captions(QMenu* menu) {
  QStringList out;
  for (QAction* a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return out;
}

TEST_F(HelpMenuTest, TheMenuHoldsItsItemsInOrderAndContentsOpensTheHelp) {
  QMenu* help = form->menu(QStringLiteral("mnuHelp"));
  ASSERT_TRUE(help);
  EXPECT_TRUE(form->action(QStringLiteral("mnuHelp"))->isVisible());
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(captions(help), (QStringList{QStringLiteral("&Contents"), QStringLiteral("-"),
                                         QStringLiteral("On Line Help"), QStringLiteral("-"),
                                         QStringLiteral("&Licence"), QStringLiteral("-"),
                                         QStringLiteral("Acknowlegements"), QStringLiteral("&About")}));
  EXPECT_EQ(captions(form->menu(QStringLiteral("mnuHelpOnline"))),
            (QStringList{QStringLiteral("Daywright (home)"), QStringLiteral("User Forum"), QStringLiteral("FAQ")}));
  form->action(QStringLiteral("mnuHelpContents"))->trigger();
  EXPECT_EQ(shown, std::vector<int>{kHelpContents});
}

// Every menu path a help page names ("File > Open Template") starts at a menu
// of the main window's bar and runs through its items, each named as the
// program shows it. A mark after anything but a menu (the wizard's "Next >")
// is no path.
TEST_F(HelpMenuTest, EveryMenuPathTheHelpPagesNameIsInTheMenus) {
  const auto shown = [](QString caption) {
    // "&&" is a literal ampersand and a single "&" marks a mnemonic. The placeholder carries the
    // literal one past the removal: "A && &B" becomes "A & B".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    return caption.trimmed();
  };
  // The longest caption among the actions that the text matches (ending at or starting from pos).
  const auto longest = [&](const QList<QAction*>& actions, const QString& text, qsizetype pos, bool before) {
    // The longest match wins, so an item "Open" cannot hide "Open Template"; at equal length the
    // earlier action stays.
    QAction* found = nullptr;
    for (QAction* a : actions) {
      const QString c = shown(a->text());
      // Every text starts and ends with an empty string, so a captionless action would match
      // anywhere.
      if (c.isEmpty()) continue;
      const bool matches = before ? text.left(pos).endsWith(c) : text.mid(pos).startsWith(c);
      if (matches && (!found || c.size() > shown(found->text()).size())) found = a;
    }
    return found;
  };
  const QString mark = QStringLiteral(" > ");
  const QDir folder(QStringLiteral(DAYWRIGHT_SOURCE_RESOURCES "/help"));
  QStringList paths;
  for (const QString& name : folder.entryList({QStringLiteral("*.html")}, QDir::Files)) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument page;
    page.setHtml(QString::fromUtf8(file.readAll()));
    // Collapsing white space lets a path broken over two lines in the page still contain the mark.
    const QString text = page.toPlainText().simplified();
    for (qsizetype at = text.indexOf(mark); at >= 0; at = text.indexOf(mark, at + 1)) {
      QAction* menu = longest(form->menuBar()->actions(), text, at, true);
      if (!menu) continue;
      QString path = shown(menu->text());
      qsizetype pos = at + mark.size();
      while (true) {
        QAction* item = longest(menu->menu()->actions(), text, pos, false);
        ASSERT_NE(item, nullptr) << name.toStdString() << ": " << (path + mark + text.mid(pos, 40)).toStdString();
        path += mark + shown(item->text());
        pos += shown(item->text()).size();
        if (!item->menu() || text.mid(pos, mark.size()) != mark) break;
        menu = item;
        pos += mark.size();
        // Moves the outer search past the mark just used, or a submenu's mark could start a second
        // path. In "Help > On Line Help > FAQ" the marks are at 4 and 19; after the submenu, pos
        // is 22 and at is 19, so the search resumes at 20.
        at = pos - mark.size();
      }
      paths << path;
    }
  }
  // Without these the test would pass if no page or no path were found at all.
  for (const char* expected : {"File > Calendar Creation Wizard", "File > Open Template", "Display > Overview",
                               "Day Labels > Edit", "Export > Create Web Calendar", "Pictures > Add/Edit Image"})
    EXPECT_TRUE(paths.contains(QLatin1String(expected))) << expected;
}

TEST_F(HelpMenuTest, AWebPageWithoutAnAddressIsDisabled) {
  QMenu* help = form->menu(QStringLiteral("mnuHelp"));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(form->action(QStringLiteral("mnuHelpWWW%1").arg(i))->isEnabled()) << i;
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("HomePageAddress"), QStringLiteral("https://example.org/"));
  // Stands in for the user opening the menu, since the address was stored after the window was
  // loaded.
  emit help->aboutToShow();
  EXPECT_TRUE(form->action(QStringLiteral("mnuHelpWWW0"))->isEnabled());
  EXPECT_FALSE(form->action(QStringLiteral("mnuHelpWWW1"))->isEnabled());
}

TEST_F(HelpMenuTest, AboutAndAcknowledgementsAreMessagesWithTheirTitles) {
  test::ScriptedResponder responder;
  form->action(QStringLiteral("mnuHelpAbout"))->trigger();
  form->action(QStringLiteral("mnuAcknowledge"))->trigger();
  ASSERT_EQ(responder.messages.size(), 2);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Daywright"));
  EXPECT_TRUE(responder.messages[0].text.startsWith(QStringLiteral("Daywright Version: ")));
  EXPECT_EQ(responder.messages[1].title, QStringLiteral("Sources"));
  EXPECT_EQ(responder.messages[1].icon(), int(vbInformation));
  EXPECT_TRUE(responder.messages[1].text.startsWith(QStringLiteral("Thanks to: \r\n")));
}

TEST_F(HelpMenuTest, EveryHelpButtonOpensThePageOfItsWindow) {
  FmMargin margins(form.get());
  QTest::mouseClick(margins.Command3, Qt::LeftButton);
  FmPrintOptions options(form.get());
  QTest::mouseClick(options.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
  Language language(form.get());
  QTest::mouseClick(language.HelpButton, Qt::LeftButton);
  // The contexts are recorded in click order, so the order is checked as well.
  EXPECT_EQ(shown, (std::vector<int>{kHelpMargins, kHelpPrintOptions, kHelpLanguageChooser}));
}

}  // namespace
}  // namespace dw
