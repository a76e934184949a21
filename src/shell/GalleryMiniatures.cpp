#include "shell/GalleryMiniatures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

#include <unistd.h>

#include "base/App.h"
#include "base/Log.h"
#include "base/SafeFile.h"
#include "canvas/DrawTarget.h"
#include "document/Document.h"
#include "document/DocumentHost.h"
#include "document/MenuState.h"
#include "document/NewCalendar.h"
#include "document/PageNavigation.h"
#include "document/Properties.h"
#include "export/WindowlessPages.h"
#include "page/PageElements.h"
#include "pictures/PictureLoader.h"
#include "platform/Printer.h"

namespace dw {

namespace {

// Everything a drawing of another calendar moves, put back when it goes.
class StateKeeper {
 public:
  StateKeeper()
      : doc_(doc()), view_(view()), menus_(menus()), elements_(pageElements()), printer_(printer()),
        retain_(app().RetainPictures), host_(&documentHost()) {}
  ~StateKeeper() {
    doc() = doc_;
    view() = view_;
    menus() = menus_;
    pageElements() = elements_;
    printer() = printer_;
    app().RetainPictures = retain_;
    setDocumentHost(host_);
  }

 private:
  Document doc_;
  View view_;
  MenuState menus_;
  PageElements elements_;
  PrinterModel printer_;
  bool retain_;
  DocumentHost* host_;
};

QImage drawMiniature(int type, int widthPx) {
  StateKeeper keep;
  // A new calendar of the type, set up without the main window and without
  // the open calendar's pictures.
  DocumentHost quiet;
  setDocumentHost(&quiet);
  app().RetainPictures = false;
  int t = type;
  OpenTemplate(t, false);
  // The type's first page after the front page (its first week, December of the Advent planner).
  const PageRequest shown = shownPageRequest();
  return drawExportPageAtWidth(shown.goneTo(pageRun(type).first, 0), widthPx);
}

}  // namespace

QString galleryMiniatureFile(int type, int widthPx) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  return folder + QStringLiteral("/gallery/miniature-%1-%2-w%3.png").arg(programVersionText()).arg(type).arg(widthPx);
}

QImage galleryMiniature(int type, int widthPx) {
  const QString file = galleryMiniatureFile(type, widthPx);
  // Only a regular file is a cache entry: a link, a FIFO or a folder in its
  // place is damaged, and is replaced below (a link's target stays untouched).
  const PathKind entry = pathKind(file, false);
  if (entry == PathKind::Regular) {
    const PictureReadResult read = readPictureFile(file);
    if (read.result.value_or(false) && !read.image.isNull() && read.image.width() == widthPx) return read.image;
  }
  const QImage image = drawMiniature(type, widthPx);
  if (image.isNull()) return image;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  QDir().mkpath(QFileInfo(file).absolutePath());
  // An empty folder goes (rmdir removes nothing else); a folder with files in
  // it stays, and the miniature is drawn again next time.
  if (entry == PathKind::Other) ::rmdir(QFile::encodeName(file).constData());
  QString error;
  static bool told = false;  // once a session: the gallery draws thirty of them
  if (!writeFileSafely(file, bytes, &error, WriteTarget::ReplaceEntry) && !std::exchange(told, true))
    log(QStringLiteral("*** A gallery miniature could not be cached as ") + file + QStringLiteral(": ") + error);
  return image;
}

}  // namespace dw
