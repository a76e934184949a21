// The settings file is written like every other file: a full disk, a device
// or a FIFO in its place, or a read-only folder keep what was there and are
// logged once; a file that cannot be read is kept beside it and logged.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "SmallDisk.h"
#include "TestEnv.h"
#include "base/App.h"
#include "base/Log.h"
#include "platform/IniFile.h"
#include "platform/SettingsStore.h"
#include "shell/CommandLine.h"

using namespace dw;
using namespace dw::test;

namespace {

// ASSERT returns from this helper only, not from the calling test. The file is closed when f goes
// out of scope, so the bytes are on disk once the call returns.
void writeFile(const QString& p, const QByteArray& bytes) {
  QFile f(p);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// The store's folder moved to a folder of the test while it lives.
class SettingsFaultsTest : public ::testing::Test {
 protected:
  // The old XDG_CONFIG_HOME is kept before useConfig() overwrites it. The program folder is set
  // after app().reset(), so that the reset cannot undo it.
  void SetUp() override {
    root = freshFolder(QStringLiteral("settings-faults"));
    oldConfig = qgetenv("XDG_CONFIG_HOME");
    app().reset();
    app().programFolder = root + QStringLiteral("/data/");
    QDir().mkpath(app().programFolder);
    useConfig(root + QStringLiteral("/config"));
  }
  // A variable that was not set before comes back as an empty one, which the XDG rules treat the
  // same way.
  void TearDown() override {
    qputenv("XDG_CONFIG_HOME", oldConfig);
    app().reset();
  }
  // Can be called again within a test to move the store to another folder. Daywright's folder is
  // made here, so a test can put a device or a FIFO in the file's place before any setting is
  // saved. The assertion proves that the store follows the variable at once and that no test
  // writes to the user's own settings.
  void useConfig(const QString& folder) {
    config = folder;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    QDir().mkpath(folder + QStringLiteral("/Daywright"));
    ASSERT_EQ(settingsFilePath(), folder + QStringLiteral("/Daywright/Daywright.ini"));
  }
  QString logText() const { return QString::fromUtf8(fileBytes(logFilePath())); }
  // Counts occurrences of the text in the whole log, read afresh on each call. A text logged twice
  // gives 2, which is how the tests prove "logged once".
  int logLines(const QString& part) const { return int(logText().count(part)); }

  QString root, config;
  QByteArray oldConfig;
};

}  // namespace

// Two instances saving settings at once: each keeps every key it saved, and
// neither save fails.
TEST_F(SettingsFaultsTest, TwoInstancesSavingAtOnceKeepEachOthersKeys) {
  // Saved before the processes start: neither of them writes this key, so it is lost if one
  // rewrites the file from its own keys alone.
  saveSetting(QStringLiteral("Settings"), QStringLiteral("Before"), QStringLiteral("kept"));
  const char* names[] = {"First", "Second"};
  // Process c writes only keys that begin with names[c], First0 to First149 or Second0 to
  // Second149. A missing key is therefore a lost save, never one overwritten by the other process.
  // Each process returns its own count of failed writes.
  const std::vector<int> failures = runInProcesses(2, [&](int c) {
    for (int i = 0; i < 150; ++i)
      saveSetting(QStringLiteral("Settings"), QLatin1String(names[c]) + QString::number(i), QString::number(i));
    return settingsWriteFailures();
  });
  EXPECT_EQ(failures, (std::vector<int>{0, 0})) << "failed saves";
  EXPECT_EQ(getSetting(QStringLiteral("Settings"), QStringLiteral("Before")), QStringLiteral("kept"));
  // Read back in the parent process, so the values come from the file: 2 names x 150 keys = 300.
  int kept = 0;
  for (const char* name : names)
    for (int i = 0; i < 150; ++i)
      kept += getSetting(QStringLiteral("Settings"), QLatin1String(name) + QString::number(i)) == QString::number(i);
  EXPECT_EQ(kept, 300);
}

// An update reads the file as the other instance left it and writes before
// the other reads again: two instances counting up one setting lose no step.
TEST_F(SettingsFaultsTest, UpdatesOfTwoInstancesReadWhatTheOtherWrote) {
  const std::vector<int> failures = runInProcesses(2, [&](int) {
    int failed = 0;
    for (int i = 0; i < 60; ++i)
      failed += !updateSettings([] {
        // Reading and writing stand inside one update. Were the count read outside it, both
        // processes could read 7 and both write 8, and one step would be gone. With none lost, 2 x
        // 60 updates give 120.
        const long long n = getSettingLong(QStringLiteral("Settings"), QStringLiteral("Count"), 0);
        saveSettingLong(QStringLiteral("Settings"), QStringLiteral("Count"), n + 1);
      });
    return failed;
  });
  EXPECT_EQ(failures, (std::vector<int>{0, 0}));
  EXPECT_EQ(getSettingLong(QStringLiteral("Settings"), QStringLiteral("Count"), 0), 120);
}

TEST_F(SettingsFaultsTest, AFullDiskKeepsTheSettingsFileWhole) {
  SmallDisk disk(root + QStringLiteral("/disk"));
  if (!disk.mounted()) GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root)";
  // Moves the store from the folder made in SetUp onto the small disk.
  useConfig(disk.path());
  // About 15 KiB of settings, then 4 KiB free.
  {
    // The batch ends with this block, before the file's bytes are taken as the reference below.
    SettingsBatch batch;
    for (int i = 0; i < 500; ++i)
      saveSetting(QStringLiteral("Preferences"), QStringLiteral("Key%1").arg(i), QStringLiteral("value %1 of the user").arg(i));
  }
  const QByteArray old = fileBytes(settingsFilePath());
  // The file has to be far larger than the 4096 bytes left free, so that a complete new copy
  // cannot fit beside the old one.
  ASSERT_GT(old.size(), 14000);
  // The counter runs on through the whole process, so the three failed saves are measured from its
  // present value.
  const int failures = settingsWriteFailures();
  disk.fill(4096);
  for (int i = 0; i < 3; ++i) saveSetting(QStringLiteral("Preferences"), QStringLiteral("New%1").arg(i), QString(2000, u'x'));
  EXPECT_EQ(fileBytes(settingsFilePath()), old);
  EXPECT_EQ(settingsWriteFailures(), failures + 3);
  // Three saves failed, yet the log holds a single line about this file.
  EXPECT_EQ(logLines(QStringLiteral("*** Settings could not be saved to ") + settingsFilePath()), 1) << logText().toStdString();
  // The values stay in force for the session.
  EXPECT_EQ(getSetting(QStringLiteral("Preferences"), QStringLiteral("New1")), QString(2000, u'x'));
  // A key from before the disk filled up must still be readable beside the values that could not
  // be written.
  EXPECT_EQ(getSetting(QStringLiteral("Preferences"), QStringLiteral("Key7")), QStringLiteral("value 7 of the user"));
}

TEST_F(SettingsFaultsTest, DevicesFifosAndAReadOnlyFolderAreNeverReplacedNorWaitedFor) {
  const QString file = settingsFilePath();
  const QByteArray f = QFile::encodeName(file);
  // The device lies outside the settings folder. The first case only links to it, and it is
  // checked again after the loop.
  const QByteArray dev = QFile::encodeName(root + QStringLiteral("/dev"));
  ASSERT_EQ(::mknod(dev.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  // An ASSERT inside these lambdas leaves the lambda only. The lstat after make() is what ends the
  // test when the entry could not be created.
  const std::vector<Case> cases = {
      {"link to a device", [&] { ASSERT_EQ(::symlink(dev.constData(), f.constData()), 0); }},
      {"device", [&] { ASSERT_EQ(::mknod(f.constData(), S_IFCHR | 0666, makedev(1, 3)), 0); }},
      {"fifo", [&] { ASSERT_EQ(::mkfifo(f.constData(), 0666), 0); }},
      {"folder", [&] { ASSERT_TRUE(QDir().mkpath(file)); }},
  };
  // Both unlink and rmdir are tried, because the previous case may have left a folder or something
  // else. The one that does not apply fails, and that is ignored.
  for (const Case& c : cases) {
    ::unlink(f.constData());
    ::rmdir(f.constData());
    c.make();
    struct stat before;
    // lstat looks at the link itself. With stat, a link replaced by a plain file could go
    // unnoticed.
    ASSERT_EQ(::lstat(f.constData(), &before), 0);
    QElapsedTimer clock;
    // A plain open of a FIFO waits for a process at its other end. The clock covers the read and
    // the save, as both open the path.
    clock.start();
    EXPECT_EQ(getSetting(QStringLiteral("Settings"), QStringLiteral("Run Once"), QStringLiteral("dflt")),
              QStringLiteral("dflt"))
        << c.what;
    saveSetting(QStringLiteral("Settings"), QStringLiteral("Run Once"), QStringLiteral("True"));
    EXPECT_LT(clock.elapsed(), 5000) << c.what;
    struct stat after;
    ASSERT_EQ(::lstat(f.constData(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
    // The same mode and the same inode mean that the entry itself is still there, not a new one of
    // the same kind renamed over it.
    EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
    EXPECT_TRUE(logText().contains(QStringLiteral("*** Settings could not be saved to ") + file)) << c.what;
  }
  struct stat device;
  ASSERT_EQ(::lstat(dev.constData(), &device), 0);
  // Saving through the link must not have replaced its target either.
  EXPECT_TRUE(S_ISCHR(device.st_mode));

  // A folder nobody may write into (a read-only file system: the superuser
  // passes any permission): one line, however often settings are saved.
  SmallDisk readOnly(root + QStringLiteral("/ro"), 64, true);
  if (!readOnly.mounted()) GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root)";
  // Set directly, as useConfig() would try to make a folder on the read-only disk.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(readOnly.path()));
  const QString roFile = settingsFilePath();
  for (int i = 0; i < 5; ++i) saveSetting(QStringLiteral("Settings"), QStringLiteral("K%1").arg(i), QStringLiteral("v"));
  // The path differs from that of the cases above, so their log lines are not counted here.
  EXPECT_EQ(logLines(QStringLiteral("*** Settings could not be saved to ") + roFile), 1) << logText().toStdString();
  EXPECT_EQ(getSetting(QStringLiteral("Settings"), QStringLiteral("K4")), QStringLiteral("v"));
  // An unattended run in which a setting could not be saved ends with a failure status.
  app().CommandLineRequests = {QString(), QString(), QString(), QStringLiteral("q")};
  EXPECT_TRUE(processCommandLine({}).failed);
}

TEST_F(SettingsFaultsTest, AnUnreadableFileIsKeptBesideItAndLogged) {
  const QString file = settingsFilePath();
  // Each ASCII character followed by a zero byte is UTF-16 with the low byte first, and the case
  // below puts the mark FF FE before it.
  QByteArray utf16;
  for (char c : QByteArray("[Preferences]\r\nLastFile=/home/u/x.cld\r\n")) utf16 += QByteArray(1, c) + '\0';
  QByteArray garbage;
  // A repeatable byte pattern: 11, 48, 85 and so on, wrapping at 251, so i = 7 gives 270 % 251 =
  // 19. As 251 is prime, each run of 251 steps takes in every value from 0 to 250, zero bytes
  // included. Replacing '[' makes sure that no section can begin by chance.
  for (int i = 0; i < 3000; ++i) garbage += char((i * 37 + 11) % 251);
  garbage.replace('[', 'x');
  const QList<QPair<const char*, QByteArray>> cases = {
      {"UTF-16", "\xFF\xFE" + utf16},
      {"garbage", garbage},
      {"cut before the first section", "; settings\r\nLastFile=/home/u/x.cld\r\n[Prefer"},
  };
  int n = 0;
  for (const auto& [what, bytes] : cases) {
    writeFile(file, bytes);
    // This read is what moves the file aside, so it has to come before the checks of the kept
    // copy.
    EXPECT_EQ(getSetting(QStringLiteral("Preferences"), QStringLiteral("LastFile"), QStringLiteral("none")),
              QStringLiteral("none"))
        << what;
    // Copies from earlier cases stay in the folder, so the names go on: .unreadable, then
    // .unreadable-2 for n = 1 and .unreadable-3 for n = 2.
    const QString aside = file + (n == 0 ? QStringLiteral(".unreadable") : QStringLiteral(".unreadable-%1").arg(n + 1));
    EXPECT_EQ(fileBytes(aside), bytes) << what;
    EXPECT_TRUE(logText().contains(QStringLiteral("*** The settings file could not be read; it was kept as ") + aside))
        << what << logText().toStdString();
    // The next save starts a fresh file; the kept one stays.
    saveSetting(QStringLiteral("Preferences"), QStringLiteral("LastFile"), QStringLiteral("/new.cld"));
    EXPECT_EQ(getSetting(QStringLiteral("Preferences"), QStringLiteral("LastFile")), QStringLiteral("/new.cld"));
    EXPECT_EQ(fileBytes(aside), bytes) << what;
    ++n;
  }
}

TEST_F(SettingsFaultsTest, ValuesAndNamesKeepEveryCharacter) {
  // Characters with a meaning of their own in INI files: outer blanks, separators, line breaks,
  // quotes, backslash and a leading @. The key names hold blanks, '=' and brackets for the same
  // reason.
  const QStringList values = {QStringLiteral("  blanks at both ends  "), QStringLiteral("a, b; c = d"),
                              QStringLiteral("line one\r\nline two"), QStringLiteral("\"quoted\""),
                              QStringLiteral("back\\slash"), QStringLiteral("@at"), QStringLiteral("Ünïcødé ✓"),
                              QString()};
  int i = 0;
  for (const QString& v : values) saveSetting(QStringLiteral("Menus"), QStringLiteral("Item %1 =[x]").arg(i++), v);
  // Starts the numbering again so that each value meets its own key. The default "missing" tells
  // an empty value that was stored from a key that was lost.
  i = 0;
  for (const QString& v : values)
    EXPECT_EQ(getSetting(QStringLiteral("Menus"), QStringLiteral("Item %1 =[x]").arg(i++), QStringLiteral("missing")), v);
  // A name typed by hand, uncoded, is read too.
  writeFile(settingsFilePath(), "[Settings]\r\nRun Once=True\r\n");
  // The file was replaced behind the store's back, so the read has to take in the new contents and
  // not values it remembers.
  EXPECT_EQ(getSetting(QStringLiteral("Settings"), QStringLiteral("Run Once")), QStringLiteral("True"));
}

TEST_F(SettingsFaultsTest, IniFilesThatAreNotRegularFilesReadAsMissingAndAreLoggedOnce) {
  // make puts the odd entry at the path; isKept tells from its lstat mode whether it is still of
  // that kind.
  struct Case {
    const char* what;
    std::function<void(const QByteArray&)> make;
    bool (*isKept)(mode_t);
  };
  const Case cases[] = {
      {"fifo", [](const QByteArray& p) { ASSERT_EQ(::mkfifo(p.constData(), 0666), 0); },
       [](mode_t m) { return bool(S_ISFIFO(m)); }},
      {"folder", [](const QByteArray& p) { ASSERT_EQ(::mkdir(p.constData(), 0777), 0); },
       [](mode_t m) { return bool(S_ISDIR(m)); }},
      {"link loop", [](const QByteArray& p) { ASSERT_EQ(::symlink(p.constData(), p.constData()), 0); },
       [](mode_t m) { return bool(S_ISLNK(m)); }},
  };
  for (const Case& c : cases) {
    // Each case has a folder of its own, such as ini-link-loop, so the path in the log line is
    // unique and the count below belongs to this case alone.
    const QString file = freshFolder(QStringLiteral("ini-") + QString::fromLatin1(c.what).replace(u' ', u'-')) +
                         QStringLiteral("/Languages.ini");
    const QByteArray path = QFile::encodeName(file);
    c.make(path);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(getINI(QStringLiteral("1"), QStringLiteral("LanguageName"), file), QString()) << c.what;
    EXPECT_LT(clock.elapsed(), 5000);
    // Three reads, one line: a repeated failure on the same file is not logged again.
    EXPECT_EQ(logLines(QStringLiteral("*** ") + file + QStringLiteral(" cannot be read")), 1)
        << c.what << logText().toStdString();
    // Writing one key does not replace it either.
    EXPECT_EQ(setINI(QStringLiteral("1"), QStringLiteral("LanguageName"), QStringLiteral("x"), file), 0) << c.what;
    struct stat st;
    ASSERT_EQ(::lstat(path.constData(), &st), 0);
    EXPECT_TRUE(c.isKept(st.st_mode)) << c.what;
  }
  // The settings file as a link loop: the defaults, and logged once.
  const QByteArray settings = QFile::encodeName(settingsFilePath());
  // symlink fails when the name is taken, so no setting may be saved earlier in this test. The
  // link points to itself, and opening it fails however often it is followed.
  ASSERT_EQ(::symlink(settings.constData(), settings.constData()), 0);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(getSetting(QStringLiteral("Settings"), QStringLiteral("Run Once"), QStringLiteral("dflt")),
              QStringLiteral("dflt"));
  EXPECT_EQ(logLines(QStringLiteral("*** The settings file could not be read: ") + settingsFilePath()), 1)
      << logText().toStdString();
}
