#pragma once
// The template of each calendar type: draws the shown page of the open
// calendar (PageIndex of Year + YearOffset, or CurrentWeek) on a target.
// Each built type is one row of the registry in TemplateDispatch.cpp: the
// type, the routine that draws its page with what it takes, and for the
// duplex types the routine of the picture page.
#include <span>

#include "canvas/DrawTarget.h"

namespace dw {

// What a template routine is handed for the page it draws.
struct TemplateCall {
  bool bilingual;  // IsBilingual(), taken just before the calendar page is drawn
  int yearOffset;  // view().YearOffset
  bool reload;     // read the page's pictures again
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

// Draws the calendar page of the open calendar's type on pic1; a picture page
// (the duplex types) goes on pic2 first, when given. firstLanguageOnly draws a
// bilingual calendar in its first language (the overview's thumbnails of some
// types).
void drawTemplatePage(DrawTarget& pic1, DrawTarget* pic2, bool reload, bool firstLanguageOnly = false);

// The drawing part of a redraw, with no window: the week rule, the day labels
// and moon phases of the shown year, then the page's template (month pages)
// or the front page (PageIndex 0). Export and the window share it.
void drawShownPage(DrawTarget& pic1, DrawTarget* pic2, bool reload, bool firstLanguageOnly = false);

}  // namespace dw
