#include "base/SafeFile.h"

#include "base/ReadFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dw {

namespace {

WriteCall g_write = nullptr;
std::atomic<SyncCall> g_sync{nullptr};

ssize_t writeCall(int fd, const void* data, size_t size) {
  return g_write ? g_write(fd, data, size) : ::write(fd, data, size);
}

QByteArray bytesOf(const QString& path) { return QFile::encodeName(path); }

// The mode a new file gets: read and write for all, less the umask.
mode_t newFileMode() {
  static const mode_t mode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mode_t(0666 & ~mask);
  }();
  return mode;
}

// The path with every symbolic link of its last part followed (the folders
// may be links too; they are used as they are). Empty on a link loop.
QString followLinks(const QString& path) {
  QString p = QFileInfo(path).absoluteFilePath();
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(bytesOf(p).constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    char buf[PATH_MAX];
    const ssize_t n = ::readlink(bytesOf(p).constData(), buf, sizeof buf - 1);
    if (n <= 0) return QString();
    const QString link = QFile::decodeName(QByteArray(buf, n));
    p = QDir::cleanPath(QFileInfo(link).isAbsolute() ? link : QFileInfo(p).absolutePath() + u'/' + link);
  }
  return QString();
}

// What every temporary file of a write carries after the target's name, so
// that the clean-up of leftovers never takes a file of the user's for one.
constexpr char kTempMark[] = "daywright~";
constexpr int kTempRandom = 6;

// The hidden temporary name's prefix for a target: ".<name>.daywright~" (six
// random characters follow). A long name is cut, at a whole character, so that
// the temporary name still fits the file system's limit.
QByteArray tempPrefix(const QString& target) {
  QString name = QFileInfo(target).fileName();
  for (;;) {
    const QByteArray prefix = bytesOf(u'.' + name + u'.') + kTempMark;
    if (prefix.size() + kTempRandom <= NAME_MAX || name.isEmpty()) return prefix;
    name.chop(name.size() > 1 && name.back().isLowSurrogate() ? 2 : 1);
  }
}

bool isTempSuffix(const char* s) {
  if (std::strlen(s) != size_t(kTempRandom)) return false;
  for (int i = 0; i < kTempRandom; ++i) {
    const char c = s[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// Removes the temporary files an earlier write of this target left behind
// when it was killed: files of the temporary name with its mark, regular and
// with no other name, that nobody holds (a live writer locks its file).
// Nothing else beside the target is touched.
void removeLeftovers(const QString& target) {
  const QByteArray folder = bytesOf(QFileInfo(target).absolutePath());
  const QByteArray prefix = tempPrefix(target);
  DIR* dir = ::opendir(folder.constData());
  if (!dir) return;
  const int dfd = ::dirfd(dir);
  while (struct dirent* e = ::readdir(dir)) {
    if (std::strncmp(e->d_name, prefix.constData(), size_t(prefix.size())) != 0) continue;
    if (!isTempSuffix(e->d_name + prefix.size())) continue;
    const int fd = ::openat(dfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlinkat(dfd, e->d_name, 0);
    ::close(fd);
  }
  ::closedir(dir);
}

// Makes the temporary file beside target, locked before any other writer can
// see it under its name: the lock tells a later writer's leftover clean-up that
// the file is in use. Where the file system has no unnamed files, the name is
// taken first and locked at once. -1 with errno set on failure.
int createLockedTemp(const QString& target, QByteArray& path) {
  const QByteArray folder = bytesOf(QFileInfo(target).absolutePath());
  const QByteArray prefix = folder + '/' + tempPrefix(target);
  const int fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::flock(fd, LOCK_EX | LOCK_NB);
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // The system's generator: the seeding of the global one costs a third of a
    // millisecond on the first file a run writes, and a name needs six characters.
    QRandomGenerator* random = QRandomGenerator::system();
    for (int attempt = 0; attempt < 100; ++attempt) {
      QByteArray suffix(kTempRandom, 'a');
      for (char& c : suffix) c = kChars[random->bounded(int(sizeof kChars - 1))];
      path = prefix + suffix;
      if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0) return fd;
      if (errno != EEXIST) break;
    }
    const int err = errno;
    ::close(fd);
    if (err != ENOENT && err != EXDEV && err != EPERM) {
      errno = err;
      return -1;
    }
  } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    return -1;
  }
  path = prefix + "XXXXXX";
  const int named = ::mkostemp(path.data(), O_CLOEXEC);
  if (named >= 0) ::flock(named, LOCK_EX | LOCK_NB);
  return named;
}

void syncFolder(const QString& file) {
  const int dfd = ::open(bytesOf(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return;
  ::fsync(dfd);
  ::close(dfd);
}

}  // namespace

void setWriteCallForTests(WriteCall call) { g_write = call; }
void setBackgroundSyncCallForTests(SyncCall call) { g_sync = call; }

QString fileProblemText(FileProblem problem, int errnum) {
  switch (problem) {
    case FileProblem::None: return QString();
    case FileProblem::Missing: return QStringLiteral("The file does not exist.");
    case FileProblem::NotRegular: return QStringLiteral("The path is not a regular file.");
    case FileProblem::ReadOnly: return QStringLiteral("The file is read-only.");
    case FileProblem::TooLarge: return QStringLiteral("The file is too large.");
    case FileProblem::Busy:
      return QStringLiteral("Another instance of the program is changing the file; nothing was written.");
    case FileProblem::CannotCreate:
    case FileProblem::WriteFailed:
    case FileProblem::ReadFailed:
      if (errnum) return QString::fromLocal8Bit(std::strerror(errnum)) + u'.';
      return problem == FileProblem::ReadFailed ? QStringLiteral("The file cannot be read.")
             : problem == FileProblem::CannotCreate ? QStringLiteral("The file cannot be created.")
                                                    : QStringLiteral("The file could not be written completely.");
  }
  return QString();
}

FileStamp fileStamp(const QString& path) {
  FileStamp s;
  struct stat st;
  if (::stat(bytesOf(path).constData(), &st) != 0) return s;
  s.exists = true;
  s.isDir = S_ISDIR(st.st_mode);
  s.device = st.st_dev;
  s.inode = st.st_ino;
  s.size = qint64(st.st_size);
  s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return s;
}

PathKind pathKind(const QString& path, bool followLinks) {
  struct stat st;
  const int got = followLinks ? ::stat(bytesOf(path).constData(), &st) : ::lstat(bytesOf(path).constData(), &st);
  if (got != 0) return errno == ENOENT ? PathKind::Missing : PathKind::Other;
  return S_ISREG(st.st_mode) ? PathKind::Regular : PathKind::Other;
}

SafeFile::SafeFile(QString target, WriteTarget kind) : target_(std::move(target)), kind_(kind) {}

SafeFile::~SafeFile() {
  if (!committed_) cancel();
}

bool SafeFile::fail(FileProblem p, int errnum) {
  if (problem_ == FileProblem::None) {
    problem_ = p;
    errno_ = errnum;
  }
  return false;
}

void SafeFile::setFailed(int errnum) { fail(FileProblem::WriteFailed, errnum); }

QString SafeFile::errorString() const { return fileProblemText(problem_, errno_); }

bool SafeFile::open() {
  if (fd_ >= 0 || committed_) return problem_ == FileProblem::None;
  if (QFileInfo(target_).fileName().isEmpty()) return fail(FileProblem::NotRegular, 0);
  const bool entry = kind_ == WriteTarget::ReplaceEntry;
  resolved_ = entry ? QFileInfo(target_).absoluteFilePath() : followLinks(target_);
  if (resolved_.isEmpty()) return fail(FileProblem::NotRegular, ELOOP);
  struct stat st;
  bool exists = ::lstat(bytesOf(resolved_).constData(), &st) == 0;
  if (!exists && errno != ENOENT) return fail(FileProblem::CannotCreate, errno);
  if (exists && S_ISDIR(st.st_mode)) return fail(FileProblem::NotRegular, 0);
  if (exists && !S_ISREG(st.st_mode)) {
    if (!entry) return fail(FileProblem::NotRegular, 0);
    exists = false;  // replaced like a missing file: its mode and owner are not the new file's
  }
  // A file without write permission is read-only, even for the superuser.
  if (exists && !(st.st_mode & S_IWUSR)) return fail(FileProblem::ReadOnly, 0);
  removeLeftovers(resolved_);
  QByteArray path;
  const int fd = createLockedTemp(resolved_, path);
  if (fd < 0) return fail(FileProblem::CannotCreate, errno);
  fd_ = fd;
  temp_ = QFile::decodeName(path);
  if (exists) {
    ::fchmod(fd_, st.st_mode & 07777);
    if (::geteuid() == 0 && ::fchown(fd_, st.st_uid, st.st_gid) != 0) {
      // Keeping the owner is a courtesy; the contents matter.
    }
  } else {
    ::fchmod(fd_, newFileMode());
  }
  return true;
}

bool SafeFile::write(QByteArrayView bytes) {
  if (fd_ < 0) return fail(FileProblem::WriteFailed, EBADF);
  if (problem_ != FileProblem::None) return false;
  const char* p = bytes.data();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = writeCall(fd_, p, size_t(std::min<qsizetype>(left, qsizetype(1) << 30)));
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(FileProblem::WriteFailed, errno);
    }
    if (n == 0) return fail(FileProblem::WriteFailed, ENOSPC);
    p += n;
    left -= n;
    written_ += n;
  }
  // A large file is handed to the disk while it is written, so that the
  // sync at its end waits for the last part only.
  if (written_ - handedToDisk_ >= kWritebackStep) {
    ::sync_file_range(fd_, handedToDisk_, written_ - handedToDisk_, SYNC_FILE_RANGE_WRITE);
    handedToDisk_ = written_;
  }
  // And what is written so far is synced in the background every few
  // megabytes, one sync at a time: the sync at the end then commits the last
  // part only (a 70 MB export waited 50 ms for it, with these syncs 2 ms).
  if (written_ - syncBegunAt_ >= kBackgroundSyncStep && (!syncing_.joinable() || syncDone_)) {
    if (syncing_.joinable()) syncing_.join();
    syncDone_ = false;
    syncBegunAt_ = written_;
    try {
      syncing_ = std::thread([this, fd = fd_] {
        const SyncCall call = g_sync;
        if ((call ? call(fd) : ::fdatasync(fd)) != 0) {
          int expected = 0;
          syncErrno_.compare_exchange_strong(expected, errno ? errno : EIO);
        }
        syncDone_ = true;
      });
    } catch (const std::system_error&) {
      // No thread to be had: the sync at the end does it all.
    }
  }
  return true;
}

bool SafeFile::commit() {
  if (committed_) return true;
  if (fd_ < 0) {
    fail(FileProblem::WriteFailed, EBADF);
    cancel();
    return false;
  }
  endBackgroundSync();
  if (problem_ == FileProblem::None && ::fsync(fd_) != 0) fail(FileProblem::WriteFailed, errno);
  if (problem_ == FileProblem::None) {
    // The target may have changed into something else while this file was written.
    struct stat st;
    if (::lstat(bytesOf(resolved_).constData(), &st) == 0 && !S_ISREG(st.st_mode) &&
        (kind_ == WriteTarget::FollowLinks || S_ISDIR(st.st_mode)))
      fail(FileProblem::NotRegular, 0);
  }
  // The file stays open, and so locked, until it has its final name: another
  // writer's clean-up must not take it for a leftover in between.
  if (problem_ == FileProblem::None &&
      ::rename(bytesOf(temp_).constData(), bytesOf(resolved_).constData()) != 0)
    fail(FileProblem::WriteFailed, errno);
  if (problem_ != FileProblem::None) {
    cancel();
    return false;
  }
  // The data is synced, so a failing close loses nothing.
  ::close(fd_);
  fd_ = -1;
  committed_ = true;
  syncFolder(resolved_);
  return true;
}

void SafeFile::endBackgroundSync() {
  if (syncing_.joinable()) syncing_.join();
  // A failed sync is told once (a later fsync may not report the lost data again).
  if (const int e = syncErrno_.exchange(0)) fail(FileProblem::WriteFailed, e);
}

void SafeFile::cancel() {
  if (syncing_.joinable()) syncing_.join();
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.isEmpty() && !committed_) ::unlink(bytesOf(temp_).constData());
  temp_.clear();
}

bool writeFileSafely(const QString& path, QByteArrayView bytes, QString* error, WriteTarget kind) {
  SafeFile f(path, kind);
  const bool ok = f.open() && f.write(bytes) && f.commit();
  if (!ok && error) *error = f.errorString();
  return ok;
}

FolderLock::FolderLock(const QString& file, int waitMs, const WhileWaiting& whileWaiting) {
  const QString resolved = followLinks(file);
  const QString folder = QFileInfo(resolved.isEmpty() ? file : resolved).absolutePath();
  fd_ = ::open(bytesOf(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  int got;
  do got = ::flock(fd_, LOCK_EX | LOCK_NB);
  while (got != 0 && errno == EINTR);
  if (got == 0) return;
  if (errno != EWOULDBLOCK) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  // Another instance holds it. The wait is the kernel's, which wakes this one
  // the moment the holder lets go (a waiter that looked now and then would
  // miss the instant between two writes of a busy holder for ever); it runs on
  // a thread of its own, so that a holder that never lets go (an instance
  // stopped mid-write) ends it after waitMs. A wait given up closes the folder
  // as soon as it gets the lock.
  struct Wait {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false, abandoned = false;
    int result = -1;
  };
  auto wait = std::make_shared<Wait>();
  const int fd = fd_;
  std::thread([wait, fd] {
    int r;
    do r = ::flock(fd, LOCK_EX);
    while (r != 0 && errno == EINTR);
    const std::lock_guard<std::mutex> hold(wait->mutex);
    if (wait->abandoned) {
      ::close(fd);
      return;
    }
    wait->done = true;
    wait->result = r;
    wait->ended.notify_one();
  }).detach();
  std::unique_lock<std::mutex> hold(wait->mutex);
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + std::chrono::milliseconds(waitMs);
  bool locked = false;
  for (;;) {
    const auto slice = whileWaiting ? std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(50))
                                    : deadline;
    locked = wait->ended.wait_until(hold, slice, [&] { return wait->done; });
    if (locked || std::chrono::steady_clock::now() >= deadline) break;
    // The caller's own work (a window that shows the wait) runs without the
    // mutex, so that the waiting thread can say it got the lock meanwhile.
    hold.unlock();
    const int waited =
        int(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    const bool goOn = whileWaiting(waited);
    hold.lock();
    if (wait->done) {
      locked = true;
      break;
    }
    if (!goOn) break;
  }
  if (!locked) {
    wait->abandoned = true;
    timedOut_ = true;
    fd_ = -1;
  } else if (wait->result != 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

FileProblem readRegularFile(const QString& path, qint64 limit, QByteArray& out) {
  out.clear();
  const FileProblem result = readRegularFileInPieces(path, limit, [&out](QByteArrayView piece) { out.append(piece); });
  if (result != FileProblem::None) out.clear();
  return result;
}

}  // namespace dw
