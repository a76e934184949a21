/*
 * Checks how the program prepares its folders at start: the data folders with their style sheet,
 * the user's preferred folder and the resource folder, along with a few colour and file helpers.
 * The folder tests share the program state, the settings and the log, so their fixture resets the
 * state and stores the default folder before each one. A preferred folder travels through the
 * settings store and comes back from getPreferredFolder(), which falls back to the default when
 * the value will not do. Messages and colour dialogs are answered by scripted objects, which must
 * exist before the call that would show them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "base/App.h"
#include "base/Log.h"
#include "base/SafeFile.h"
#include "platform/SettingsStore.h"
#include "platform/StartUp.h"
#include "platform/Utilities.h"
#include "shell/ProgramState.h"

using namespace dw;

namespace {
// The reset comes first, since initProgramFolders() fills in the state afresh. The stored folder
// is then put back to the default, so a value left by an earlier test has no effect.
struct FolderFixture : ::testing::Test {
  void SetUp() override {
    resetProgramState();
    initProgramFolders(QCoreApplication::applicationDirPath());
    saveSetting(QStringLiteral("Settings"), QStringLiteral("Preferred Folder"), defaultBaseFolder());
  }
  // Leaves the value in the settings, so after a row of calls the last one is still stored.
  QString preferred(const QString& value) {
    saveSetting(QStringLiteral("Settings"), QStringLiteral("Preferred Folder"), value);
    return getPreferredFolder();
  }
};
}  // namespace

TEST_F(FolderFixture, CreatesDataFoldersAndCopiesStyleSheet) {
  QString base = test::freshFolder(QStringLiteral("base"));
  QFile events(base + QStringLiteral("/Events"));  // a file in the way of a folder
  events.open(QIODevice::WriteOnly);
  events.close();
  QString arg = base;
  // createFolders() changes its argument: the path comes back with a slash at the end, and the
  // names below are appended to it directly.
  createFolders(arg);
  EXPECT_EQ(arg, base + u'/');
  for (const QString& name : dataFolderNames()) {
    if (name == QStringLiteral("Events")) continue;
    EXPECT_TRUE(QFileInfo(arg + name).isDir()) << name.toStdString();
  }
  EXPECT_TRUE(QFileInfo(arg + QStringLiteral("Events")).isFile());  // left alone, no error
  EXPECT_TRUE(QFileInfo(arg + QStringLiteral("Calenders/HTML/Styles/Style.css")).isFile());

  // A first run on a full disk makes the folders but cannot copy the style
  // sheet: that is logged, and the next start copies it into the folder.
  QString base2 = test::freshFolder(QStringLiteral("base2"));
  QDir().mkpath(base2 + QStringLiteral("/Calenders/HTML"));
  // Made in advance, because the last check on this folder wants the picture to have lost its
  // owner's write permission.
  QFile gif(base2 + QStringLiteral("/Calenders/HTML/dw.gif"));
  gif.open(QIODevice::WriteOnly);
  gif.close();
  // Fails as write does on a full disk, with -1 and ENOSPC. Making a folder does not go through
  // this call, so the folders still appear.
  setWriteCallForTests([](int, const void*, size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  });
  createFolders(base2);
  // Puts the real write back. Otherwise the second start below would fail in the same way.
  setWriteCallForTests(nullptr);
  // No slash before "Calenders": base2 got one from the call above.
  const QString css = base2 + QStringLiteral("Calenders/HTML/Styles/Style.css");
  EXPECT_TRUE(QFileInfo(base2 + QStringLiteral("Calenders/HTML/Styles")).isDir());
  EXPECT_FALSE(QFileInfo::exists(css));
  EXPECT_TRUE(QString::fromUtf8(test::fileBytes(logFilePath()))
                  .contains(QStringLiteral("*** The style sheet could not be copied to ") + css +
                            QStringLiteral(": No space left on device.")));
  // The Styles folder exists by now and only the file is missing, so the copy must depend on the
  // file and not on the folder being new.
  createFolders(base2);
  EXPECT_TRUE(QFileInfo(css).isFile());
  EXPECT_FALSE(QFile::permissions(base2 + QStringLiteral("Calenders/HTML/dw.gif")) & QFileDevice::WriteOwner);

  // A blank path is left as it is, without a slash, and so never turns into a folder name.
  QString blank = QStringLiteral("   ");
  createFolders(blank);
  EXPECT_EQ(blank, QStringLiteral("   "));
}

TEST_F(FolderFixture, PreferredFolderCases) {
  test::ScriptedResponder r;
  const QString fallback = defaultBaseFolder();
  QString good = test::freshFolder(QStringLiteral("pref"));
  EXPECT_EQ(preferred(good), good + u'/');
  EXPECT_EQ(preferred(good + u'/'), good + u'/');
  EXPECT_EQ(preferred(QString()), fallback);
  EXPECT_TRUE(r.messages.isEmpty());

  // The default folder, even before it exists, is no reason for a message.
  QDir(fallback).removeRecursively();  // inside the test HOME
  EXPECT_EQ(preferred(fallback), fallback);
  // One slash too many does not make it a different folder, so there is still no message.
  EXPECT_EQ(preferred(fallback + u'/'), fallback);
  EXPECT_TRUE(r.messages.isEmpty());

  QString missing = good + QStringLiteral("/nope");
  EXPECT_EQ(preferred(missing), fallback);
  QString file = good + QStringLiteral("/afile");
  QFile f(file);
  f.open(QIODevice::WriteOnly);
  f.close();
  EXPECT_EQ(preferred(file), fallback);
  QString hidden = good + QStringLiteral("/.hidden");
  QDir().mkdir(hidden);
  EXPECT_EQ(preferred(hidden), fallback);

  // One message each for the missing folder, the plain file and the hidden folder, in that order.
  // The first is reported as not found, the other two as not valid.
  ASSERT_EQ(r.messages.size(), 3);
  EXPECT_EQ(r.log()[0], QStringLiteral("Preferred File Location|Preferred File Location [") + missing +
                            QStringLiteral("] not found."));
  EXPECT_EQ(r.messages[0].style, vbInformation);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(r.messages[i].title, QStringLiteral("Invalid File Location"));
    EXPECT_TRUE(r.messages[i].text.endsWith(QStringLiteral("] is not a valid folder.")));
  }
  // The stored setting is left as it was.
  EXPECT_EQ(getSetting(QStringLiteral("Settings"), QStringLiteral("Preferred Folder")), hidden);
}

namespace {
// A folder nobody may write into, whatever its permission bits say: the
// immutable attribute refuses even the superuser. Taken off again at the end.
struct ImmutableFolder {
  // made is true only when chattr ran and ended with 0. A missing program or a refused flag leaves
  // it false, and the test skips.
  explicit ImmutableFolder(const QString& path) : path(path) {
    QDir().mkpath(path);
    made = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
  }
  // The flag must come off, or the folder could not be deleted when the test folder is next
  // cleared.
  ~ImmutableFolder() {
    if (made) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
  }
  QString path;
  bool made = false;
};
}  // namespace

TEST_F(FolderFixture, AFolderTheUserCannotWriteIsNotAPreferredFolder) {
  test::ScriptedResponder r;
  // Its owner's write bit is set; what counts is that this user cannot write into it.
  ImmutableFolder locked(test::freshFolder(QStringLiteral("pref-locked")) + QStringLiteral("/locked"));
  if (!locked.made) GTEST_SKIP() << "chattr +i is not possible here (needs root and a file system that keeps the flag)";
  // Shows that the permission bits alone would let this folder pass, so the refusal below must
  // come from a real test of access.
  ASSERT_TRUE(QFile::permissions(locked.path) & QFileDevice::WriteOwner);
  EXPECT_EQ(preferred(locked.path), defaultBaseFolder());
  ASSERT_EQ(r.messages.size(), 1);
  EXPECT_EQ(r.log()[0], QStringLiteral("Invalid File Location|Preferred File Location [") + locked.path +
                            QStringLiteral("] is not a valid folder."));
}

TEST(Utilities, ColourToHex) {
  struct Case { uint32_t colour; const char* want; };
  // Red is in the lowest byte, so the bytes come out in reverse: 0x0A0B0C gives #0C0B0A and 255
  // gives #FF0000. The highest byte is dropped: 0x7F123456 gives #563412.
  const Case cases[] = {{0, "#000000"}, {255, "#FF0000"}, {0xFF0000, "#0000FF"}, {0x00FF00, "#00FF00"},
                        {12632256, "#C0C0C0"}, {0x7F123456, "#563412"}, {0x0A0B0C, "#0C0B0A"}};
  for (const auto& c : cases) EXPECT_EQ(colourToHex(c.colour), QLatin1String(c.want)) << c.colour;
}

TEST(Utilities, ShadeColourCancelKeepsIt) {
  test::ScriptedDialogs d;
  uint32_t shade = 0xDCDCDC;
  // An empty answer stands for Cancel. Each answer is queued just before the call that uses it.
  d.colours.push_back(std::nullopt);
  pickShadeColour(shade);
  EXPECT_EQ(shade, 0xDCDCDCu);
  d.colours.push_back(0x123456u);
  pickShadeColour(shade);
  EXPECT_EQ(shade, 0x123456u);
  EXPECT_FALSE(hasAssociatedProgram(test::testRoot() + QStringLiteral("/missing.cld")));
}

TEST_F(FolderFixture, ResourcesAreFoundBesideTheProgramOrInItsShareFolderNeverInTheSourceTree) {
  // An installed layout: the program in bin, its resources in share/daywright beside it.
  const QString prefix = test::freshFolder(QStringLiteral("prefix"));
  QDir().mkpath(prefix + QStringLiteral("/bin"));
  QDir().mkpath(prefix + QStringLiteral("/share/daywright"));
  QFile css(prefix + QStringLiteral("/share/daywright/Style.css"));
  ASSERT_TRUE(css.open(QIODevice::WriteOnly));
  css.close();
  initProgramFolders(prefix + QStringLiteral("/bin"));
  EXPECT_EQ(app().resourceFolder, prefix + QStringLiteral("/share/daywright/"));

  // Nothing shipped anywhere: the program's own folder, not the sources.
  const QString bare = test::freshFolder(QStringLiteral("bare"));
  initProgramFolders(bare);
  // The folder is named even though nothing exists there.
  EXPECT_EQ(app().resourceFolder, bare + QStringLiteral("/resources/"));
  EXPECT_FALSE(app().resourceFolder.startsWith(QStringLiteral(DAYWRIGHT_SOURCE_RESOURCES)));
}
