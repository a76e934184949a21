/*
 * Replaces the master picture with a scan, in steps that can each stop it: the question about
 * unsaved changes, the scan, the limits on size and depth, and the conversion to an image. The
 * editor state is given the new picture only after all of them have passed.
 */
#include "piced/ui/PicEdScan.h"

#include "piced/PicEdFiles.h"
#include "piced/PicEdState.h"
#include "pictures/PictureLoader.h"
#include "pictures/ScanPicture.h"
#include "platform/MsgBox.h"
#include "platform/WaitCursor.h"
#include "platform/ui/ScanAcquire.h"

namespace dw {

bool mnuAcquire(PicEdState& ed, QWidget* owner) {
  if (!confirmUnsavedChanges(ed)) return false;
  showScanAdvice();
  ed.setStatus(2, QStringLiteral("Scanning picture..."));
  const ScannedImage scan = acquireScan(owner, QStringLiteral("Acquire Image"));
  // The shared way out once the status has been set: it clears panel 2 and supplies the false
  // result.
  const auto refuse = [&] {
    ed.setStatus(2, QString());
    return false;
  };
  if (scan.isNull()) return refuse();
  // The product is taken in 64 bits; 50000 * 50000 would overflow a 32 bit int and could slip
  // under the limit.
  if (qint64(scan.width) * scan.height > kPictureEditorSizeLimit) {
    msgBox(QStringLiteral("Sorry, Daywright does not support images over %1 MPixels in size\r\n\r\n"
                          "Try rescanning at a lower resolution (dpi)")
               .arg(kPictureEditorSizeLimit / 1048576),
           vbInformation, QStringLiteral("Acquire Image"));
    return refuse();
  }
  const int bits = scan.bitsPerPixel();
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24) {
    msgBox(QStringLiteral("Sorry - ") + QString::number(bits) + QStringLiteral(" Bit Colour not supported"),
           vbExclamation, QStringLiteral("Unsupported Resolution"));
    return refuse();
  }
  WaitCursor wait;
  ed.setStatus(2, QStringLiteral("Opening acquired picture - please wait..."));
  const DibHandle dib = dibFromScan(scan);
  QImage picture = dib ? dib->toImage() : QImage();
  if (picture.isNull()) {
    msgBox(QStringLiteral("Failed to acquire image [hDIB=0]"), vbExclamation, QStringLiteral("Acquire Image"));
    return refuse();
  }
  // The new picture replaces the master; no undo snapshot is taken.
  hideSelection(ed);
  // Selection and clip mask belong to the old picture, so they go before it is replaced.
  removeClipmask(ed);
  ed.PictHidden = std::move(picture);
  ed.imageChanged = true;
  ed.currentFile = kUnsavedImage;
  ed.setStatus(3, kUnsavedImage);
  if (ed.redisplay) ed.redisplay();
  ed.setStatus(2, QString());
  return true;
}

}  // namespace dw
