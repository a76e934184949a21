/*
 * Checks the file type association against the real xdg-mime tool, and the choice of the preferred
 * folder against scripted dialogs. The association tests point XDG_DATA_HOME at a folder of their
 * own, then read back what was registered through xdg-mime and the desktop entry. The folder tests
 * queue answers, run the command and compare the running program's base folder with the stored
 * setting, which must change together or not at all.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "base/App.h"
#include "document/Association.h"
#include "platform/MsgBox.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"

using namespace dw;

namespace {

QString xdgMime(const QStringList& args) { return runProgram(QStringLiteral("xdg-mime"), args, 30000); }

// Runs the test with XDG_DATA_HOME pointing elsewhere, restored afterwards.
class DataHome {
 public:
  // The old value is saved before the new one is set, as members are initialised before the
  // constructor body runs. An object of this class must outlive every lookup that should see the
  // test folder, including those of child processes, which inherit the environment.
  explicit DataHome(const QString& folder) : saved_(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", folder.toLocal8Bit()); }
  // A variable that was not set before comes back empty, which the XDG base directory rules treat
  // like unset.
  ~DataHome() { qputenv("XDG_DATA_HOME", saved_); }

 private:
  QByteArray saved_;
};

// The program path holds a space and a dollar sign on purpose, as both need care in the command of
// a desktop entry.
TEST(Association, RegistersTheTypeAndTheDesktopEntryThenAsksBeforeOverwriting) {
  test::ScriptedResponder responder;
  DataHome home(test::freshFolder(QStringLiteral("data")));
  const QString program = QStringLiteral("/opt/Day wright/bin/day$wright");
  // The type must be unknown at this point, otherwise the first call would ask about overwriting
  // and the single expected message would not match.
  ASSERT_TRUE(registeredMimeType(QStringLiteral("cld")).isEmpty());

  ASSERT_TRUE(AssociateFileType(QStringLiteral("cld"), program, QStringLiteral("Daywright")))
      << responder.log().join(u'\n').toStdString();
  EXPECT_EQ(responder.log(),
            QStringList{QStringLiteral("File Association|CLD (*.cld) files are now associated with Daywright")});

  const QString file = test::freshFolder(QStringLiteral("docs")) + QStringLiteral("/x.cld");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[Daywright]\r\n");
  // Closing flushes the content to disk before xdg-mime, a separate process, looks at the file.
  f.close();
  EXPECT_EQ(xdgMime({QStringLiteral("query"), QStringLiteral("filetype"), file}), QStringLiteral("application/x-daywright"));
  EXPECT_EQ(xdgMime({QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/x-daywright")}),
            QStringLiteral("daywright.desktop"));
  // The program is one quoted argument of the entry's command.
  QFile entry(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
              QStringLiteral("/applications/daywright.desktop"));
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
  // The dollar sign is escaped twice: once inside the quoted argument, giving \$, and once more
  // for the entry's string value, giving \\$ in the file. The question further down shows the
  // command with the outer level undone, as \$.
  EXPECT_TRUE(entry.readAll().contains("\nExec=\"/opt/Day wright/bin/day\\\\$wright\" %f\n"));

  // A second time the user is asked, naming the registered type; No writes nothing.
  responder.messages.clear();
  responder.answer(vbNo);
  EXPECT_FALSE(AssociateFileType(QStringLiteral("cld"), QStringLiteral("/other/program"), QStringLiteral("Daywright")));
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("OVERWRITE FILE ASSOCIATION"));
  EXPECT_EQ(responder.messages[0].style, vbYesNo | vbQuestion);
  EXPECT_EQ(responder.messages[0].text,
            QStringLiteral("The filetag \"cld\" is already used for application/x-daywright files.\r\n\r\n"
                           "*.cld files currently open with \"/opt/Day wright/bin/day\\$wright\" %f\r\n\r\n"
                           " Do you want to overwrite this file type and its association?"));
  // The earlier read left the position at the end. Without going back, readAll would return
  // nothing and the check below would pass whatever the file holds.
  entry.seek(0);
  EXPECT_FALSE(entry.readAll().contains("/other/program"));
}

TEST(Association, AFailingStepIsReportedNotTheSuccess) {
  test::ScriptedResponder responder;
  const QString folder = test::freshFolder(QStringLiteral("blocked"));
  // A plain file where the MIME packages folder belongs.
  QDir().mkpath(folder + QStringLiteral("/mime"));
  // A plain file under this name makes it impossible to create the folder or anything inside it,
  // even for a user with full rights.
  QFile blocker(folder + QStringLiteral("/mime/packages"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  DataHome home(folder);
  EXPECT_FALSE(AssociateFileType(QStringLiteral("cld"), QStringLiteral("/usr/bin/daywright"), QStringLiteral("Daywright")));
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("File Association"));
  EXPECT_TRUE(responder.messages[0].style & vbExclamation);
  EXPECT_TRUE(responder.messages[0].text.startsWith(QStringLiteral("CLD (*.cld) files could not be associated with Daywright.")));
  // The failure must not leave a desktop entry behind for a type that was not registered.
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/applications/daywright.desktop")));
}

TEST(PreferredFolder, CancelRootQuestionAndAChosenFolder) {
  test::ScriptedResponder responder;
  test::ScriptedDialogs dialogs;
  const QString before = test::freshFolder(QStringLiteral("before")) + u'/';
  app().BaseFolder = before;
  saveSetting(QStringLiteral("Settings"), QStringLiteral("Preferred Folder"), before);

  // Cancel, a blank answer, and No to the root-folder question change nothing.
  dialogs.folders.push_back(std::nullopt);
  dialogs.folders.push_back(QStringLiteral("   "));
  dialogs.folders.push_back(QStringLiteral("/"));
  // Each call takes one queued folder. Only the root folder raises a question, so three calls
  // leave one message, and with no answer queued its default, the second button, means No.
  for (int i = 0; i < 3; ++i) mnuPrefFileLoc_Click();
  EXPECT_EQ(app().BaseFolder, before);
  EXPECT_EQ(getSetting(QStringLiteral("Settings"), QStringLiteral("Preferred Folder")), before);
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Preferred File Location"));
  EXPECT_EQ(responder.messages[0].style, vbYesNo | vbDefaultButton2 | vbQuestion);

  const QString chosen = test::freshFolder(QStringLiteral("chosen"));
  dialogs.folders.push_back(chosen);
  mnuPrefFileLoc_Click();
  // The folder is chosen without a trailing slash but kept with one, both in memory and in the
  // settings. The two subfolders checked below are created as part of the choice.
  EXPECT_EQ(app().BaseFolder, chosen + u'/');
  EXPECT_EQ(getSetting(QStringLiteral("Settings"), QStringLiteral("Preferred Folder")), chosen + u'/');
  EXPECT_TRUE(QFileInfo(chosen + QStringLiteral("/Calenders")).isDir());
  EXPECT_TRUE(QFileInfo(chosen + QStringLiteral("/Graphics")).isDir());
  // Still the one message from the root question: an ordinary folder is accepted without asking.
  EXPECT_EQ(responder.messages.size(), 1);
}

TEST(PreferredFolder, BrowseForFolderTitleAndTrailingSlash) {
  // Records what the dialog is given and then leaves the answer to the scripted base class.
  struct Recorder : test::ScriptedDialogs {
    std::optional<QString> pickFolder(const QString& title, const QString& start) override {
      titles << title;
      starts << start;
      return test::ScriptedDialogs::pickFolder(title, start);
    }
    QStringList titles, starts;
  } dialogs;
  // Only one folder is queued, so the second call below is a Cancel and returns an empty string
  // with no slash added.
  dialogs.folders.push_back(QStringLiteral("/data/calendars"));
  EXPECT_EQ(BrowseForFolder(QString(), QStringLiteral("/home/user/")), QStringLiteral("/data/calendars/"));
  EXPECT_EQ(BrowseForFolder(QStringLiteral("Pick"), QStringLiteral("/")), QString());
  EXPECT_EQ(dialogs.titles, (QStringList{QStringLiteral("Select folder from list below"), QStringLiteral("Pick")}));
  // The start folder loses its trailing slash, except for the root, where removing it would leave
  // nothing.
  EXPECT_EQ(dialogs.starts, (QStringList{QStringLiteral("/home/user"), QStringLiteral("/")}));
}

}  // namespace
