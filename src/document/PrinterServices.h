#pragma once
// Printer services the document and the main window call: page orientation
// and the unprintable offsets of the current printer (printer()).
namespace dw {

// Unprintable left and top strips of the current printer, in printer pixels.
struct PrinterOffsets {
  int PhysicalOffsetX = 0;
  int PhysicalOffsetY = 0;
};
PrinterOffsets& printerOffsets();

// Sets the printer's orientation (1 portrait, 2 landscape) and checks
// mnuLandscape exactly when it is not 1. A value the printer refuses shows
// "Problem changing Printer Page Orientation" and changes nothing.
void setOrientation(int orientation);

// Stores the current printer's physical offsets in printerOffsets().
void getPrinterOffsets();

}  // namespace dw
