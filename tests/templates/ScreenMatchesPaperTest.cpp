// Every calendar type lays its texts out on the screen at 50 %, 100 %
// and 200 % exactly as on a 600-dpi printer: the same texts at the same
// places in the same sizes, the small month calendars of the planners
// included.
#include <QString>
#include <gtest/gtest.h>

#include "PageChecks.h"
#include "TemplateFixture.h"
#include "calendar/DayLabels.h"
#include "document/CalendarTypes.h"
#include "templates/TemplateDispatch.h"

namespace dw::test {
namespace {

RecordingTarget drawnOn(RecordingTarget t) {
  app().PrintingInProgress = t.isPrinter();
  drawShownPage(t, nullptr);
  app().PrintingInProgress = false;
  return t;
}

// Texts compared one by one: position and measured size within a twip (the
// sizes are rounded to whole twips once per target).
void expectSameTexts(const RecordingTarget& screen, const RecordingTarget& paper, const std::string& what) {
  const QVector<DrawRecord> s = screen.texts(), p = paper.texts();
  ASSERT_EQ(s.size(), p.size()) << what;
  ASSERT_FALSE(p.isEmpty()) << what;
  for (qsizetype i = 0; i < p.size(); ++i) {
    const std::string at = what + " text \"" + p[i].text.toStdString() + "\"";
    ASSERT_EQ(s[i].text, p[i].text) << at;
    EXPECT_NEAR(s[i].fontTwips, p[i].fontTwips, 1) << at;
    EXPECT_NEAR(s[i].x1, p[i].x1, 1) << at;
    EXPECT_NEAR(s[i].y1, p[i].y1, 1) << at;
    EXPECT_NEAR(s[i].x2, p[i].x2, 2) << at;
  }
}

TEST(ScreenMatchesPaper, EveryBuiltTypeAtEveryZoomAsOnThePrinter) {
  int compared = 0;
  for (int type = 0; type < kCalendarTypes; ++type) {
    const QVector<int> pages = isSinglePageType(type) ? QVector<int>{1} : QVector<int>{0, 1, 6, 12};
    for (bool bilingual : {false, true}) {
      if (bilingual && !supportsBilingual(type)) continue;
      for (int page : pages) {
        setUpCalendar(2027);
        setLabels().clear();
        everyLabelOn();
        Document& d = doc();
        d.CalenderType = type;
        d.CalendarTitle = "The Smiths\r\n2027";
        d.FPText = "Twelve months of pictures\r\nfrom the garden";
        if (bilingual) {
          d.LanguageLCID = {1033, 1031};
          menus().mnuLanguageBilingual.checked = true;
          menus().mnuLanguageBilingual.enabled = true;
        }
        view().PageIndex = page;
        const double W = printer().widthTwips(), H = printer().heightTwips();
        const RecordingTarget paper = drawnOn(RecordingTarget::printer(W, H, 600));
        for (double zoom : {0.5, 1.0, 2.0}) {
          const std::string what = "type " + std::to_string(type) + (bilingual ? " bilingual" : "") + " page " +
                                   std::to_string(page) + " at " + std::to_string(int(zoom * 100)) + " %";
          expectSameTexts(drawnOn(RecordingTarget::screen(W, H, zoom)), paper, what);
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 0);
}

// The small calendars of the month planner with mini calendars: a day
// number of 10 points times 0.25 is raised to 4 points on paper, and the
// screen shows those 4 points zoomed (2 at 50 %, 8 at 200 %), not 4 points
// whatever the zoom.
TEST(ScreenMatchesPaper, MiniCalendarFloorIsOnThePaperSize) {
  for (double zoom : {0.5, 2.0}) {
    setUpMonthPageOfType(17, 6, false);
    const double W = printer().widthTwips(), H = printer().heightTwips();
    const RecordingTarget screen = drawnOn(RecordingTarget::screen(W, H, zoom));
    int minis = 0;
    for (const DrawRecord& r : dayNumbers(screen))
      if (r.fontTwips == 80) ++minis;
    // May and July, 31 days each.
    EXPECT_EQ(minis, 62) << zoom;
  }
}

}  // namespace
}  // namespace dw::test
