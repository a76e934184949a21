#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "base/App.h"
#include "document/Document.h"
#include "platform/Scanner.h"
#include "platform/SettingsStore.h"
#include "platform/StartUp.h"
#include "platform/ui/QtDialogs.h"
#include "shell/Preferences.h"
#include "ProgramState.h"
#include "shell/ui/FmOpen.h"
#include "shell/ui/Form1.h"

using namespace dw;

namespace {
struct StartWindow : ::testing::Test {
  void SetUp() override {
    test::clearSettings();
    resetProgramState();
    initProgramFolders(QCoreApplication::applicationDirPath());
  }
};
}  // namespace

TEST_F(StartWindow, ShowsNoticesAndMainWindowThenCloses) {
  test::ScriptedResponder r;
  saveSetting(QStringLiteral("Settings"), QStringLiteral("Preferred Folder"), QString());
  saveSetting(QStringLiteral("Settings"), QStringLiteral("Run Once"), QStringLiteral("True"));
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("UseWizard"), QStringLiteral("False"));
  auto* start = new FmOpen();
  start->formLoad(QCoreApplication::applicationDirPath());
  EXPECT_TRUE(start->Label2->text().startsWith(QStringLiteral("© ")));
  EXPECT_TRUE(QString(start->LabelDisclaimer->text()).replace(QChar(0xA0), u' ').startsWith(
      QStringLiteral("Calendar predictions have been carefully checked for the foreseeable future . . .\r\n")));
  Form1* main = start->mainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->isVisible());
  EXPECT_FALSE(start->isVisible());
  EXPECT_TRUE(app().MainWindowLoaded);
  EXPECT_EQ(app().BaseFolder, defaultBaseFolder() + u'/');
  EXPECT_TRUE(QFileInfo(app().BaseFolder + QStringLiteral("Calenders/Exports")).isDir());
  EXPECT_TRUE(QFileInfo(app().programFolder + QStringLiteral("Events")).isDir());
  EXPECT_TRUE(app().programFolder.startsWith(test::testRoot()));  // never the build or install tree
  waitForScannerCheck();
  EXPECT_TRUE(main->close());
  QApplication::processEvents();
  delete start;
  EXPECT_TRUE(r.messages.isEmpty());
}

TEST(LanguagePreferences, StoredLanguagesAndCharSetsReachTheDocument) {
  test::ScriptedResponder r;  // a font substitution message may come; answered OK
  app().reset();
  doc().reset();
  const QString p = QStringLiteral("Preferences");
  saveSetting(p, QStringLiteral("DefaultLocale"), QStringLiteral("1049"));  // Russian
  saveSetting(p, QStringLiteral("DefaultCharSet"), QStringLiteral("0"));
  saveSetting(p, QStringLiteral("DefaultCustomLocale"), QStringLiteral("3"));
  loadLanguagePreferences(0);
  EXPECT_EQ(doc().LanguageLCID[0], 1049);
  EXPECT_EQ(doc().LanguageCharSet[0], 204);  // from the locale's code page 1251
  EXPECT_EQ(doc().LanguageSection[0], 3);
  EXPECT_FLOAT_EQ(app().CharSetFactor, 1.0f);

  saveSetting(p, QStringLiteral("DefaultLocale"), QStringLiteral("1041"));  // Japanese
  saveSetting(p, QStringLiteral("DefaultCharSet"), QStringLiteral("999"));  // above 500: from the locale
  loadLanguagePreferences(0);
  EXPECT_EQ(doc().LanguageCharSet[0], 128);
  EXPECT_FLOAT_EQ(app().CharSetFactor, 2.0f);

  // Second language: without a setting the current one stays.
  doc().LanguageLCID[1] = 1031;
  loadLanguagePreferences(1);
  EXPECT_EQ(doc().LanguageLCID[1], 1031);
  EXPECT_EQ(doc().LanguageCharSet[1], 0);
  saveSetting(p, QStringLiteral("AlternativeLocale"), QStringLiteral("1032"));  // Greek
  loadLanguagePreferences(1);
  EXPECT_EQ(doc().LanguageCharSet[1], 161);
  EXPECT_FLOAT_EQ(app().CharSetFactor, 2.0f);  // follows the first language only
  doc().reset();
  app().reset();
}

namespace {
// What a message box was like while it was open.
struct BoxSeen {
  QWidget* owner = nullptr;
  bool onTop = false, active = false;
  QWindow* transientParent = nullptr;
  QPoint centre;  // of its frame
};

BoxSeen showBox(const QString& text) {
  BoxSeen seen;
  // Looked at once the box is open and active, or after two seconds: a slow
  // run (the sanitizers) activates it later than the first event rounds.
  QTimer look;
  int tries = 0;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || (QApplication::activeWindow() != box && ++tries < 100)) return;
    look.stop();
    seen.owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    seen.onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    seen.active = QApplication::activeWindow() == box;
    seen.transientParent = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
    seen.centre = box->frameGeometry().center();
    box->accept();
  });
  look.start(20);
  QtMessageResponder responder;
  responder.answerMessage({text, vbOKOnly, QStringLiteral("Daywright")});
  return seen;
}
}  // namespace

// A message box of the start-up (the file association's) opens over the
// always-on-top start window, never hidden under it: it is on top itself (a
// window manager keeps always-on-top windows above the others, the box's
// owner among them), and it is raised and takes the keyboard. Each box is
// centred on its window, and without one on the screen's available area.
TEST(StartWindowBoxes, AMessageBoxOpensOverTheStartWindowAndTakesTheKeyboard) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // Centres within a few pixels each way (the box lays itself out once shown).
  auto near = [](const QPoint& a, const QPoint& b) { return std::abs(a.x() - b.x()) <= 3 && std::abs(a.y() - b.y()) <= 3; };
  {
    QApplication::setActiveWindow(nullptr);
    const BoxSeen alone = showBox(QStringLiteral("No window"));
    EXPECT_EQ(alone.owner, nullptr);
    EXPECT_PRED2(near, alone.centre, area.center());
  }
  FmOpen start;
  start.move(area.left() + 40, area.top() + 30);
  start.show();
  QWidget main;  // the main window, shown and active while the start window is still up
  main.setGeometry(area.left() + 120, area.top() + 100, 500, 400);
  main.show();
  QApplication::setActiveWindow(&main);
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &main);
  const BoxSeen over = showBox(QStringLiteral("CLD (*.cld) files are now associated"));
  EXPECT_EQ(over.owner, &start);
  EXPECT_TRUE(over.onTop);
  EXPECT_TRUE(over.active);
  EXPECT_EQ(over.transientParent, start.windowHandle());
  EXPECT_PRED2(near, over.centre, start.frameGeometry().center());

  // Without an always-on-top window a box is an ordinary one over the active window.
  start.hide();
  QApplication::setActiveWindow(&main);
  const BoxSeen plain = showBox(QStringLiteral("Saved"));
  EXPECT_EQ(plain.owner, &main);
  EXPECT_FALSE(plain.onTop);
  EXPECT_TRUE(plain.active);
  EXPECT_PRED2(near, plain.centre, main.frameGeometry().center());
}
