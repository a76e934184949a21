#pragma once
// The "Day Labels" menu as commands over the menu-state model: the enabled
// states for the calendar type, the label-set toggles with their
// confirmations and exclusions, and the listing of the user's own labels.
// Every toggle marks the calendar changed and asks for a redraw.
#include <QString>

namespace dw {

struct Document;
struct MenuState;

// Enabled states (and the Orthodox caption) for a calendar type and year.
void setDayLabelMenuStates(MenuState& menu, int calendarType, int calendarYear);
// mnuDayLabels_Click: the same for the open calendar, when the menu opens.
void mnuDayLabels_Click();

// Feast sets: switching one on asks about each other religion already on
// (No leaves everything as it was); a Christian item switched on unchecks
// the other one.
void mnuDLChristian_Click(int index);
void mnuDLOrthodox_Click();
void mnuDLIslamic_Click();
void mnuDLJewish_Click();
// The Easter and Pesach day marks: toggle, mark the calendar changed, and
// redraw when the marked day can be on the page shown (markChangesPage).
void mnuEasterMark_Click();
void mnuPesachMark_Click();

// Plain toggles; a week numbering switched on unchecks the other two.
void mnuDLNationalEvents_Click(int index);
void mnuDLdaylightsaving_Click(int index);
void mnuDLMoon_Click();
void mnuDLWeekNos_Click(int index);

// The listing of the user labels of the three years ("Year - 1:", "Main
// Year:", "Year + 1:"), one line per label: "d-m: label", or with the month
// name of the user's locale ("d Month: label") when userCharSet is 0.
QString userDayLabelListing(const Document& d, int userCharSet);
// mnuDLView_Click: shows the listing.
void mnuDLView_Click();

}  // namespace dw
