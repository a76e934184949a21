// Opening a file or address with the desktop's program: the opener is started
// and left to run, and its failure is told when it ends with one.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <optional>

#include "ScriptedOpener.h"
#include "TestEnv.h"
#include "platform/Shell.h"

using namespace dw;

namespace {

// Runs the open and gives why it failed, waiting up to waitMs for a failure
// from the event loop; between the call's return and the wait, meanwhile runs.
std::optional<OpenFailure> openFails(const QString& what, int waitMs, const std::function<void()>& meanwhile = {}) {
  std::optional<OpenFailure> failed;
  openWithDesktop(what, [&failed](OpenFailure why) { failed = why; });
  if (meanwhile) meanwhile();
  (void)QTest::qWaitFor([&failed] { return failed.has_value(); }, waitMs);
  return failed;
}

const char* kOpenerChild = "DW_OPENER_CHILD";  // the page the child opens

}  // namespace

// The program ends while the opener it started still runs (as a browser's
// launcher does while it shows the page): the opener goes on, and the end
// says nothing about it. The program is this test run again as a child.
TEST(DesktopOpener, AnOpenerStillRunningWhenTheProgramEndsGoesOnUntold) {
  if (qEnvironmentVariableIsSet(kOpenerChild)) {
    bool failed = false;
    openWithDesktop(qEnvironmentVariable(kOpenerChild), [&failed](OpenFailure) { failed = true; });
    const QString given = qEnvironmentVariable("DW_OPENER_GIVEN");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(given); }, 10000));
    EXPECT_FALSE(failed);
    return;
  }
  const QString folder = test::freshFolder(QStringLiteral("opener-outlives"));
  const QByteArray go = QFile::encodeName(folder + QStringLiteral("/go"));
  const QString after = folder + QStringLiteral("/after");
  // It stays until told to go on, then leaves a mark: it was not ended.
  test::ScriptedOpener opener(folder + QStringLiteral("/bin"),
                              "i=0\nwhile [ ! -e '" + go + "' ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done\n"
                              "echo on > '" + QFile::encodeName(after) + "'");
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kOpenerChild), QStringLiteral("https://example.org/calendar/"));
  env.insert(QStringLiteral("DW_OPENER_GIVEN"), opener.given());
  program.setProcessEnvironment(env);
  program.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=DesktopOpener.AnOpenerStillRunningWhenTheProgramEndsGoesOnUntold")});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardOutput().toStdString();
  const QString told = QString::fromLocal8Bit(program.readAllStandardError());
  EXPECT_FALSE(told.contains(QStringLiteral("QProcess"))) << told.toStdString();
  EXPECT_FALSE(QFileInfo::exists(after));
  writeFileSafely(QFile::decodeName(go), "go");
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(after); }, 10000));
}

TEST(DesktopOpener, TheCallReturnsBeforeTheOpenerEndsAndItsFailureIsToldWhenItComes) {
  const QString folder = test::freshFolder(QStringLiteral("opener"));
  const QString go = folder + QStringLiteral("/go");
  // The opener fails once the caller has gone on (it makes go); a caller that
  // waited for it would see it still running and take it for a shown page.
  test::ScriptedOpener opener(folder + QStringLiteral("/bin"),
                              "i=0\nwhile [ ! -e '" + QFile::encodeName(go) +
                                  "' ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done\n"
                                  "[ -e '" + QFile::encodeName(go) + "' ] && exit 3\nexit 0");
  const QString page = folder + QStringLiteral("/index.html");
  EXPECT_EQ(openFails(page, 15000, [&] { writeFileSafely(go, "go"); }), OpenFailure::NoProgram);
  EXPECT_EQ(opener.argument(), page);
}

TEST(DesktopOpener, TheOpenersStatusSaysWhetherItFoundNoProgramOrItsProgramFailed) {
  // 3: no program for it; 4: the program it started failed.
  const QString folder = test::freshFolder(QStringLiteral("opener-status"));
  for (auto [status, why] : {std::pair{3, OpenFailure::NoProgram}, {4, OpenFailure::Failed}, {1, OpenFailure::Failed}}) {
    SCOPED_TRACE(status);
    test::ScriptedOpener opener(folder + QStringLiteral("/bin"), "exit " + QByteArray::number(status));
    EXPECT_EQ(openFails(QStringLiteral("https://example.org/"), 10000), why);
  }
}

TEST(DesktopOpener, AnOpenerThatShowsThePageOrStaysWithItIsNoFailure) {
  const QString folder = test::freshFolder(QStringLiteral("opener-shows"));
  for (const char* body : {"exit 0", "sleep 2; exit 0"}) {
    SCOPED_TRACE(body);
    test::ScriptedOpener opener(folder + QStringLiteral("/bin"), body);
    EXPECT_EQ(openFails(QStringLiteral("https://example.org/faq"), 1500), std::nullopt);
    EXPECT_EQ(opener.argument(), QStringLiteral("https://example.org/faq"));
  }
}

TEST(DesktopOpener, WithoutAnOpenerTheFailureIsToldAtOnce) {
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(test::freshFolder(QStringLiteral("no-opener"))));
  std::optional<OpenFailure> failed;
  openWithDesktop(QStringLiteral("https://example.org/"), [&failed](OpenFailure why) { failed = why; });
  qputenv("PATH", path);
  EXPECT_EQ(failed, OpenFailure::NoProgram);
}
