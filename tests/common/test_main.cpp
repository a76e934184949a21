// Test entry: every test program runs with its own temporary HOME, config and
// data folders (never the real user's), under the offscreen platform, and
// every test starts from the program state of a fresh start.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestEnv.h"
#include "platform/Scanner.h"
#include "shell/ProgramState.h"

namespace {
class FreshProgramState : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { dw::resetProgramState(); }
};
}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir root(QDir::tempPath() + QStringLiteral("/daywright-test-XXXXXX"));
  const QByteArray base = root.path().toLocal8Bit();
  for (const char* sub : {"/home", "/config", "/data", "/cache"}) QDir().mkpath(root.path() + QLatin1String(sub));
  qputenv("HOME", base + "/home");
  qputenv("XDG_CONFIG_HOME", base + "/config");
  qputenv("XDG_DATA_HOME", base + "/data");
  qputenv("XDG_CACHE_HOME", base + "/cache");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Drawn offscreen, the tests need no display: without one, a viewer that a
  // test's "view it now" starts cannot open on the developer's desktop.
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
  }
  // Dates in local time (the moon phases') are checked in a zone of their
  // own; DAYWRIGHT_TEST_SYSTEM_TZ runs them in the zone a user has instead
  // (TZ unset: the system's zone file), as the thread tests run once more.
  if (qEnvironmentVariableIsSet("DAYWRIGHT_TEST_SYSTEM_TZ")) qunsetenv("TZ");
  else if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", "Europe/London");
  dw::test::setTestRoot(root.path());
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Daywright"));
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProgramState);
  int result = RUN_ALL_TESTS();
  // A main window started a scanner check: let it end before the libraries unload.
  dw::waitForScannerCheck();
  return result;
}
