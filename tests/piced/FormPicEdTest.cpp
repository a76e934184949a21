// The editor's window: the picture given opened at the first showing, the
// canvas fitted or at actual size, the selection drawn with the mouse, and
// closing with unsaved changes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>

#include "../pictures/PictureFiles.h"
#include "ProgramState.h"
#include "ScriptedResponder.h"
#include "piced/DibEngine.h"
#include "piced/PicEdFiles.h"
#include "piced/ToneEffects.h"
#include "piced/ui/FormPicEd.h"

using namespace dw;
using namespace dw::test;

// A picture takes nine tenths of the area's width, or of its height when the first try runs too
// low, and its top sits a twentieth of the height down. For 200 x 100 in 1000 x 800 that is 900 x
// 450 at left (1000 - 900) / 2 = 50 and top 40. In an area 450 high, 22 + 450 would pass the
// bottom, so the height becomes 405, the width 810 and the left 95.
TEST(PicEdCanvasFit, WidePicturesTakeTheWidthTallOnesTheHeightCentredAlwaysInside) {
  const struct {
    QSize surface, area;
    QRect fit;
  } cases[] = {
      {{200, 100}, {1000, 800}, {50, 40, 900, 450}},
      // 1800 high by the width: by height, centred.
      {{100, 200}, {1000, 800}, {320, 40, 360, 720}},
      // 450 high by the width would run 22 pixels past the area's bottom.
      {{200, 100}, {1000, 450}, {95, 22, 810, 405}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fitCanvasRect(c.surface, c.area), c.fit) << c.area.height();
    EXPECT_TRUE(QRect(QPoint(0, 0), c.area).contains(c.fit)) << c.area.height();
  }
  // An empty surface has no proportions to keep, so the answer is a null rectangle.
  EXPECT_EQ(fitCanvasRect(QSize(0, 0), QSize(1000, 800)), QRect());
}

class FormPicEdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    firstStart();
    folder = freshFolder(QStringLiteral("piced-window"));
  }
  QString folder;
  ScriptedResponder responder;
  ScriptedDialogs dialogs;
};

TEST_F(FormPicEdTest, OpensTheGivenPictureFittedAndAtActualSizeWithScrollBars) {
  const QString file = write(folder, QStringLiteral("wide.png"), encoded(sample(100, 50), "PNG"));
  FormPicEd w(nullptr, file);
  w.resize(1000, 800);
  w.show();
  // The geometry and the panel texts are read only once the window is exposed, because the picture
  // is not opened before the first showing.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(w.ed.PictHidden.size(), QSize(100, 50));
  EXPECT_EQ(w.StatusPanel[2]->text(), file);
  EXPECT_EQ(w.pictureFileToEdit(), file);
  const QRect fit = w.PicEd->geometry();
  // The frame adds 2 pixels on each side, so 100 x 50 becomes 104 x 54 outside.
  EXPECT_NEAR(double(fit.width()) / fit.height(), 104.0 / 54.0, 0.01);  // the outer size, frame included
  EXPECT_NEAR(fit.width(), 0.9 * w.area->width(), 1);
  EXPECT_FALSE(w.HScroll1->isVisible());
  EXPECT_TRUE(w.StatusPanel[0]->text().startsWith(QStringLiteral("100 * 50 pixels. Scaled to ")));

  w.mnuViewFullSize->trigger();
  EXPECT_EQ(w.PicEd->size(), QSize(104, 54));
  // The bars follow the actual-size mode, not an overflow: they show although a canvas of 104 x 54
  // fits the area.
  EXPECT_TRUE(w.HScroll1->isVisible());
  EXPECT_TRUE(w.VScroll1->isVisible());
  EXPECT_EQ(w.HScroll1->value(), 0);
  EXPECT_EQ(w.StatusPanel[0]->text(), QStringLiteral("100 * 50 pixels. Scaled to 100%"));
  w.mnuViewFullSize->trigger();
  EXPECT_FALSE(w.HScroll1->isVisible());

  // A drag on the canvas draws the selection in picture pixels; Esc hides it.
  const QRect inside = w.PicEd->contentsRect();
  const auto at = [&](double fx, double fy) {
    return QPoint(inside.left() + int(fx * inside.width()), inside.top() + int(fy * inside.height()));
  };
  // The drag runs from 10% and 20% to 60% and 80%, which is (10, 10) to (60, 40) in the picture:
  // 50 wide and 30 high. The tolerances allow for rounding between canvas and picture pixels.
  QTest::mousePress(w.PicEd, Qt::LeftButton, {}, at(0.1, 0.2));
  QTest::mouseMove(w.PicEd, at(0.6, 0.8));
  QTest::mouseRelease(w.PicEd, Qt::LeftButton, {}, at(0.6, 0.8));
  EXPECT_TRUE(w.ed.selection.visible);
  EXPECT_NEAR(w.ed.selection.left, 10, 1);
  EXPECT_NEAR(w.ed.selection.width, 50, 2);
  EXPECT_NEAR(w.ed.selection.height, 30, 2);
  // The key goes to the window, not the canvas. It must end the selection without closing the
  // window.
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_FALSE(w.ed.selection.visible);
  EXPECT_TRUE(w.isVisible());
}

TEST_F(FormPicEdTest, ClosingWithChangesAsksOnceAndCancelKeepsTheWindow) {
  FormPicEd w(nullptr, QString());
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(w.ed.PictHidden.size(), QSize(872, 872));
  EXPECT_EQ(w.StatusPanel[2]->text(), kUnsavedImage);
  // Taking an undo snapshot is enough to count as a change, so the close asks although nothing was
  // drawn.
  getUndo(w.ed, false);
  // The answer is queued first, because the prompt comes up inside close().
  responder.answer(vbCancel);
  w.close();
  EXPECT_TRUE(w.isVisible());
  responder.answer(vbNo);
  w.close();
  EXPECT_FALSE(w.isVisible());
  // One message for each of the two closes: a prompt asked twice would raise the count.
  EXPECT_EQ(responder.messages.size(), 2);
  EXPECT_TRUE(w.pictureFileToEdit().isEmpty());
}

TEST_F(FormPicEdTest, AnEffectMenuItemRunsThroughTheEngineWithItsCaption) {
  FormPicEd w(nullptr, QString());
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // Maximised: its frame, and so its status bar, inside the screen.
  EXPECT_TRUE(w.isMaximized());
  QStringList menus;
  for (QAction* a : w.menuBar->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&View", "&Drawing Tools", "Font", "&Transform", "V&ignette",
                                "&Special Effects", "Palette", "&Help"}));
  // Every Alt letter of the menu bar opens one menu.
  QStringList letters;
  // "V&ignette" gives "i", while "Font" and "Palette" have no mark and are skipped, which leaves
  // eight letters.
  for (const QString& m : menus)
    if (const qsizetype at = m.indexOf(u'&'); at >= 0) letters << m.mid(at + 1, 1).toLower();
  const qsizetype withMnemonic = letters.size();
  // Two menus sharing a letter would make the list shorter than the count taken before.
  letters.removeDuplicates();
  EXPECT_EQ(letters.size(), withMnemonic);
  // Help: Contents and About, which shows the about message.
  QStringList help;
  for (QAction* a : w.menuBar->actions().last()->menu()->actions()) help << a->text();
  EXPECT_EQ(help, (QStringList{"&Contents", "About"}));
  w.menuBar->actions().last()->menu()->actions().last()->trigger();
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Daywright"));
  EXPECT_TRUE(responder.messages[0].text.startsWith(QStringLiteral("Daywright Version: ")));
  QStringList captions;
  for (QAction* a : w.mnuSpecEff->actions()) captions << a->text();
  EXPECT_EQ(captions, (QStringList{"&Smooth", "S&harpen", "Em&boss", "Line &Edge", "&Fade", "&Right Motion Blur",
                                   "&Left Motion Blur"}));
  bool ran = false;
  // Registering under a caption already in use replaces its routine for the whole program. The
  // stub also holds a reference to a local variable, so the real routine must be registered again
  // before the test ends.
  registerDIBRoutine({"&Fade", [&](DIBRoutineArgs&) { ran = true; }, DIBColumns::PixelBytes});
  // Item 4 is "&Fade" in the caption list checked above.
  w.mnuSpecEff->actions().value(4)->trigger();
  registerDIBRoutine({"&Fade", DoFade, DIBColumns::PixelBytes});  // the real one back
  EXPECT_TRUE(ran);
  EXPECT_TRUE(w.ed.imageChanged);
  EXPECT_TRUE(w.ed.canUndo());
  EXPECT_EQ(w.ProgressBar1->value(), 0);
  // With the flag cleared, the window goes out of scope with nothing left unsaved.
  w.ed.imageChanged = false;
}
