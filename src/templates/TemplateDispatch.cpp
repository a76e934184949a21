/*
 * Maps a calendar type number to its drawing routines and runs them for one requested page. A page
 * request goes through drawPage, which prepares the year's day labels and moon phases, then
 * drawTemplatePage, which finds the type's row and calls its routines. Both keep a DrawingPage for
 * the request alive while they draw, because the drawing code reads the current page from there,
 * not from a parameter. Values that a template would otherwise have to fill in are stored
 * beforehand by settleTemplateDefaults.
 */
#include "templates/TemplateDispatch.h"

#include "calendar/DayLabels.h"
#include "calendar/MoonPhases.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "templates/ColumnCalendars.h"
#include "templates/FrontPage.h"
#include "templates/IllustratedPlanners.h"
#include "templates/IllustratedYearPlanners.h"
#include "templates/LineCalendar.h"
#include "templates/MonthLandscape.h"
#include "templates/MonthPages.h"
#include "templates/MonthRightToLeft.h"
#include "templates/OpenYearPlanners.h"
#include "templates/Planner.h"
#include "templates/SpecialPlanners.h"
#include "templates/StripCalendar.h"
#include "templates/WeekPlanners.h"
#include "templates/YearPlanner.h"

namespace dw {

namespace {

using C = const TemplateCall&;

// The registry: one row a type, in type order.
const TemplateEntry kTemplates[] = {
    {0, [](DrawTarget& t, C c) { T00YP1(t, c.bilingual); }},
    {1, [](DrawTarget& t, C c) { T01month3(t, c.bilingual, c.yearOffset()); }},
    {2, [](DrawTarget& t, C c) { T02StripCal(t, c.bilingual, c.yearOffset()); }},
    {3, [](DrawTarget& t, C c) { T03MonthPlanner(t, c.bilingual, false, c.yearOffset()); }},
    {4, [](DrawTarget& t, C c) { T04MonthPlanner(t, c.bilingual, false, c.yearOffset()); }},
    {5, [](DrawTarget& t, C) { T05PYP4(t); }},
    {6, [](DrawTarget& t, C) { T06PYP(t); }},
    {7, [](DrawTarget& t, C c) { T07YP2(t, c.bilingual); }},
    {8, [](DrawTarget& t, C c) { T08R2L(t, c.bilingual, c.yearOffset()); }},
    {9, [](DrawTarget& t, C c) { T09MonthLandscape(t, c.bilingual, c.yearOffset()); }},
    {10, [](DrawTarget& t, C c) { T10YP2Illustrated(t, c.bilingual); }},
    {11, [](DrawTarget& t, C c) { T11WeekPlanner(t, c.bilingual); }},
    {12, [](DrawTarget& t, C c) { T12WeekPlannerStrip(t, c.bilingual); }},
    {13, [](DrawTarget& t, C) { T13YPWeek(t, true); }},
    {14, [](DrawTarget& t, C) { T13YPWeek(t, false); }},
    {15, [](DrawTarget& t, C c) { T03MonthPlanner(t, c.bilingual, false, c.yearOffset()); },
     [](DrawTarget& t, C) { T000MonthDuplex1(t); }},
    {16, [](DrawTarget& t, C c) { T04MonthPlanner(t, c.bilingual, true, c.yearOffset()); }},
    {17, [](DrawTarget& t, C c) { T03MonthPlanner(t, c.bilingual, true, c.yearOffset()); }},
    {18, [](DrawTarget& t, C) { T18YPObstetric(t); }},
    {19, [](DrawTarget& t, C c) { T19YPAdvent(t, c.bilingual); }},
    {20, [](DrawTarget& t, C c) { T20MonthPlanner3(t, c.bilingual, c.yearOffset()); }},
    {21, [](DrawTarget& t, C c) { T03MonthPlanner(t, c.bilingual, true, c.yearOffset()); },
     [](DrawTarget& t, C) { T000MonthDuplex1(t); }},
    {22, [](DrawTarget& t, C c) { T22YP3Illustrated(t, c.bilingual); }},
    {23, [](DrawTarget& t, C c) { T23YP2x6(t, c.bilingual); }},
    {24, [](DrawTarget& t, C c) { T24month3(t, c.bilingual, c.yearOffset()); }},
    {25, [](DrawTarget& t, C c) { T25ColIllust(t, c.bilingual, c.yearOffset()); }},
    {26, [](DrawTarget& t, C c) { T26YP2x6(t, c.bilingual); }},
    {27, [](DrawTarget& t, C c) { T27ColIllust(t, c.bilingual, c.yearOffset()); }},
    {28, [](DrawTarget& t, C c) { T28LineCal(t, c.bilingual, c.yearOffset()); }},
    {29, [](DrawTarget& t, C c) { T29WP(t, c.bilingual); }},
};

// Matches on the type field, not the position in the table, so a type without a row gives null and
// the first of two equal rows would win. The pointer refers to the static table and stays valid.
const TemplateEntry* findTemplate(int type) {
  for (const TemplateEntry& e : kTemplates)
    if (e.type == type) return &e;
  return nullptr;
}

}  // namespace

std::span<const TemplateEntry> templateRegistry() { return kTemplates; }

const TemplateEntry& templateFor(int type) {
  const TemplateEntry* e = findTemplate(type);
  // The fallback is dereferenced unchecked, so the row of type 0 must stay in the table.
  return e ? *e : *findTemplate(0);
}

bool templateBuilt(int type) { return findTemplate(type) != nullptr; }

void drawTemplatePage(const PageRequest& request, DrawTarget& pic1, DrawTarget* pic2,
                      bool firstLanguageOnly) {
  const DrawingPage drawing(request);
  const TemplateEntry& entry = templateFor(doc().CalenderType);
  // Types 15 and 21 have a picture routine. With a null pic2 it is skipped and the calendar page
  // is still drawn; it is always called with bilingual false.
  if (entry.picturePage && pic2) entry.picturePage(*pic2, {request, false});
  entry.page(pic1, {request, request.bilingual && !firstLanguageOnly});
}

void drawPage(const PageRequest& request, DrawTarget& pic1, DrawTarget* pic2, bool firstLanguageOnly) {
  const DrawingPage drawing(request);
  // Page 0 returns before the labels and moon phases are built, and firstLanguageOnly has no
  // effect on it.
  if (request.page < 1) {
    drawFrontPage(pic1);
    return;
  }
  // Labels and moon phases come before the template, since its day cells read them while drawing.
  // They follow the year of the requested page, which can differ from the calendar's own.
  if (!isSinglePageType(doc().CalenderType)) BuildAddLabels(request.pageYear());
  if (menus().mnuDLMoon.checked) calcMoonPhases(request.pageYear());
  drawTemplatePage(request, pic1, pic2, firstLanguageOnly);
}

void settleTemplateDefaults(Document& d) {
  switch (calendarTypeInfo(d.CalenderType).value) {
    case TypeValue::Columns: d.NumCols = writingColumns(d); break;
    case TypeValue::DeliveryDate:
      // Comparing first keeps an unchanged calendar from being marked as changed. With EDD unset,
      // 1 September 2004 is stored and marked; a date the planner can lay out comes back equal and
      // nothing is written.
      if (const VbDate edd = plannedDeliveryDate(d); edd != d.EDD) {
        d.EDD = edd;
        d.DocumentChanged = true;
      }
      break;
    case TypeValue::None: break;
  }
}

void drawSampleCross(DrawTarget& target) {
  if (!menus().mnuDisable.checked) return;
  const double w = target.ScaleWidth(), h = target.ScaleHeight();
  target.DrawWidth = 1;
  // The colour has red in its low byte, so 255 is pure red.
  target.Line(0, 0, w, h, 255);
  target.Line(w, 0, 0, h, 255);
}

void drawShownPage(DrawTarget& pic1, DrawTarget* pic2, bool firstLanguageOnly) {
  drawPage(shownPageRequest(), pic1, pic2, firstLanguageOnly);
}

}  // namespace dw
