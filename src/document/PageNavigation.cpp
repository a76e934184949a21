/*
 * Steps through a calendar by pages, weeks or years according to the type's PageModel. Every move
 * takes the position by value and returns the changed copy, so the caller must store the result.
 * Moves within the week planners end in goToWeek, which turns a week number into a week page of
 * the position's year. The month models count in single pages and afterwards pull an even page
 * onto the odd page of its pair.
 */
#include "document/PageNavigation.h"

#include <algorithm>

#include "base/DateRules.h"
#include "document/CalendarTypes.h"

namespace dw {

namespace {
PageModel model(int type) { return calendarTypeInfo(type).pages; }
bool weeks(PageModel p) { return p == PageModel::Weeks || p == PageModel::TwoWeeks; }
// Bounds of Previous for the one-page types: it stops a year after the first.
int previousYearOfOnePage(int year) { return year >= kFirstNavigableYear + 2 ? year - 1 : kFirstNavigableYear + 1; }
// Stops at the last year: 9998 gives 9999, and 9999 stays.
int nextYearOfOnePage(int year) { return year < kLastNavigableYear ? year + 1 : kLastNavigableYear; }
}  // namespace

bool hasPage(int type, int page) {
  if (page < 0 || page > 12) return false;
  switch (model(type)) {
    case PageModel::YearPage: return page == 1;
    case PageModel::Weeks:
    case PageModel::TwoWeeks: return page <= 1;
    // A two-month page is known by its odd month, so the pages are 0, 1, 3, 5, 7, 9 and 11.
    case PageModel::TwoMonths: return page == 0 || page % 2 == 1;
    case PageModel::December: return page == 0 || page == 12;
    case PageModel::Months: return true;
  }
  return false;
}

bool showsPage(int type, int shown, int n) {
  return n == shown || (model(type) == PageModel::TwoMonths && n == shown + 1);
}

// Below 1 only the page changes; the week stays in the position while the front page is shown.
PagePosition goToWeek(int type, PagePosition at, int n, bool iso) {
  if (n >= 1) {
    at.page = 1;
    at.week = shownWeekPage(at.year, n, iso, model(type) == PageModel::TwoWeeks);
  } else {
    at.page = 0;
  }
  return at;
}

PagePosition goToPage(int type, PagePosition at, int n, bool iso) {
  const PageModel p = model(type);
  if (p == PageModel::YearPage) {
    at.page = 1;
  } else if (weeks(p)) {
    // Matters for n below 1, where goToWeek keeps this week; for other n it is overwritten.
    at.week = std::clamp(at.week, 1, 52);
    at = goToWeek(type, at, n, iso);
  } else {
    at.page = std::clamp(n, 0, 12);
    if (p == PageModel::TwoMonths && at.page >= 2 && at.page % 2 == 0) at.page -= 1;
    // The Advent planner has its front page and December's page only.
    if (p == PageModel::December && at.page >= 1) at.page = 12;
  }
  return at;
}

PagePosition nextPage(int type, PagePosition at, bool iso) {
  const PageModel p = model(type);
  switch (p) {
    case PageModel::Weeks:
    case PageModel::TwoWeeks: {
      // From week 51 a two-week planner tries 53; if the year's last week page is 52, that leads
      // to week 1 of the next year.
      const int next = at.week + (p == PageModel::TwoWeeks ? 2 : 1);
      // Past the last week of the year (of 9999: its last whole week) to week 1.
      if (next > lastWeekPage(at.year, iso)) {
        at.year = std::min(at.year + 1, kLastNavigableYear);
        return goToWeek(type, at, 1, iso);
      }
      return goToWeek(type, at, next, iso);
    }
    case PageModel::December:
      at.year = nextYearOfOnePage(at.year);
      at.page = 12;
      return at;
    case PageModel::YearPage:
      at.year = nextYearOfOnePage(at.year);
      return at;
    case PageModel::Months:
    case PageModel::TwoMonths: {
      const bool two = p == PageModel::TwoMonths;
      // At the end of the last navigable year neither branch applies and the page stays.
      if (at.page < (two ? 11 : 12)) {
        at.page += 1;
      } else if (at.year + 1 <= kLastNavigableYear) {
        at.year += 1;
        at.page = 1;
      }
      // The step above is one month, so page 1 became 2 and moves on to 3 here; the front page
      // became 1 and is left.
      if (two && at.page % 2 == 0) at.page = at.page < 12 ? at.page + 1 : 11;
      return at;
    }
  }
  return at;
}

PagePosition previousPage(int type, PagePosition at, bool iso) {
  const PageModel p = model(type);
  switch (p) {
    case PageModel::Weeks:
    case PageModel::TwoWeeks:
      if (at.week < 2) {
        at.year = std::max(at.year - 1, kFirstNavigableYear);
        // 53 is the highest week there is; goToWeek brings it down to the last week page of the
        // year just entered.
        return goToWeek(type, at, 53, iso);
      }
      return goToWeek(type, at, at.week - 1, iso);
    case PageModel::December:
      at.page = 12;
      at.year = previousYearOfOnePage(at.year);
      return at;
    case PageModel::YearPage:
      at.page = 1;
      at.year = previousYearOfOnePage(at.year);
      return at;
    case PageModel::Months:
    case PageModel::TwoMonths: {
      const bool two = p == PageModel::TwoMonths;
      // Two-month example: page 5 becomes 4 and then 3 below, while page 1 becomes page 12 of the
      // year before and then 11.
      if (at.page >= (two ? 3 : 2)) {
        at.page -= 1;
      } else if (at.year - 1 >= kFirstNavigableYear) {
        at.year -= 1;
        at.page = 12;
      }
      if (two && at.page >= 2 && at.page % 2 == 0) at.page -= 1;
      return at;
    }
  }
  return at;
}

// The week runs end at 53 whatever the year, since only the type is known here.
PageRun pageRun(int type) {
  switch (model(type)) {
    case PageModel::Weeks: return {1, 53, 1, true};
    case PageModel::TwoWeeks: return {1, 53, 2, true};
    case PageModel::TwoMonths: return {1, 11, 2, false};
    case PageModel::December: return {12, 12, 1, false};
    case PageModel::YearPage: return {1, 1, 1, false};
    case PageModel::Months: return {1, 12, 1, false};
  }
  return {1, 12, 1, false};
}

}  // namespace dw
