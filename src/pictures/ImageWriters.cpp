/*
 * Turns a picture into a DIB and hands it to one of three library writers, passed to savePicture
 * as a function pointer. A failed conversion and a failed write are both thrown as VbError and
 * meet in one catch, which shows the message and lets the function return false.
 */
#include "pictures/ImageWriters.h"

#include "pictures/Dib.h"
#include "pictures/Imaging.h"
#include "platform/MsgBox.h"
#include "platform/StepRunner.h"

namespace dw {

namespace {

using LibraryWriter = int (*)(const PackedDib*, const QString&);

bool savePicture(const QImage& picture, const QString& fileName, LibraryWriter write, bool askCompression,
                 const QString& failureText, const QString& title) {
  DibHandle dib;
  try {
    int bits = 24;
    dib = GetDIBFromPictureBox(picture, bits, true);
    if (!dib) throw VbError(4014, QStringLiteral("Failed GetDIBFromPictureBox"));
    // Must come before the write: the answer is stored under this DIB's pixel type, where the TIFF
    // writer looks it up.
    if (askCompression) askTiffCompression(dib.get());
    if (int r = write(dib.get(), fileName))
      throw VbError(4015, failureText + QString::number(r) + u']');
    return true;
  } catch (const VbError& e) {
    const QString caption = e.description + QStringLiteral(" [") + QString::number(e.number) + u']';
    // Only 4015 comes from a writer; with 4014 no write took place, so a reason held by the
    // library would belong to an earlier file.
    msgBox(e.number == 4015 ? withReason(caption, imagingFileError()) : caption, vbExclamation, title);
  }
  return false;
}

}  // namespace

bool SavePictureBoxToGIFFile(const QImage& pictHidden, const QString& fileName) {
  return savePicture(pictHidden, fileName, DIB_WriteToGif, false, QStringLiteral("Failed DIB_WriteTogif ["),
                     QStringLiteral("SavePictureBoxToGIFFile Error"));
}

bool SavePictureBoxToPNGFile(const QImage& pictHidden, const QString& fileName) {
  return savePicture(pictHidden, fileName, DIB_WriteToPng, false, QStringLiteral("Failed DIB_WriteToPng ["),
                     QStringLiteral("SavePictureBoxToPNGFile Error"));
}

bool SavePictureBoxToTIFFFile(const QImage& pictHidden, const QString& fileName) {
  return savePicture(pictHidden, fileName, DIB_WriteToTiff, true, QStringLiteral("Failed DIB_WriteToTiff ["),
                     QStringLiteral("SavePictureBoxToTIFFFile Error"));
}

}  // namespace dw
