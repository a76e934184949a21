// The program started with a request list and no display: it writes the PDF,
// appends the run to "log.txt" and ends with its exit status.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "ExportFixture.h"
#include "document/CalendarFile.h"
#include "document/NewCalendar.h"
#include "export/ui/ExportProgressDialog.h"

using namespace dw;
using namespace dw::test;

namespace {

struct ProgramRun {
  int exitCode = -1;
  QString log;
};

ProgramRun runProgram(const QString& commandLine, const QString& home) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home);
  env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the program chooses offscreen itself
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(DAYWRIGHT_EXECUTABLE), {commandLine});
  ProgramRun run;
  if (!p.waitForFinished(60000)) {
    p.kill();
    return run;
  }
  run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  run.log = QString::fromUtf8(readAll(home + QStringLiteral("/data/Daywright/log.txt")));
  return run;
}

}  // namespace

TEST_F(ExportTest, ProgramRunsARequestListWithoutADisplay) {
  const QString home = freshFolder(QStringLiteral("run-home"));
  const QString cld = dir + QStringLiteral("/year.cld");
  // A new year planner for 2027, saved as the program saves it.
  int type = 0;
  OpenTemplate(type, false);
  doc().Year = 2027;
  doc().FilePath = cld;
  ASSERT_TRUE(SaveAll());
  const QString labels = dir + QStringLiteral("/labels.txt");
  writeBytes(labels, "3||15||Spring\r\n");
  const QString target = dir + QStringLiteral("/out.pdf");

  ProgramRun ok = runProgram(cld + u',' + target + u',' + labels + QStringLiteral(",qo"), home);
  EXPECT_EQ(ok.exitCode, 0) << ok.log.toStdString();
  EXPECT_EQ(pdfField(pdfinfo(target), QStringLiteral("Pages")), QStringLiteral("1"));
  EXPECT_TRUE(ok.log.contains("OPEN: " + cld + "\r\n"));
  EXPECT_TRUE(ok.log.contains("DAYLABELS: " + labels + "\r\n"));
  EXPECT_FALSE(ok.log.contains(QLatin1String("***"))) << ok.log.toStdString();
  // The exported page, for people to look at.
  tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                    QStringLiteral("-singlefile"), target,
                                    outputFolder() + QStringLiteral("/export-command-line-2027")});
  EXPECT_TRUE(ok.log.contains("EXPORT TO: " + target + "\r\n"));

  ProgramRun bad = runProgram(cld + u',' + dir + QStringLiteral("/missing/out.pdf,,q"), home);
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_TRUE(bad.log.contains("*** INVALID PATH: " + dir + "/missing/out.pdf\r\n"));

  // A month calendar: the front page and twelve months.
  const QString monthly = dir + QStringLiteral("/monthly.cld");
  type = 1;
  OpenTemplate(type, false);
  doc().FilePath = monthly;
  ASSERT_TRUE(SaveAll());
  const QString months = dir + QStringLiteral("/months.pdf");
  ProgramRun month = runProgram(monthly + u',' + months + QStringLiteral(",,q"), home);
  EXPECT_EQ(month.exitCode, 0) << month.log.toStdString();
  EXPECT_EQ(pdfField(pdfinfo(months), QStringLiteral("Pages")), QStringLiteral("13"));

  // Without "q" the run still ends when there is no display to stay open on.
  QFile::remove(target);
  ProgramRun noQuit = runProgram(cld + u',' + target, home);
  EXPECT_EQ(noQuit.exitCode, 0);
  EXPECT_TRUE(QFile::exists(target));
}

TEST_F(ExportTest, ProgressWindowCountsPagesAndCancels) {
  ExportProgressDialog progress;
  progress.start(13, dir + QStringLiteral("/a.pdf"));
  EXPECT_EQ(progress.dialog()->maximum(), 13);
  EXPECT_EQ(progress.dialog()->windowModality(), Qt::ApplicationModal);
  EXPECT_TRUE(progress.advance(3));
  EXPECT_EQ(progress.dialog()->value(), 3);
  progress.dialog()->cancel();
  EXPECT_FALSE(progress.advance(4));
  progress.finish();
  EXPECT_FALSE(progress.dialog()->isVisible());
}
