// The page view of the main window: week planner pages, the short page at
// 50 %, the scroll steps, the wheel and the Margins shortcut.
#include <QAction>
#include <QFile>
#include <QApplication>
#include <QKeySequence>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "ScriptedResponder.h"
#include "WindowFixture.h"
#include "base/App.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "page/PageSteps.h"
#include "pictures/Dib.h"
#include "pictures/Imaging.h"
#include "pictures/JpegFile.h"
#include "platform/Printer.h"
#include "platform/StepRunner.h"
#include "shell/ui/PagePicture.h"

using namespace dw;

namespace {
using PageView = test::WindowFixture;

}  // namespace

TEST_F(PageView, GoingToAWeekKeepsPageIndexOneAndDrawsTheWeekOnce) {
  doc().CalenderType = 11;
  form->updateTemplateMenus();
  for (int week : {30, 53, 1}) {
    const int before = form->redrawCount();
    form->mnuGTMonth_Click(week);
    EXPECT_EQ(view().PageIndex, 1) << week;
    EXPECT_EQ(view().CurrentWeek, week) << week;
    EXPECT_EQ(form->redrawCount(), before + 1) << week;
  }
  // The front page of a week planner is page 0.
  form->mnuGTMonth_Click(0);
  EXPECT_EQ(view().PageIndex, 0);
  // The next week after week 30 is week 31 on page 1.
  form->mnuGTMonth_Click(30);
  form->mnuNext_Click();
  EXPECT_EQ(view().PageIndex, 1);
  EXPECT_EQ(view().CurrentWeek, 31);
}

TEST_F(PageView, AWeekPlannerExportLeavesTheWindowAlone) {
  doc().CalenderType = 11;
  doc().Year = 2027;
  form->updateTemplateMenus();
  const QString target = test::freshFolder(QStringLiteral("weeks-pdf")) + QStringLiteral("/weeks.pdf");
  app().CommandLineRequests = QStringList{QString(), target, QString(), QStringLiteral("o")};
  const int before = form->redrawCount();
  const float zoom = view().zoomFactor;
  const bool written = form->exportMultipage();
  app().CommandLineRequests.clear();
  ASSERT_TRUE(written);
  // The pages are drawn from requests of their own: the window draws nothing
  // and keeps its page and zoom.
  EXPECT_EQ(form->redrawCount(), before);
  EXPECT_EQ(view().PageIndex, 1);
  EXPECT_FLOAT_EQ(view().zoomFactor, zoom);
}

// At 300 % the export records its pages and has them painted elsewhere:
// every page of the file is the page the window shows at that zoom, byte for
// byte in its coded form (the picture pages of a duplex calendar too).
TEST_F(PageView, ExportedPagesAreThePagesTheWindowShows) {
  // A landscape printer's pages go out a quarter turn counter-clockwise.
  auto coded = [](const QImage& page) {
    if (printer().orientation != kLandscape) return encodeJpeg(page, 100, nullptr, 1);
    int bits = 24;
    const DibHandle dib = GetDIBFromPictureBox(page, bits, true);
    const DibHandle turned = DIB_Rotate90(dib.get(), -1);
    return encodeJpeg(turned->bits(), turned->width(), turned->height(), turned->stride(), 100, nullptr, 1);
  };
  for (auto [type, orientation] : {std::pair{1, kPortrait}, {15, kPortrait}, {1, kLandscape}}) {
    printer().orientation = orientation;
    doc().CalenderType = type;
    doc().Year = 2027;
    // The front text of the user's own: the new calendar's placeholder is shown in the window only.
    doc().FPText = QStringLiteral("Our year\r\nin pictures");
    form->updateTemplateMenus();
    const QString target = test::freshFolder(QStringLiteral("shown-pdf")) + QStringLiteral("/pages.pdf");
    app().CommandLineRequests = QStringList{QString(), target, QString(), QStringLiteral("oh")};
    const bool written = form->exportMultipage();
    app().CommandLineRequests.clear();
    ASSERT_TRUE(written) << type;
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    form->mnuPerCent_Click(5);  // 300 %, the export's zoom
    for (int page = 0; page <= 12; ++page) {
      form->mnuGTMonth_Click(page);
      EXPECT_EQ(pdf.count(coded(form->Pic1->image)), 1) << type << " " << orientation << " page " << page;
      if (page > 0 && isDuplexType(type)) {
        // Without pictures the picture pages are alike.
        EXPECT_GE(pdf.count(coded(form->Pic2->image)), 1) << type << " picture page " << page;
      }
    }
  }
  printer().orientation = kPortrait;
}

// A page routine that overflows on the screen is drawn again a zoom step
// lower, and nobody is asked about it.
TEST_F(PageView, AnOverflowOnTheScreenLowersTheZoomWithoutAMessage) {
  form->mnuPerCent[2]->trigger();  // 100 %
  const float before = view().zoomFactor;
  test::ScriptedResponder answers;
  auto screen = RecordingTarget::screen(11906, 16838, 1.0);
  EXPECT_FALSE(runPageSteps(screen, "t", {[] { throw VbError(6, "Overflow"); }}));
  form->drawCalendar(true);
  EXPECT_LT(view().zoomFactor, before);
  EXPECT_TRUE(answers.messages.isEmpty());
}

TEST_F(PageView, MarginsAreOnCtrlE) {
  EXPECT_EQ(form->action(QStringLiteral("mnuMargins"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
}

TEST_F(PageView, AShortPageAtHalfZoomScrollsWithinTheWindow) {
  form->resize(1000, 1000);
  QApplication::processEvents();
  form->mnuPerCent[4]->trigger();
  ASSERT_FLOAT_EQ(view().zoomFactor, 0.5f);
  // Max below Min: the bar runs the other way, starting at Min (the top).
  const ScrollRange r = Form1::scrollRange(form->VScroll1);
  ASSERT_LT(r.max, r.min);
  EXPECT_EQ(r.value, r.min);
  EXPECT_LT(form->VScroll1->minimum(), form->VScroll1->maximum());
  const int top = form->Pic1->y();
  // An arrow click moves 100 twips towards Max: the page moves down.
  form->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(Form1::scrollValue(form->VScroll1), r.min - 100);
  EXPECT_NEAR(form->Pic1->y() - top, 100 / 15.0, 1);
  // Page Down goes to Max, Page Up back to Min; a step past Min is ignored.
  QTest::keyClick(form.get(), Qt::Key_PageDown);
  EXPECT_EQ(Form1::scrollValue(form->VScroll1), r.max);
  QTest::keyClick(form.get(), Qt::Key_PageUp);
  EXPECT_EQ(Form1::scrollValue(form->VScroll1), r.min);
  QTest::keyClick(form.get(), Qt::Key_Down);
  EXPECT_EQ(Form1::scrollValue(form->VScroll1), r.min);
  QTest::keyClick(form.get(), Qt::Key_Up);
  EXPECT_EQ(Form1::scrollValue(form->VScroll1), r.min - 100);
}

TEST_F(PageView, TheWheelOverThePageMovesTheVerticalBarAsOverTheBar) {
  form->mnuPerCent[2]->trigger();  // 100 %: a page taller than the window
  QApplication::processEvents();
  auto wheel = [this](QWidget* over) {
    const int before = Form1::scrollValue(form->VScroll1);
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent e(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &e);
    return Form1::scrollValue(form->VScroll1) - before;
  };
  const int overBar = wheel(form->VScroll1);
  ASSERT_GT(overBar, 0);  // one notch down scrolls down
  const int top = form->Pic1->y();
  EXPECT_EQ(wheel(form->Pic1), overBar);
  EXPECT_LT(form->Pic1->y(), top);
}
