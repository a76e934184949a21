// The walk of week rows across months: which days it visits, in which row
// and column, and where it stops at the last day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/VbDate.h"
#include "templates/TemplateKit.h"

namespace dw::test {
namespace {

// The walk written out: "r" for a row's start, the column and day of month
// for each day, "." after a row.
// GCC 12 optimising warns (-Wrestrict) of an overlapping copy inside
// std::string's "r" + std::string, inlined here: a known false alarm of that
// compiler, where the two strings cannot overlap.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
std::string walked(const WeekRows& weeks) {
  std::string out;
  weeks.walk([&](int r, VbDate start) { out += "r" + std::to_string(r) + ":" + std::to_string(vbDay(start)) + " "; },
             [&](int, int c, VbDate date) { out += std::to_string(c) + "/" + std::to_string(vbDay(date)) + " "; },
             [&](int, VbDate) { out += ". "; });
  return out;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

TEST(WeekRows, StopsAtTheLastDay) {
  const VbDate first = dateSerial(2027, 12, 20);
  struct Case {
    int rows;
    VbDate last;
    bool wholeWeeks;
    std::string expected;
  } cases[] = {
      // Two whole weeks, nothing past the rows asked for.
      {2, dateSerial(2028, 1, 31), false, "r0:20 0/20 1/21 2/22 3/23 4/24 5/25 6/26 . "
                                          "r1:27 0/27 1/28 2/29 3/30 4/31 5/1 6/2 . "},
      // The second week ends at its third day: no more days and no row end.
      {3, dateSerial(2027, 12, 29), false, "r0:20 0/20 1/21 2/22 3/23 4/24 5/25 6/26 . r1:27 0/27 1/28 2/29 "},
      // The last day ends a row: the next row is not begun.
      {3, dateSerial(2027, 12, 26), false, "r0:20 0/20 1/21 2/22 3/23 4/24 5/25 6/26 . "},
      // Whole weeks only: the week that would run past the last day is left out.
      {3, dateSerial(2027, 12, 29), true, "r0:20 0/20 1/21 2/22 3/23 4/24 5/25 6/26 . "},
      // A last day before the first: nothing at all.
      {3, dateSerial(2027, 12, 19), false, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(walked(WeekRows{first, c.rows, c.last, c.wholeWeeks}), c.expected) << vbDay(c.last) << c.wholeWeeks;
}

TEST(WeekRows, EmptyCallbacksAreSkipped) {
  int days = 0;
  WeekRows{dateSerial(9999, 12, 27), 2, dateSerial(9999, 12, 31)}.walk(nullptr, [&](int, int, VbDate) { ++days; });
  EXPECT_EQ(days, 5);
}

}  // namespace
}  // namespace dw::test
