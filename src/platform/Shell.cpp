#include "platform/Shell.h"

#include "platform/MsgBox.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <set>

namespace dw {

namespace {
// The desktop's openers still running. The program ends without ending them
// (that could end the browser one started) or deleting them (a process
// destroyed while running is ended, and said so): kept in a list that lives
// as long as the process, they are let go with it.
std::set<QProcess*>& runningOpeners() {
  static auto* running = new std::set<QProcess*>;
  return *running;
}

void openerEnded(QProcess* p) {
  runningOpeners().erase(p);
  p->deleteLater();
}
}  // namespace

QString runProgram(const QString& program, const QStringList& args, int timeoutMs, int* exitCode) {
  if (exitCode) *exitCode = -1;
  QString exe = QStandardPaths::findExecutable(program);
  if (exe.isEmpty()) return QString();
  QProcess p;
  p.setProgram(exe);
  p.setArguments(args);
  p.start();
  if (!p.waitForStarted(timeoutMs)) return QString();
  p.closeWriteChannel();
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished(1000);
    return QString();
  }
  if (exitCode) *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QString associatedDesktopEntry(const QString& file) {
  QFileInfo info(file);
  if (!info.isFile()) return QString();
  QMimeDatabase db;
  QString mime = db.mimeTypeForFile(info).name();
  if (mime.isEmpty()) return QString();
  return runProgram(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mime});
}

void openWithDesktop(const QString& pathOrUrl, std::function<void(OpenFailure)> failed) {
  auto fail = [&failed](OpenFailure why) {
    if (failed) failed(why);
  };
  const QUrl url = QUrl::fromUserInput(pathOrUrl, QString(), QUrl::AssumeLocalFile);
  if (!url.isValid()) return fail(OpenFailure::Failed);
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) return fail(OpenFailure::NoProgram);
  // The desktop's opener ends at once, with a failure, when no program can show
  // the address (status 3: no program for it) or the one it names cannot be
  // started. Some programs it starts keep it running while they show the
  // address: how that ends, long after, says nothing about the opening.
  constexpr qint64 kOpeningMs = 10000;
  constexpr int kNoProgramStatus = 3;
  auto* p = new QProcess;
  runningOpeners().insert(p);
  p->setProgram(opener);
  p->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
  p->setProcessChannelMode(QProcess::ForwardedChannels);
  p->setStandardInputFile(QProcess::nullDevice());
  QElapsedTimer since;
  since.start();
  QObject::connect(p, &QProcess::errorOccurred, p, [p, failed](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;  // a crash ends it with finished as well
    openerEnded(p);
    if (failed) failed(OpenFailure::Failed);
  });
  QObject::connect(p, &QProcess::finished, p, [p, failed, since](int code, QProcess::ExitStatus status) {
    openerEnded(p);
    if ((status == QProcess::NormalExit && code == 0) || since.elapsed() >= kOpeningMs || !failed ||
        QCoreApplication::closingDown())
      return;
    failed(status == QProcess::NormalExit && code == kNoProgramStatus ? OpenFailure::NoProgram : OpenFailure::Failed);
  });
  p->start(QIODevice::ReadOnly);
}

void openInBrowser(const QString& pathOrUrl) {
  openWithDesktop(pathOrUrl, [](OpenFailure why) {
    if (why == OpenFailure::NoProgram)
      msgBox(QStringLiteral("Could not find associated Browser"), vbExclamation, QStringLiteral("Browser Not Found"));
    else
      msgBox(QStringLiteral("Web Page not Opened"), vbExclamation, QStringLiteral("URL Failed"));
  });
}

QString webAddressSetting(const QString& key) {
  const QString value = getSetting(QStringLiteral("Preferences"), key).trimmed();
  const QUrl url(value, QUrl::StrictMode);
  if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) return QString();
  return value;
}

}  // namespace dw
