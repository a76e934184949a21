#include "base/Log.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include "base/App.h"
#include "base/SafeFile.h"

namespace dw {

QString logFilePath() { return app().programFolder + QStringLiteral("log.txt"); }

void log(const QString& text) {
  if (app().programFolder.isEmpty()) return;
  const QString path = logFilePath();
  // Only a regular file (or a new one) takes log lines: a FIFO would block the
  // run, a device would take them elsewhere.
  if (pathKind(path) == PathKind::Other) return;
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC,
                        0666);
  if (fd < 0) return;
  QByteArray line = text.toUtf8();
  line.replace("\r\n", "\n").replace('\n', "\r\n");
  line += "\r\n";
  const char* p = line.constData();
  qsizetype left = line.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, size_t(left));
    if (n <= 0) break;
    p += n;
    left -= n;
  }
  ::close(fd);
}

}  // namespace dw
