#pragma once
// Runs one test of this test program again on an X server of its own
// (scripts/with-xvfb.sh, 1280 x 900), with an environment flag that tells it
// it is the child.
#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <optional>

namespace dw::test {

struct XvfbRun {
  bool started = false;      // false: no Xvfb, or it could not start (see output)
  bool finished = false;     // false: it hung and was ended
  int exitCode = -1;
  QString output;
};

inline XvfbRun runUnderXvfb(const char* flag, const QString& value, const QString& testName, int timeoutMs) {
  XvfbRun run;
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
    run.output = QStringLiteral("Xvfb is not installed");
    return run;
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(flag), value);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  QProcess child;
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QStringLiteral("sh"), {QStringLiteral(DAYWRIGHT_SCRIPTS "/with-xvfb.sh"),
                                     QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=") + testName});
  if (!child.waitForStarted(10000)) {
    run.output = QStringLiteral("the X server's script did not start");
    return run;
  }
  run.finished = child.waitForFinished(timeoutMs);
  if (!run.finished) {
    // Asked first, so that the script ends its X server and the child.
    child.terminate();
    if (!child.waitForFinished(5000)) {
      child.kill();
      child.waitForFinished(5000);
    }
  }
  run.output = QString::fromLocal8Bit(child.readAll());
  run.exitCode = child.exitCode();
  run.started = !(run.exitCode != 0 && run.output.contains(QLatin1String("Xvfb did not start")));
  return run;
}

}  // namespace dw::test
