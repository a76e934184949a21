#pragma once
// The picture holders of the pages (Graphic1, LogoGraphic1 ...) as one cache
// keyed by file path. An entry is read again only when the file's identity
// (device, inode, size, modification time) changed: every draw checks the
// identity and keeps an unchanged picture. A file that fails to load
// leaves its entry empty, so a page is then drawn without a picture and never
// with the picture of another page. A failure is told to the user once per
// file (and again only when the file changes), never on every redraw.
//
// The holders keep no pixels. The pixels are decoded at the size a page draws
// them (a JPEG through the scaled decode, below a quarter of its size reduced
// from its quarter-size decode; other formats decoded once and reduced), in
// steps of an eighth of the picture's size, and kept in a store
// bounded by a memory limit and a number of pictures, least recently used out.
//
// Pages drawn on several threads share the cache: every member takes its
// lock, and reads and decodes files with the lock let go. A holder stays
// where it is until its file changes, clear() or endPreread() forgets it, or
// its picture is found damaged (it is emptied then): a page draws from the
// copy picture() hands out, whose key finds the pixels of that version only.
#include <QHash>
#include <QImage>
#include <QSet>
#include <QStringList>
#include <QString>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <optional>

#include "pictures/PictureLoader.h"

namespace dw {

class DrawTarget;

// What tells one version of a file from another.
struct FileIdentity {
  quint64 device = 0, inode = 0;
  qint64 size = -1, modifiedNs = 0;
  bool exists = false;
  bool operator==(const FileIdentity&) const = default;
};
FileIdentity fileIdentity(const QString& path);

class PictureCache {
  // What read() gives, read under the lock.
  template <class Read>
  auto held(Read read) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return read();
  }

 public:
  // The default bounds: the pictures of the pages in view and a few more. By
  // count, a year's: the twelve months' pictures and the front page's decode
  // side by side during an export, with room for the page being drawn (its
  // picture and a reduced copy); with fewer, the last month's decode waited
  // for an earlier page to be drawn and held up the end of the export.
  static constexpr qint64 kDefaultMemoryLimit = 96LL * 1024 * 1024;
  static constexpr int kDefaultPictureLimit = 16;
  // JPEG pictures drawn below a quarter of their size are reduced from their
  // quarter-size decode (the sizes of the usual zooms on the screen).
  static constexpr int kJpegMasterEighths = 2;

  // A copy of the holder of the file's picture, taken under the lock: another
  // thread may empty or replace the cache's own holder meanwhile (a damaged
  // file found while decoding, a changed file read again). Nothing when the
  // path is empty or the file is missing or cannot be read.
  std::optional<PictureHolder> picture(const QString& path);
  // The holder's pixels for a box of drawn device pixels: the picture reduced
  // to the smallest eighth of its size that covers the box (the whole picture
  // at most). Null when the holder is empty or its pixels cannot be decoded.
  QImage image(const PictureHolder& holder, QSize drawn);
  // Starts decoding the file's picture for a box of drawn pixels in the
  // background (a JPEG not held yet at that size); image() takes it from there.
  // The decodes on their way and the pictures held stay within the bounds
  // together: the least recently used pictures make room, and a decode that
  // would not fit is not started.
  void prefetch(const QString& path, QSize drawn);
  // Starts reading the JPEG files of `paths`, and the PNG files while their
  // pictures fit in half the memory limit (up to twice the picture limit of
  // files), in the background as picture() reads them; picture() takes each
  // result from there, and tells a failure then. A complete JPEG's data is
  // not decoded to check it: the decode that draws it does, and a picture
  // found damaged then is told as its check would have told it, counted
  // (decodeFailures()) and drawn as none from then on, so that its page can
  // be drawn again as a page with a damaged picture is. Until endPreread(),
  // picture() takes the JPEG files not read ahead so too. endPreread()
  // forgets the JPEG files read this way and never decoded.
  void preread(const QStringList& paths);
  void endPreread();
  // How many pictures were found damaged as they were decoded to be drawn.
  int decodeFailures() const { return held([&] { return decodeFailures_; }); }
  // When the picture of `path` is next asked of image(), the pictures of
  // `next` (read by picture() already) start decoding in the background at the
  // box asked for, before that picture's own decode: pages that draw their
  // pictures alike get them decoded side by side from the first one on.
  void prefetchWith(const QString& path, const QStringList& next);
  // Whether a prefetch of the file's picture for that box is still decoding
  // (image() would wait for it).
  bool decoding(const QString& path, QSize drawn);
  // The box last asked of image() for the file's picture; empty when none.
  QSize drawnSize(const QString& path) const;
  // Forgets every picture and every failure already told.
  void clear();
  void setLimits(qint64 memoryBytes, int pictures);

  // How many times a file was read, and a picture decoded (tests and diagnostics).
  int reads() const { return held([&] { return reads_; }); }
  int decodes() const { return held([&] { return decodes_; }); }
  qint64 bytesHeld() const { return held([&] { return bytes_; }); }
  int picturesHeld() const { return held([&] { return int(pixels_.size()); }); }
  int decodesPending() const { return held([&] { return int(pending_.size()); }); }
  qint64 bytesPending() const { return held([&] { return pendingBytes_; }); }

 private:
  struct Entry {
    QString path;
    PictureHolder holder;
    FileIdentity identity;
    bool jpeg = false;
    bool unchecked = false;  // read by preread(): checked by its first decode
  };
  struct Pixels {
    quint64 key;
    int eighths;
    QImage image;
  };
  struct Pending {
    quint64 key;
    int eighths;
    qint64 bytes;  // of the decoded picture
    std::future<QImage> image;
  };
  // Starts the background decode of the entry's picture at the box.
  void startDecode(const Entry& e, QSize drawn, quint64 keepKey = 0);
  using Lock = std::unique_lock<std::mutex>;
  const PictureHolder* pictureLocked(Lock& lock, const QString& path);
  QImage imageLocked(Lock& lock, const PictureHolder& holder, QSize drawn);
  // The pending decode taken out of the list (its bytes no longer counted).
  std::future<QImage> takePending(std::list<Pending>::iterator pending);
  // Tells the failure once per file and version, with the lock let go (a
  // message box may draw pages again).
  void tell(Lock& lock, const QString& path, const FileIdentity& id, const PictureReadResult& r);
  void keep(quint64 key, int eighths, const QImage& image);
  // find also marks the pixels as the most recently used.
  std::list<Pixels>::iterator heldAt(quint64 key, int eighths);
  const Pixels* find(quint64 key, int eighths);
  std::list<Pending>::iterator pendingOf(quint64 key, int eighths);
  Entry* entryOf(quint64 key);
  void forget(quint64 key);

  mutable std::mutex mutex_;
  std::unordered_map<QString, Entry> entries_;  // holders stay where they are
  std::list<Pixels> pixels_;  // most recently used first
  struct PendingRead {
    QString file;
    FileIdentity identity;
    std::future<PictureReadResult> result;
  };
  std::list<Pending> pending_;
  QHash<QString, std::shared_ptr<PendingRead>> reading_;  // by stored path
  qint64 pendingBytes_ = 0;
  bool prereadRun_ = false;  // from preread() to endPreread()
  quint64 aheadOf_ = 0;  // the holder whose next image() starts ahead_
  QStringList ahead_;
  QHash<quint64, QSize> drawn_;
  QSet<QString> told_;
  quint64 nextKey_ = 1;
  qint64 bytes_ = 0;
  qint64 memoryLimit_ = kDefaultMemoryLimit;
  int pictureLimit_ = kDefaultPictureLimit;
  int reads_ = 0;
  int decodes_ = 0;
  int decodeFailures_ = 0;
};

PictureCache& pictureCache();

// Paints the cache holder's picture stretched into the box (page twips), with
// its pixels decoded for the box's size on the target.
void paintCachedPicture(DrawTarget& target, const PictureHolder& holder, double x, double y, double width,
                        double height);

}  // namespace dw
