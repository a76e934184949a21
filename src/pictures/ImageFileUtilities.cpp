/*
 * Takes a picture from a chosen source file to a chosen destination, with copyImageFile running
 * the whole sequence. The source's kind and pixel count are checked before readPictureFile loads
 * it, and the destination is asked for in between, so a refusal or a cancelled dialog ends the run
 * before the picture is read. The picture then passes through an optional scaling and a DIB to the
 * writer that matches the destination's extension. Failures are shown here and returned as false.
 */
#include "pictures/ImageFileUtilities.h"

#include <QFileInfo>
#include <QLocale>
#include <cmath>

#include "base/App.h"
#include "base/ReadFile.h"
#include "pictures/Dib.h"
#include "pictures/Imaging.h"
#include "pictures/PictureCache.h"
#include "pictures/PictureLoader.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "platform/WaitCursor.h"

namespace dw {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kReduceTitle = QStringLiteral("Reduce Image Size As Copy");

QString megapixels(long long pixels) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(double(pixels) / 1048576.0, 'f', 1);
}

// The same file under another name: one canonical path, or one device and inode
// (a hard link).
bool sameFile(const QString& a, const QString& b) {
  const QFileInfo fa(a), fb(b);
  const QString ca = fa.canonicalFilePath();
  // A destination that does not exist yet has no canonical path, so its folder is resolved and the
  // name appended; links in the folder part are still seen through.
  const QString cb = fb.exists() ? fb.canonicalFilePath()
                                 : QFileInfo(fb.absolutePath()).canonicalFilePath() + u'/' + fb.fileName();
  if (!ca.isEmpty() && ca == cb) return true;
  // Two hard links have different canonical paths, so only the identity of the file itself shows
  // that they are one.
  const FileIdentity ia = fileIdentity(a), ib = fileIdentity(b);
  return ia.exists && ib.exists && ia.device == ib.device && ia.inode == ib.inode;
}

// Any extension other than jpg, png and tif is written as a bitmap. The JPEG quality and TIFF
// compression are the library's current settings; nothing is asked here.
int writeCopy(const PackedDib* dib, const QString& path) {
  const QString ext = pictureExtension(path);
  if (ext == QLatin1String("jpg")) return DIB_WriteToJpeg(dib, path);
  if (ext == QLatin1String("png")) return DIB_WriteToPng(dib, path);
  if (ext == QLatin1String("tif")) return DIB_WriteToTiff(dib, path);
  return DIB_WriteToBmp(dib, path);
}

}  // namespace

// The square root is taken because the factor applies to both sides: 8388608 pixels give
// sqrt(0.25) = 0.5, which leaves a quarter of the pixels.
float reduceFactor(long long pixels) {
  return pixels > 0 ? float(std::sqrt(double(kReducedCopyPixels) / double(pixels))) : 0.0f;
}

// Rounding down keeps the product within the pixel limit: 4000 x 3000 has a factor of about
// 0.41805 and becomes 1672 x 1254, or 2096688 pixels. The minimum of 1 keeps a very thin picture
// from losing a side.
QSize reducedCopySize(QSize source, float factor) {
  auto cut = [factor](int n) { return std::max(1, int(std::floor(double(factor) * n))); };
  return QSize(cut(source.width()), cut(source.height()));
}

bool copyImageFile(ImageCopyMode mode) {
  const bool reduce = mode == ImageCopyMode::Reduce;
  FileDialogRequest open;
  open.title = QStringLiteral("Select Source file for Conversion");
  open.filter = reduce ? QStringLiteral("Supported Graphic files (*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif")
                       : QStringLiteral("Supported Graphic files (*.bmp;*.jpg;*.png;*.tif;*.gif)|"
                                        "*.bmp;*.jpg;*.gif;*.png;*.tif");
  const std::optional<QString> chosen = askPictureFile(open);
  if (!chosen) return false;
  const QString source = QFileInfo(*chosen).absoluteFilePath();
  // A FIFO, a device or a folder chosen as the source is no picture to copy.
  if (pathKind(source) == PathKind::Other) {
    msgBox(readProblemMessage(source, FileProblem::NotRegular), vbExclamation, QStringLiteral("File Conversion Error"));
    return false;
  }

  long long pixels = getImagePixelCount(source);
  // A count of 0 (size not readable) passes this test; a conversion then leaves it to
  // readPictureFile to accept or refuse the file.
  if (pixels > kPictureAdviceLimit) {
    msgBox(QStringLiteral("Sorry, at ") + megapixels(pixels) + QStringLiteral(" Megapixels, Source Image is too large for ") +
               QStringLiteral("Daywright") + QStringLiteral(" to perform this action."),
           vbInformation, QStringLiteral("Huge Image File - ") + source + QStringLiteral(" - ") + megapixels(pixels) +
                              QStringLiteral(" MPixels"));
    return false;
  }
  float factor = 1.0f;
  if (reduce) {
    // A size that cannot be read: Retry reads it again, Ignore copies at the
    // source's own size.
    while (pixels == 0) {
      const int answer = msgBox(QStringLiteral("Error [11]: Division by zero"), vbAbortRetryIgnore | vbExclamation,
                                QStringLiteral("File Conversion Error"));
      if (answer == vbAbort) return false;
      if (answer == vbIgnore) break;
      pixels = getImagePixelCount(source);
    }
    // After Ignore the count is still 0 and the factor must stay 1: reduceFactor would return 0,
    // and the copy would shrink to 1 x 1.
    if (pixels > 0) factor = reduceFactor(pixels);
    if (factor > 1.0f) {
      msgBox(QStringLiteral("Source Image is already 2 MPixel or less and can be edited through \"Picture Editor\"."),
             vbInformation, kReduceTitle);
      return false;
    }
  }

  FileDialogRequest save;
  save.folder = app().BaseFolder + QStringLiteral("Graphics");
  save.fileName = reduce ? QStringLiteral("*.bmp") : QString();
  save.title = reduce ? QStringLiteral("Enter Destination Filename")
                      : QStringLiteral("Enter Destination Filename and select File Type");
  save.filter = reduce ? QStringLiteral("Windows Bitmap (*.bmp)|*.bmp|")
                       : QStringLiteral("Windows Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|Portable Network Graphic "
                                        "(*.png)|*.png|Tag Image TIFF (*.tif)|*.tif");
  // Keep this list in step with writeCopy: an extension added only here would get bitmap data.
  const QStringList writable = reduce ? QStringList{QStringLiteral("bmp")}
                                      : QStringList{QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("png"),
                                                    QStringLiteral("tif")};
  const std::optional<QString> target =
      askSaveName(save, QStringLiteral("bmp"), writable, [&source](const QString& name) {
        // The writers replace the file at the target path, so the source must be ruled out under
        // its other names too.
        if (!sameFile(source, name)) return true;
        msgBox(QStringLiteral("The Destination file must not be the same as the Source File"), vbExclamation,
               QStringLiteral("File Conversion"));
        return false;
      });
  if (!target) return false;

  WaitCursor wait;
  PictureReadResult read = readPictureFile(source);
  // An empty result counts as a failure, just like false.
  if (!read.result.value_or(false)) {
    if (reduce)
      msgBox(read.message, read.style, read.title);
    else
      msgBox(QStringLiteral("Could not read ") + source + QStringLiteral(" into memory.") + kCrLf +
                 QStringLiteral("Possible causes include") + kCrLf + QStringLiteral("1. A source file that is too large") +
                 kCrLf + QStringLiteral("2. Insufficient memory"),
             vbExclamation, QStringLiteral("Copy to Different File Format"));
    return false;
  }
  QImage picture = read.image;
  // Both sides are already computed from one factor, so the aspect ratio is ignored to get exactly
  // that size. A factor of 1 leaves the picture at its own size.
  if (reduce && factor < 1.0f)
    picture = picture.scaled(reducedCopySize(picture.size(), factor), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const DibHandle dib = dibFromImage(picture);
  // A failed conversion to a DIB takes the same error path as a failed write.
  const int result = dib ? writeCopy(dib.get(), *target) : kImgBadImage;
  if (result != kImgOk) {
    const QString why = imagingFileError();
    msgBox(u'[' + QString::number(result) + QStringLiteral("] Could not write to new file") +
               (why.isEmpty() ? QString() : kCrLf + *target + kCrLf + why),
           vbExclamation);
    return false;
  }
  return true;
}

}  // namespace dw
