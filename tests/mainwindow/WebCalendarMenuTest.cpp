// The Export menu's web-calendar commands in the main window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "WindowFixture.h"
#include "XvfbChild.h"
#include "base/App.h"
#include "export/HtmlCalendar.h"
#include "export/ui/FrmCSS.h"
#include "export/ui/HtmlPreferencesDialog.h"
#include "platform/SettingsStore.h"

namespace dw {
namespace {

using WebCalendarMenuTest = test::WindowFixture;

// Drives the Export menu of a loaded main window by triggering its actions, then checks menu
// states and the files on disk. The menu is never popped up, so the tests emit aboutToShow by hand
// before they read which items are enabled. Triggering Create blocks in a dialog, so a zero timer
// queued beforehand works that dialog from inside its event loop. Answers to questions are
// likewise scripted before the action that asks. The zoom test needs a real display with a window
// manager and so runs itself again in a child process.
QStringList entries(QMenu* m) {
  QStringList out;
  for (QAction* a : m->actions()) out << a->data().toString();
  return out;
}

TEST_F(WebCalendarMenuTest, CreatedCalendarsAreListedAndTheItemsFollowTheCalendar) {
  QMenu* exp = form->menu(QStringLiteral("mnuExport"));
  emit exp->aboutToShow();
  EXPECT_FALSE(form->action(QStringLiteral("mnuHTMLOpen"))->isEnabled());
  EXPECT_FALSE(form->action(QStringLiteral("mnuHTMLOrganise"))->isEnabled());
  EXPECT_TRUE(form->action(QStringLiteral("mnuHTMLCreate"))->isEnabled());

  test::ScriptedResponder responder;
  // Queued ahead of the trigger, because the question comes up before trigger() returns.
  responder.answer(vbNo);  // do not view it
  bool shown = false;
  // A failed ASSERT in here leaves only the lambda, not the test; shown then stays false and the
  // check after the trigger reports it.
  QTimer::singleShot(0, [&] {
    auto* dialog = form->findChild<HTMLPreferences*>(QStringLiteral("HTMLPreferences"));
    ASSERT_TRUE(dialog);
    shown = true;
    EXPECT_EQ(dialog->Text1->text(), QStringLiteral("Web Calendar"));
    // The ampersand is on purpose: the title also names the folder, and Qt reads a single & in a
    // menu text as a mnemonic mark.
    dialog->Text1->setText(QStringLiteral("Family & friends"));
    dialog->ComboZoom->setCurrentIndex(6);  // 50 %: small pictures
    dialog->OKButton->click();
  });
  form->action(QStringLiteral("mnuHTMLCreate"))->trigger();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(QFile::exists(htmlCalendarsFolder() + QStringLiteral("/Family & friends/index.html")));

  emit exp->aboutToShow();
  EXPECT_TRUE(form->action(QStringLiteral("mnuHTMLOpen"))->isEnabled());
  // The action's data keeps the plain name, while its text doubles the ampersand so that the menu
  // shows one.
  EXPECT_EQ(entries(form->menu(QStringLiteral("mnuHTMLOpen"))), QStringList{QStringLiteral("Family & friends")});
  EXPECT_EQ(form->menu(QStringLiteral("mnuHTMLOpen"))->actions().value(0)->text(), QStringLiteral("Family && friends"));
  EXPECT_EQ(entries(form->menu(QStringLiteral("mnuHTMLDelete"))), QStringList{QStringLiteral("Family & friends")});

  responder.answer(vbYes);
  form->menu(QStringLiteral("mnuHTMLDelete"))->actions().value(0)->trigger();
  // QFile::exists is also true for a directory, so this holds only when the whole folder is gone.
  EXPECT_FALSE(QFile::exists(htmlCalendarsFolder() + QStringLiteral("/Family & friends")));

  form->ToolPicMonthExt->show();
  emit exp->aboutToShow();
  // Create was enabled until now, so its change comes from the picture bar being shown.
  EXPECT_FALSE(form->action(QStringLiteral("mnuHTMLCreate"))->isEnabled());
  EXPECT_FALSE(form->action(QStringLiteral("mnuHTMLOpen"))->isEnabled());
}

TEST_F(WebCalendarMenuTest, TenYearExportIsOfferedForTheYearPlannersAndTheAdventPlanner) {
  QMenu* exp = form->menu(QStringLiteral("mnuExport"));
  // Only the first entry spells out std::pair; the list's element type is deduced from it and the
  // bare braces convert to it.
  for (auto [type, offered] : {std::pair{0, true}, {18, false}, {19, true}, {3, false}, {26, true}}) {
    doc().CalenderType = type;
    emit exp->aboutToShow();
    EXPECT_EQ(form->action(QStringLiteral("mnuExportMultipage10y"))->isEnabled(), offered) << type;
  }
}

TEST_F(WebCalendarMenuTest, CreateNewCssLinksTheSheetItWrote) {
  test::ScriptedResponder responder;
  QDir().mkpath(htmlCalendarsFolder() + QStringLiteral("/Styles"));
  QString link;
  QTimer::singleShot(0, [&] {
    auto* dialog = form->findChild<HTMLPreferences*>(QStringLiteral("HTMLPreferences"));
    ASSERT_TRUE(dialog);
    dialog->CheckStyle->setChecked(true);
    // Queued before the click on cmdnewcss, which blocks while the editor is open. The order is:
    // outer timer, click, inner timer fills in and accepts the editor, click returns, link is
    // read.
    QTimer::singleShot(0, [&] {
      auto* editor = dialog->findChild<frmCSS*>();
      ASSERT_TRUE(editor);
      editor->Text1->setText(QStringLiteral("Blue.css"));
      editor->OKButton->click();
    });
    dialog->cmdnewcss->click();
    link = dialog->TextCSS->text();
    dialog->CancelButton->click();
  });
  form->action(QStringLiteral("mnuHTMLCreate"))->trigger();
  // A calendar's pages lie in a folder of their own beside Styles, so the link climbs one level
  // first. The sheet stays on disk although the preferences were cancelled.
  EXPECT_EQ(link, QStringLiteral("../Styles/Blue.css"));
  EXPECT_TRUE(QFile::exists(htmlCalendarsFolder() + QStringLiteral("/Styles/Blue.css")));
}

namespace {
// Only whether the variable is set counts, not its value.
const char* kWindowManagerChild = "DW_XVFB_OPTIMISED_ZOOM_CHILD";

// Inside Xvfb with a window manager, which maximises a window a little after
// it is asked to: the zoom from a window that was not maximised is the one
// from a maximised window.
void optimisedZoomUnderAWindowManager() {
  QProcess wm;
  wm.start(QStringLiteral("openbox"), {});
  ASSERT_TRUE(wm.waitForStarted(5000)) << "openbox did not start";
  // waitForStarted tells only that the process runs; the pause gives openbox time to take over the
  // display.
  QTest::qWait(800);
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("UseWizard"), QStringLiteral("False"));
  saveSetting(QStringLiteral("Settings"), QStringLiteral("Run Once"), QStringLiteral("True"));
  auto main = std::make_unique<Form1>();
  main->formLoad(nullptr);
  main->showNormal();
  main->resize(640, 420);
  QTest::qWait(500);
  main->optimiseHtmlZoom();
  // Read with no wait in between, so the zoom must already be reckoned for the maximised size even
  // if the window gets that size later.
  const float fromNormal = view().zoomFactor;
  EXPECT_TRUE(main->isMaximized());
  // Lets the maximising settle, so that the second call really starts from a maximised window.
  QTest::qWait(300);
  main->optimiseHtmlZoom();
  EXPECT_EQ(view().zoomFactor, fromNormal);
  main->close();
  main.reset();
  wm.terminate();
  wm.waitForFinished(5000);
}
}  // namespace

// The pictures of "Optimised for W x H" are as large from a window that was
// not maximised before as from one that was.
TEST(WebCalendarZoom, OptimisedZoomIsTheSameWhetherOrNotTheWindowWasMaximised) {
  // The child runs this same test; without the early return it would start a further child.
  if (qEnvironmentVariableIsSet(kWindowManagerChild)) {
    optimisedZoomUnderAWindowManager();
    return;
  }
  if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) DW_TOOL_MISSING() << "openbox";
  // The string is the full gtest name of this very test and must change with it, or the child runs
  // nothing of use.
  const test::XvfbRun run = test::runUnderXvfb(
      kWindowManagerChild, QStringLiteral("1"),
      QStringLiteral("WebCalendarZoom.OptimisedZoomIsTheSameWhetherOrNotTheWindowWasMaximised"), 60000);
  ASSERT_TRUE(run.finished) << "the window under Xvfb did not finish";
  if (!run.started) DW_TOOL_MISSING() << run.output.toStdString();
  // Failed expectations in the child reach the parent only as its exit code, so the child's output
  // is passed on as the message.
  EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
}

}  // namespace
}  // namespace dw
