#pragma once
// The redraw of the shown page as the templates and the rest of the program
// reach it, through the installed document host: without the main window
// (command line, tests of other parts) a redraw does nothing and the zoom
// cannot be lowered. Also the margin rule of the redraw and new calendars.
#include <QString>

namespace dw {

// Redraws the shown page; fullRedraw False keeps the scroll position and the
// loaded pictures.
void drawCalendar(bool fullRedraw = true);
// Lowers the zoom one step after a failed drawing; true when it did.
bool reduceZoom();

// Reads the printer's offsets into printerOffsets() and raises the
// document's margins that lie in the printer's unprintable border (plus 10
// printer pixels); true when it raised at least one.
bool checkMargins();
// The message that tells the user of raised margins: title and text.
QString marginMessageTitle();
QString marginMessageText();
// Millimetres of a margin in twips with one decimal and no leading zero
// (288 -> "5.1", 17 -> ".3").
QString formatMarginMm(int twips);

}  // namespace dw
