#pragma once
// The per-user settings the main window turns into program state at start
// and stores when it closes.
#include <QString>

namespace dw {

// Border style 1, the page element fonts and the colour scheme of new
// calendars from section "Settings". A stored value that is not valid raises
// a VbError (type mismatch).
void readDefaultFontsAndColours();
// Check marks of section "Preferences": page height, Sunday start, weekend,
// current date, wizard, Julian calendar. Kept, with the calendar type of a new
// calendar, as read for the close to compare with.
void readMenuPreferences();
// The previous-files list of section "Menus".
void readPreviousFiles();
// "LastFile"; mnuLastFile is checked exactly when it is not empty.
QString readLastFile();
// The calendar type of a new calendar at start ("CalendarTemplate"; above 29 gives 1).
int preferredTemplate();

// What the main window's close stores: the previous-files list, "LastFile",
// the start-up check marks and the calendar type. Another instance may have
// stored its own since this one started: only the settings this run changed
// are stored, and the list is merged with the stored one (this run's own files
// first), all under the settings folder's lock. A failure is told in a message;
// false then.
bool storeClosingSettings();

}  // namespace dw
