#pragma once
// What the HTML preferences dialog publishes with: the values it shows, read
// from and saved to the "Preferences" settings, the proposed folder name, and
// its OK command (checks, zoom for the page pictures, publishing, zoom back,
// saved defaults).
#include <QString>
#include <array>
#include <functional>

#include "export/HtmlCalendar.h"

namespace dw {

class PageDrawer;

struct HtmlPreferencesValues {
  HtmlCalendarOptions options;  // the sheet goes in only when useStyleSheet
  bool useStyleSheet = false;
  QString styleSheetText;       // the address typed or chosen
  int zoomEntry = 0;            // 0 optimised for the screen, 1 current zoom, 2-6 200 % to 50 %
  // Save as default: 0 title, 1 description, 2 keywords, 3 the five colours, 4 the sheet.
  std::array<bool, 5> save{};
};

// "Web Calendar", else "Web Calendar 01" ... the first name not taken (99 when all are).
QString proposeHtmlFolderName();

// The values the dialog opens with: the settings, or their defaults, and for
// the year planners front page and printing on and the fixed link colours.
HtmlPreferencesValues loadHtmlPreferences();

// The style sheet address for a file chosen with Browse: relative ("../" and
// the rest) below Calenders/HTML, else the path itself; "/" as separator.
QString styleSheetAddressFor(const QString& chosenPath);

// OK: checks the entries (a message, and false, leaves the dialog open; an
// invalid folder name is emptied), takes the zoom of the page pictures (the
// one optimiseZoom gives for entry 0, a zoom entry's, or the zoom in force),
// publishes and saves the checked defaults. True when the dialog closes: the
// calendar was published whole.
bool htmlPreferencesOk(PageDrawer& pages, HtmlPreferencesValues& values, const std::function<float()>& optimiseZoom);

}  // namespace dw
