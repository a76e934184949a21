#pragma once
// The main window's menu items whose check mark or enabled state the program
// reads as data. The calendar file stores several of them, templates, printing
// and export read them; the main window's actions only show and change this
// model. One object, reached through menus().
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>

namespace dw {

struct MenuItem {
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  QString caption;  // used where the caption is data (previous-files list)
  bool operator==(const MenuItem&) const = default;
};

template <std::size_t N>
using MenuGroup = std::array<MenuItem, N>;

// Index of the first checked item of a group; -1 when none is checked.
template <std::size_t N>
int checkedIndex(const MenuGroup<N>& group) {
  for (std::size_t i = 0; i < N; ++i)
    if (group[i].checked) return int(i);
  return -1;
}
// Checks exactly the item with that index (none when it is out of range).
template <std::size_t N>
void checkOnly(MenuGroup<N>& group, int index) {
  for (std::size_t i = 0; i < N; ++i) group[i].checked = (int(i) == index);
}

// Left edge of a text w wide in a box (left, width) by an alignment group:
// item 0 checked left, else item 2 checked right, else centred.
inline double alignedLeft(const MenuGroup<3>& align, double left, double width, double w) {
  if (align[0].checked) return left;
  if (align[2].checked) return left + width - w;
  return left + width / 2 - w / 2;
}

// National day-label sets: indexes of mnuDLNationalEvents (8 is a separator).
enum NationalEvents : int {
  kNatBritish = 0,
  kNatDanish = 1,
  kNatDutch = 2,
  kNatFrench = 3,
  kNatDeutsche = 4,
  kNatIcelandic = 5,
  kNatNorwegian = 6,
  kNatSpanish = 7,
  kNatSeparator = 8,
  kNatCanadian = 9,
  kNatMexican = 10,
  kNatUSA = 11,
};

struct MenuState {
  // --- page set-up and layout
  MenuItem mnuLandscape;           // "&Landscape"; file key "Portrait " holds the opposite
  MenuItem mnuBorderStyle;         // "&Thick": checked when BorderStyle is not 1
  MenuItem mnuLayoutNoGrid;        // "No &Grid Lines"
  MenuItem mnuFPBorder;            // front page "&Border"
  MenuGroup<3> mnuFPTitleAlign;    // front page title alignment: 0 left, 1 centre, 2 right
  MenuGroup<3> mnuFPTextAlign;     // front page text alignment
  MenuItem mnuPromotionInclude;    // "&Include Promotional Message"
  MenuGroup<3> mnuTitleAlignH;     // title alignment: 0 left, 1 centre, 2 right
  MenuGroup<3> mnuPromAlignH;      // promotion alignment
  MenuGroup<3> mnuExtraTextJustifyH;  // extra-text alignment
  MenuGroup<3> mnuLogoAlignH;      // logo alignment
  // 0 CE, 1 Roman, 2 suffix, 3 Hebrew, 4 Islamic, 5 no year; one is checked.
  MenuGroup<6> mnuYearFormat{MenuItem{true, true, true, {}}};

  // --- weeks and weekend
  MenuItem mnuAmerican;            // "&Sunday Start to Week"
  MenuItem mnuNoSunday;            // "Weekend Saturday Only"
  MenuItem mnuNoSaturday;          // "Weekend Sunday Only"

  // --- languages
  MenuItem mnuLanguageBilingual;   // "BILINGUAL"; in force only while also enabled

  // --- day-label sets
  MenuItem mnuEasterMark;          // "Mark &Easter (western)"
  MenuItem mnuPesachMark;          // "Mark &Pesach (Passover)"
  MenuItem mnuUseJulian;           // "Use Julian Calendar for Eastern Orthodox Events"
  MenuGroup<2> mnuDLChristian;     // Christian events, full (0) and shortened (1)
  MenuItem mnuDLOrthodox;
  MenuItem mnuDLIslamic;
  MenuItem mnuDLJewish;
  MenuItem mnuDLMoon;              // moon phases
  MenuGroup<12> mnuDLNationalEvents;  // see NationalEvents
  MenuGroup<3> mnuDLWeekNos;       // week numbers: ISO 8601, American, UK tax weeks
  MenuGroup<3> mnuDLdaylightsaving;  // European, North American, Australasian
  // Day-label menu commands whose enabled state follows the calendar type.
  MenuItem mnuDLUserPref;          // "&Import User Preferred Events (userpref.txt)"
  MenuItem mnuDLView;              // "&View"
  MenuItem mnuDLQuick;             // "&Quick Entry"
  MenuItem mnuDLNational;          // "&National Events" submenu

  // --- display and navigation
  MenuItem mnuGraphics{true, true, true, {}};  // "View &Graphics", checked at start: pictures shown on screen
  MenuItem mnuMultiMonth;          // pages of the neighbouring years
  MenuGroup<7> mnuPerCent;         // zoom levels
  MenuItem mnuPageHeight;          // zoom to page height
  MenuItem mnuPageWidth;           // zoom to page width
  MenuItem mnuUPArea;              // "Mark &Unprintable Area": frame the printable area
  MenuItem mnuDisable;             // "Disable Calendar (for sample)": red cross on every page

  // --- edit
  MenuItem mnuClearClip{false, false, true, {}};  // "Clea&r Clipboard": the page is on the clipboard
  MenuGroup<8> mnuEditSelect;      // "&Select": Picture ... Promotional Picture (2nd Month)

  // --- preferences and files
  MenuItem mnuCurrent;             // "Open at current date"
  MenuItem mnuLastFile;            // "Open at &Last file"
  MenuItem mnuWizard;              // "Open wth &Wizard"
  MenuGroup<4> mnuPrevFiles;       // previous-files list; captions are the paths
  // What the close compares with, so that it stores only what this run
  // changed (another instance may have stored its own changes meanwhile):
  // the settings the close stores, as read at start (key, stored text), the
  // previous-files list as read at start, and the files taken out of the list
  // since (missing when reopened).
  QMap<QString, QString> closingSettingsAtStart;
  std::array<QString, 4> prevFilesAtStart;
  QStringList prevFilesRemoved;

  void reset() { *this = MenuState(); }
  bool operator==(const MenuState&) const = default;
};

MenuState& menus();

// The bilingual switch checked and enabled.
inline bool IsBilingual() {
  const MenuItem& b = menus().mnuLanguageBilingual;
  return b.checked && b.enabled;
}

// Weeks start on Monday and are numbered by ISO 8601 unless "Sunday Start to
// Week" is checked.
inline bool isoWeeks() { return !menus().mnuAmerican.checked; }

}  // namespace dw
