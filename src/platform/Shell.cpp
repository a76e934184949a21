#include "platform/Shell.h"

#include "platform/SettingsStore.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace dw {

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

bool openWithDesktop(const QString& pathOrUrl) {
  const QUrl url = QUrl::fromUserInput(pathOrUrl, QString(), QUrl::AssumeLocalFile);
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (!url.isValid() || opener.isEmpty()) return false;
  // The desktop's opener ends at once, with a failure, when no program can show
  // the address or the one it names cannot be started; while it still runs
  // after a moment, the program it started is showing it and is left to run.
  constexpr int kOpenerWaitMs = 1500;
  auto* p = new QProcess;
  p->setProgram(opener);
  p->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
  p->setProcessChannelMode(QProcess::ForwardedChannels);
  p->setStandardInputFile(QProcess::nullDevice());
  p->start(QIODevice::ReadOnly);
  if (!p->waitForStarted(kOpenerWaitMs)) {
    delete p;
    return false;
  }
  if (p->waitForFinished(kOpenerWaitMs)) {
    const bool ok = p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
    delete p;
    return ok;
  }
  QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
  return true;
}

QString webAddressSetting(const QString& key) {
  const QString value = getSetting(QStringLiteral("Preferences"), key).trimmed();
  const QUrl url(value, QUrl::StrictMode);
  if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) return QString();
  return value;
}

}  // namespace dw
