#pragma once
// The current printer as the page layout sees it: device name, port, paper
// (by its Windows paper code), orientation, the unprintable offsets and the
// page size in twips. With no print queue installed a virtual PDF printer
// stands in (A4, or Letter where the system locale is the US or Canada,
// portrait, offsets 0).
#include <QList>
#include <QPageSize>
#include <QString>

#include "base/ThreadScope.h"

namespace dw {

constexpr int kPortrait = 1;
constexpr int kLandscape = 2;
constexpr int kPaperLetter = 1;
constexpr int kPaperA4 = 9;

struct PrinterModel {
  QString deviceName;
  QString port;          // device URI without credentials; "FILE:" style for file queues
  bool isVirtual = true;
  int paperSize = kPaperA4;  // Windows paper code
  int orientation = kPortrait;
  // Unprintable border at the left and top, in twips.
  double offsetLeft = 0, offsetTop = 0;
  double offsetRight = 0, offsetBottom = 0;
  int resolutionDpi = 600;
  // Job settings in the platform's device-mode numbers.
  int paperBin = 7;        // bin code (DMBIN_AUTO); codes >= 256 name the queue's own sources
  int printQuality = 600;  // a resolution in dpi, or -1 draft .. -4 high
  int duplex = 1;          // 1 single-sided, 2 long edge, 3 short edge
  int copies = 1;          // copies the printer makes (uncollated)
  // Size of a paper the queue names without a Windows paper code (twips,
  // portrait); used when paperSize has no standard definition.
  double customWidthTwips = 0, customHeightTwips = 0;

  // Paper size in twips in the current orientation.
  double widthTwips() const;
  double heightTwips() const;
};

// The current printer (reset to the virtual printer by resetPrinter()).
PrinterModel& printer();
// Makes printer() on this thread the given printer set-up while it lives (a
// calendar drawn as a value has a set-up of its own).
using PrinterScope = ThreadScope<PrinterModel>;
void resetPrinter();
// The virtual PDF printer's default paper for the system locale.
int defaultPaperForLocale();

// Paper size of a Windows paper code in twips (portrait); false when unknown.
bool paperSizeTwips(int windowsCode, double* width, double* height);
QString paperSizeName(int windowsCode);
// The PPD-style key of a Windows paper code ("A4", "Letter"); empty when unknown.
QString paperSizeKey(int windowsCode);
// The Windows paper code of a size in millimetres (portrait or landscape
// given either way), allowing 1 mm of rounding; 0 when none matches.
int paperCodeForSize(double widthMm, double heightMm);

}  // namespace dw
