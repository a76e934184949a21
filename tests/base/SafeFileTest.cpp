// Files are written beside their target and replace it only whole; only
// regular files are replaced or read; a full disk, a device, a FIFO, a folder
// or a link leave everything as it was and say why.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SmallDisk.h"
#include "TestEnv.h"
#include "base/SafeFile.h"

using namespace dw;
using namespace dw::test;

namespace {

QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void put(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Every file of the folder, hidden ones too.
QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

TEST(SafeFile, ReplacesTheTargetWholeAndKeepsItsMode) {
  const QString dir = freshFolder(QStringLiteral("safe-replace"));
  const QString target = dir + QStringLiteral("/a.ini");
  put(target, "old");
  ::chmod(QFile::encodeName(target).constData(), 0640);
  QString error;
  ASSERT_TRUE(writeFileSafely(target, "new contents", &error)) << error.toStdString();
  EXPECT_EQ(contents(target), "new contents");
  struct stat st;
  ::stat(QFile::encodeName(target).constData(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(entries(dir), QStringList{QStringLiteral("a.ini")});
}

TEST(SafeFile, AFailedWriteOrFlushLeavesTheOldFileAndNoTemporaryFile) {
  const QString dir = freshFolder(QStringLiteral("safe-seam"));
  const QString target = dir + QStringLiteral("/cal.cld");
  const QByteArray old(20000, 'o');
  put(target, old);
  for (qint64 budget : {qint64(0), qint64(100), qint64(8192), qint64(15999)}) {
    FullDiskSeam seam(budget);
    QString error;
    EXPECT_FALSE(writeFileSafely(target, QByteArray(16000, 'n'), &error)) << budget;
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(ENOSPC)) + u'.');
    EXPECT_EQ(contents(target), old) << budget;
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("cal.cld")}) << budget;
  }
}

TEST(SafeFile, ALargeFileSyncedWhileWrittenIsWholeAndAFailedSyncFailsIt) {
  // A file of many megabytes written in pieces is synced in the background
  // while it grows: written whole; a sync that fails there (the disk lost
  // data) fails the file, though the sync at its end may not tell it again.
  const QString dir = freshFolder(QStringLiteral("safe-large"));
  const QString target = dir + QStringLiteral("/export.pdf");
  put(target, "old");
  static std::atomic<int> syncs{0};
  QByteArray whole;
  for (int i = 0; i < 24; ++i) whole += QByteArray(1 << 20, char('a' + i));
  for (const bool failing : {false, true}) {
    SCOPED_TRACE(failing);
    syncs = 0;
    setBackgroundSyncCallForTests(failing ? +[](int) { ++syncs; errno = EIO; return -1; }
                                          : +[](int fd) { ++syncs; return ::fdatasync(fd); });
    SafeFile f(target);
    ASSERT_TRUE(f.open());
    for (int i = 0; i < 24; ++i) ASSERT_TRUE(f.write(QByteArrayView(whole).sliced(qsizetype(i) << 20, 1 << 20)));
    const bool committed = f.commit();
    setBackgroundSyncCallForTests(nullptr);
    EXPECT_GT(syncs.load(), 0);
    EXPECT_EQ(committed, !failing);
    EXPECT_EQ(contents(target), failing ? QByteArray("old") : whole);
    if (failing) {
      EXPECT_EQ(f.errorString(), QString::fromLocal8Bit(std::strerror(EIO)) + u'.');
    }
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("export.pdf")});
    if (!failing) put(target, "old");
  }
}

TEST(SafeFile, AFullSmallDiskKeepsTheOldFile) {
  const QString dir = freshFolder(QStringLiteral("safe-tmpfs"));
  SmallDisk disk(dir + QStringLiteral("/disk"));
  if (!disk.mounted()) GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root)";
  const QString target = disk.path() + QStringLiteral("/cal.cld");
  const QByteArray old(6000, 'o');
  put(target, old);
  // Small files fit into the write buffer of a stream; each size must fail.
  for (qint64 leave : {qint64(0), qint64(4096)}) {
    disk.fill(leave);
    for (int size : {300, 5000, 9000, 40000}) {
      QString error;
      EXPECT_FALSE(writeFileSafely(target, QByteArray(size, 'n'), &error)) << size;
      EXPECT_FALSE(error.isEmpty());
      EXPECT_EQ(contents(target), old) << size;
      EXPECT_EQ(entries(disk.path()), (QStringList{QStringLiteral(".filler"), QStringLiteral("cal.cld")})) << size;
    }
  }
}

TEST(SafeFile, OnlyRegularFilesAreReplacedAndLinksKeepWorking) {
  const QString dir = freshFolder(QStringLiteral("safe-kinds"));
  const QByteArray d = QFile::encodeName(dir);
  // A character device of the test's own (the numbers of the null device).
  ASSERT_EQ(::mknod((d + "/dev").constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
  ASSERT_EQ(::mkfifo((d + "/fifo").constData(), 0666), 0);
  QDir().mkpath(dir + QStringLiteral("/folder"));
  ASSERT_EQ(::symlink("dev", (d + "/link-to-dev").constData()), 0);
  ASSERT_EQ(::symlink("fifo", (d + "/link-to-fifo").constData()), 0);
  ASSERT_EQ(::symlink("loop", (d + "/loop").constData()), 0);
  for (const char* name : {"dev", "fifo", "folder", "link-to-dev", "link-to-fifo", "loop"}) {
    SafeFile f(dir + u'/' + QLatin1String(name));
    EXPECT_FALSE(f.open()) << name;
    EXPECT_EQ(f.problem(), FileProblem::NotRegular) << name;
  }
  struct stat st;
  ASSERT_EQ(::lstat((d + "/dev").constData(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  ASSERT_EQ(::lstat((d + "/link-to-dev").constData(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));

  // A link to a regular file: the file it names is replaced, the link stays.
  put(dir + QStringLiteral("/real.ini"), "old");
  ASSERT_EQ(::symlink("real.ini", (d + "/settings.ini").constData()), 0);
  ASSERT_TRUE(writeFileSafely(dir + QStringLiteral("/settings.ini"), "new"));
  ASSERT_EQ(::lstat((d + "/settings.ini").constData(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(contents(dir + QStringLiteral("/real.ini")), "new");

  // A read-only file stays, even for the superuser.
  put(dir + QStringLiteral("/ro.ini"), "old");
  ::chmod((d + "/ro.ini").constData(), 0444);
  SafeFile ro(dir + QStringLiteral("/ro.ini"));
  EXPECT_FALSE(ro.open());
  EXPECT_EQ(ro.problem(), FileProblem::ReadOnly);
  EXPECT_EQ(contents(dir + QStringLiteral("/ro.ini")), "old");
}

// The next write removes what a killed writer of the same target left, and
// nothing else: not the user's own hidden files beside it, whatever their name,
// not a writer's file still at work, not another target's leftover.
TEST(SafeFile, TheNextWriteRemovesOnlyLeftoversOfAKilledWriter) {
  const QString dir = freshFolder(QStringLiteral("safe-leftovers"));
  const QString target = dir + QStringLiteral("/calendar.cld");
  const QString other = dir + QStringLiteral("/other.cld");
  put(target, "old");
  // Writers of both files killed before they committed.
  for (const QString& file : {target, other})
    runInProcesses(1, [&](int) {
      SafeFile f(file);
      if (f.open() && f.write("half")) ::raise(SIGKILL);
      return 1;
    });
  const QStringList killed = entries(dir);
  ASSERT_EQ(killed.size(), 3) << killed.join(u' ').toStdString();  // the target and two leftovers
  const QStringList users = {QStringLiteral(".calendar.cld.backup"), QStringLiteral(".calendar.cld.orig12"),
                             QStringLiteral(".calendar.cld.Ab12Cd"), QStringLiteral(".calendar.cld.keep")};
  for (const QString& name : users) put(dir + u'/' + name, name.toUtf8());
  // A name with the mark that is a second name of a user's file.
  const QString marked = killed.filter(QStringLiteral(".calendar.cld.")).value(0);
  ASSERT_FALSE(marked.isEmpty());
  const QString markedLink = marked.left(marked.size() - 6) + QStringLiteral("Link01");
  ASSERT_EQ(::link(QFile::encodeName(dir + QStringLiteral("/.calendar.cld.keep")).constData(),
                   QFile::encodeName(dir + u'/' + markedLink).constData()),
            0);
  // A writer still at work holds a lock on its file.
  SafeFile live(target);
  ASSERT_TRUE(live.open());
  ASSERT_TRUE(writeFileSafely(target, "new"));
  QStringList expected = users;
  expected << QStringLiteral("calendar.cld") << killed.filter(QStringLiteral(".other.cld.")) << markedLink
           << QFileInfo(live.tempPath()).fileName();
  expected.sort();
  EXPECT_EQ(entries(dir), expected);
  EXPECT_EQ(contents(target), "new");
  for (const QString& name : users) EXPECT_EQ(contents(dir + u'/' + name), name.toUtf8());
  live.cancel();
}

// Two processes replacing one file at once: each one's clean-up of leftovers
// must never take the other's file in the making, so every write succeeds.
TEST(SafeFile, TwoWritersOfOneFileBothSucceed) {
  const QString dir = freshFolder(QStringLiteral("safe-two-writers"));
  const QString target = dir + QStringLiteral("/cal.cld");
  const std::vector<int> failures = runInProcesses(2, [&](int) {
    int failed = 0;
    for (int i = 0; i < 300; ++i) failed += !writeFileSafely(target, QByteArray(512, char('a' + i % 26)));
    return failed;
  });
  EXPECT_EQ(failures, (std::vector<int>{0, 0})) << "failed writes";
  EXPECT_EQ(entries(dir), QStringList{QStringLiteral("cal.cld")});
  EXPECT_EQ(contents(target).size(), 512);
}

// The lock of a file's folder keeps another instance waiting until it goes:
// a wait shorter than the holder's turn ends instead of hanging (or when the
// one told of the wait gives it up), a longer one takes the lock when the
// holder lets go.
TEST(FolderLock, WaitsForTheHolderAndNoLongerThanItsTime) {
  const QString dir = freshFolder(QStringLiteral("folder-lock"));
  const QString file = dir + QStringLiteral("/printer.ini");
  QElapsedTimer clock;
  clock.start();
  const std::vector<int> results = runInProcesses(2, [&](int which) {
    if (which == 0) {
      const FolderLock held(file);
      ::usleep(800000);
      return held.timedOut() ? 1 : 0;
    }
    ::usleep(100000);
    if (!FolderLock(file, 200).timedOut()) return 1;
    // Told of the wait as it goes, and given up when that says so.
    std::vector<int> told;
    const FolderLock stopped(file, 20000, [&](int waited) {
      told.push_back(waited);
      return waited < 150;
    });
    if (!stopped.timedOut() || told.size() < 2 || told.back() < 150 || told.back() > 600) return 3;
    for (std::size_t i = 1; i < told.size(); ++i)
      if (told[i] < told[i - 1]) return 4;
    return FolderLock(file, 20000, [](int) { return true; }).timedOut() ? 2 : 0;
  });
  EXPECT_EQ(results, (std::vector<int>{0, 0}));
  EXPECT_LT(clock.elapsed(), 10000);
  // A folder that is not there is no lock to wait for: the write says what is wrong.
  EXPECT_FALSE(FolderLock(dir + QStringLiteral("/none/a.ini"), 200).timedOut());
}

TEST(SafeFile, ReadersTakeOnlyRegularFilesUpToTheirLimit) {
  const QString dir = freshFolder(QStringLiteral("safe-read"));
  const QByteArray d = QFile::encodeName(dir);
  ASSERT_EQ(::mkfifo((d + "/fifo").constData(), 0666), 0);
  ASSERT_EQ(::mknod((d + "/dev").constData(), S_IFCHR | 0666, makedev(1, 5)), 0);  // endless zeros
  QDir().mkpath(dir + QStringLiteral("/folder"));
  put(dir + QStringLiteral("/big"), QByteArray(5000, 'b'));
  put(dir + QStringLiteral("/ok"), "abc");
  QByteArray out;
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(readRegularFile(dir + QStringLiteral("/fifo"), 1 << 20, out), FileProblem::NotRegular);
  EXPECT_EQ(readRegularFile(dir + QStringLiteral("/dev"), 1 << 20, out), FileProblem::NotRegular);
  EXPECT_EQ(readRegularFile(dir + QStringLiteral("/folder"), 1 << 20, out), FileProblem::NotRegular);
  EXPECT_LT(clock.elapsed(), 5000);  // nothing waited for a writer
  EXPECT_EQ(readRegularFile(dir + QStringLiteral("/missing"), 1 << 20, out), FileProblem::Missing);
  EXPECT_EQ(readRegularFile(dir + QStringLiteral("/big"), 4999, out), FileProblem::TooLarge);
  EXPECT_TRUE(out.isEmpty());
  EXPECT_EQ(readRegularFile(dir + QStringLiteral("/ok"), 3, out), FileProblem::None);
  EXPECT_EQ(out, "abc");
}
