#include "platform/Shell.h"

#include "platform/SettingsStore.h"

#include <QDesktopServices>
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
  QUrl url = QUrl::fromUserInput(pathOrUrl, QString(), QUrl::AssumeLocalFile);
  return QDesktopServices::openUrl(url);
}

QString webAddressSetting(const QString& key) {
  const QString value = getSetting(QStringLiteral("Preferences"), key).trimmed();
  const QUrl url(value, QUrl::StrictMode);
  if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) return QString();
  return value;
}

}  // namespace dw
