/*
 * Moves pictures between disk and the master picture. Opening goes through loadPictureAny and
 * overWhite and then resets undo, the selection, the clip mask and the changed flag; saving picks
 * a row of kWriters by the name's extension. New, Open and the recent-file item go through
 * confirmUnsavedChanges before they replace the picture, and that prompt can itself run a save and
 * so change the current file.
 */
#include "piced/PicEdFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <cmath>

#include "base/App.h"
#include "piced/PicEdState.h"
#include "pictures/Dib.h"
#include "pictures/ImageWriters.h"
#include "pictures/JpegFile.h"
#include "pictures/PictureLoader.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "platform/SettingsStore.h"

namespace dw {
namespace {

const QString kSaveFilter = QStringLiteral(
    "JPEG File (*.jpg)|*.jpg|Windows Bitmap File (*.bmp)|*.bmp|Compressed 256 colour bitmap file (*.rle)|*.rle"
    "|Portable Network Graphic file (*.png)|*.png|Tagged Image file (*.tif)|*.tif|GIF file (*.gif)|*.gif"
    "|Any Supported Graphic file (*.bmp;*.jpg;*.rle;*.png;*.tif)|*.bmp;*.jpg;*.rle;*.png;*.tif");

// The writers by extension, in the order of the Save As filter.
struct Writer {
  const char* extension;
  // The number and text savePictureAs shows when write returns false.
  int error;
  const char* text;
  bool (*write)(const QImage&, const QString&);
};
const Writer kWriters[] = {
    {"jpg", 4011, "Failed to save as JPG", SavePictureJPG},
    {"bmp", 75, "Path/File access error",
     [](const QImage& p, const QString& f) { return saveDIBToFile(p, f, 24, false); }},
    {"rle", 4012, "Failed to save as rle",
     [](const QImage& p, const QString& f) { return saveDIBToFile(p, f, 8, true); }},
    {"png", 4013, "Failed to save as png", SavePictureBoxToPNGFile},
    {"tif", 4013, "Failed to save as tif", SavePictureBoxToTIFFFile},
    {"gif", 4013, "Failed to save as gif", SavePictureBoxToGIFFile},
};

// Case is ignored, so PHOTO.JPG finds the jpg row, but only the listed spellings match: .jpeg and
// .tiff give null. The result points into kWriters, and mnuFileSaveAs relies on that to work out
// the row's position.
const Writer* writerFor(const QString& path) {
  const QString suffix = QFileInfo(path).suffix();
  for (const Writer& w : kWriters)
    if (suffix.compare(QLatin1String(w.extension), Qt::CaseInsensitive) == 0) return &w;
  return nullptr;
}

void makeGraphicsFolder() {
  // BaseFolder is joined without a separator, so it has to end in one. mkpath also succeeds when
  // the folder already exists.
  if (!app().BaseFolder.isEmpty()) QDir().mkpath(app().BaseFolder + QStringLiteral("Graphics"));
}

// The folder part of a chosen name, with its separator.
QString folderOf(const QString& path) {
  // "C:/pics/a.jpg" gives "C:/pics/"; a name without a slash gives an empty string, which the
  // callers avoid by testing for the slash first.
  const int slash = path.lastIndexOf(u'/');
  return slash < 0 ? QString() : path.left(slash + 1);
}

// Makes the file current after it was opened or written.
void makeCurrent(PicEdState& ed, const QString& path) {
  // The path can be ed.mruCaption itself, passed by reference from mnuFileMRU, so that field must
  // not be emptied or changed before the last use of path.
  ed.currentFile = path;
  ed.setStatus(3, path);
  saveSetting(QStringLiteral("Settings"), QStringLiteral("LastUsed"), path);
  ed.mruCaption = path;
  ed.pictureFileToEdit = path;
}

bool newWhite(PicEdState& ed, int size) {
  QImage picture(size, size, QImage::Format_RGB32);
  // The master is assigned only after the allocation has succeeded, so a failure leaves the old
  // picture in place.
  if (picture.isNull()) return false;
  picture.fill(Qt::white);
  ed.PictHidden = picture;
  return true;
}

// The editor's surface is white: transparent parts of a picture show white,
// half-transparent ones are blended over it.
QImage overWhite(const QImage& picture) {
  if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB32);
  QImage opaque(picture.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  QPainter painter(&opaque);
  // Black at half opacity, for example, comes out as mid grey, because the white fill lies beneath
  // it.
  painter.drawImage(0, 0, picture);
  return opaque;
}

}  // namespace

bool hasPictureWriter(const QString& path) { return writerFor(path) != nullptr; }

bool openPictureFile(PicEdState& ed, const QString& path) {
  PictureHolder holder;
  if (loadPictureAny(holder, path) != true || holder.Picture.isNull()) return false;
  ed.PictHidden = overWhite(holder.Picture);
  // The undo levels belong to the former picture; if they were kept, Undo would put that picture
  // under the new file's name.
  clearUndo(ed);
  ed.imageChanged = false;
  hideSelection(ed);
  removeClipmask(ed);
  makeCurrent(ed, path);
  if (ed.redisplay) ed.redisplay();
  return true;
}

bool savePictureAs(PicEdState& ed, const QString& path) {
  const Writer* writer = writerFor(path);
  if (!writer) return false;
  if (writer->write(ed.PictHidden, path)) return true;
  msgBox(QStringLiteral("%1: %2").arg(writer->error).arg(QLatin1String(writer->text)), vbExclamation,
         QStringLiteral("Error Saving Picture to File"));
  return false;
}

bool confirmUnsavedChanges(PicEdState& ed) {
  if (!ed.imageChanged) return true;
  const int answer = msgBox(QStringLiteral("Current image has changes which have not been saved.\r\n\r\n"
                                           "Do you want to save changes?"),
                            vbYesNoCancel | vbQuestion | vbDefaultButton2,
                            QStringLiteral("Unsaved Image Changes [") + ed.currentFile + u']');
  if (answer == vbYes) return mnuFileSave(ed);
  // Any answer but Yes and No counts as Cancel and stops the caller.
  return answer == vbNo;
}

bool mnuFileNew(PicEdState& ed, int index) {
  static const int sizes[] = {1250, 872, 636};
  // The index is checked before the prompt, so a bad one asks nothing and never reaches the table.
  if (index < 0 || index > 2 || !confirmUnsavedChanges(ed)) return false;
  // Runs before the resets below, so a failed allocation keeps the picture, its undo levels and
  // its file name. Index 1, for example, makes a white square of 872 x 872 pixels.
  if (!newWhite(ed, sizes[index])) return false;
  ed.imageChanged = false;
  clearUndo(ed);
  hideSelection(ed);
  removeClipmask(ed);
  ed.currentFile = kUnsavedImage;
  ed.setStatus(3, kUnsavedImage);
  if (ed.redisplay) ed.redisplay();
  return true;
}

bool mnuFileOpen(PicEdState& ed) {
  makeGraphicsFolder();
  if (!confirmUnsavedChanges(ed)) return false;
  FileDialogRequest request;
  request.title = QStringLiteral("Select picture for ") + ed.caption;
  request.folder = ed.pictureOpenFolder;
  request.filter = pictureFileFilter();
  const std::optional<QString> name = askFileName([&] { return openFileDialog(request); });
  // A true result from checkImageSize stops the command here, before the file is loaded.
  if (!name || checkImageSize(*name, kPictureEditorSizeLimit)) return false;
  const bool opened = openPictureFile(ed, *name);
  // The folder is remembered even when loading failed, but not after a cancelled dialog or a
  // refused size.
  if (name->contains(u'/')) ed.pictureOpenFolder = folderOf(*name);
  return opened;
}

bool mnuFileMRU(PicEdState& ed) {
  if (ed.mruCaption.isEmpty() || !confirmUnsavedChanges(ed)) return false;
  if (!QFileInfo(ed.mruCaption).isFile()) {
    msgBox(QStringLiteral("Cannot find ") + ed.mruCaption);
    // With the caption empty, the next call returns at its first test instead of reporting the
    // same file again.
    ed.mruCaption.clear();
    return false;
  }
  return !checkImageSize(ed.mruCaption, kPictureEditorSizeLimit) && openPictureFile(ed, ed.mruCaption);
}

bool mnuFileSave(PicEdState& ed) {
  const QFileInfo info(ed.currentFile);
  // A picture without a file, a missing or read-only file, and a format that cannot be written all
  // lead to Save As rather than to an error.
  const bool writable = ed.currentFile != kUnsavedImage && info.exists() && info.isFile() &&
                        (info.permissions() & QFileDevice::WriteUser) &&
                        info.suffix().compare(QLatin1String("wmf"), Qt::CaseInsensitive) != 0 &&
                        hasPictureWriter(ed.currentFile);
  if (!writable) return mnuFileSaveAs(ed);
  const bool ok = savePictureAs(ed, ed.currentFile);
  // A failed write sets the flag even if it was clear, so the next prompt still offers to save.
  ed.imageChanged = !ok;
  return ok;
}

bool mnuFileSaveAs(PicEdState& ed) {
  makeGraphicsFolder();
  FileDialogRequest request;
  request.folder = ed.pictureSaveFolder;
  request.filter = kSaveFilter;
  request.defaultSuffix = QStringLiteral("jpg");
  request.filterIndex = 7;
  // Filter entries count from 1 and follow the order of kWriters, so the two lists must be changed
  // together: a current .png file is at position 3 and selects entry 4. Without a matching writer,
  // entry 7, any supported file, stays selected.
  if (const Writer* w = writerFor(ed.currentFile)) request.filterIndex = int(w - kWriters) + 1;
  // Asked again until the name has an extension with a writer: one write, one result.
  std::optional<QString> name;
  do {
    name = askFileName([&] { return saveFileDialog(request); });
    if (!name) return false;
  } while (!hasPictureWriter(*name));
  if (name->contains(u'/')) ed.pictureSaveFolder = folderOf(*name);
  const bool ok = savePictureAs(ed, *name);
  ed.imageChanged = !ok;
  if (!ok) return false;
  // A file under a new name is read back, so the master then shows what was really stored, such as
  // JPEG losses or the 256 colours of an rle, and openPictureFile empties the undo levels. Saving
  // under the same name, ignoring case, keeps the master and its undo.
  if (name->compare(ed.currentFile, Qt::CaseInsensitive) != 0) {
    // The written file becomes current even when reading it back fails (the
    // loader has said why), so a later Save never writes over the old file.
    if (!openPictureFile(ed, *name)) makeCurrent(ed, *name);
  }
  return true;
}

QString filePropertiesText(const PicEdState& ed) {
  if (ed.PictHidden.isNull()) return QStringLiteral("Image not loaded");
  const int bits = 24;
  // Rows are padded to a multiple of 4 bytes: a width of 10 needs 30 bytes, and (30 + 3) & ~3
  // gives 32.
  const long long stride = (ed.PictHidden.width() * 3 + 3) & ~3;
  const double kb = double(stride) * ed.PictHidden.height() / 1024.0;
  // The arg calls bind to the literal alone, so a "%1" within the file name is left as it is. The
  // size is that of the uncompressed pixels, not of the file: 1250 x 1250 pixels give 3752 x 1250
  // bytes, shown as 4580KB.
  return ed.currentFile + QStringLiteral("\r\n\r\nResolution:%1 * %2 pixel\r\nColours:%3 (%4 bit)\r\nSize: %5KB")
                              .arg(ed.PictHidden.width())
                              .arg(ed.PictHidden.height())
                              .arg(qint64(1) << bits)
                              .arg(bits)
                              .arg(qint64(std::nearbyint(kb)));
}

}  // namespace dw
