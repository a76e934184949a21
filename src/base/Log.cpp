#include "base/Log.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "base/App.h"
#include "base/SafeFile.h"

namespace dw {

QString logFilePath() { return app().programFolder + QStringLiteral("log.txt"); }

namespace {
bool g_failureReported = false;

void tellStandardError(const QByteArray& text) {
  if (::write(STDERR_FILENO, text.constData(), size_t(text.size())) < 0) {
    // Nowhere left to tell.
  }
}

// A log that cannot be written says so once, on standard error, with the line
// it lost: the run goes on without it. Later lines that record a failure
// ("*** ...") follow it there, so that a run that fails still says why.
void reportFailure(const QString& path, const QString& why, const QByteArray& line) {
  if (g_failureReported) {
    if (line.startsWith("*** ")) tellStandardError(line);
    return;
  }
  g_failureReported = true;
  tellStandardError("Daywright: the log " + QFile::encodeName(path) + " cannot be written (" + why.toUtf8() +
                    "); its lines are lost, the first of them:\n" + line);
}
}  // namespace

void resetLogFailureForTests() { g_failureReported = false; }

void log(const QString& text) {
  if (app().programFolder.isEmpty()) return;
  const QString path = logFilePath();
  QByteArray line = text.toUtf8();
  line.replace("\r\n", "\n").replace('\n', "\r\n");
  line += "\r\n";
  // Only a regular file (or a new one) takes log lines: a FIFO would block the
  // run, a device would take them elsewhere.
  if (pathKind(path) == PathKind::Other) return reportFailure(path, fileProblemText(FileProblem::NotRegular), line);
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC,
                        0666);
  if (fd < 0) return reportFailure(path, fileProblemText(FileProblem::WriteFailed, errno), line);
  const char* p = line.constData();
  qsizetype left = line.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, size_t(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      reportFailure(path, fileProblemText(FileProblem::WriteFailed, n < 0 ? errno : ENOSPC), line);
      break;
    }
    p += n;
    left -= n;
  }
  ::close(fd);
}

}  // namespace dw
