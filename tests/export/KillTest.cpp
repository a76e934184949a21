// Killed at any moment while it saves or exports, the program leaves the old
// file or the new one, whole; the next write of the target removes what the
// killed one left behind. FIFOs in place of its own files do not hold it up.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ExportFixture.h"
#include "document/CalendarFile.h"
#include "document/NewCalendar.h"
#include "platform/IniFile.h"

using namespace dw;
using namespace dw::test;

namespace {

// Hidden files beside the target (a writer's temporary files).
QStringList hiddenFiles(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
      .filter(QRegularExpression(QStringLiteral("^\\.")));
}

// A month calendar of 2027 (13 pages) saved as the program saves it.
QString monthCalendar(const QString& path) {
  int type = 1;
  OpenTemplate(type, false);
  doc().Year = 2027;
  doc().FilePath = path;
  EXPECT_TRUE(SaveAll());
  return path;
}

}  // namespace

TEST_F(ExportTest, AnExportKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
  const QString home = freshFolder(QStringLiteral("kill-home"));
  const QString cld = monthCalendar(dir + QStringLiteral("/month.cld"));
  const QString out = dir + QStringLiteral("/out");
  QDir().mkpath(out);
  const QString target = out + QStringLiteral("/cal.pdf");
  const QString request = cld + u',' + target + QStringLiteral(",,qo");
  auto start = [&](QProcess& p) {
    p.setProcessEnvironment(programEnvironment(home));
    p.start(QStringLiteral(DAYWRIGHT_EXECUTABLE), {request});
    return p.waitForStarted(10000);
  };
  // A whole run first: the old file, and how long a run takes.
  QElapsedTimer clock;
  clock.start();
  {
    QProcess p;
    ASSERT_TRUE(start(p));
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0);
  }
  const qint64 runMs = std::max<qint64>(clock.elapsed(), 50);
  ASSERT_EQ(pdfField(pdfinfo(target), QStringLiteral("Pages")), QStringLiteral("13"));

  QRandomGenerator random(17);
  int killedWhileRunning = 0;
  for (int i = 0; i < 50; ++i) {
    QProcess p;
    ASSERT_TRUE(start(p));
    QThread::msleep(random.bounded(int(runMs)));
    if (p.state() == QProcess::Running) {
      ::kill(pid_t(p.processId()), SIGKILL);
      ++killedWhileRunning;
    }
    p.waitForFinished(60000);
    ASSERT_EQ(pdfField(pdfinfo(target), QStringLiteral("Pages")), QStringLiteral("13")) << "run " << i;
  }
  EXPECT_GT(killedWhileRunning, 25);
  // The next whole run removes every leftover.
  QProcess p;
  ASSERT_TRUE(start(p));
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0);
  EXPECT_EQ(hiddenFiles(out), QStringList());
  EXPECT_EQ(pdfField(pdfinfo(target), QStringLiteral("Pages")), QStringLiteral("13"));
}

TEST_F(ExportTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
  const QString folder = dir + QStringLiteral("/saves");
  QDir().mkpath(folder);
  const QString path = monthCalendar(folder + QStringLiteral("/cal.cld"));
  // Labels make the file large enough to take a while to write.
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 28; ++d) doc().DayLabel(0, m, d) = QString(200, QChar(u'a' + m));
  // Two versions, told apart by the year.
  QByteArray versions[2];
  for (int v = 0; v < 2; ++v) {
    doc().Year = 2027 + v;
    ASSERT_TRUE(SaveAll());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    versions[v] = f.readAll();
  }
  ASSERT_GT(versions[0].size(), 60000);
  QRandomGenerator random(29);
  for (int i = 0; i < 50; ++i) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child saves the two versions in turn until it is killed.
      for (int n = 0;; ++n) {
        doc().Year = 2027 + n % 2;
        SaveAll();
      }
    }
    QThread::usleep(random.bounded(1000, 30000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray now = f.readAll();
    ASSERT_TRUE(now == versions[0] || now == versions[1]) << "kill " << i << ": " << now.size() << " bytes";
  }
  // The next save removes what the killed ones left.
  doc().Year = 2027;
  ASSERT_TRUE(SaveAll());
  EXPECT_EQ(hiddenFiles(folder), QStringList());
}

TEST_F(ExportTest, FifosInPlaceOfTheProgramsOwnFilesDoNotHoldItUp) {
  const QString cld = monthCalendar(dir + QStringLiteral("/fifo.cld"));
  for (const char* which : {"config/Daywright/Daywright.ini", "data/Daywright/Languages.ini", "data/Daywright/log.txt"}) {
    const QString home = freshFolder(QStringLiteral("fifo-home"));
    const QString fifo = home + u'/' + QLatin1String(which);
    QDir().mkpath(QFileInfo(fifo).absolutePath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    const QString target = dir + QStringLiteral("/fifo-") + QFileInfo(fifo).baseName() + QStringLiteral(".pdf");
    QProcess p;
    p.setProcessEnvironment(programEnvironment(home));
    p.start(QStringLiteral(DAYWRIGHT_EXECUTABLE), {cld + u',' + target + QStringLiteral(",,qo")});
    const bool ended = p.waitForFinished(30000);
    if (!ended) p.kill();
    EXPECT_TRUE(ended) << which;
    struct stat st;
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << which;
  }
}
