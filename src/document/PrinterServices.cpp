/*
 * Applies the page orientation to the current printer and its menu switch together, and converts
 * the printer's unprintable strips from twips to pixels in one shared record.
 */
#include "document/PrinterServices.h"

#include <cmath>

#include "document/MenuState.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"

namespace dw {

PrinterOffsets& printerOffsets() {
  static PrinterOffsets o;
  return o;
}

void setOrientation(int orientation) {
  PrinterModel& p = printer();
  if (orientation != kPortrait && orientation != kLandscape) {
    msgBox(QStringLiteral("380: Invalid property value (orientation %1)\r\nPrinter: %2 on %3")
               .arg(orientation)
               .arg(p.deviceName, p.port),
           vbOKOnly | vbExclamation, QStringLiteral("Problem changing Printer Page Orientation"));
    return;
  }
  p.orientation = orientation;
  menus().mnuLandscape.checked = orientation != kPortrait;
}

void getPrinterOffsets() {
  const PrinterModel& p = printer();
  // Without a resolution the earlier offsets stay.
  if (p.resolutionDpi <= 0) return;
  // There are 1440 twips to the inch: 240 twips at 600 dpi give 100 pixels.
  printerOffsets().PhysicalOffsetX = int(std::lround(p.offsetLeft * p.resolutionDpi / 1440.0));
  printerOffsets().PhysicalOffsetY = int(std::lround(p.offsetTop * p.resolutionDpi / 1440.0));
}

}  // namespace dw
