#pragma once
// A real small file system for full-disk tests: a tmpfs mounted on a folder of
// the test (needs root, as CI runs). fill() takes the free space down to the
// bytes asked for. Unmounted when it goes.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include "base/SafeFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace dw::test {

class SmallDisk {
 public:
  // readOnly: a file system nothing can be written to, whatever the rights.
  explicit SmallDisk(const QString& folder, int kib = 64, bool readOnly = false) : path_(folder) {
    QDir().mkpath(path_);
    const QByteArray options = "size=" + QByteArray::number(kib) + "k";
    mounted_ = ::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", readOnly ? MS_RDONLY : 0,
                       options.constData()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const QString& path() const { return path_; }

  // Writes a filler file until at most `leave` bytes are free.
  void fill(qint64 leave = 0) {
    const int fd = ::open(QFile::encodeName(path_ + QStringLiteral("/.filler")).constData(),
                          O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    QByteArray block(4096, 'f');
    for (;;) {
      const qint64 room = freeBytes();
      if (room <= leave) break;
      const qint64 n = std::min<qint64>(block.size(), room - leave);
      if (::write(fd, block.constData(), size_t(n)) <= 0) break;
    }
    ::close(fd);
  }
  qint64 freeBytes() const {
    struct statvfs s;
    if (::statvfs(QFile::encodeName(path_).constData(), &s) != 0) return 0;
    return qint64(s.f_bavail) * qint64(s.f_frsize);
  }

 private:
  QString path_;
  bool mounted_ = false;
};

// A write seam that fails like a full disk: while it lives, the program's
// file writes take `budget` bytes and then fail with ENOSPC.
class FullDiskSeam {
 public:
  explicit FullDiskSeam(qint64 budget) {
    budget_() = budget;
    setWriteCallForTests(&FullDiskSeam::write);
  }
  ~FullDiskSeam() { setWriteCallForTests(nullptr); }
  FullDiskSeam(const FullDiskSeam&) = delete;
  FullDiskSeam& operator=(const FullDiskSeam&) = delete;

 private:
  static qint64& budget_() {
    static qint64 b = 0;
    return b;
  }
  static ssize_t write(int fd, const void* data, size_t size) {
    if (budget_() <= 0) {
      errno = ENOSPC;
      return -1;
    }
    const size_t n = std::min<size_t>(size, size_t(budget_()));
    budget_() -= qint64(n);
    return ::write(fd, data, n);
  }
};

}  // namespace dw::test
