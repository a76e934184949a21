// A page is drawn from its request: what the view shows does not matter, and
// the drawing leaves the view as it was.
#include <QStringList>
#include <string>
#include <gtest/gtest.h>

#include "PageChecks.h"
#include "TemplateFixture.h"
#include "calendar/DayLabels.h"
#include "document/CalendarTypes.h"
#include "templates/TemplateDispatch.h"

namespace dw::test {
namespace {

// The page's texts and where they stand, one a line.
std::string textsOf(const PageRequest& request) {
  RecordingTarget t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
  drawPage(request, t, nullptr);
  QStringList texts;
  for (const DrawRecord& r : t.texts())
    texts << r.text + u'@' + QString::number(r.x1) + u',' + QString::number(r.y1);
  return texts.join(u'\n').toStdString();
}

TEST(PageRequest, TheRequestNotTheViewChoosesThePage) {
  // Month pages of either year around, a strip page, week pages of both week rules.
  struct Case {
    int type, page, week, yearOffset;
    bool american;
  };
  const Case cases[] = {{1, 5, 1, 0, false}, {3, 12, 1, 1, true}, {2, 3, 1, -1, false}, {11, 1, 30, 0, true},
                        {12, 1, 7, 0, false}, {19, 12, 1, 0, false}, {1, 0, 1, 0, false}};
  for (const Case& c : cases) {
    const std::string what = "type " + std::to_string(c.type) + " page " + std::to_string(c.page);
    setUpCalendar(2027);
    everyLabelOn();
    doc().CalenderType = c.type;
    doc().CalendarTitle = "The Smiths\r\n2027";
    menus().mnuMultiMonth.checked = menus().mnuMultiMonth.enabled = true;
    menus().mnuAmerican.checked = c.american;
    View& v = view();
    v.PageIndex = c.page;
    v.CurrentWeek = c.week;
    v.YearOffset = c.yearOffset;
    const PageRequest wanted = shownPageRequest();
    const std::string shown = textsOf(wanted);
    ASSERT_FALSE(shown.empty()) << what;
    // The window elsewhere: the same request draws the same page, and the view stays.
    v.PageIndex = c.page == 4 ? 6 : 4;
    v.CurrentWeek = 44;
    v.YearOffset = 0;
    menus().mnuAmerican.checked = !c.american;
    EXPECT_EQ(textsOf(wanted), shown) << what;
    EXPECT_EQ(v.PageIndex, c.page == 4 ? 6 : 4) << what;
    EXPECT_EQ(v.CurrentWeek, 44) << what;
    EXPECT_EQ(v.YearOffset, 0) << what;
  }
}

TEST(PageRequest, SlotsAndPagesTheTypesHave) {
  setUpCalendar(2027);
  struct Case {
    int type, page, week, yearOffset;
    int wantPage, wantWeek, wantSlot;
  };
  const Case cases[] = {
      {1, 7, 1, 0, 7, 1, 7},       {1, 7, 1, 1, 7, 1, 19},    {1, 7, 1, -1, 7, 1, 31},
      {2, 4, 1, 0, 3, 1, 3},       {2, 12, 1, 1, 11, 1, 23},  {2, 0, 1, 0, 0, 1, 0},
      {12, 1, 8, 0, 1, 7, 1},      {12, 1, 60, 0, 1, 53, 1},  {11, 1, 0, 0, 1, 1, 1},
      {29, 1, 54, 0, 1, 53, 1},    {3, 6, 99, 0, 6, 99, 6},
  };
  for (const Case& c : cases) {
    doc().CalenderType = c.type;
    const PageRequest r = PageRequest{2027}.at(c.page, c.week, c.yearOffset);
    const std::string what = "type " + std::to_string(c.type) + " page " + std::to_string(c.page) + " week " +
                             std::to_string(c.week);
    EXPECT_EQ(r.page, c.wantPage) << what;
    EXPECT_EQ(r.week, c.wantWeek) << what;
    EXPECT_EQ(r.slot(), c.wantSlot) << what;
  }
}

}  // namespace
}  // namespace dw::test
