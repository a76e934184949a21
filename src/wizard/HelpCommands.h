#pragma once
// The texts and web pages of the Help menu: the about message, the
// acknowledgements, the licence text and the addresses of the web pages.
#include <QString>

namespace dw {

// The about message: version, the caution about calendar predictions, the
// scanner library and the preferred folder, as blocks with empty lines between.
QString aboutText();

// The acknowledgements message, titled "Sources".
QString acknowledgementsText();

// "Eula.txt" of the resource folder, each line ended by CR LF; when it cannot
// be read, what was read followed by "ERROR: ", CR LF and the reason.
QString licenceText();

// The web pages of the Help menu: 0 home, 1 user forum, 2 (and any other) FAQ.
// The address is the https address held in the settings ("Preferences"); empty
// when none is set or it is not an https address, and the item is then disabled.
QString helpWebAddress(int index);

// Opens the page in the desktop's browser; "Web Page not Opened" when that fails.
void openHelpWebPage(int index);

}  // namespace dw
