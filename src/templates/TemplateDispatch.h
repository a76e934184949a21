#pragma once
// The template of each calendar type: draws the shown page of the open
// calendar (PageIndex of Year + YearOffset, or CurrentWeek) on a target.
#include "platform/DrawTarget.h"

namespace dw {

// Draws the calendar page of the open calendar's type on pic1; for the duplex
// types 15 and 21 the picture page goes on pic2 first (when given). reload
// makes the templates that take it read the page's pictures again.
void drawTemplatePage(DrawTarget& pic1, DrawTarget* pic2, bool reload);

// The drawing part of a redraw, with no window: the week rule, the day labels
// and moon phases of the shown year, then the page's template (month pages)
// or the front page (PageIndex 0). Export and the window share it.
void drawShownPage(DrawTarget& pic1, DrawTarget* pic2, bool reload);

// Whether the type has its own template yet; types without one are drawn by
// the type-0 template, as every unknown type number is.
bool templateBuilt(int type);

}  // namespace dw
