#pragma once
// Shared helpers of the tests: the temporary root, fixtures, output folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <functional>
#include <vector>

namespace dw::test {

void setTestRoot(const QString& root);
// The test program's temporary root (HOME, XDG folders live below it).
QString testRoot();
// A fresh empty folder below the root.
QString freshFolder(const QString& name);
// Runs body(0) ... body(n - 1) in n processes forked from this one, all at
// once, and gives each one's exit status (the value body returns, at most 255;
// -1 for a process that did not end normally).
std::vector<int> runInProcesses(int n, const std::function<int(int)>& body);
// Path of a file in tests/fixtures.
inline QString fixture(const QString& rel) { return QStringLiteral(DAYWRIGHT_FIXTURES) + u'/' + rel; }
// The bytes of a file (empty when it cannot be read).
inline QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Folder for renderings people look at (build/test-output), created on demand.
inline QString outputFolder() {
  QString p = QStringLiteral(DAYWRIGHT_TEST_OUTPUT);
  QDir().mkpath(p);
  return p;
}

// Whether this is the CI run (CI=true), where scripts/install-deps.sh has
// installed every outside tool the tests check against.
inline bool ciRun() { return qgetenv("CI") == "true"; }
inline ::testing::TestPartResult::Type toolMissingResult() {
  return ciRun() ? ::testing::TestPartResult::kFatalFailure : ::testing::TestPartResult::kSkip;
}

}  // namespace dw::test

// Ends a test that needs an outside tool which is missing: skipped (ctest
// shows it as such), and under CI a failure. Streams a reason like GTEST_SKIP().
#define DW_TOOL_MISSING() \
  return GTEST_MESSAGE_(::dw::test::ciRun() ? "an outside tool is missing under CI" : "", ::dw::test::toolMissingResult())
