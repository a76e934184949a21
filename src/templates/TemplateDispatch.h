#pragma once
// The template of each calendar type: draws a page of the open calendar (a
// month of its year, the year before or after, or a week) on a target.
// Each built type is one row of the registry in TemplateDispatch.cpp: the
// type, the routine that draws its page with what it takes, and for the
// duplex types the routine of the picture page.
#include <span>

#include "canvas/DrawTarget.h"
#include "document/PageRequest.h"

namespace dw {

struct Document;

// What a template routine is handed for the page it draws.
struct TemplateCall {
  const PageRequest& page;  // the page drawn
  bool bilingual;           // the request's, false when drawn in the first language only
  int yearOffset() const { return page.yearOffset; }
};
using TemplateRoutine = void (*)(DrawTarget& target, const TemplateCall& call);

struct TemplateEntry {
  int type;
  TemplateRoutine page;
  // The picture page drawn on the second target before the calendar page.
  TemplateRoutine picturePage = nullptr;
};

// Every row, one each type of the type table (the registry test holds them
// to it).
std::span<const TemplateEntry> templateRegistry();
// The row of the type; a number without one is drawn by the row of type 0.
const TemplateEntry& templateFor(int type);
// Whether the type has its own row.
bool templateBuilt(int type);

// Draws the requested calendar page of the open calendar's type on pic1; a
// picture page (the duplex types) goes on pic2 first, when given.
// firstLanguageOnly draws a bilingual calendar in its first language (the
// overview's thumbnails of some types). The page elements and day labels read
// the request (drawnPage()) while it is drawn.
void drawTemplatePage(const PageRequest& request, DrawTarget& pic1, DrawTarget* pic2,
                      bool firstLanguageOnly = false);

// The drawing of one page, with no window: the day labels and moon phases of
// the request's year, then the page's template (month pages) or the front
// page (page 0). Export, print, the previews and the window share it; it
// writes no view state.
void drawPage(const PageRequest& request, DrawTarget& pic1, DrawTarget* pic2,
              bool firstLanguageOnly = false);
// Stores in the calendar the values its type's template draws with where the
// calendar holds none (type 20's writing columns, type 18's delivery date,
// the changed date marked as a change), so that it keeps them and a save
// stores them. Called on the program's thread before pages are drawn (the
// window's redraw, an export before its drawing threads start): a template
// only reads the calendar, whatever thread draws it.
void settleTemplateDefaults(Document& d);
// The red cross of "Disable Calendar (for sample)" over a calendar page, when
// the menu asks for it.
void drawSampleCross(DrawTarget& target);
// drawPage of the page the window shows (shownPageRequest()).
void drawShownPage(DrawTarget& pic1, DrawTarget* pic2, bool firstLanguageOnly = false);

}  // namespace dw
