#include "base/Log.h"

#include <QFile>

#include "base/App.h"

namespace dw {

QString logFilePath() { return app().programFolder + QStringLiteral("log.txt"); }

void log(const QString& text) {
  if (app().programFolder.isEmpty()) return;
  QFile f(logFilePath());
  if (!f.open(QIODevice::Append)) return;
  QByteArray line = text.toUtf8();
  line.replace("\r\n", "\n").replace('\n', "\r\n");
  f.write(line + "\r\n");
}

}  // namespace dw
