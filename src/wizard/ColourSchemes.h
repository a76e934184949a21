#pragma once
// The wizard's colour schemes: fourteen colours each (red in the low byte):
// items 0-9 the font colours of the page element fonts 0-9, 10 the calendar
// border, 11 the front page's background, 12 its border, 13 the shading.
#include <QStringList>
#include <array>

namespace dw {

constexpr int kColourSchemes = 12;
constexpr int kSchemeColours = 14;
using SchemeColours = std::array<int, kSchemeColours>;

enum SchemeColourItem : int {
  kSchemeBorder = 10,
  kSchemeFrontPageBackground = 11,
  kSchemeFrontPageBorder = 12,
  kSchemeShade = 13,
};

// "Current", "User Default", "Program Default", "All Black", ... "CUSTOM".
const QStringList& colourSchemeNames();

// The twelve schemes: 0 the open calendar's colours, 1 the stored user
// default ("Settings"/"DefaultFontColor"0-9, "DefaultColour10"-13), 2 the
// program's default, 3-10 fixed, 11 the stored "Preferences"/"CustomCol"0-13.
// A stored font colour is read by its leading number (0 when none); another
// stored value that is not a whole number reads as its default.
std::array<SchemeColours, kColourSchemes> loadColourSchemes();

// Stores the colours as the user default and as the custom scheme.
void saveUserDefaultColours(const SchemeColours& colours);
void saveCustomColours(const SchemeColours& colours);

}  // namespace dw
