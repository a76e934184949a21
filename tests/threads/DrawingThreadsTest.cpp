// Pages of one calendar drawn on several threads at once only read the
// calendar, and turn times into local time side by side (the moon phases).
// Each test starts its threads before anything in its process has drawn a
// page or turned a time into local time, as an export on a fresh start does;
// the thread tests run with TZ pinned and with TZ unset.
#include <QImage>
#include <cstring>
#include <gtest/gtest.h>

#include "../export/ExportFixture.h"
#include "ScriptedResponder.h"
#include "Together.h"
#include "calendar/MoonPhases.h"
#include "document/NewCalendar.h"
#include "export/PagesAhead.h"
#include "export/WindowlessPages.h"

namespace dw::test {
namespace {

// The open calendar: a new one of the type for 2027 without its writing
// columns or its expected date of delivery, moons on.
void openCalendarWithoutItsValues(int type) {
  doc().Year = 2027;
  OpenTemplate(type, false);
  doc().NumCols = 0;
  doc().EDD = 0;
  doc().DocumentChanged = false;
  menus().mnuDLMoon.checked = true;
}

}  // namespace

// The pages of type 20 without NumCols and of type 18 without an EDD, drawn
// on several threads at once: each is the page one thread alone draws, with
// the defaults, and the calendar is as it was.
TEST_F(ExportTest, PagesOfACalendarWithoutItsColumnsOrDeliveryDateOnSeveralThreadsOnlyReadIt) {
  for (int type : {20, 18}) {
    SCOPED_TRACE(type);
    openCalendarWithoutItsValues(type);
    const Document before = doc();
    const PageRequest shown = shownPageRequest();
    auto draw = [&](int i) { return drawExportPage(shown.goneTo(type == 20 ? 1 + i : 1, 0)).pic1; };
    std::vector<QImage> drawn(kThreads);
    together([&](int i) { drawn[i] = draw(i); });
    EXPECT_TRUE(doc() == before);
    for (int i = 0; i < kThreads; ++i) {
      ASSERT_FALSE(drawn[i].isNull()) << i;
      EXPECT_TRUE(drawn[i] == draw(i)) << i;
    }
  }
}

// The moon phases of several years worked out on several threads at once,
// each year's as one thread alone works it out. With TZ unset every
// local-time conversion sets the C library's time zone up again (under a
// lock of its own, which scripts/tsan.supp names).
TEST(DrawingThreads, MoonPhasesOnSeveralThreadsFromAFreshStartAreThoseOfOneThread) {
  const DrawingState state;  // as an export takes it before its threads start
  std::vector<MoonPhaseTable> worked(kThreads);
  together([&](int i) {
    state.drawHere([&] {
      calcMoonPhases(2020 + i);
      worked[i] = moonPhases();
    });
  });
  for (int i = 0; i < kThreads; ++i) {
    const MoonPhaseTable alone = moonPhasesOfYear(2020 + i);
    EXPECT_EQ(std::memcmp(worked[i].code, alone.code, sizeof alone.code), 0) << 2020 + i;
  }
}

}  // namespace dw::test
