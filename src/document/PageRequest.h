#pragma once
// The page to draw, as a value: which page of which year, with the week rule,
// languages, zoom and whether it goes to paper. The window builds the request
// of the page it shows; export, print and the previews build their own and
// draw each page from it into their own targets, leaving the view alone.
#include <QString>
#include <cstdint>

#include "base/ThreadScope.h"

namespace dw {

struct View;

struct PageRequest {
  int year = 0;          // the calendar's year
  int page = 0;          // 0 the front page, 1..12 a month page
  int week = 1;          // the week of the week planners, 1..53
  int yearOffset = 0;    // -1, 0, +1: year of the month page relative to year
  bool americanWeeks = false;  // weeks start on Sunday (week rule 1)
  bool bilingual = false;
  float zoom = 1.0f;
  bool printing = false;  // drawn for paper: pictures are drawn whatever the menu says

  // Slot 0..53 of the page's month: page, + 12 for the year after, + 24 for
  // the year before (16-bit sum).
  std::int16_t slot() const;
  // The picture file of the page's slot; empty when it has none.
  QString picture() const;
  // The year the page's month lies in.
  int pageYear() const { return year + yearOffset; }
  // The week rule as the day labels take it: 1 for American weeks.
  int weekRule() const { return americanWeeks ? 1 : 0; }
  // The request of another page of the same calendar, brought to a page the
  // type has (the strip calendar's odd month, the two-week planner's odd
  // week, the week within 1..53).
  PageRequest at(int page, int week, int yearOffset) const;
  // The page Go to Page n leads to from this one (0 the front page, 1-12; the
  // week for the week planners), in the year offset's year.
  PageRequest goneTo(int n, int yearOffset) const;
  // The page as Go to Page takes it: the week of a week planner's page, else the page.
  int goToIndex() const;
};

// The page of the open calendar's type that (page, week) shows: the strip
// calendar's odd month, the two-week planner's odd week, the week within 1..53.
void normalisePage(int type, int& page, int& week);

// The request of the page the window shows (view(), the menus, the open
// calendar), normalised as normalisePage does.
PageRequest shownPageRequest();

// The request being drawn on this thread; outside a drawing, the shown page.
const PageRequest& drawnPage();

// Makes drawnPage() the given request on this thread while it lives.
using DrawingPage = ThreadScope<const PageRequest>;

}  // namespace dw
