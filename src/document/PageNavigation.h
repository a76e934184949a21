#pragma once
// Page navigation as the calendar type's pages allow it: which pages a type
// has, and the page, week and year that Go to Page, a week button, Next and
// Previous lead to. Functions of the type and the position only; the main
// window and the document host apply the result and draw.

namespace dw {

// The years navigation moves within.
constexpr int kFirstNavigableYear = 1582;
constexpr int kLastNavigableYear = 9999;

struct PagePosition {
  int year = 0;
  int page = 0;  // PageIndex: 0 the front page, 1-12
  int week = 1;  // CurrentWeek of the week planners, 1-53
  bool operator==(const PagePosition&) const = default;
};

// Whether a calendar of the type has page n (0 the front page, 1-12); the
// week planners show their weeks on page 1.
bool hasPage(int type, int page);
// Whether asking for page n while page `shown` is shown asks for what is
// shown already: the same page, or the second month of a two-month page.
bool showsPage(int type, int shown, int n);

// Go to Page n (0 the front page, 1-12): one page per year stays on page 1;
// the week planners go to week n (the front page for 0) after bringing the
// week into 1-52; a two-month page goes to the odd page of its pair.
PagePosition goToPage(int type, PagePosition at, int n, bool iso);
// A week button of the week planners: week n (1-53, kept within the year's
// last week page; the odd week of a two-week page), or the front page for n
// below 1.
PagePosition goToWeek(int type, PagePosition at, int n, bool iso);
// Next and Previous: the next or previous month page (across the year's end),
// week, or year, within the navigable years.
PagePosition nextPage(int type, PagePosition at, bool iso);
PagePosition previousPage(int type, PagePosition at, bool iso);

// The pages after the front page, in order: months first..last (every second
// one for two months a page) or, for the week planners, weeks.
struct PageRun {
  int first, last, step;
  bool weeks;
};
PageRun pageRun(int type);

}  // namespace dw
