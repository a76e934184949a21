#pragma once
// What the calendar creation wizard collects, taken from the open calendar
// and the menus when it opens, and the new calendar built from it at "Done".
// Nothing reaches the open calendar, the menus or the settings before that.
#include <QString>
#include <array>

#include "wizard/ColourSchemes.h"
#include "wizard/WizardStyles.h"

namespace dw {

constexpr int kWizardNationalSets = 12;  // the national holiday menu, its separator (8) included
constexpr int kWizardReligiousSets = 5;  // Christian, Christian shortened, Orthodox, Islamic, Jewish

struct WizardPicture {
  QString file;  // empty: no picture
  bool border = false;
  QString caption;
};
struct WizardDayLabel {
  QString label;  // lines joined by CR LF
  bool shaded = false;
};

struct WizardChoices {
  int type = 1;
  int year = 1582;
  int languageItem = -1;  // item number of the language list entry; -1 keeps the first language
  SchemeColours colours{};  // the scheme shown
  std::array<bool, kWizardNationalSets> national{};
  std::array<bool, kWizardReligiousSets> religious{};
  bool useWizard = false, sunStart = false, easter = false, pesach = false, moon = false;
  std::array<bool, 3> weekNumbers{};     // ISO 8601, American, UK tax weeks
  bool saturdayOnly = false, sundayOnly = false;
  std::array<bool, 3> daylightSaving{};  // European, American, Australian
  bool bilingualEnabled = false, bilingual = false;
  std::array<WizardPicture, kWizardPictureRows> pictures;  // page slots 0-53
  std::array<WizardDayLabel, kWizardDayRows> dayLabels;    // (month - 1) * 31 + day - 1, the main year
  bool saveUserDefault = false, saveCustom = false;
};

// The choices as the wizard opens: the open calendar's type, year, colours,
// pictures and labels, and the menus' day-label and week switches (the moon
// phases among them).
WizardChoices initialWizardChoices();

// The caption of national holiday menu entry i ("-" for the separator).
QString nationalSetCaption(int index);

// Turns the open calendar into a new calendar of the choices (the template's
// defaults, then the colours, languages, switches, pictures and labels),
// stores the colours asked to be kept and redraws.
void buildCalendar(const WizardChoices& choices);

// "Done": offers to save a changed calendar first; false (nothing built)
// when the user cancels there or the save does not happen.
bool finishWizard(const WizardChoices& choices);

}  // namespace dw
