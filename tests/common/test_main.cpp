// Test entry: every test program runs with its own temporary HOME, config and
// data folders (never the real user's), under the offscreen platform, and
// every test starts from the program state of a fresh start.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "TestEnv.h"
#include "platform/Scanner.h"
#include "shell/ProgramState.h"

namespace {
class FreshProgramState : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { dw::resetProgramState(); }
};
// SANE's test device cancels its reader thread asynchronously, and a reader
// cancelled inside the C library's loader keeps the loader's locks: the
// process then waits for ever at its next thread start or library unload, and
// no code of the process can undo that. A run of the scanning tests that has
// not ended after two minutes is started again in a fresh process image, with
// the original environment, twice at most; the next run removes the folder
// the hung one made.
void runHungScansAgain(char** argv, const QString& root) {
  bool scans = false;
  for (char** a = argv + 1; *a; ++a)
    scans = scans || (qstrncmp(*a, "--gtest_filter=", 15) == 0 && QByteArray(*a).contains("Scan"));
  const int tries = qEnvironmentVariableIntValue("DW_TEST_HUNG_RUNS");
  if (!scans || tries >= 2) return;
  // Everything the restart needs is made now: a hung process may hold the
  // allocator's and the streams' locks.
  struct Restart {
    std::vector<std::string> args, env;
    std::vector<char*> argv, envp;
  };
  auto r = std::make_shared<Restart>();
  for (char** a = argv; *a; ++a) r->args.push_back(*a);
  for (char** e = environ; *e; ++e)
    if (qstrncmp(*e, "DW_TEST_HUNG_", 13) != 0) r->env.push_back(*e);
  r->env.push_back("DW_TEST_HUNG_RUNS=" + std::to_string(tries + 1));
  r->env.push_back("DW_TEST_HUNG_ROOT=" + root.toStdString());
  for (std::string& a : r->args) r->argv.push_back(a.data());
  for (std::string& e : r->env) r->envp.push_back(e.data());
  r->argv.push_back(nullptr);
  r->envp.push_back(nullptr);
  std::thread([r] {
    std::this_thread::sleep_for(std::chrono::minutes(2));
    static const char message[] = "the test hangs (SANE's reader thread): it runs again\n";
    [[maybe_unused]] const ssize_t written = write(2, message, sizeof message - 1);
    execve("/proc/self/exe", r->argv.data(), r->envp.data());
  }).detach();
}
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsSet("DW_TEST_HUNG_ROOT")) {
    QDir(qEnvironmentVariable("DW_TEST_HUNG_ROOT")).removeRecursively();
    qunsetenv("DW_TEST_HUNG_ROOT");
  }
  QTemporaryDir root(QDir::tempPath() + QStringLiteral("/daywright-test-XXXXXX"));
  runHungScansAgain(argv, root.path());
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
