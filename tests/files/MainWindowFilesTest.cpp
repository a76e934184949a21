/*
 * Drives one Form1 through its menu actions and checks what the commands leave behind: a file, the
 * caption, the recent-file entries, a message box, the base folder and check marks. The globals
 * are reset before the window is built, and the steps build on each other, as the path saved first
 * reappears in the properties title. Scripted objects answer the dialogs and record the messages.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileInfo>

#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "base/App.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"
#include "shell/ui/Form1.h"

using namespace dw;

namespace {

// The File and Preferences menu items of the main window reach the commands.
TEST(MainWindowFiles, MenuItemsRunTheFileCommands) {
  doc().reset();
  view().reset();
  menus().reset();
  app().reset();
  resetPrinter();
  app().BaseFolder = test::freshFolder(QStringLiteral("base")) + u'/';
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("UseWizard"), QStringLiteral("False"));
  saveSetting(QStringLiteral("Settings"), QStringLiteral("Run Once"), QStringLiteral("True"));
  test::ScriptedResponder responder;
  test::ScriptedDialogs dialogs;
  auto form = std::make_unique<Form1>();
  form->formLoad(nullptr);
  QApplication::processEvents();
  auto item = [&](const char* name) {
    QAction* a = form->findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
  };

  // Save of a new calendar asks for a name; the caption and the list follow.
  const QString path = test::freshFolder(QStringLiteral("saved")) + QStringLiteral("/Mine.cld");
  // Queued before the trigger, because the command runs inside trigger() and takes its answer
  // there; the checks below rely on the save being finished.
  dialogs.saveFiles.push_back(path);
  item("mnuSave1")->trigger();
  EXPECT_TRUE(QFileInfo(path).isFile());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Daywright [") + path + u']');
  QAction* first = item("mnuPrevFiles0");
  EXPECT_EQ(first->text(), path);
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(first->isChecked());
  EXPECT_FALSE(item("mnuPrevFiles1")->isVisible());

  item("mnuFileProperties")->trigger();
  // Exactly one message also shows that the save above raised none, and the assert guards
  // messages[0].
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Calendar Properties ") + path);
  EXPECT_TRUE(responder.messages[0].text.contains(QStringLiteral("\r\nTemplate: ")));

  const QString chosen = test::freshFolder(QStringLiteral("preferred"));
  dialogs.folders.push_back(chosen);
  item("mnuPrefFileLoc")->trigger();
  EXPECT_EQ(app().BaseFolder, chosen + u'/');

  // Triggering one after the other shows that the second choice clears the first.
  item("mnuCurrent")->trigger();
  item("mnuLastFile")->trigger();
  EXPECT_FALSE(item("mnuCurrent")->isChecked());
  EXPECT_TRUE(item("mnuLastFile")->isChecked());
  form.reset();
}

}  // namespace
