#include "templates/TemplateDispatch.h"

#include "calendar/DayLabels.h"
#include "calendar/MoonPhases.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "page/FrontPage.h"
#include "templates/MonthLandscape.h"
#include "templates/MonthPages.h"
#include "templates/MonthRightToLeft.h"
#include "templates/PlannerMonth.h"
#include "templates/YearPlanner.h"

namespace dw {

bool templateBuilt(int type) {
  switch (type) {
    case 0:
    case 1:
    case 3:
    case 8:
    case 9:
    case 15:
    case 17:
    case 21:
      return true;
    default:
      return false;
  }
}

void drawTemplatePage(DrawTarget& pic1, DrawTarget* pic2, bool reload) {
  const int type = doc().CalenderType;
  if ((type == 15 || type == 21) && pic2) T000MonthDuplex1(*pic2, true);
  // Taken just before the calendar page is drawn (after the duplex picture page).
  const bool bilingual = IsBilingual();
  switch (type) {
    case 1: T01month3(pic1, bilingual, view().YearOffset, reload); break;
    case 8: T08R2L(pic1, bilingual, view().YearOffset, reload); break;
    // Its picture is always read afresh, on the screen as on paper.
    case 9: T09MonthLandscape(pic1, bilingual, view().YearOffset, true); break;
    case 3:
    case 15: T03MonthPlanner(pic1, bilingual, false, view().YearOffset); break;
    case 17:
    case 21: T03MonthPlanner(pic1, bilingual, true, view().YearOffset); break;
    // Until their templates exist these types are drawn as type 0:
    // TODO(T24month3) 24: bilingual, YearOffset, reload.
    // TODO(T02StripCal) 2, 25 (T25ColIllust), 27 (T27ColIllust), 28 (T28LineCal): bilingual, YearOffset, reload.
    // TODO(T04MonthPlanner) 4, 16: bilingual, mini calendars, YearOffset, reload.
    // TODO(T05PYP4, T06PYP) 5, 6; TODO(T07YP2) 7: bilingual; TODO(T13YPWeek) 13, 14: Saturday weeks.
    // TODO(T10YP2Illustrated, T22YP3Illustrated, T23YP2x6, T26YP2x6) 10, 22, 23, 26: bilingual, reload.
    // TODO(T11WeekPlanner, T12WeekPlannerStrip, T29WP) 11, 12, 29: bilingual, reload.
    // TODO(T18YPObstetric) 18; TODO(T19YPAdvent) 19; TODO(T20MonthPlanner3) 20.
    default: T00YP1(pic1, bilingual); break;
  }
}

void drawShownPage(DrawTarget& pic1, DrawTarget* pic2, bool reload) {
  const View& v = view();
  const int type = doc().CalenderType;
  if (v.PageIndex < 1) {
    drawFrontPage(pic1, reload);
    return;
  }
  view().WeekNumberRule = menus().mnuAmerican.checked ? 1 : 0;
  if (!isSinglePageType(type)) BuildAddLabels();
  if (menus().mnuDLMoon.checked) calcMoonPhases(v.YearOffset);
  drawTemplatePage(pic1, pic2, reload);
}

}  // namespace dw
