/*
 * Builds page requests from the window's state and derives other pages from them. Page moves go
 * through goToPage and then at(), so each derived request is normalised for the open calendar's
 * type while zoom, languages and printing carry over. Drawing code asks drawnPage(), which prefers
 * the request set for its thread.
 */
#include "document/PageRequest.h"

#include <algorithm>

#include "base/App.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "document/PageNavigation.h"

namespace dw {

// March is slot 3, 15 in the year after and 27 in the year before.
std::int16_t PageRequest::slot() const {
  switch (yearOffset) {
    case -1: return std::int16_t(page + 24);
    case 1: return std::int16_t(page + 12);
    default: return std::int16_t(page);
  }
}

QString PageRequest::picture() const {
  const int n = slot();
  return n >= 0 && n < kPageSlots ? doc().Picture[std::size_t(n)] : QString();
}

void normalisePage(int type, int& page, int& week) {
  const PageModel model = calendarTypeInfo(type).pages;
  if (model == PageModel::TwoMonths && page >= 2 && page <= 12 && page % 2 == 0) page -= 1;
  if (model == PageModel::Weeks || model == PageModel::TwoWeeks) {
    week = std::clamp(week, 1, 53);
    // The clamp comes first, so an even week is at least 2 and cannot drop below 1: 52 becomes 51.
    if (model == PageModel::TwoWeeks && week % 2 == 0) --week;
  }
}

PageRequest PageRequest::at(int page, int week, int yearOffset) const {
  PageRequest r = *this;
  r.page = page;
  r.week = week;
  r.yearOffset = yearOffset;
  normalisePage(doc().CalenderType, r.page, r.week);
  return r;
}

PageRequest PageRequest::goneTo(int n, int offset) const {
  // The resulting year is not needed, as goToPage leaves it unchanged.
  const PagePosition to = goToPage(doc().CalenderType, {year, page, week}, n, !americanWeeks);
  return at(to.page, to.week, offset);
}

int PageRequest::goToIndex() const { return isWeekPlannerType(doc().CalenderType) && page != 0 ? week : page; }

PageRequest shownPageRequest() {
  const View& v = view();
  PageRequest r;
  r.year = doc().Year;
  r.americanWeeks = menus().mnuAmerican.checked;
  r.bilingual = IsBilingual();
  r.zoom = v.zoomFactor;
  r.printing = app().PrintingInProgress;
  return r.at(v.PageIndex, v.CurrentWeek, v.YearOffset);
}

const PageRequest& drawnPage() {
  if (const PageRequest* drawn = DrawingPage::current()) return *drawn;
  // Refilled on each call outside a drawing, so a reference kept from an earlier call changes with
  // it.
  thread_local PageRequest shown;
  shown = shownPageRequest();
  return shown;
}

}  // namespace dw
