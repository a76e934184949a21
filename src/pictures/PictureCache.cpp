#include "pictures/PictureCache.h"

#include <QFile>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <sys/stat.h>
#include <utility>

#include "base/ReadFile.h"
#include "canvas/DrawTarget.h"
#include "pictures/JpegFile.h"
#include "platform/MsgBox.h"

namespace dw {

PictureCache& pictureCache() {
  static PictureCache cache;
  return cache;
}

FileIdentity fileIdentity(const QString& path) {
  FileIdentity id;
  struct stat st {};
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return id;
  id.exists = true;
  id.device = quint64(st.st_dev);
  id.inode = quint64(st.st_ino);
  id.size = qint64(st.st_size);
  id.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  return id;
}

void PictureCache::clear() {
  const Lock lock(mutex_);
  pending_.clear();  // waits for decodes still running
  reading_.clear();  // and for the files still being read
  pendingBytes_ = 0;
  prereadRun_ = false;
  aheadOf_ = 0;
  ahead_.clear();
  drawn_.clear();
  entries_.clear();
  pixels_.clear();
  told_.clear();
  bytes_ = 0;
  reads_ = 0;
  decodes_ = 0;
  decodeFailures_ = 0;
}

void PictureCache::setLimits(qint64 memoryBytes, int pictures) {
  const Lock lock(mutex_);
  memoryLimit_ = memoryBytes;
  pictureLimit_ = std::max(1, pictures);
}

void PictureCache::tell(Lock& lock, const QString& path, const FileIdentity& id, const PictureReadResult& r) {
  // One message per file and version of it.
  const QString key = path + u'|' + QString::number(id.size) + u'|' + QString::number(id.modifiedNs) + u'|' +
                      QString::number(id.inode);
  if (told_.contains(key)) return;
  told_.insert(key);
  lock.unlock();
  msgBox(r.message, r.style, r.title);
  lock.lock();
}

std::optional<PictureHolder> PictureCache::picture(const QString& path) {
  Lock lock(mutex_);
  const PictureHolder* holder = pictureLocked(lock, path);
  if (!holder) return std::nullopt;
  return *holder;
}

const PictureHolder* PictureCache::pictureLocked(Lock& lock, const QString& path) {
  if (path.isEmpty()) return nullptr;
  const QString file = locatePictureFile(path);
  const FileIdentity id = fileIdentity(file);
  auto it = entries_.find(path);
  if (it == entries_.end() || !(it->second.identity == id)) {
    Entry e;
    e.path = path;
    e.identity = id;
    ++reads_;
    // A read started ahead counts when this version of the file was read.
    const std::shared_ptr<PendingRead> ahead = reading_.take(path);
    const bool prereadRun = prereadRun_;
    // The file is read with the lock let go: other pages go on drawing.
    lock.unlock();
    std::optional<PictureReadResult> read;
    if (ahead && ahead->file == file && ahead->identity == id) read = ahead->result.get();
    // During a preread run a JPEG read here is not decoded to check it
    // either: the decode that draws it does.
    PictureReadResult r = read ? std::move(*read) : readPictureFileUncounted(file, true, prereadRun);
    lock.lock();
    // Read by another thread meanwhile: that holder stays.
    it = entries_.find(path);
    if (it != entries_.end() && it->second.identity == id) {
      --reads_;
      return it->second.holder.isEmpty() ? nullptr : &it->second.holder;
    }
    if (it != entries_.end()) forget(it->second.holder.key);
    if (r.result.value_or(false)) {
      e.holder.source = file;
      e.holder.size = r.size;
      e.holder.key = nextKey_++;
      e.jpeg = r.jpegChecked;
      e.unchecked = r.jpegUnchecked;
      if (!e.jpeg) {
        ++decodes_;
        keep(e.holder.key, 8, r.image);
      }
    }
    // Counted once, by the thread whose read is kept.
    countRefusedPicture(r);
    Entry& slot = entries_[path];
    slot = std::move(e);
    if (!r.result.value_or(false)) tell(lock, path, id, r);
    // The entry as it is after the message (the message box may have drawn
    // pages, and read the file again).
    it = entries_.find(path);
    if (it == entries_.end()) return nullptr;
  }
  return it->second.holder.isEmpty() ? nullptr : &it->second.holder;
}

PictureCache::Entry* PictureCache::entryOf(quint64 key) {
  for (auto& [path, e] : entries_)
    if (e.holder.key == key) return &e;
  return nullptr;
}

void PictureCache::forget(quint64 key) {
  if (key == 0) return;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->key == key) {
      pendingBytes_ -= it->bytes;
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = pixels_.begin(); it != pixels_.end();) {
    if (it->key != key) {
      ++it;
      continue;
    }
    bytes_ -= it->image.sizeInBytes();
    it = pixels_.erase(it);
  }
}

std::list<PictureCache::Pending>::iterator PictureCache::pendingOf(quint64 key, int eighths) {
  return std::find_if(pending_.begin(), pending_.end(),
                      [&](const Pending& p) { return p.key == key && p.eighths == eighths; });
}

std::list<PictureCache::Pixels>::iterator PictureCache::heldAt(quint64 key, int eighths) {
  return std::find_if(pixels_.begin(), pixels_.end(),
                      [&](const Pixels& p) { return p.key == key && p.eighths == eighths; });
}

const PictureCache::Pixels* PictureCache::find(quint64 key, int eighths) {
  const auto it = heldAt(key, eighths);
  if (it == pixels_.end()) return nullptr;
  if (it != pixels_.begin()) pixels_.splice(pixels_.begin(), pixels_, it);
  return &pixels_.front();
}

void PictureCache::keep(quint64 key, int eighths, const QImage& image) {
  if (image.isNull()) return;
  pixels_.push_front({key, eighths, image});
  bytes_ += image.sizeInBytes();
  // The picture just made stays, whatever its size; the decodes on their way count.
  while (pixels_.size() > 1 && (bytes_ + pendingBytes_ > memoryLimit_ ||
                                int(pixels_.size() + pending_.size()) > pictureLimit_)) {
    bytes_ -= pixels_.back().image.sizeInBytes();
    pixels_.pop_back();
  }
}

QSize PictureCache::drawnSize(const QString& path) const {
  const Lock lock(mutex_);
  auto it = entries_.find(path);
  return it == entries_.end() ? QSize() : drawn_.value(it->second.holder.key);
}

void PictureCache::prefetch(const QString& path, QSize drawn) {
  if (path.isEmpty() || drawn.isEmpty()) return;
  Lock lock(mutex_);
  const PictureHolder* holder = pictureLocked(lock, path);
  if (!holder) return;
  if (const Entry* e = entryOf(holder->key)) startDecode(*e, drawn);
}

void PictureCache::preread(const QStringList& paths) {
  const Lock lock(mutex_);
  prereadRun_ = true;
  qint64 pngBytes = 0;
  for (const QString& path : paths) {
    if (path.isEmpty() || reading_.contains(path) || reading_.size() >= 2 * pictureLimit_) continue;
    const QString file = locatePictureFile(path);
    const FileIdentity id = fileIdentity(file);
    if (auto it = entries_.find(path); it != entries_.end() && it->second.identity == id) continue;
    // JPEG files, and PNG files while their pictures (kept until drawn) fit in
    // half the memory limit: the readers of the other formats, and of files
    // named as metafiles, stay on this thread.
    // Only a regular file: a FIFO named as a picture would block this thread.
    // What is refused here is counted by the read that draws it.
    QFile f;
    const QByteArray head = openRegularFile(f, file, nullptr, false) ? f.read(32) : QByteArray();
    f.close();
    if (file.endsWith(QLatin1String(".wmf"), Qt::CaseInsensitive)) continue;
    if (!isJpegHeader(head)) {
      const long long png = pngHeaderPixels(head);
      if (png < 0 || pngBytes + png * 4 > memoryLimit_ / 2) continue;
      pngBytes += png * 4;
    }
    auto read = std::make_shared<PendingRead>();
    read->file = file;
    read->identity = id;
    read->result = std::async(std::launch::async, [file] { return readPictureFileUncounted(file, true, true); });
    reading_.insert(path, read);
  }
}

void PictureCache::endPreread() {
  const Lock lock(mutex_);
  prereadRun_ = false;
  reading_.clear();  // waits for the reads still running
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.unchecked) {
      forget(it->second.holder.key);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void PictureCache::prefetchWith(const QString& path, const QStringList& next) {
  Lock lock(mutex_);
  const PictureHolder* holder = pictureLocked(lock, path);
  const quint64 key = holder ? holder->key : 0;
  QStringList ahead;
  if (key)
    for (const QString& p : next)
      if (pictureLocked(lock, p)) ahead.append(p);
  aheadOf_ = key;
  ahead_ = ahead;
}

void PictureCache::startDecode(const Entry& e, QSize drawn, quint64 keepKey) {
  const PictureHolder& holder = e.holder;
  if (!e.jpeg || holder.isEmpty() || drawn.isEmpty()) return;
  const int eighths = std::max(jpegScaleFor(holder.size, drawn), kJpegMasterEighths);
  if (heldAt(holder.key, eighths) != pixels_.end()) return;
  if (pendingOf(holder.key, eighths) != pending_.end()) return;
  const QSize size = jpegScaledSize(holder.size, eighths);
  // The decoded picture and the file's bytes while it decodes.
  const qint64 bytes = qint64(size.width()) * size.height() * 4 + std::max<qint64>(0, e.identity.size);
  // Within the bounds with the pictures held, room kept for the page being
  // drawn (its picture and a reduced copy of it, of this size at most): the
  // least recently used go first, never those of keepKey (that page's).
  const qint64 needBytes = 3 * bytes;
  const int needPictures = 3;
  if (pendingBytes_ + needBytes > memoryLimit_ || int(pending_.size()) + needPictures > pictureLimit_) return;
  for (auto it = pixels_.end();
       it != pixels_.begin() && (bytes_ + pendingBytes_ + needBytes > memoryLimit_ ||
                                 int(pixels_.size() + pending_.size()) + needPictures > pictureLimit_);) {
    --it;
    if (it->key == keepKey) continue;
    bytes_ -= it->image.sizeInBytes();
    it = pixels_.erase(it);
  }
  if (bytes_ + pendingBytes_ + needBytes > memoryLimit_ ||
      int(pixels_.size() + pending_.size()) + needPictures > pictureLimit_)
    return;
  const QString file = holder.source;
  pendingBytes_ += bytes;
  pending_.push_back({holder.key, eighths, bytes,
                      std::async(std::launch::async, [file, eighths] { return decodeJpegFile(file, eighths); })});
}

std::future<QImage> PictureCache::takePending(std::list<Pending>::iterator pending) {
  std::future<QImage> image = std::move(pending->image);
  pendingBytes_ -= pending->bytes;
  pending_.erase(pending);
  return image;
}

bool PictureCache::decoding(const QString& path, QSize drawn) {
  const Lock lock(mutex_);
  const auto it = entries_.find(path);
  if (it == entries_.end() || it->second.holder.isEmpty() || !it->second.jpeg || drawn.isEmpty()) return false;
  const int eighths = std::max(jpegScaleFor(it->second.holder.size, drawn), kJpegMasterEighths);
  const auto pending = pendingOf(it->second.holder.key, eighths);
  return pending != pending_.end() &&
         pending->image.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

QImage PictureCache::image(const PictureHolder& holder, QSize drawn) {
  Lock lock(mutex_);
  return imageLocked(lock, holder, drawn);
}

QImage PictureCache::imageLocked(Lock& lock, const PictureHolder& holder, QSize drawn) {
  if (!holder.Picture.isNull()) return holder.Picture;
  if (holder.isEmpty() || holder.key == 0) return {};
  // The holder may change while the lock is let go: what it held is kept here.
  const quint64 key = holder.key;
  const QSize size = holder.size;
  const QString source = holder.source;
  drawn_.insert(key, drawn);
  if (aheadOf_ == key) {
    // Only entries read already: the holder asked for stays where it is.
    aheadOf_ = 0;
    for (const QString& path : std::exchange(ahead_, {}))
      if (auto it = entries_.find(path); it != entries_.end()) startDecode(it->second, drawn, key);
  }
  const int eighths = jpegScaleFor(size, drawn);
  if (const Pixels* p = find(key, eighths)) return p->image;
  Entry* e = entryOf(key);
  if (!e) return {};
  QImage img;
  PictureReadResult failed;
  if (e->jpeg && eighths < kJpegMasterEighths) {
    // The smallest sizes come from the quarter-size decode, reduced: a change
    // of zoom between them decodes nothing.
    PictureHolder same;
    same.source = source;
    same.size = size;
    same.key = key;
    const QImage master = imageLocked(lock, same, jpegScaledSize(size, kJpegMasterEighths));
    drawn_.insert(key, drawn);
    if (master.isNull()) return {};
    lock.unlock();
    img = master.scaled(jpegScaledSize(size, eighths), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    lock.lock();
  } else if (e->jpeg) {
    QString error;
    ++decodes_;
    // Decoded, or waited for, with the lock let go.
    std::optional<std::future<QImage>> pending;
    if (auto it = pendingOf(key, eighths); it != pending_.end()) pending = takePending(it);
    lock.unlock();
    if (pending) {
      img = pending->get();
      if (img.isNull()) error = QStringLiteral("the file cannot be decoded");
    } else {
      img = decodeJpegFile(source, eighths, &error);
    }
    lock.lock();
    if (img.isNull() || img.size() != jpegScaledSize(size, eighths)) {
      img = QImage();
      if ((e = entryOf(key))) failed = e->unchecked ? cutShortFailure(source) : damagedPictureFailure(source, error);
    } else if ((e = entryOf(key))) {
      e->unchecked = false;
    }
  } else {
    QImage whole;
    if (const Pixels* p = find(key, 8)) {
      whole = p->image;
    } else {
      ++decodes_;
      lock.unlock();
      failed = readPictureFileUncounted(source);
      lock.lock();
      if (failed.result.value_or(false) && failed.image.size() == size) {
        whole = failed.image;
        if (entryOf(key)) keep(key, 8, whole);
      }
    }
    if (eighths == 8 || whole.isNull()) {
      img = whole;
    } else {
      lock.unlock();
      img = whole.scaled(jpegScaledSize(size, eighths), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      lock.lock();
    }
  }
  // The file may have changed, or the cache been cleared, meanwhile.
  e = entryOf(key);
  if (!e) return img;
  if (img.isNull()) {
    // The file changed or broke after it was checked, or its first decode
    // found it damaged: no picture from now on. Told, and counted as refused,
    // once: by the thread that still finds the picture held (the decodes of
    // other threads that failed it meanwhile find it emptied).
    e->holder.clear();
    e->unchecked = false;
    ++decodeFailures_;
    countRefusedPicture(failed);
    if (!failed.message.isEmpty()) tell(lock, e->path, e->identity, failed);
    return {};
  }
  // Made by another thread meanwhile: one copy is held.
  if (const Pixels* p = find(key, eighths)) return p->image;
  if (eighths != 8 || e->jpeg) keep(key, eighths, img);
  return img;
}

void paintCachedPicture(DrawTarget& target, const PictureHolder& holder, double x, double y, double width,
                        double height) {
  if (!(width > 0) || !(height > 0)) return;
  const double k = target.pixelsPerTwip();
  const QSize drawn(std::max(1, int(std::ceil(width * k - 1e-6))), std::max(1, int(std::ceil(height * k - 1e-6))));
  target.PaintPicture(pictureCache().image(holder, drawn), x, y, width, height, holder.source);
}

}  // namespace dw
