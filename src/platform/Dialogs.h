#pragma once
// The common dialogs (colour, files, folder, font) behind one seam, like the
// message boxes: the windowed program installs real dialogs, tests a script.
// With no provider installed, or in request mode, every dialog is cancelled.
#include <QFont>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Scanner.h"

namespace dw {

struct FileDialogRequest {
  QString title;
  QString folder;      // start folder
  QString fileName;    // proposed name
  QString filter;      // "Calender files (*.cld)|*.cld" style: description|patterns pairs
  int filterIndex = 1;
  // Save dialogs: added by the dialog to a name typed without one ("cld").
  QString defaultSuffix;
};

struct FontChoice {
  QString name;
  double size = 10;
  bool bold = false, italic = false, underline = false, strikeout = false;
  uint32_t colour = 0;  // 0x00BBGGRR
  // The dialog offers the colour too (else colour comes back unchanged).
  bool withColour = false;
};

class DialogProvider {
 public:
  virtual ~DialogProvider() = default;
  virtual std::optional<uint32_t> pickColour(uint32_t initial) = 0;
  virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
  virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
  virtual std::optional<QString> pickFolder(const QString& title, const QString& start) = 0;
  virtual std::optional<FontChoice> pickFont(const FontChoice& initial) = 0;
  // The scanner list of Select Source: the device chosen.
  virtual std::optional<QString> pickScanner(const QList<ScannerDevice>&, const QString& /*current*/) {
    return std::nullopt;
  }
  // The scan options dialog: what the scan is to be, from what the device offers.
  virtual std::optional<ScanSettings> chooseScanSettings(const ScannerOptions&) { return std::nullopt; }
};

// The font a choice names, at its point size (colour aside).
QFont fontOf(const FontChoice& choice);

void setDialogProvider(DialogProvider* provider);
DialogProvider* dialogProvider();

std::optional<uint32_t> pickColour(uint32_t initial);
std::optional<QString> openFileDialog(const FileDialogRequest& request);
std::optional<QString> saveFileDialog(const FileDialogRequest& request);
std::optional<QString> pickFolderDialog(const QString& title, const QString& start);
std::optional<FontChoice> pickFontDialog(const FontChoice& initial);
std::optional<QString> pickScannerDialog(const QList<ScannerDevice>& devices, const QString& current);
std::optional<ScanSettings> scanSettingsDialog(const ScannerOptions& options);
// Shows a file dialog again until it returns a name that is not empty and
// holds no "*" or "?"; nullopt when it is cancelled.
std::optional<QString> askFileName(const std::function<std::optional<QString>()>& show);
// The filter of the dialogs that open a picture for a page.
QString pictureFileFilter();
// An open dialog that starts in the picture folder (app().PictureFolder; the
// filter pictureFileFilter() when the request gives none), shown again while
// the name is blank or holds "*" or "?". The chosen file's folder becomes the
// picture folder. nullopt: cancelled.
std::optional<QString> askPictureFile(FileDialogRequest request);
// A file name's extension in lower case, with "jpeg" and "tiff" read as "jpg" and "tif".
QString pictureExtension(const QString& name);
// The save dialog, shown again while the name is empty, holds "*" or "?", has
// an extension not among extensions (told in a message titled as the dialog),
// or is refused by accept (which tells why). A name without extension gets
// defaultExt. nullopt: cancelled.
std::optional<QString> askSaveName(FileDialogRequest request, const QString& defaultExt, const QStringList& extensions,
                                   const std::function<bool(const QString&)>& accept = {});

// "A (*.x)|*.x|B (*.y)|*.y" -> "A (*.x);;B (*.y)" for Qt's file dialogs.
QString qtFileFilter(const QString& vbFilter);
// The suffix a save dialog adds to a name typed without one under filter
// number index (from 1): that of a filter of one type ("png" for "*.png"),
// the fallback under a filter of several types.
QString filterSuffix(const QString& vbFilter, int index, const QString& fallback);

}  // namespace dw
