#pragma once
// A plain-text summary of the open calendar's settings, and the display
// names of printer paper sizes.
#include <QString>

namespace dw {

// The program's version as major.minor.revision ("0.1.0").
QString programVersionText();

// The about message: version, the caution about calendar predictions, the
// scanner library and the preferred folder, as blocks with empty lines between.
QString aboutText();
// The about message in a box titled with the program's name (the main
// window's and the picture editor's Help > About).
void showAboutMessage();

// The summary of the open calendar. shortForm ends it after the pictures;
// withHeading starts it with the program's title and version.
QString getCalendarProperties(bool shortForm, bool withHeading);

// The display name of a paper size code; codes 1-18 from the program's own
// table, any other from the current printer.
QString getPaperSizeName(int number);
// The current printer's own name for a paper size code; "Undefined Paper
// Size" when it has no such paper, empty when the printer cannot be asked.
QString getOtherPaperSizeString(int number);

// The company promotion of the first language's character set, from the
// settings ("||" between lines).
QString promotionText();
// Stores the promotion text of the first language's character set ("||" for line breaks).
void savePromotionText(const QString& text);

// The File menu's "Calendar Properties": the short summary in a message box.
void mnuFileProperties_Click();

}  // namespace dw
