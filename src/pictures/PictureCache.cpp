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

namespace {
QImage decodeJpegFile(const QString& file, int eighths, QString* error = nullptr) {
  QFile f;
  return openRegularFile(f, file) ? decodeJpeg(f.readAll(), eighths, error) : QImage();
}
}  // namespace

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
  pending_.clear();  // waits for decodes still running
  reading_.clear();  // and for the files still being read
  pendingBytes_ = 0;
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
  memoryLimit_ = memoryBytes;
  pictureLimit_ = std::max(1, pictures);
}

void PictureCache::tell(const QString& path, const FileIdentity& id, const PictureReadResult& r) {
  // One message per file and version of it.
  const QString key = path + u'|' + QString::number(id.size) + u'|' + QString::number(id.modifiedNs) + u'|' +
                      QString::number(id.inode);
  if (told_.contains(key)) return;
  told_.insert(key);
  msgBox(r.message, r.style, r.title);
}

const PictureHolder* PictureCache::picture(const QString& path, bool /*reload: the identity tells a change*/) {
  if (path.isEmpty()) return nullptr;
  const QString file = locatePictureFile(path);
  const FileIdentity id = fileIdentity(file);
  auto it = entries_.find(path);
  if (it == entries_.end() || !(it->identity == id)) {
    if (it != entries_.end()) forget(it->holder.key);
    Entry e;
    e.path = path;
    e.identity = id;
    ++reads_;
    // A read started ahead counts when this version of the file was read.
    const std::shared_ptr<PendingRead> ahead = reading_.take(path);
    std::optional<PictureReadResult> read;
    if (ahead && ahead->file == file && ahead->identity == id) read = ahead->result.get();
    PictureReadResult r = read ? std::move(*read) : readPictureFile(file, true);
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
    } else {
      tell(path, id, r);
    }
    it = entries_.insert(path, e);
  }
  return it->holder.isEmpty() ? nullptr : &it->holder;
}

PictureCache::Entry* PictureCache::entryOf(quint64 key) {
  for (Entry& e : entries_)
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
  auto it = entries_.constFind(path);
  return it == entries_.constEnd() ? QSize() : drawn_.value(it->holder.key);
}

void PictureCache::prefetch(const QString& path, QSize drawn) {
  if (path.isEmpty() || drawn.isEmpty()) return;
  const PictureHolder* holder = picture(path, false);
  if (!holder) return;
  if (const Entry* e = entryOf(holder->key)) startDecode(*e, drawn);
}

void PictureCache::preread(const QStringList& paths) {
  qint64 pngBytes = 0;
  for (const QString& path : paths) {
    if (path.isEmpty() || reading_.contains(path) || reading_.size() >= 2 * pictureLimit_) continue;
    const QString file = locatePictureFile(path);
    const FileIdentity id = fileIdentity(file);
    if (auto it = entries_.constFind(path); it != entries_.constEnd() && it->identity == id) continue;
    // JPEG files, and PNG files while their pictures (kept until drawn) fit in
    // half the memory limit: the readers of the other formats, and of files
    // named as metafiles, stay on this thread.
    // Only a regular file: a FIFO named as a picture would block this thread.
    QFile f;
    const QByteArray head = openRegularFile(f, file) ? f.read(32) : QByteArray();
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
    read->result = std::async(std::launch::async, [file] { return readPictureFile(file, true, true); });
    reading_.insert(path, read);
  }
}

void PictureCache::endPreread() {
  reading_.clear();  // waits for the reads still running
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->unchecked) {
      forget(it->holder.key);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void PictureCache::prefetchWith(const QString& path, const QStringList& next) {
  const PictureHolder* holder = picture(path, false);
  aheadOf_ = holder ? holder->key : 0;
  ahead_.clear();
  if (!holder) return;
  for (const QString& p : next)
    if (picture(p, false)) ahead_.append(p);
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
  const auto it = entries_.constFind(path);
  if (it == entries_.constEnd() || it->holder.isEmpty() || !it->jpeg || drawn.isEmpty()) return false;
  const int eighths = std::max(jpegScaleFor(it->holder.size, drawn), kJpegMasterEighths);
  const auto pending = pendingOf(it->holder.key, eighths);
  return pending != pending_.end() &&
         pending->image.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

QImage PictureCache::image(const PictureHolder& holder, QSize drawn) {
  if (!holder.Picture.isNull()) return holder.Picture;
  if (holder.isEmpty() || holder.key == 0) return {};
  drawn_.insert(holder.key, drawn);
  if (aheadOf_ == holder.key) {
    // Only entries read already: the holder asked for stays where it is.
    aheadOf_ = 0;
    for (const QString& path : std::exchange(ahead_, {}))
      if (auto it = entries_.constFind(path); it != entries_.constEnd()) startDecode(*it, drawn, holder.key);
  }
  const int eighths = jpegScaleFor(holder.size, drawn);
  if (const Pixels* p = find(holder.key, eighths)) return p->image;
  Entry* e = entryOf(holder.key);
  if (!e) return {};
  QImage img;
  PictureReadResult failed;
  if (e->jpeg && eighths < kJpegMasterEighths) {
    // The smallest sizes come from the quarter-size decode, reduced: a change
    // of zoom between them decodes nothing.
    const QImage master = image(holder, jpegScaledSize(holder.size, kJpegMasterEighths));
    drawn_.insert(holder.key, drawn);
    if (master.isNull()) return {};
    img = master.scaled(jpegScaledSize(holder.size, eighths), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  } else if (e->jpeg) {
    QString error;
    ++decodes_;
    if (auto pending = pendingOf(holder.key, eighths); pending != pending_.end()) {
      img = takePending(pending).get();
      if (img.isNull()) error = QStringLiteral("the file cannot be decoded");
    } else {
      img = decodeJpegFile(holder.source, eighths, &error);
    }
    if (img.isNull() || img.size() != jpegScaledSize(holder.size, eighths)) {
      img = QImage();
      if (e->unchecked) {
        failed = cutShortFailure(holder.source);
      } else {
        failed.message = QStringLiteral("The picture data is damaged: ") + error + u'\n' + holder.source;
        failed.title = QStringLiteral("Error opening ") + holder.source;
        failed.style = vbExclamation | vbOKOnly;
      }
    } else {
      e->unchecked = false;
    }
  } else {
    QImage whole;
    if (const Pixels* p = find(holder.key, 8)) {
      whole = p->image;
    } else {
      ++decodes_;
      failed = readPictureFile(holder.source);
      if (failed.result.value_or(false) && failed.image.size() == holder.size) {
        whole = failed.image;
        keep(holder.key, 8, whole);
      }
    }
    if (eighths == 8 || whole.isNull()) img = whole;
    else img = whole.scaled(jpegScaledSize(holder.size, eighths), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  if (img.isNull()) {
    // The file changed or broke after it was checked, or its first decode
    // found it damaged: no picture from now on.
    if (!failed.message.isEmpty()) tell(e->path, e->identity, failed);
    e->holder.clear();
    e->unchecked = false;
    ++decodeFailures_;
    return {};
  }
  if (eighths != 8 || e->jpeg) keep(holder.key, eighths, img);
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
