#pragma once
// The print queues of this machine, as the print system reports them.
#include <QList>
#include <QPair>
#include <QString>

namespace dw {

// A device that writes into a file ("file:..." URIs, the "FILE:" port).
inline bool isFileDevice(const QString& uri) { return uri.startsWith(QLatin1String("file:"), Qt::CaseInsensitive); }

struct PrintQueue {
  QString name;       // the queue's name: the printer's device name
  QString deviceUri;  // where the queue sends its jobs, without any user:password@
  bool isDefault = false;
  // A queue that writes its jobs into a file (the platform's print-to-file port).
  bool printsToFile() const { return isFileDevice(deviceUri); }
};

// Every queue in the print system's order; empty when there is none or the
// print system cannot be reached.
QList<PrintQueue> installedPrinters();
// Name of the default queue, empty when there is none.
QString defaultPrinterName();

// Starts opening the print system's library in the background: the start
// calls it early, so that its first printer lookup finds the library loaded.
void preloadPrintSystem();

// A device address with its credentials removed.
QString stripCredentials(const QString& uri);

// One paper size a queue offers. Sizes with a Windows paper code carry it;
// the others get codes from 257 up in the queue's order.
struct PaperChoice {
  int code = 0;
  QString keyword;  // the queue's media name ("iso_a4_210x297mm")
  QString name;     // as the queue presents it
  double widthTwips = 0, heightTwips = 0;  // portrait
  // Unprintable strips of this paper, twips.
  double marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
};

// One paper source. Known source keywords carry their Windows bin codes
// (1 upper, 2 lower, 3 middle, 4 manual, 5 envelope, 6 manual envelope,
// 7 automatic, 8 tractor, 11 large capacity); every other source is listed
// too, with a code from 256 up.
struct BinChoice {
  int code = 0;
  QString keyword;  // the IPP "media-source" value
  QString name;
};

// What a queue can do, as its driver reports it.
struct PrinterCapabilities {
  bool reachable = false;  // the queue answered
  QList<PaperChoice> papers;
  QList<BinChoice> bins;
  QList<QPair<int, int>> resolutions;  // (horizontal, vertical) dpi
  QList<int> qualities;                // quality codes: -1 draft, -3 medium, -4 high
  bool duplex = false;                 // can print both sides itself
  int defaultPaper = 0;                // code; 0 when the queue names none
  int defaultBin = 0;
  int defaultResolution = 0;

  const PaperChoice* paper(int code) const;
  const BinChoice* bin(int code) const;
};

// The Windows bin code of a known source keyword; 0 for any other.
int binCodeForSource(const QString& keyword);
// Asks the print system about a queue; an unknown or silent queue gives
// reachable = false and empty lists.
PrinterCapabilities printerCapabilities(const QString& queueName);
// What the virtual PDF printer offers: the common paper sizes, no sources
// and no resolutions of its own.
PrinterCapabilities virtualPrinterCapabilities();
// Capabilities of the current printer, the virtual one included.
PrinterCapabilities currentPrinterCapabilities();
// Makes the queue the current printer() with its default paper, source and
// resolution, single-sided, one copy; the orientation is kept. False (and
// nothing changed) when the queue does not exist.
bool makePrinterCurrent(const QString& queueName);
// Sets the current printer's paper by code, with that paper's unprintable
// strips when the queue reports them.
void setPrinterPaper(int code, const PrinterCapabilities& caps);

}  // namespace dw
