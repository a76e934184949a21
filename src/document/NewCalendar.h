#pragma once
// New calendars from a template, and the default font sizes of a calendar type.
namespace dw {

// Turns the open calendar into a new, unsaved calendar of the type, keeping
// Year, the languages, the day labels and the day-label switches. A type above
// 29 becomes 1 (also in the caller's variable). With retainColours the
// highlight, font and page colours stay.
void OpenTemplate(int& type, bool retainColours);

// Gives the ten element fonts the default sizes of the calendar type, scaled
// to the printer's paper (0.7 for the East Asian character sets), at least 6.
void setDefaultFontSizes();

// File > "Calendar Creation &Wizard": shows the new-calendar wizard.
void mnuFileWizard_Click();

}  // namespace dw
