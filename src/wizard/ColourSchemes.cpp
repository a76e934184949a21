/*
 * Builds the table of colour schemes, one row per scheme and one column per coloured item, and
 * writes two of its rows back to the settings. Row 0 is a copy of the document's present colours,
 * rows 1 and 11 come from stored settings, and the rest from constants. The names are listed in
 * row order, so a name's position is also its row index. Both save routines use the section and
 * keys that the loader reads, so saved colours appear in rows 1 and 11 at the next load.
 */
#include "wizard/ColourSchemes.h"

#include "base/VbConv.h"
#include "document/Document.h"
#include "platform/SettingsStore.h"

namespace dw {

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kPreferences = QStringLiteral("Preferences");

// Red is in the lowest byte, then green, then blue: rgb(255, 128, 0) is 255 + 256 * 128 = 33023.
constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
// Components of 0 to 255 cannot add up to a negative number, so -1 is not mistaken for a colour.
constexpr int kLeft = -1;  // left as the rows 3-11 start: black, a white front page

// Rows 4-10, the fixed schemes.
constexpr int kFixed[7][kSchemeColours] = {
    {rgb(255, 0, 0), rgb(0, 0, 255), rgb(0, 255, 0), rgb(255, 128, 0), rgb(128, 128, 192), rgb(255, 0, 0),
     rgb(255, 0, 0), rgb(255, 255, 0), rgb(255, 0, 0), kLeft, rgb(0, 0, 255), rgb(128, 128, 192), rgb(255, 255, 0),
     rgb(0, 0, 255)},
    {rgb(192, 192, 192), rgb(192, 192, 192), rgb(192, 192, 192), kLeft, kLeft, kLeft, kLeft, kLeft, kLeft, kLeft,
     rgb(192, 192, 192), rgb(192, 192, 192), kLeft, rgb(220, 220, 220)},
    {rgb(0, 0, 128), rgb(0, 0, 128), rgb(0, 0, 128), rgb(0, 0, 0), rgb(192, 192, 192), rgb(128, 128, 128),
     rgb(0, 0, 128), rgb(0, 0, 128), rgb(0, 0, 128), rgb(0, 0, 0), rgb(0, 0, 0), kLeft, rgb(0, 0, 128),
     rgb(220, 220, 220)},
    {rgb(0, 151, 0), rgb(0, 0, 160), rgb(132, 202, 253), rgb(0, 64, 128), rgb(0, 151, 0), rgb(0, 151, 0),
     rgb(0, 151, 0), rgb(0, 0, 160), rgb(132, 202, 253), rgb(0, 0, 0), rgb(0, 0, 160), rgb(132, 202, 253),
     rgb(0, 0, 160), rgb(220, 220, 220)},
    {rgb(170, 187, 244), rgb(253, 204, 205), rgb(156, 172, 248), rgb(149, 202, 255), rgb(0, 151, 0),
     rgb(128, 128, 128), rgb(182, 242, 179), rgb(155, 157, 249), rgb(170, 187, 244), rgb(170, 187, 244),
     rgb(192, 192, 192), rgb(253, 204, 205), rgb(155, 157, 249), rgb(253, 204, 205)},
    {rgb(128, 64, 0), rgb(0, 128, 0), rgb(128, 0, 0), rgb(0, 128, 0), rgb(0, 128, 0), rgb(128, 0, 0), rgb(0, 128, 0),
     rgb(0, 128, 64), rgb(0, 128, 0), rgb(0, 128, 0), rgb(0, 128, 0), rgb(198, 175, 159), rgb(0, 128, 0),
     rgb(198, 175, 159)},
    {rgb(255, 255, 0), rgb(244, 168, 244), rgb(171, 230, 62), rgb(198, 128, 200), rgb(255, 0, 128), rgb(0, 0, 255),
     rgb(166, 238, 155), rgb(255, 255, 0), rgb(244, 168, 244), rgb(244, 168, 244), rgb(198, 128, 200),
     rgb(198, 128, 200), rgb(255, 0, 128), rgb(255, 0, 128)},
};

// The program's default, which the stored user default falls back to.
constexpr SchemeColours kProgramDefault = {0, 0, rgb(0, 255, 0), 0, 0, 0, rgb(255, 0, 0), 0, 0, 0,
                                           0, rgb(255, 255, 180), 0, rgb(220, 220, 220)};

// The item's number runs on through both kinds of key: the first DefaultColour key carries the
// number kFontElements, not 0. Loading and saving both build their keys here, so a change would
// orphan values already stored.
QString userDefaultKey(int item) {
  return item < kFontElements ? QStringLiteral("DefaultFontColor") + QString::number(item)
                              : QStringLiteral("DefaultColour") + QString::number(item);
}
QString customKey(int item) { return QStringLiteral("CustomCol") + QString::number(item); }

int storedColour(const QString& section, const QString& key, int fallback) {
  // The value is read as a wider type and checked before the cast, so a number too large for an
  // int gives the fallback instead of a wrapped colour.
  const std::optional<long long> v = getSettingLongStrict(section, key, fallback);
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return fallback;
  return int(*v);
}

}  // namespace

// The order must match the rows filled in loadColourSchemes: "Bright", at index 4, names the first
// row of kFixed.
const QStringList& colourSchemeNames() {
  static const QStringList names = {
      QStringLiteral("Current"), QStringLiteral("User Default"), QStringLiteral("Program Default"),
      QStringLiteral("All Black"), QStringLiteral("Bright"), QStringLiteral("Gray"),
      QStringLiteral("Formal"), QStringLiteral("Coast"), QStringLiteral("Pastel"),
      QStringLiteral("Rustic"), QStringLiteral("Psychodelic"), QStringLiteral("CUSTOM")};
  return names;
}

std::array<SchemeColours, kColourSchemes> loadColourSchemes() {
  // The braces set every colour to 0, which is black. Rows 3 to 10 rely on this for the items they
  // do not set.
  std::array<SchemeColours, kColourSchemes> t{};
  const Document& d = doc();
  for (int i = 0; i < kFontElements; ++i) t[0][std::size_t(i)] = d.ElementFont[std::size_t(i)].Color;
  t[0][kSchemeBorder] = d.BorderColor;
  t[0][kSchemeFrontPageBackground] = d.FrontPageBackgroundColour;
  t[0][kSchemeFrontPageBorder] = d.FrontPageBorderColour;
  t[0][kSchemeShade] = d.ShadeColour;
  // The font colours are read by their leading number, the others as whole numbers.
  for (int i = 0; i < kSchemeColours; ++i) {
    // Each item has its own fallback, so a user default stored only in part is completed from the
    // program's default.
    const int fallback = kProgramDefault[std::size_t(i)];
    t[1][std::size_t(i)] = i < kFontElements ? int(getSettingLong(kSettings, userDefaultKey(i), fallback))
                                             : storedColour(kSettings, userDefaultKey(i), fallback);
  }
  t[2] = kProgramDefault;
  // This has to come before the fixed schemes are copied, as they may replace the white. Row 11
  // gets it too, but is filled completely further down.
  for (int s = 3; s < kColourSchemes; ++s) t[std::size_t(s)][kSchemeFrontPageBackground] = rgb(255, 255, 255);
  t[3][kSchemeShade] = rgb(220, 220, 220);
  // Row s takes kFixed[s - 4], so row 5 reads kFixed[1]; its fourth entry is kLeft, and that item
  // stays black.
  for (int s = 4; s <= 10; ++s)
    for (int i = 0; i < kSchemeColours; ++i)
      if (kFixed[s - 4][i] != kLeft) t[std::size_t(s)][std::size_t(i)] = kFixed[s - 4][i];
  // With nothing stored, the custom row is black with a white front page background, like row 3
  // but for its shade.
  for (int i = 0; i < kSchemeColours; ++i)
    t[11][std::size_t(i)] = storedColour(kPreferences, customKey(i), i == kSchemeFrontPageBackground ? rgb(255, 255, 255) : 0);
  return t;
}

// Writes every item, including those equal to the program's default, so a later change to that
// default does not reach a user who has saved.
void saveUserDefaultColours(const SchemeColours& colours) {
  for (int i = 0; i < kSchemeColours; ++i) saveSettingLong(kSettings, userDefaultKey(i), colours[std::size_t(i)]);
}

// Stored in a section and under keys of its own, so saving the custom scheme leaves the user
// default as it is.
void saveCustomColours(const SchemeColours& colours) {
  for (int i = 0; i < kSchemeColours; ++i) saveSettingLong(kPreferences, customKey(i), colours[std::size_t(i)]);
}

}  // namespace dw
