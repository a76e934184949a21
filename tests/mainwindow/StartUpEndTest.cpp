// How the main window's start-up ends: a failure the user aborts ends the
// program with a failure status, and an unattended run leaves the first
// start's association offer and the wizard to the first interactive start.
#include <QApplication>
#include <QFileInfo>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QTimer>
#include <gtest/gtest.h>

#include "ProgramState.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "WindowFixture.h"
#include "base/App.h"
#include "document/CalendarFile.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/MsgBox.h"
#include "platform/SettingsStore.h"
#include "shell/LocaleCheck.h"
#include "shell/ui/Form1.h"
#include "wizard/ui/FrmWizard.h"

using namespace dw;

namespace {

// A main window that counts the wizard's openings.
class CountingForm : public Form1 {
 public:
  void showWizard() override { ++wizards; }
  int wizards = 0;
};

class StartUpEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    test::firstStart();
    resetLocalePlatform();
    app().programFolder = test::freshFolder(QStringLiteral("program")) + u'/';
  }
  void TearDown() override {
    form.reset();
    resetLocalePlatform();
  }
  CountingForm& load(const QString& commandLine = QString()) { return test::loadFreshWindow(form, commandLine); }
  std::unique_ptr<CountingForm> form;
};

}  // namespace

TEST_F(StartUpEnd, AbortOnAStartUpFailureEndsTheProgramWithAFailureStatus) {
  saveSetting(QStringLiteral("Settings"), QStringLiteral("Run Once"), QStringLiteral("True"));
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("SundayStart"), QStringLiteral("banana"));
  {
    test::ScriptedResponder r;
    r.answer(vbAbort);
    CountingForm& f = load();
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_EQ(r.messages[0].title, QStringLiteral("Main Form - Load Error"));
    EXPECT_EQ(r.messages[0].text, QStringLiteral("13: Type mismatch"));
    // The status main() ends the process with; no window is left behind.
    EXPECT_EQ(f.exitStatusAfterStartUp(), 1);
    EXPECT_FALSE(f.isVisible());
  }
  // Ignore goes on with the next step: the program stays for the user.
  test::ScriptedResponder r;
  r.answer(vbIgnore);
  CountingForm& f = load();
  EXPECT_EQ(f.exitStatusAfterStartUp(), std::nullopt);
  EXPECT_TRUE(f.isVisible());
}

TEST_F(StartUpEnd, ARefusedLocaleEndsTheProgramWithAFailureStatus) {
  setLocalePlatform({[] { return 0x0404; }, [](int) { return false; }, nullptr});
  test::ScriptedResponder r;
  CountingForm& f = load();
  ASSERT_EQ(r.messages.size(), 1);
  EXPECT_EQ(r.messages[0].text, QStringLiteral("Sorry ...\r\nDaywright is not designed for use in Taiwan"));
  EXPECT_EQ(f.exitStatusAfterStartUp(), 1);
  EXPECT_FALSE(f.isVisible());
}

TEST_F(StartUpEnd, UnattendedRunsNeitherOpenTheWizardNorUseUpTheAssociationOffer) {
  // A first start: no "Run Once", the wizard on at start-up (the default).
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("UseWizard"), QStringLiteral("True"));
  load();
  doc().FilePath = test::freshFolder(QStringLiteral("cal")) + QStringLiteral("/Mine.cld");
  ASSERT_TRUE(SaveAll());
  const QString cal = doc().FilePath;
  QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Daywright"), QStringLiteral("Daywright"))
      .remove(QStringLiteral("Settings/Run Once"));
  ASSERT_FALSE(hasSetting(QStringLiteral("Settings"), QStringLiteral("Run Once")));
  const QString out = test::freshFolder(QStringLiteral("out"));
  // With and without the quit letter; the window-less run ends either way.
  for (const QString& requests : {cal + u',' + out + QStringLiteral("/a.pdf,,q"), cal + u',' + out + QStringLiteral("/b.pdf")}) {
    const QScopedValueRollback<bool> noScreen(app().EndsAfterRequests, true);
    CountingForm& f = load(requests);
    EXPECT_EQ(f.wizards, 0) << requests.toStdString();
    EXPECT_FALSE(hasSetting(QStringLiteral("Settings"), QStringLiteral("Run Once"))) << requests.toStdString();
    EXPECT_EQ(f.exitStatusAfterStartUp(), 0);
  }
  // The first interactive start then still makes the offer and opens the wizard.
  test::ScriptedResponder r;
  CountingForm& f = load();
  EXPECT_EQ(getSetting(QStringLiteral("Settings"), QStringLiteral("Run Once")), QStringLiteral("True"));
  EXPECT_EQ(f.wizards, 1);
}

TEST_F(StartUpEnd, AnUnattendedRunWithTheWizardOnExportsAndExitsWithoutShowingIt) {
  load();
  doc().FilePath = test::freshFolder(QStringLiteral("cal")) + QStringLiteral("/Mine.cld");
  ASSERT_TRUE(SaveAll());
  const QString target = test::freshFolder(QStringLiteral("out")) + QStringLiteral("/a.pdf");
  const QString requests = doc().FilePath + u',' + target + QStringLiteral(",,q");
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("UseWizard"), QStringLiteral("True"));
  app().CommandLineRequests = requests.split(u',');
  // Should the real window's wizard open, it is closed and counted.
  int wizards = 0;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* w = dynamic_cast<FrmWizard*>(top); w && w->isVisible()) {
        ++wizards;
        w->reject();
      }
  });
  watch.start(10);
  std::unique_ptr<Form1> real;
  Form1& f = test::loadFreshWindow(real, requests);
  EXPECT_TRUE(menus().mnuWizard.checked);
  EXPECT_TRUE(QFileInfo::exists(target));
  EXPECT_EQ(f.exitStatusAfterStartUp(), 0);
  EXPECT_EQ(wizards, 0);
}

TEST_F(StartUpEnd, AWindowARequestRunNeverShowsMakesItsMenuBarOnlyWhenShown) {
  QStringList titles;
  for (QAction* a : load().menuBar()->actions()) titles << a->text();
  ASSERT_EQ(titles.size(), 14);
  doc().FilePath = test::freshFolder(QStringLiteral("cal")) + QStringLiteral("/Mine.cld");
  ASSERT_TRUE(SaveAll());
  const QString target = test::freshFolder(QStringLiteral("out")) + QStringLiteral("/a.pdf");
  // The program reads its request list before it makes its windows.
  const QString requests = doc().FilePath + u',' + target + QStringLiteral(",,q");
  app().CommandLineRequests = requests.split(u',');
  CountingForm& f = load(requests);
  EXPECT_TRUE(QFileInfo::exists(target));
  EXPECT_EQ(f.findChild<QMenuBar*>(), nullptr);
  // Should it be shown after all, its bar is the usual one.
  f.show();
  QStringList shown;
  for (QAction* a : f.menuBar()->actions()) shown << a->text();
  EXPECT_EQ(shown, titles);
}

TEST_F(StartUpEnd, ARequestRunWithoutAScreenShowsNoWindowEvenWithoutTheQuitLetter) {
  load();
  doc().FilePath = test::freshFolder(QStringLiteral("cal")) + QStringLiteral("/Mine.cld");
  ASSERT_TRUE(SaveAll());
  const QString target = test::freshFolder(QStringLiteral("out")) + QStringLiteral("/a.pdf");
  const QString requests = doc().FilePath + u',' + target;
  // As main() finds the run: a request list and no display.
  const QScopedValueRollback<bool> noScreen(app().EndsAfterRequests, true);
  app().CommandLineRequests = requests.split(u',');
  CountingForm& f = load(requests);
  EXPECT_TRUE(QFileInfo::exists(target));
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.findChild<QMenuBar*>(), nullptr);
  EXPECT_EQ(f.exitStatusAfterStartUp(), 0);
}
