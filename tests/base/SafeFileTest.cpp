// Files are written beside their target and replace it only whole; only
// regular files are replaced or read; a full disk, a device, a FIFO, a folder
// or a link leave everything as it was and say why.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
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

TEST(SafeFile, TheNextWriteRemovesLeftoversOfAKilledWriterOnly) {
  const QString dir = freshFolder(QStringLiteral("safe-leftovers"));
  const QString target = dir + QStringLiteral("/out.pdf");
  put(target, "old");
  put(dir + QStringLiteral("/.out.pdf.Ab12Cd"), "half");   // a killed writer's
  put(dir + QStringLiteral("/.out.pdf.keep"), "other");    // not such a name
  put(dir + QStringLiteral("/.other.pdf.Ab12Cd"), "x");    // another target's
  // A writer still at work holds a lock on its file.
  put(dir + QStringLiteral("/.out.pdf.Live01"), "busy");
  const int busy = ::open(QFile::encodeName(dir + QStringLiteral("/.out.pdf.Live01")).constData(), O_RDONLY);
  ASSERT_EQ(::flock(busy, LOCK_EX), 0);
  ASSERT_TRUE(writeFileSafely(target, "new"));
  ::close(busy);
  EXPECT_EQ(entries(dir), (QStringList{QStringLiteral(".other.pdf.Ab12Cd"), QStringLiteral(".out.pdf.Live01"),
                                       QStringLiteral(".out.pdf.keep"), QStringLiteral("out.pdf")}));
  EXPECT_EQ(contents(target), "new");
}

// Two processes replacing one file at once: each one's clean-up of leftovers
// must never take the other's file in the making, so every write succeeds.
TEST(SafeFile, TwoWritersOfOneFileBothSucceed) {
  const QString dir = freshFolder(QStringLiteral("safe-two-writers"));
  const QString target = dir + QStringLiteral("/cal.cld");
  pid_t children[2];
  for (pid_t& child : children) {
    child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int failures = 0;
      for (int i = 0; i < 300; ++i) failures += !writeFileSafely(target, QByteArray(512, char('a' + i % 26)));
      ::_exit(std::min(failures, 255));
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed writes";
  }
  EXPECT_EQ(entries(dir), QStringList{QStringLiteral("cal.cld")});
  EXPECT_EQ(contents(target).size(), 512);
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
