#pragma once
// "&Acquire to File" of the picture chooser: scans one picture into a JPEG or
// BMP file the user names first, and checks the file's size. The chooser then
// makes the file its selected slot's picture. "Select Source" is
// selectScanSource (platform/ui/ScanAcquire.h); both commands are enabled
// only while app().ScannerAvailable is true.
#include <QString>
#include <functional>

class QWidget;

namespace dw {

// Asks for the file name (in the base folder's "Graphics"; ".jpg" in any case
// gives a JPEG, any other name a BMP file), shows the resolution advice,
// scans (progress and Cancel in a window of its own) and writes the file; a
// file is replaced only once the new one is complete. setStatus, when given,
// receives the progress texts for the chooser's status bar and an empty text
// at the end. The path written, or empty when cancelled, refused or failed
// (the message shown); a file refused as too large by checkImageSize stays on
// disk and gives empty.
QString scanPictureToFile(QWidget* owner, const std::function<void(const QString&)>& setStatus = {});

}  // namespace dw
