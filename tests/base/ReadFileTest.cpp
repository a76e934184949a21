// Files named by users or stored paths are opened for reading only when they
// are regular files: a FIFO, a device, a folder or a link loop is refused
// before the open can wait, with a message that names the file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "FifoGuard.h"
#include "TestEnv.h"
#include "base/ReadFile.h"

using namespace dw;
using namespace dw::test;

TEST(ReadFile, OnlyRegularFilesOpenAndNothingWaitsForAWriter) {
  const QString dir = freshFolder(QStringLiteral("read-file"));
  const QByteArray d = QFile::encodeName(dir);
  const QString fifo = dir + QStringLiteral("/fifo");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // On Linux making a device node takes a privilege (CAP_MKNOD); without it the test ends here as
  // failed.
  ASSERT_EQ(::mknod((d + "/dev").constData(), S_IFCHR | 0600, makedev(1, 5)), 0);  // endless zeros
  ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("/folder")));
  // A link naming itself can never be resolved, yet it has to be reported as not regular, not as
  // missing.
  ASSERT_EQ(::symlink((d + "/loop").constData(), (d + "/loop").constData()), 0);
  ASSERT_EQ(::symlink((d + "/fifo").constData(), (d + "/to-fifo").constData()), 0);
  ASSERT_TRUE(writeFileSafely(dir + QStringLiteral("/ok"), "abc"));
  // "ok/inside" treats a regular file as a folder; nothing can exist there, so it counts as
  // missing.
  struct Case {
    const char* name;
    FileProblem problem;
    const char* message;  // after the path
  } cases[] = {
      {"fifo", FileProblem::NotRegular, " is not a regular file."},
      {"to-fifo", FileProblem::NotRegular, " is not a regular file."},
      {"dev", FileProblem::NotRegular, " is not a regular file."},
      {"folder", FileProblem::NotRegular, " is not a regular file."},
      {"loop", FileProblem::NotRegular, " is not a regular file."},
      {"missing", FileProblem::Missing, " does not exist."},
      {"ok/inside", FileProblem::Missing, " does not exist."},
      {"ok", FileProblem::None, ""},
  };
  // An ASSERT that fails in here leaves only the lambda: the remaining rows are skipped, but the
  // check of ended below still runs.
  const bool ended = endsWithoutWaiting(fifo, [&] {
    for (const Case& c : cases) {
      const QString path = dir + u'/' + QLatin1String(c.name);
      // No row expects ReadFailed, so a call that forgets to set the problem fails the comparison,
      // even for "ok".
      FileProblem problem = FileProblem::ReadFailed;
      const int fd = openRegularFile(path, problem);
      EXPECT_EQ(problem, c.problem) << c.name;
      EXPECT_EQ(readProblemMessage(path, problem), c.problem == FileProblem::None ? QString() : path + c.message)
          << c.name;
      if (c.problem != FileProblem::None) {
        EXPECT_EQ(fd, -1) << c.name;
        // The QFile overload has to refuse the same paths and leave the object closed. Here it is
        // called without the optional problem argument.
        QFile f;
        EXPECT_FALSE(openRegularFile(f, path)) << c.name;
        EXPECT_FALSE(f.isOpen()) << c.name;
        continue;
      }
      ASSERT_GE(fd, 0);
      // Reads block as usual once the file is known to be regular.
      EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
      ::close(fd);
      // The descriptor above belonged to the test and is closed by now; this second open reads
      // from the start through its own.
      QFile f;
      ASSERT_TRUE(openRegularFile(f, path, &problem));
      EXPECT_EQ(f.readAll(), "abc");
    }
  });
  EXPECT_TRUE(ended) << "an open waited for a writer";
}

TEST(ReadFile, PiecesMakeTheWholeFileAndTheLimitHoldsBeforeTheFirst) {
  const QString dir = freshFolder(QStringLiteral("read-pieces"));
  QByteArray bytes;
  // Each line holds its own number, so a lost, repeated or swapped piece changes the joined bytes.
  // The whole is 288,890 bytes.
  for (int i = 0; i < 50000; ++i) bytes += QByteArray::number(i) + '\n';  // past two pieces
  ASSERT_TRUE(writeFileSafely(dir + QStringLiteral("/f"), bytes));
  QByteArray joined;
  int pieces = 0;
  auto take = [&](QByteArrayView piece) {
    joined += piece;
    ++pieces;
  };
  // The limit is inclusive: a file of exactly that size is read.
  EXPECT_EQ(readRegularFileInPieces(dir + QStringLiteral("/f"), bytes.size(), take), FileProblem::None);
  EXPECT_EQ(joined, bytes);
  EXPECT_GT(pieces, 2);
  pieces = 0;
  // One byte less refuses the file, and take must not have been called at all, so a caller never
  // has to undo part of a file that is too large.
  EXPECT_EQ(readRegularFileInPieces(dir + QStringLiteral("/f"), bytes.size() - 1, take), FileProblem::TooLarge);
  EXPECT_EQ(pieces, 0);
}
