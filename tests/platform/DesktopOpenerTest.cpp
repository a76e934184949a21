// Opening a file or address with the desktop's program: the opener is started
// and left to run, and its failure is told when it ends with one.
#include <gtest/gtest.h>

#include <QTest>

#include "ScriptedOpener.h"
#include "TestEnv.h"
#include "platform/Shell.h"

using namespace dw;

namespace {

// Runs the open and reports whether it failed, waiting up to waitMs for a
// failure from the event loop; between the call's return and the wait,
// meanwhile runs.
bool openFails(const QString& what, int waitMs, const std::function<void()>& meanwhile = {}) {
  bool failed = false;
  openWithDesktop(what, [&failed] { failed = true; });
  if (meanwhile) meanwhile();
  return QTest::qWaitFor([&failed] { return failed; }, waitMs);
}

}  // namespace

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
  EXPECT_TRUE(openFails(page, 15000, [&] { writeFileSafely(go, "go"); }));
  EXPECT_EQ(opener.argument(), page);
}

TEST(DesktopOpener, AnOpenerThatShowsThePageOrStaysWithItIsNoFailure) {
  const QString folder = test::freshFolder(QStringLiteral("opener-shows"));
  for (const char* body : {"exit 0", "sleep 2; exit 0"}) {
    SCOPED_TRACE(body);
    test::ScriptedOpener opener(folder + QStringLiteral("/bin"), body);
    EXPECT_FALSE(openFails(QStringLiteral("https://example.org/faq"), 1500));
    EXPECT_EQ(opener.argument(), QStringLiteral("https://example.org/faq"));
  }
}

TEST(DesktopOpener, WithoutAnOpenerTheFailureIsToldAtOnce) {
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(test::freshFolder(QStringLiteral("no-opener"))));
  bool failed = false;
  openWithDesktop(QStringLiteral("https://example.org/"), [&failed] { failed = true; });
  qputenv("PATH", path);
  EXPECT_TRUE(failed);
}
