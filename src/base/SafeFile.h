#pragma once
// The one way files are written and read.
//
// Writing: the new contents go into a hidden temporary file beside the target
// (".<name>.XXXXXX"); every write and the flush are checked, the data is
// synced to the disk, and only then is the temporary file renamed over the
// target. Only a regular file is replaced (or a new one created); a symbolic
// link is followed and the file it names is replaced, so the link keeps
// working. On any failure the target stays as it was and the temporary file
// goes. A temporary file left by a writer that was killed is removed by the
// next write of the same target.
//
// Reading: a path is read only when it names a regular file (checked before it
// is opened, so a FIFO or a device never blocks or streams for ever), and only
// up to a size no real file of its kind reaches.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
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
};

// Largest settings, language or other INI file the readers take.
constexpr qint64 kIniFileLimit = qint64(64) << 20;

class SafeFile {
 public:
  explicit SafeFile(QString target);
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
  static constexpr qint64 kWritebackStep = qint64(1) << 20;
  qint64 written_ = 0, handedToDisk_ = 0;
  QString target_, resolved_, temp_;
  int fd_ = -1;
  FileProblem problem_ = FileProblem::None;
  int errno_ = 0;
  bool committed_ = false;
};

// Writes the whole file through SafeFile. False: nothing changed; *error (when
// given) holds the reason.
bool writeFileSafely(const QString& path, QByteArrayView bytes, QString* error = nullptr);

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

// What the path names, following symbolic links.
enum class PathKind { Missing, Regular, Other };
PathKind pathKind(const QString& path);

// The reason of a read or write problem as a short sentence.
QString fileProblemText(FileProblem problem, int errnum = 0);

// Tests: every write of the written files goes through this call instead of
// write(2) (nullptr restores it). Lets a test fail writes as a full disk does.
using WriteCall = ssize_t (*)(int fd, const void* data, size_t size);
void setWriteCallForTests(WriteCall call);

}  // namespace dw
