#pragma once
// The current printer as the page layout sees it: device name, port, paper
// (by its Windows paper code), orientation, the unprintable offsets and the
// page size in twips. With no print queue installed a virtual PDF printer
// stands in (A4, or Letter where the system locale is the US or Canada,
// portrait, offsets 0).
#include <QList>
#include <QPageSize>
#include <QString>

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

  // Paper size in twips in the current orientation.
  double widthTwips() const;
  double heightTwips() const;
};

// The current printer (reset to the virtual printer by resetPrinter()).
PrinterModel& printer();
void resetPrinter();
// The virtual PDF printer's default paper for the system locale.
int defaultPaperForLocale();

// Paper size of a Windows paper code in twips (portrait); false when unknown.
bool paperSizeTwips(int windowsCode, double* width, double* height);
QString paperSizeName(int windowsCode);

}  // namespace dw
