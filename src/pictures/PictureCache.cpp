#include "pictures/PictureCache.h"

#include <QFileInfo>

#include "platform/MsgBox.h"

namespace dw {

PictureCache& pictureCache() {
  static PictureCache cache;
  return cache;
}

void PictureCache::clear() {
  entries_.clear();
  told_.clear();
  reads_ = 0;
}

const PictureHolder* PictureCache::picture(const QString& path, bool reload) {
  if (path.isEmpty()) return nullptr;
  const QString file = locatePictureFile(path);
  const QFileInfo info(file);
  const bool exists = info.isFile();
  const QDateTime modified = exists ? info.lastModified() : QDateTime();
  const qint64 size = exists ? info.size() : -1;
  auto it = entries_.find(path);
  const bool fresh = it != entries_.end() && it->exists == exists && it->modified == modified && it->size == size;
  if (!fresh || reload) {
    Entry e;
    e.exists = exists;
    e.modified = modified;
    e.size = size;
    ++reads_;
    PictureReadResult r = readPictureFile(file);
    if (r.result.value_or(false)) {
      e.holder.Picture = r.image;
      e.holder.source = file;
    } else {
      // One message per file and version of it.
      const QString key = path + u'|' + QString::number(size) + u'|' + modified.toString(Qt::ISODateWithMs);
      if (!told_.contains(key)) {
        told_.insert(key);
        msgBox(r.message, r.style, r.title);
      }
    }
    it = entries_.insert(path, e);
  }
  return it->holder.isEmpty() ? nullptr : &it->holder;
}

}  // namespace dw
