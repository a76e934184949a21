#pragma once
// The picture holders of the pages (Graphic1, LogoGraphic1 ...) as one cache
// keyed by file path. An entry is read again when the file's modification time
// or size changed, or when the caller asks for a reload; a file that fails to
// load leaves its entry empty, so a page is then drawn without a picture and
// never with the picture of another page. A failure is told to the user once
// per file (and again only when the file changes), never on every redraw.
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

#include "pictures/PictureLoader.h"

namespace dw {

class PictureCache {
 public:
  // The holder of the file's picture; nullptr when the path is empty or the
  // file is missing or cannot be read.
  const PictureHolder* picture(const QString& path, bool reload);
  // Forgets every picture and every failure already told.
  void clear();
  // How many times a file was read (tests and diagnostics).
  int reads() const { return reads_; }

 private:
  struct Entry {
    PictureHolder holder;
    QDateTime modified;
    qint64 size = -1;
    bool exists = false;
  };
  QHash<QString, Entry> entries_;
  QSet<QString> told_;
  int reads_ = 0;
};

PictureCache& pictureCache();

}  // namespace dw
