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
    {1, [](DrawTarget& t, C c) { T01month3(t, c.bilingual, c.yearOffset(), c.reload); }},
    {2, [](DrawTarget& t, C c) { T02StripCal(t, c.bilingual, c.yearOffset(), c.reload); }},
    {3, [](DrawTarget& t, C c) { T03MonthPlanner(t, c.bilingual, false, c.yearOffset()); }},
    {4, [](DrawTarget& t, C c) { T04MonthPlanner(t, c.bilingual, false, c.yearOffset(), c.reload); }},
    {5, [](DrawTarget& t, C) { T05PYP4(t); }},
    {6, [](DrawTarget& t, C) { T06PYP(t); }},
    {7, [](DrawTarget& t, C c) { T07YP2(t, c.bilingual); }},
    {8, [](DrawTarget& t, C c) { T08R2L(t, c.bilingual, c.yearOffset(), c.reload); }},
    // Its picture is always read afresh, on the screen as on paper.
    {9, [](DrawTarget& t, C c) { T09MonthLandscape(t, c.bilingual, c.yearOffset(), true); }},
    {10, [](DrawTarget& t, C c) { T10YP2Illustrated(t, c.bilingual, c.reload); }},
    {11, [](DrawTarget& t, C c) { T11WeekPlanner(t, c.bilingual, c.reload); }},
    {12, [](DrawTarget& t, C c) { T12WeekPlannerStrip(t, c.bilingual, c.reload); }},
    {13, [](DrawTarget& t, C) { T13YPWeek(t, true); }},
    {14, [](DrawTarget& t, C) { T13YPWeek(t, false); }},
    {15, [](DrawTarget& t, C c) { T03MonthPlanner(t, c.bilingual, false, c.yearOffset()); },
     [](DrawTarget& t, C) { T000MonthDuplex1(t, true); }},
    {16, [](DrawTarget& t, C c) { T04MonthPlanner(t, c.bilingual, true, c.yearOffset(), c.reload); }},
    {17, [](DrawTarget& t, C c) { T03MonthPlanner(t, c.bilingual, true, c.yearOffset()); }},
    {18, [](DrawTarget& t, C c) { T18YPObstetric(t, c.reload); }},
    {19, [](DrawTarget& t, C c) { T19YPAdvent(t, c.bilingual, c.reload); }},
    // Its picture is always read afresh (unchanged files come from the cache).
    {20, [](DrawTarget& t, C c) { T20MonthPlanner3(t, c.bilingual, c.yearOffset(), true); }},
    {21, [](DrawTarget& t, C c) { T03MonthPlanner(t, c.bilingual, true, c.yearOffset()); },
     [](DrawTarget& t, C) { T000MonthDuplex1(t, true); }},
    {22, [](DrawTarget& t, C c) { T22YP3Illustrated(t, c.bilingual, c.reload); }},
    {23, [](DrawTarget& t, C c) { T23YP2x6(t, c.bilingual, c.reload); }},
    {24, [](DrawTarget& t, C c) { T24month3(t, c.bilingual, c.yearOffset(), c.reload); }},
    {25, [](DrawTarget& t, C c) { T25ColIllust(t, c.bilingual, c.yearOffset(), c.reload); }},
    {26, [](DrawTarget& t, C c) { T26YP2x6(t, c.bilingual, c.reload); }},
    {27, [](DrawTarget& t, C c) { T27ColIllust(t, c.bilingual, c.yearOffset(), c.reload); }},
    {28, [](DrawTarget& t, C c) { T28LineCal(t, c.bilingual, c.yearOffset(), c.reload); }},
    {29, [](DrawTarget& t, C c) { T29WP(t, c.bilingual, c.reload); }},
};

const TemplateEntry* findTemplate(int type) {
  for (const TemplateEntry& e : kTemplates)
    if (e.type == type) return &e;
  return nullptr;
}

}  // namespace

std::span<const TemplateEntry> templateRegistry() { return kTemplates; }

const TemplateEntry& templateFor(int type) {
  const TemplateEntry* e = findTemplate(type);
  return e ? *e : *findTemplate(0);
}

bool templateBuilt(int type) { return findTemplate(type) != nullptr; }

void drawTemplatePage(const PageRequest& request, DrawTarget& pic1, DrawTarget* pic2, bool reload,
                      bool firstLanguageOnly) {
  const DrawingPage drawing(request);
  const TemplateEntry& entry = templateFor(doc().CalenderType);
  if (entry.picturePage && pic2) entry.picturePage(*pic2, {request, false, reload});
  entry.page(pic1, {request, request.bilingual && !firstLanguageOnly, reload});
}

void drawPage(const PageRequest& request, DrawTarget& pic1, DrawTarget* pic2, bool reload, bool firstLanguageOnly) {
  const DrawingPage drawing(request);
  if (request.page < 1) {
    drawFrontPage(pic1, reload);
    return;
  }
  if (!isSinglePageType(doc().CalenderType)) BuildAddLabels(request.pageYear());
  if (menus().mnuDLMoon.checked) calcMoonPhases(request.pageYear());
  drawTemplatePage(request, pic1, pic2, reload, firstLanguageOnly);
}

void settleTemplateDefaults(Document& d) {
  switch (calendarTypeInfo(d.CalenderType).value) {
    case TypeValue::Columns: d.NumCols = writingColumns(d); break;
    case TypeValue::DeliveryDate:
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
  target.Line(0, 0, w, h, 255);
  target.Line(w, 0, 0, h, 255);
}

void drawShownPage(DrawTarget& pic1, DrawTarget* pic2, bool reload, bool firstLanguageOnly) {
  drawPage(shownPageRequest(), pic1, pic2, reload, firstLanguageOnly);
}

}  // namespace dw
