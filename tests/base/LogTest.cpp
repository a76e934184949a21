// A log that cannot be written is not lost in silence: its first failed line
// goes to standard error once, whatever stands in the log's place, and so does
// every failure logged after it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SmallDisk.h"
#include "TestEnv.h"
#include "base/App.h"
#include "base/Log.h"

using namespace dw;
using namespace dw::test;

namespace {
// What the calls wrote to standard error.
QByteArray standardErrorOf(const std::function<void()>& calls) {
  const QString capture = freshFolder(QStringLiteral("log-stderr")) + QStringLiteral("/stderr");
  std::fflush(stderr);
  const int saved = ::dup(STDERR_FILENO);
  const int fd = ::open(QFile::encodeName(capture).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(fd, STDERR_FILENO);
  ::close(fd);
  calls();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  return fileBytes(capture);
}
}  // namespace

TEST(Log, AFailedWriteIsToldOnStandardErrorOnce) {
  struct Case {
    const char* what;
    std::function<bool(const QString& folder)> make;  // false: cannot be made on this machine
  };
  std::unique_ptr<SmallDisk> disk;
  const std::vector<Case> cases = {
      {"FIFO", [](const QString& f) { return ::mkfifo(QFile::encodeName(f + "log.txt").constData(), 0600) == 0; }},
      {"folder", [](const QString& f) { return QDir().mkpath(f + "log.txt"); }},
      {"link loop",
       [](const QString& f) { return ::symlink(QFile::encodeName(f + "log.txt").constData(),
                                               QFile::encodeName(f + "log.txt").constData()) == 0; }},
      {"read-only mount",
       [&](const QString& f) {
         disk = std::make_unique<SmallDisk>(f + "ro", 64, true);
         return disk->mounted();
       }},
      {"full disk",
       [&](const QString& f) {
         disk = std::make_unique<SmallDisk>(f + "full", 64);
         if (!disk->mounted()) return false;
         disk->fill();
         return true;
       }},
  };
  for (const Case& c : cases) {
    app().reset();
    QString folder = freshFolder(QStringLiteral("log-") + QString::fromLatin1(c.what).replace(u' ', u'-')) + u'/';
    // Only the mounts (last) need what a machine may lack: root.
    if (!c.make(folder)) GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root): " << c.what;
    if (disk) folder = disk->path() + u'/';
    app().programFolder = folder;
    resetLogFailureForTests();
    const QByteArray said = standardErrorOf([] {
      log(QStringLiteral("first line"));
      log(QStringLiteral("second line"));
      log(QStringLiteral("*** [75] why the run failed"));
    });
    EXPECT_EQ(said.count("cannot be written"), 1) << c.what << ": " << said.toStdString();
    EXPECT_TRUE(said.contains("first line")) << c.what;
    EXPECT_FALSE(said.contains("second line")) << c.what;
    // A failure logged later still reaches standard error: the run says why it failed.
    EXPECT_TRUE(said.endsWith("*** [75] why the run failed\r\n")) << c.what << ": " << said.toStdString();
    disk.reset();
  }
  app().reset();
}
