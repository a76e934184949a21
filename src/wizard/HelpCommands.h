#pragma once
// The texts and web pages of the Help menu: the acknowledgements, the
// licence text and the addresses of the web pages (the about message is
// with the program's version, in document/Properties).
#include <QString>

namespace dw {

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
