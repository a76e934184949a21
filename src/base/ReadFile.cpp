/*
 * Opens files for reading only if they are regular files, and reads them in pieces up to a size
 * limit. The descriptor-returning openRegularFile does the checks; the QFile overload and
 * readRegularFileInPieces both build on it. Failures come back as a FileProblem, which
 * readProblemMessage turns into a sentence. Refusals of non-regular files are also counted across
 * the process, unless the caller opts out.
 */
#include "base/ReadFile.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dw {

namespace {
// Relaxed order is enough: the count stands alone and no other data is published through it.
std::atomic<int> refusals{0};
}  // namespace

int filesRefused() { return refusals.load(std::memory_order_relaxed); }

void countRefusedFile() { refusals.fetch_add(1, std::memory_order_relaxed); }

// Returns a descriptor that the caller must close, or -1 with the reason in problem. errnum may be
// null; it gets 0 where no system error explains the refusal.
int openRegularFile(const QString& path, FileProblem& problem, int* errnum, bool countRefusal) {
  auto refuse = [&](FileProblem p, int e) {
    if (p == FileProblem::NotRegular && countRefusal) countRefusedFile();
    problem = p;
    if (errnum) *errnum = e;
    return -1;
  };
  problem = FileProblem::None;
  if (errnum) *errnum = 0;
  if (path.isEmpty()) return refuse(FileProblem::Missing, ENOENT);
  const QByteArray name = QFile::encodeName(path);
  // The check before the open keeps devices from being opened at all: an open
  // alone can have effects on some of them.
  struct stat st;
  if (::stat(name.constData(), &st) != 0) {
    const int e = errno;
    // ENOTDIR means that a part of the path is not a folder, so the file cannot exist either.
    if (e == ENOENT || e == ENOTDIR) return refuse(FileProblem::Missing, e);
    return refuse(e == ELOOP ? FileProblem::NotRegular : FileProblem::ReadFailed, e);
  }
  if (!S_ISREG(st.st_mode)) return refuse(FileProblem::NotRegular, 0);
  // O_NONBLOCK: should the path have become a FIFO since the check, the open
  // does not wait for a writer; the descriptor's own check then refuses it.
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    return refuse(e == ENOENT ? FileProblem::Missing : FileProblem::ReadFailed, e);
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return refuse(FileProblem::NotRegular, 0);
  }
  // Non-blocking mode was wanted for the open alone; clearing it gives callers an ordinary
  // blocking descriptor.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int e = errno;
    ::close(fd);
    return refuse(FileProblem::ReadFailed, e);
  }
  return fd;
}

bool openRegularFile(QFile& file, const QString& path, FileProblem* problem, bool countRefusal) {
  FileProblem p = FileProblem::None;
  const int fd = openRegularFile(path, p, nullptr, countRefusal);
  if (problem) *problem = p;
  if (fd < 0) return false;
  // From here the QFile owns the descriptor and closes it with itself.
  if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
  ::close(fd);
  if (problem) *problem = FileProblem::ReadFailed;
  return false;
}

// Pieces are handed over before the outcome is known, so a caller must discard what it took unless
// the result is None. Each view points into a buffer that the next read overwrites: take must copy
// what it wants to keep.
FileProblem readRegularFileInPieces(const QString& path, qint64 limit,
                                    const std::function<void(QByteArrayView piece)>& take) {
  FileProblem result = FileProblem::None;
  const int fd = openRegularFile(path, result);
  if (fd < 0) return result;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    result = FileProblem::ReadFailed;
  } else if (qint64(st.st_size) > limit) {
    result = FileProblem::TooLarge;
  } else {
    static constexpr qsizetype kPiece = 65536;
    std::unique_ptr<char[]> buf(new char[kPiece]);
    qint64 total = 0;
    for (;;) {
      const ssize_t n = ::read(fd, buf.get(), size_t(kPiece));
      if (n < 0) {
        // A signal interrupted the read before any data came, so it is simply tried again.
        if (errno == EINTR) continue;
        result = FileProblem::ReadFailed;
        break;
      }
      if (n == 0) break;
      // A file that grows while it is read is still held to the limit.
      if ((total += n) > limit) {
        result = FileProblem::TooLarge;
        break;
      }
      take(QByteArrayView(buf.get(), n));
    }
  }
  ::close(fd);
  return result;
}

// tooLargeFor completes the phrase "is too large to be ...", so it should be a participle such as
// "printed". Problems without a case of their own get the general "cannot be read", with the
// system's reason if errnum is not 0.
QString readProblemMessage(const QString& file, FileProblem problem, int errnum, const QString& tooLargeFor) {
  switch (problem) {
    case FileProblem::None: return QString();
    case FileProblem::Missing: return file + QStringLiteral(" does not exist.");
    case FileProblem::NotRegular: return file + QStringLiteral(" is not a regular file.");
    case FileProblem::TooLarge:
      if (!tooLargeFor.isEmpty()) return file + QStringLiteral(" is too large to be ") + tooLargeFor + u'.';
      return file + QStringLiteral(" is too large.");
    default: break;
  }
  if (errnum) return file + QStringLiteral(" cannot be read: ") + QString::fromLocal8Bit(std::strerror(errnum)) + u'.';
  return file + QStringLiteral(" cannot be read.");
}

}  // namespace dw
