/*
 * Takes one picture from the scanner to a file, asking for the name first so that a cancelled
 * dialog ends before any scan. The scan becomes a packed DIB, and the suffix of the name picks the
 * JPEG or the BMP writer. The path is returned only when the writer succeeded and the size check
 * did not refuse the file; every other outcome gives an empty string.
 */
#include "pictures/ui/ScanToFile.h"

#include <QDir>
#include <QFileInfo>

#include "base/App.h"
#include "pictures/Imaging.h"
#include "pictures/JpegFile.h"
#include "pictures/PictureLoader.h"
#include "pictures/ScanPicture.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "platform/StepRunner.h"
#include "platform/WaitCursor.h"
#include "platform/ui/ScanAcquire.h"

namespace dw {

namespace {

// Writes the scan as a BMP file; false after the message.
bool writeScanBmp(const PackedDib& dib, const QString& path) {
  const int bits = dib.bitCount();
  // A scan of another depth arrives as a header alone, so it has to be turned away here, before
  // the writer looks for pixels.
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24) {
    msgBox(QStringLiteral("Sorry - ") + QString::number(bits) + QStringLiteral(" bit colour not supported"),
           vbInformation, QStringLiteral("Scan to File"));
    return false;
  }
  const int result = DIB_WriteToBmp(&dib, path);
  QString reason;
  switch (result) {
    case kImgOk: return true;
    // A stopped write gives false without a message, unlike the failures below.
    case kImgStopped: return false;
    case kImgCannotOpen: reason = QStringLiteral(" - possibly invalid filename or path or access denied (permissions)"); break;
    case kImgBadImage: reason = QStringLiteral(" - possibly invalid image or cannot be written in this format"); break;
    default: reason = QStringLiteral(" writing file failed - possibly insufficient disk space"); break;
  }
  msgBox(reason + QStringLiteral("\r\n") + path, vbExclamation, QStringLiteral("Failed to save to disk"));
  return false;
}

}  // namespace

QString scanPictureToFile(QWidget* owner, const std::function<void(const QString&)>& setStatus) {
  const auto status = [&](const QString& text) {
    if (setStatus) setStatus(text);
  };
  const QString graphics = app().BaseFolder + QStringLiteral("Graphics");
  // With no base folder the path is just the relative "Graphics", and no folder is made for it.
  if (!app().BaseFolder.isEmpty()) QDir().mkpath(graphics);
  status(QString());

  FileDialogRequest request;
  request.title = QStringLiteral("Enter filename for picture to be scanned");
  request.folder = graphics;
  request.filter = QStringLiteral("JPEG (*.jpg)|*.jpg|Windows bitmap (*.bmp)|*.bmp");
  request.defaultSuffix = QStringLiteral("bmp");
  const std::optional<QString> path = askFileName([&] { return saveFileDialog(request); });
  if (!path) return QString();

  showScanAdvice();
  QString written;
  {
    WaitCursor wait;
    status(QStringLiteral("Scanning picture..."));
    const ScannedImage scan = acquireScan(owner, QStringLiteral("Acquire Image to File"));
    if (!scan.isNull()) {
      status(QStringLiteral("Saving acquired picture - please wait..."));
      const DibHandle dib = dibFromScan(scan);
      // Only the part after the last dot counts: "a.b.JPG" gives a JPEG, "photo.jpeg" a BMP.
      const bool jpeg = QFileInfo(*path).suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0;
      try {
        // The path is noted only after a writer reports success, so a null DIB, a refusal or an
        // exception leaves it empty.
        if (dib && (jpeg ? SaveJPGConvert24(*dib, *path, 100) : writeScanBmp(*dib, *path))) written = *path;
      } catch (const VbError& e) {
        // The JPEG writer raises its failures (a full disk, a folder that cannot be written).
        msgBox(QString::number(e.number) + QStringLiteral(": ") + e.description, vbExclamation,
               QStringLiteral("Acquire"));
      }
    }
  }
  status(QString());
  // A file too large to use stays on disk but is not taken.
  if (written.isEmpty() || checkImageSize(written)) return QString();
  return written;
}

}  // namespace dw
