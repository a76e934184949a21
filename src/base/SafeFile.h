#pragma once
// The one way files are written and read.
//
// Writing: the new contents go into a hidden temporary file beside the target
// (".<name>.daywright~XXXXXX"); every write and the flush are checked, the
// data is synced to the disk, and only then is the temporary file renamed over
// the target. Only a regular file is replaced (or a new one created); a
// symbolic link is followed and the file it names is replaced, so the link
// keeps working. On any failure the target stays as it was and the temporary
// file goes. A temporary file left by a writer that was killed is removed by
// the next write of the same target; no other file is ever removed.
//
// A file the program only keeps for itself (a cache) is written as an entry
// instead: whatever stands in its place, a link, a FIFO or a device, is
// replaced by the new regular file, and a link's target stays untouched.
//
// Changing a file another instance may change at the same time (read, change,
// write back) holds a FolderLock from the read to the end of the write.
//
// Reading: a path is read only when it names a regular file (checked before it
// is opened, so a FIFO or a device never blocks or streams for ever), and only
// up to a size no real file of its kind reaches.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <atomic>
#include <functional>
#include <thread>
#include <sys/types.h>

namespace dw {

enum class FileProblem {
  None,
  Missing,       // (reading) no such file
  NotRegular,    // a folder, device, FIFO or socket, or a link loop
  ReadOnly,      // the file exists without write permission
  CannotCreate,  // the temporary file cannot be made in the target's folder
  WriteFailed,   // a write, the flush, the sync or the rename failed
  TooLarge,      // (reading) past the size limit
  ReadFailed,    // (reading) the file cannot be opened or read
  Busy,          // another instance held the file's lock for the whole wait
};

// Largest settings, language or other INI file the readers take.
constexpr qint64 kIniFileLimit = qint64(64) << 20;

// What a write does with the path it is given.
enum class WriteTarget {
  FollowLinks,   // a user's file: links are written through, only a regular file is replaced
  ReplaceEntry,  // the program's own entry: anything but a folder in its place is replaced
};

class SafeFile {
 public:
  explicit SafeFile(QString target, WriteTarget kind = WriteTarget::FollowLinks);
  ~SafeFile();  // cancels an uncommitted file
  SafeFile(const SafeFile&) = delete;
  SafeFile& operator=(const SafeFile&) = delete;

  // Checks the target and makes the temporary file. False: problem() says why.
  bool open();
  // Writes all bytes; the first failure sticks and fails commit().
  bool write(QByteArrayView bytes);
  // Syncs, closes and renames over the target. False leaves the target as it was.
  bool commit();
  // Removes the temporary file; the target stays as it was.
  void cancel();

  bool isOpen() const { return fd_ >= 0; }
  // The temporary file, for libraries that write through a descriptor of
  // their own (they must not close this one).
  int handle() const { return fd_; }
  const QString& tempPath() const { return temp_; }
  // The file that is replaced: the target, or the file its links name.
  const QString& resolvedTarget() const { return resolved_; }
  FileProblem problem() const { return problem_; }
  // A sentence for messages and log lines ("No space left on device").
  QString errorString() const;
  // Marks the file as failed (a library reported a write error of its own).
  void setFailed(int errnum);

 private:
  bool fail(FileProblem p, int errnum);
  // Waits for the data sync running in the background; its failure fails the file.
  void endBackgroundSync();
  static constexpr qint64 kWritebackStep = qint64(1) << 20;
  static constexpr qint64 kBackgroundSyncStep = qint64(4) << 20;
  qint64 written_ = 0, handedToDisk_ = 0, syncBegunAt_ = 0;
  std::thread syncing_;
  std::atomic<int> syncErrno_{0};
  std::atomic<bool> syncDone_{false};
  QString target_, resolved_, temp_;
  WriteTarget kind_;
  int fd_ = -1;
  FileProblem problem_ = FileProblem::None;
  int errno_ = 0;
  bool committed_ = false;
};

// Writes the whole file through SafeFile. False: nothing changed; *error (when
// given) holds the reason.
bool writeFileSafely(const QString& path, QByteArrayView bytes, QString* error = nullptr,
                     WriteTarget kind = WriteTarget::FollowLinks);

// An exclusive lock between processes on the folder that holds a file (the
// folder of the file its links name), held while it lives. Every
// read-change-write of a file that another instance may change too takes one
// before it reads and keeps it until the new file has its name: the other
// instance then reads what this one wrote, and no change is lost. It waits
// while another instance holds the lock (woken the moment it is let go), at
// most waitMs; a folder that cannot
// be opened or locked (it does not exist, its file system has no locks) leaves
// the write to report its own problem.
// While it waits, whileWaiting (when given) is called on the waiting thread
// about every 50 ms with the time waited so far: it may tell the user what is
// happening, and false gives the wait up at once (as if its time had passed).
class FolderLock {
 public:
  static constexpr int kDefaultWaitMs = 30000;
  using WhileWaiting = std::function<bool(int waitedMs)>;
  explicit FolderLock(const QString& file, int waitMs = kDefaultWaitMs, const WhileWaiting& whileWaiting = {});
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  // True when another instance kept the lock for the whole wait: the caller
  // writes nothing and reports FileProblem::Busy.
  bool timedOut() const { return timedOut_; }

 private:
  int fd_ = -1;
  bool timedOut_ = false;
};

// Reads a regular file of at most limit bytes into out (emptied first).
FileProblem readRegularFile(const QString& path, qint64 limit, QByteArray& out);

// What tells a changed file: its identity, size and modification time to the
// nanosecond, from one stat call. A missing path has the empty stamp.
struct FileStamp {
  bool exists = false, isDir = false;
  dev_t device = 0;
  ino_t inode = 0;
  qint64 size = -1, modifiedNs = 0;
  bool sameFile(const FileStamp& o) const {
    return device == o.device && inode == o.inode && size == o.size && modifiedNs == o.modifiedNs;
  }
};
FileStamp fileStamp(const QString& path);

// What the path names, following symbolic links (or, with followLinks false,
// the entry itself: a link is Other).
enum class PathKind { Missing, Regular, Other };
PathKind pathKind(const QString& path, bool followLinks = true);

// The reason of a read or write problem as a short sentence.
QString fileProblemText(FileProblem problem, int errnum = 0);

// Tests: every write of the written files goes through this call instead of
// write(2) (nullptr restores it). Lets a test fail writes as a full disk does.
using WriteCall = ssize_t (*)(int fd, const void* data, size_t size);
void setWriteCallForTests(WriteCall call);
// Tests: the data syncs a large file runs in the background while it is
// written go through this call instead of fdatasync(2) (nullptr restores it).
using SyncCall = int (*)(int fd);
void setBackgroundSyncCallForTests(SyncCall call);

}  // namespace dw
