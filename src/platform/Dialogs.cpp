/*
 * Passes each request for a dialog to one installed provider, and adds loops that ask again until
 * a file name is usable. The dialog functions get the provider through active(), so having none
 * and being in request mode both give nullopt, the same answer as a cancel. That nullopt also ends
 * the loops, which would otherwise spin with nobody there to answer. Filters travel as
 * description|patterns text and are turned here into Qt's form or a suffix.
 */
#include "platform/Dialogs.h"

#include <QFileInfo>

#include "base/App.h"
#include "platform/MsgBox.h"

namespace dw {

namespace {
// Not owned: replacing it deletes nothing, so whoever installs a provider keeps it alive until
// another pointer or null is set.
DialogProvider* g_provider = nullptr;
DialogProvider* active() { return app().requestMode() ? nullptr : g_provider; }
}  // namespace

void setDialogProvider(DialogProvider* provider) { g_provider = provider; }
// Returns the installed pointer even in request mode, when the dialog functions act as if there
// were none.
DialogProvider* dialogProvider() { return g_provider; }

std::optional<uint32_t> pickColour(uint32_t initial) {
  auto* p = active();
  return p ? p->pickColour(initial) : std::nullopt;
}
std::optional<QString> openFileDialog(const FileDialogRequest& r) {
  auto* p = active();
  return p ? p->openFile(r) : std::nullopt;
}
std::optional<QString> saveFileDialog(const FileDialogRequest& r) {
  auto* p = active();
  return p ? p->saveFile(r) : std::nullopt;
}
std::optional<QString> pickFolderDialog(const QString& title, const QString& start) {
  auto* p = active();
  return p ? p->pickFolder(title, start) : std::nullopt;
}
std::optional<FontChoice> pickFontDialog(const FontChoice& initial) {
  auto* p = active();
  return p ? p->pickFont(initial) : std::nullopt;
}
std::optional<QString> pickScannerDialog(const QList<ScannerDevice>& devices, const QString& current) {
  auto* p = active();
  return p ? p->pickScanner(devices, current) : std::nullopt;
}
std::optional<ScanSettings> scanSettingsDialog(const ScannerOptions& options) {
  auto* p = active();
  return p ? p->chooseScanSettings(options) : std::nullopt;
}

QString qtFileFilter(const QString& vbFilter) {
  QStringList parts = vbFilter.split(u'|');
  QStringList out;
  // A last description without patterns is dropped, and an empty filter gives an empty string.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString desc = parts[i];
    QString pats = parts[i + 1];
    pats.replace(u';', u' ');
    // Qt takes the patterns from the parentheses, separated by spaces. "All Files|*.*" becomes
    // "All Files (*.*)"; "Pics (*.a;*.b)|*.a;*.b" has its list replaced, giving "Pics (*.a *.b)".
    if (!desc.contains(u'(')) desc += QStringLiteral(" (") + pats + u')';
    else if (!desc.contains(pats)) desc = desc.left(desc.indexOf(u'(')).trimmed() + QStringLiteral(" (") + pats + u')';
    out << desc;
  }
  return out.join(QStringLiteral(";;"));
}

QString filterSuffix(const QString& vbFilter, int index, const QString& fallback) {
  const QStringList parts = vbFilter.split(u'|');
  // Patterns sit at the odd places: filter 1 is part 1, filter 2 is part 3.
  const qsizetype at = 2 * qsizetype(index - 1) + 1;
  if (index < 1 || at >= parts.size()) return fallback;
  const QString patterns = parts[at].trimmed();
  // Just a plain "*.png" passes; "*.*" has a second star and gets the fallback.
  if (patterns.contains(u';') || !patterns.startsWith(QStringLiteral("*.")) || patterns.indexOf(u'*', 1) >= 0 ||
      patterns.contains(u'?'))
    return fallback;
  return patterns.mid(2);
}

std::optional<QString> askFileName(const std::function<std::optional<QString>()>& show) {
  for (;;) {
    std::optional<QString> name = show();
    if (!name) return std::nullopt;
    if (!name->isEmpty() && !name->contains(u'*') && !name->contains(u'?')) return name;
  }
}

QFont fontOf(const FontChoice& c) {
  QFont font(c.name);
  // Qt requires a point size above zero, so other sizes become 10.
  font.setPointSizeF(c.size > 0 ? c.size : 10);
  font.setBold(c.bold);
  font.setItalic(c.italic);
  font.setUnderline(c.underline);
  font.setStrikeOut(c.strikeout);
  return font;
}

QString pictureFileFilter() {
  return QStringLiteral(
      "Supported Graphic files (*.bmp;*.wmf;*.jpg;*.png;*.tif;*.EMF;*.ICO;*.DIB;*.rle;*.gif)|"
      "*.bmp;*.wmf;*.jpg;*.EMF;*.ICO;*.DIB;*.rle;*.gif;*.png;*.tif|All Files|*.*");
}

std::optional<QString> askPictureFile(FileDialogRequest request) {
  request.folder = app().PictureFolder;
  if (request.filter.isEmpty()) request.filter = pictureFileFilter();
  const std::optional<QString> name = askFileName([&] {
    std::optional<QString> n = openFileDialog(request);
    // askFileName refuses empty names but would accept one of blanks, so blanks are made empty
    // first.
    if (n && n->trimmed().isEmpty()) n = QString();
    return n;
  });
  // Reached with nullopt too: a cancel leaves the picture folder as it was.
  if (name) app().PictureFolder = QFileInfo(*name).absolutePath() + u'/';
  return name;
}

QString pictureExtension(const QString& name) {
  QString ext = QFileInfo(name).suffix().toLower();
  if (ext == QLatin1String("jpeg")) return QStringLiteral("jpg");
  if (ext == QLatin1String("tiff")) return QStringLiteral("tif");
  return ext;
}

std::optional<QString> askSaveName(FileDialogRequest request, const QString& defaultExt, const QStringList& extensions,
                                   const std::function<bool(const QString&)>& accept) {
  if (request.defaultSuffix.isEmpty()) request.defaultSuffix = defaultExt;
  for (;;) {
    std::optional<QString> name = saveFileDialog(request);
    if (!name) return std::nullopt;
    if (name->trimmed().isEmpty() || name->contains(u'*') || name->contains(u'?')) continue;
    QString file = *name;
    if (QFileInfo(file).suffix().isEmpty()) file += u'.' + defaultExt;
    // The next round then proposes the refused name, not the first one.
    request.fileName = QFileInfo(file).fileName();
    // Compared after "jpeg" has become "jpg", so extensions must hold the short lower-case forms.
    if (!extensions.contains(pictureExtension(file))) {
      QStringList shown;
      for (const QString& e : extensions) shown << u'.' + e;
      msgBox(QStringLiteral("Please choose a file name ending in ") + shown.join(QStringLiteral(", ")) + u'.',
             vbExclamation, request.title);
      continue;
    }
    if (!accept || accept(file)) return file;
  }
}

}  // namespace dw
