#pragma once
// The picture editor's GIF, PNG and TIFF writers: the full-size picture goes
// to the imaging library as a 24-bit DIB. True when the file was written; a
// failure has been shown ("<text> [<library code>] [<error number>]").
#include <QImage>
#include <QString>

namespace dw {

bool SavePictureBoxToGIFFile(const QImage& pictHidden, const QString& fileName);
bool SavePictureBoxToPNGFile(const QImage& pictHidden, const QString& fileName);
// Asks the compression question before every write.
bool SavePictureBoxToTIFFFile(const QImage& pictHidden, const QString& fileName);

}  // namespace dw
