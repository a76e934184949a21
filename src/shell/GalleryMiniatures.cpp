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

// Miniatures are drawn this many times wider and scaled down smoothly, so
// that a hairline of the page (a pixel at 100 %) stays a hairline in the
// miniature instead of a whole pixel, a bar beside type a tenth of its size.
// Part of the cache file's name: a change here draws them again.
constexpr int kOversampling = 4;

// A new calendar of the type, built and drawn as a value of its own without
// the main window and without the open calendar's pictures: the open
// calendar, the window's page and the page-element marks stay as they are.
QImage drawMiniature(int type, int widthPx) {
  CalendarValue calendar = newCalendarValue(type);
  const CalendarValueScope scope(calendar);
  PageElements marks;
  const ElementMarksScope sink(marks);
  DocumentHost quiet;
  const DocumentHostScope host(quiet);
  // The type's first page after the front page (its first week, December of the Advent planner).
  const PageRequest shown = shownPageRequest();
  const QImage page = drawExportPageAtWidth(shown.goneTo(pageRun(type).first, 0), widthPx * kOversampling);
  return page.isNull() ? page : page.scaledToWidth(widthPx, Qt::SmoothTransformation);
}

}  // namespace

QString galleryMiniatureFile(int type, int widthPx) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  return folder + QStringLiteral("/gallery/miniature-%1-%2-w%3x%4.png")
                      .arg(programVersionText())
                      .arg(type)
                      .arg(widthPx)
                      .arg(kOversampling);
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
