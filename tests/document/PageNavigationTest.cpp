// Page navigation by the calendar type's pages, without a window.
#include <gtest/gtest.h>

#include <string>

#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/PageNavigation.h"

using namespace dw;

namespace {

std::string at(int type, const PagePosition& p) {
  return "type " + std::to_string(type) + " at " + std::to_string(p.year) + " page " + std::to_string(p.page) +
         " week " + std::to_string(p.week);
}

TEST(PageNavigation, NextAndPrevious) {
  enum Op { Next, Prev };
  struct Case {
    int type;
    PagePosition from;
    Op op;
    PagePosition want;
  };
  const Case cases[] = {
      {1, {2030, 12, 1}, Next, {2031, 1, 1}},    // across the year's end
      {1, {2030, 0, 1}, Next, {2030, 1, 1}},     // the front page to January
      {1, {2030, 0, 1}, Prev, {2029, 12, 1}},    // the front page back to December before
      {1, {9999, 12, 1}, Next, {9999, 12, 1}},   // no year past 9999
      {1, {1582, 1, 1}, Prev, {1582, 1, 1}},     // none before 1582
      {15, {2030, 5, 1}, Prev, {2030, 4, 1}},
      {99, {2030, 12, 1}, Next, {2031, 1, 1}},   // an unknown number has month pages
      {0, {2030, 1, 1}, Next, {2031, 1, 1}},     // one page a year
      {0, {1583, 1, 1}, Prev, {1583, 1, 1}},     // stops a year after 1582
      {0, {9999, 1, 1}, Next, {9999, 1, 1}},
      {18, {1584, 1, 1}, Prev, {1583, 1, 1}},
      {2, {2030, 11, 1}, Prev, {2030, 9, 1}},    // pairs of months
      {2, {2030, 11, 1}, Next, {2031, 1, 1}},
      {2, {2030, 1, 1}, Prev, {2029, 11, 1}},
      {2, {2030, 0, 1}, Next, {2030, 1, 1}},
      {2, {1582, 0, 1}, Prev, {1582, 0, 1}},     // the front page of 1582 stays
      {11, {2030, 1, 52}, Next, {2030, 1, 53}},
      {11, {2030, 1, 53}, Next, {2031, 1, 1}},
      {11, {2030, 0, 7}, Next, {2030, 1, 8}},    // from the front page to the next week
      {29, {1582, 1, 1}, Prev, {1582, 1, 53}},   // no year before 1582: its last week
      {11, {9999, 1, 50}, Next, {9999, 1, 51}},  // 9999 ends in its week 51 (ISO)
      {11, {9999, 1, 51}, Next, {9999, 1, 1}},
      {12, {2030, 1, 51}, Next, {2030, 1, 53}},  // two weeks a page, odd weeks only
      {12, {2030, 1, 53}, Next, {2031, 1, 1}},
      {12, {2030, 1, 1}, Prev, {2029, 1, 53}},
      {12, {2030, 1, 3}, Prev, {2030, 1, 1}},
      {12, {9999, 1, 49}, Next, {9999, 1, 51}},  // 51 alone, not 51 and 52
      {19, {2030, 12, 1}, Next, {2031, 12, 1}},  // Advent: always page 12
      {19, {2030, 0, 1}, Prev, {2029, 12, 1}},
      {19, {1583, 12, 1}, Prev, {1583, 12, 1}},
  };
  for (const Case& c : cases) {
    const PagePosition got = c.op == Next ? nextPage(c.type, c.from, true) : previousPage(c.type, c.from, true);
    EXPECT_EQ(got, c.want) << (c.op == Next ? "next from " : "previous from ") << at(c.type, c.from) << ": "
                           << at(c.type, got);
  }
  // American weeks: 9999 ends in its week 52.
  EXPECT_EQ(nextPage(11, {9999, 1, 51}, false), (PagePosition{9999, 1, 52}));
}

TEST(PageNavigation, GoToPageAndWeek) {
  struct Case {
    int type;
    PagePosition from;
    int n;
    PagePosition want;
  };
  const Case cases[] = {
      {1, {2030, 3, 1}, 7, {2030, 7, 1}},
      {1, {2030, 3, 1}, 0, {2030, 0, 1}},
      {1, {2030, 3, 1}, 40, {2030, 12, 1}},   // kept within the month pages
      {2, {2030, 1, 1}, 4, {2030, 3, 1}},     // a two-month page's second month
      {2, {2030, 1, 1}, 12, {2030, 11, 1}},
      {0, {2030, 0, 1}, 5, {2030, 1, 1}},     // one page a year: page 1
      {19, {2030, 0, 1}, 1, {2030, 12, 1}},   // the Advent planner's one page is December's
      {19, {2030, 12, 1}, 0, {2030, 0, 1}},
      {11, {2030, 1, 53}, 0, {2030, 0, 52}},  // the week is brought into 1-52 first
      {11, {2030, 0, 9}, 20, {2030, 1, 20}},
      {12, {2030, 0, 9}, 20, {2030, 1, 19}},  // the odd week of the pair
      {12, {2030, 0, 9}, 53, {2030, 1, 53}},
  };
  for (const Case& c : cases) {
    const PagePosition got = goToPage(c.type, c.from, c.n, true);
    EXPECT_EQ(got, c.want) << "page " << c.n << " from " << at(c.type, c.from) << ": " << at(c.type, got);
  }
  EXPECT_EQ(goToWeek(11, {9999, 1, 1}, 53, true), (PagePosition{9999, 1, 51}));
  EXPECT_EQ(goToWeek(29, {2030, 1, 4}, 0, true), (PagePosition{2030, 0, 4}));
  // Asking for what is shown already.
  EXPECT_TRUE(showsPage(1, 4, 4));
  EXPECT_FALSE(showsPage(1, 3, 4));
  EXPECT_TRUE(showsPage(2, 3, 4));
  EXPECT_FALSE(showsPage(2, 3, 5));
}

TEST(PageNavigation, PagesOfEachType) {
  struct Row {
    int type;
    const char* pages;  // which of pages 0-12 exist
    PageRun run;
  };
  const Row rows[] = {
      {1, "1111111111111", {1, 12, 1, false}},  {15, "1111111111111", {1, 12, 1, false}},
      {99, "1111111111111", {1, 12, 1, false}}, {2, "1101010101010", {1, 11, 2, false}},
      {0, "0100000000000", {1, 1, 1, false}},   {26, "0100000000000", {1, 1, 1, false}},
      {18, "0100000000000", {1, 1, 1, false}},  {19, "1000000000001", {12, 12, 1, false}},
      {11, "1100000000000", {1, 53, 1, true}},  {12, "1100000000000", {1, 53, 2, true}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    for (int page = 0; page <= 12; ++page) EXPECT_EQ(hasPage(r.type, page), r.pages[page] == '1') << page;
    EXPECT_EQ(hasPage(r.type, 0), hasFrontPage(r.type));
    EXPECT_FALSE(hasPage(r.type, 13));
    const PageRun run = pageRun(r.type);
    EXPECT_EQ(run.first, r.run.first);
    EXPECT_EQ(run.last, r.run.last);
    EXPECT_EQ(run.step, r.run.step);
    EXPECT_EQ(run.weeks, r.run.weeks);
  }
}

}  // namespace
