// The overview of all pages: its tiles, thumbnails drawn one a turn of the
// event loop, and the page it sends the main window to.
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "document/Document.h"
#include "shell/ui/PagePicture.h"
#include "wizard/ui/FrmOverview.h"

namespace dw {
namespace {

// Puts calendars of several types into the fixture's main window and checks the overview dialog
// built for them. The first test creates FrmOverview itself, so it can turn the event loop by hand
// and watch the thumbnails arrive. The others go through mnuDisplayOverview_Click, which does not
// return while the dialog is open, so a zero-delay timer queued beforehand acts on the dialog from
// inside its loop. The outcome is then read from view().PageIndex.
class OverviewTest : public test::WindowFixture {
 protected:
  void openType(int type) {
    doc().CalenderType = type;
    form->mnuGTMonth_Click(1);
  }
  static void drawAll(FrmOverview& o) {
    // The cap of 200 turns lets a drawing that never ends fail the caller's check instead of
    // hanging the run.
    for (int i = 0; i < 200 && !o.finishedDrawing(); ++i) QApplication::processEvents();
  }
  static int visibleTiles(const FrmOverview& o) {
    int n = 0;
    // isVisibleTo asks whether a tile would show if the dialog did, so only tiles hidden on their
    // own account drop out. Qt takes a non-const ancestor, hence the cast.
    for (QGroupBox* f : o.Frame1) n += f->isVisibleTo(const_cast<FrmOverview*>(&o)) ? 1 : 0;
    return n;
  }
  static bool drawn(const QLabel* l) { return !l->pixmap().isNull(); }
};

TEST_F(OverviewTest, AMonthCalendarShowsThirteenDrawnTilesAndTheStripCalendarSeven) {
  openType(1);
  FrmOverview overview(form.get(), 1, form->Pic1->image);
  overview.show();
  // The window shows before its thumbnails are drawn.
  EXPECT_FALSE(overview.finishedDrawing());
  drawAll(overview);
  ASSERT_TRUE(overview.finishedDrawing());
  EXPECT_EQ(visibleTiles(overview), 13);
  for (int i = 0; i <= 12; ++i) EXPECT_TRUE(drawn(overview.Picture1[i])) << "tile " << i;
  EXPECT_EQ(overview.Frame1[0]->title(), QStringLiteral("&Front Page"));
  EXPECT_FALSE(overview.TextProperties->toPlainText().isEmpty());
  // A portrait page: the thumbnail is 0.8 of the tile high, the page's shape.
  const QLabel* p = overview.Picture1[5];
  // For example, a tile 200 pixels high needs a thumbnail of 160, which at 297:210 is about 113
  // wide. The tolerances absorb the rounding to whole pixels.
  EXPECT_NEAR(p->height(), 0.8 * overview.Frame1[5]->height(), 1.0);
  EXPECT_NEAR(double(p->height()) / p->width(), 297.0 / 210.0, 0.05);

  openType(2);
  FrmOverview strip(form.get(), 1, form->Pic1->image);
  strip.show();
  drawAll(strip);
  EXPECT_EQ(visibleTiles(strip), 7);
  EXPECT_TRUE(strip.Frame1[3]->title().contains(u'/'));
  // Tile 4 is hidden although seven show, so the visible tiles are not simply 0 to 6.
  EXPECT_FALSE(strip.Frame1[4]->isVisibleTo(&strip));
}

TEST_F(OverviewTest, ATileClickGoesToItsPageAndTheCloseBoxBackToTheFirst) {
  openType(1);
  form->mnuGTMonth_Click(5);
  auto answer = [](auto act) {
    QTimer::singleShot(0, [act] {
      auto* o = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(o);
      act(static_cast<FrmOverview*>(o));
    });
  };
  answer([](FrmOverview* o) { QTest::mouseClick(o->Picture1[3], Qt::LeftButton); });
  form->mnuDisplayOverview_Click();
  EXPECT_EQ(view().PageIndex, 3);
  // Rejecting the dialog leaves the window on the page the previous click chose.
  answer([](FrmOverview* o) { o->reject(); });
  form->mnuDisplayOverview_Click();
  EXPECT_EQ(view().PageIndex, 3);
  answer([](FrmOverview* o) { QTest::mouseClick(o->Frame1[0], Qt::LeftButton); });
  form->mnuDisplayOverview_Click();
  EXPECT_EQ(view().PageIndex, 0);
}

TEST_F(OverviewTest, YearAndWeekPlannersOpenNoOverview) {
  for (int type : {0, 11, 19}) {
    openType(type);
    const int page = view().PageIndex;
    // Had a dialog opened, this check would run inside its loop and fail; with none, it waits for
    // processEvents below.
    QTimer::singleShot(0, [] { EXPECT_EQ(QApplication::activeModalWidget(), nullptr); });
    form->mnuDisplayOverview_Click();
    QApplication::processEvents();
    EXPECT_EQ(view().PageIndex, page) << type;
  }
}

}  // namespace
}  // namespace dw
