/*
 * Checks the picture editor's undo, selection, clip mask and effect engine on small pictures held
 * in memory. Each test owns a PicEdState and puts its picture in PictHidden; getUndo copies that
 * master to PicUndo[0], and DoDIBRoutine then takes the copy as its source and the master as its
 * target. Status and progress are caught by callbacks, message boxes by a ScriptedResponder. The
 * table of effect routines isn't part of the editor state, so a test that adds one takes it out
 * again.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "PicEdImages.h"
#include "ScriptedResponder.h"
#include "piced/DibEngine.h"
#include "piced/PicEdState.h"

using namespace dw;
using namespace dw::test;

namespace {

// Sets up the master and its snapshot as a menu command does before the engine.
void prepare(PicEdState& ed, const QImage& picture) {
  // The master has to be set first: the snapshot copies whatever it holds at that moment, and that
  // copy is the source of the effect.
  ed.PictHidden = picture;
  getUndo(ed, false);
}

}  // namespace

TEST(PicEdUndo, ThreeChangesThenThreeUndosGiveTheTwoEarlierStatesThenNothing) {
  PicEdState ed;
  std::vector<QString> status;
  ed.setStatusPanel = [&](int panel, const QString& text) {
    if (panel == 2) status.push_back(text);
  };
  EXPECT_FALSE(ed.canUndo());
  mnuEditUndo(ed);  // a fresh editor: nothing happens
  ed.PictHidden = filled(4, 3, qRgb(1, 1, 1));
  const QRgb states[] = {qRgb(1, 1, 1), qRgb(2, 2, 2), qRgb(3, 3, 3), qRgb(4, 4, 4)};
  // Each turn snapshots states[i - 1] and then fills states[i], so the snapshots hold 1, 2 and 3
  // while the master ends at 4. Two of them are kept: the undos give back 3 and 2, and the oldest
  // state, 1, is gone.
  for (int i = 1; i <= 3; ++i) {
    getUndo(ed, false);
    ed.PictHidden.fill(states[i]);
  }
  // The fills go straight to the QImage and can't touch the flag, so getUndo must have set it.
  EXPECT_TRUE(ed.imageChanged);
  EXPECT_EQ(status, (std::vector<QString>{"Saving Undo", "", "Saving Undo", "", "Saving Undo", ""}));
  mnuEditUndo(ed);
  EXPECT_EQ(ed.PictHidden.pixel(0, 0), states[2]);
  mnuEditUndo(ed);
  EXPECT_EQ(ed.PictHidden.pixel(0, 0), states[1]);
  EXPECT_FALSE(ed.canUndo());
  mnuEditUndo(ed);
  EXPECT_EQ(ed.PictHidden.pixel(0, 0), states[1]);
  EXPECT_TRUE(ed.imageChanged);  // Undo leaves the flag
}

TEST(PicEdUndo, ClearingSnapshotEmptiesTheMasterAtItsSize) {
  PicEdState ed;
  ed.PictHidden = filled(5, 2, qRgb(9, 9, 9));
  // With true the snapshot is taken before the master turns white. The other order would leave
  // white in PicUndo[0] as well.
  getUndo(ed, true);
  EXPECT_EQ(ed.PictHidden.size(), QSize(5, 2));
  EXPECT_EQ(ed.PictHidden.pixel(4, 1), qRgb(255, 255, 255));
  EXPECT_EQ(ed.PicUndo[0].pixel(4, 1), qRgb(9, 9, 9));
}

TEST(PicEdSelection, IsClampedToThePicture) {
  // The expected kept is the part of asked that lies on a 20 x 20 picture. From x = -5 a width of
  // 10 covers -5 to 4, which leaves 0 to 4, 5 wide; from y = 5 a height of 30 is cut to 20 - 5 =
  // 15. If nothing is left, kept isn't compared.
  struct Case {
    QRect asked;
    QRect kept;
    bool visible;
  } cases[] = {
      {{2, 3, 4, 5}, {2, 3, 4, 5}, true},
      {{-5, -5, 10, 10}, {0, 0, 5, 5}, true},
      {{15, 5, 20, 30}, {15, 5, 5, 15}, true},
      {{25, 0, 4, 4}, {}, false},
      {{3, 3, 0, 0}, {}, false},
  };
  for (const Case& c : cases) {
    PicEdState ed;
    ed.PictHidden = filled(20, 20, qRgb(0, 0, 0));
    setSelection(ed, c.asked.x(), c.asked.y(), c.asked.width(), c.asked.height(), SelectRect::Rectangle);
    EXPECT_EQ(ed.selection.visible, c.visible) << c.asked.x() << "," << c.asked.y();
    if (c.visible) {
      EXPECT_EQ(ed.selection.rect(), c.kept);
    }
  }
}

TEST(PicEdSelection, OvalClipMaskLimitsAFillToTheEllipseUntilRemoved) {
  PicEdState ed;
  ed.PictHidden = filled(40, 30, qRgb(255, 255, 255));
  setSelection(ed, 5, 5, 30, 20, SelectRect::Oval);
  SetClipmask(ed);
  {
    QPainter p;
    ASSERT_TRUE(beginMasterPainting(ed, p));
    // The fill covers the whole bounding box, so white corners prove that beginMasterPainting gave
    // the painter the clip. The block ends the painter before the pixels are read.
    p.fillRect(ed.selection.rect(), Qt::black);
  }
  const QRegion ellipse(QRect(5, 5, 30, 20), QRegion::Ellipse);
  int inside = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool in = ellipse.contains(QPoint(x, y));
      inside += in;
      ASSERT_EQ(ed.PictHidden.pixel(x, y), in ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << x << "," << y;
    }
  // Guards against an empty region, with which the loop would accept an all-white picture. A 30 x
  // 20 ellipse covers about 3.14 x 15 x 10 = 471 pixels.
  EXPECT_GT(inside, 300);
  EXPECT_EQ(ed.PictHidden.pixel(5, 5), qRgb(255, 255, 255));  // corner of the bounding box
  removeClipmask(ed);
  EXPECT_EQ(ed.clipSavedState, 0);
  {
    QPainter p;
    ASSERT_TRUE(beginMasterPainting(ed, p));
    p.fillRect(ed.PictHidden.rect(), Qt::black);
  }
  // This pixel lies outside the ellipse, so it can turn black only once the clip is gone.
  EXPECT_EQ(ed.PictHidden.pixel(0, 0), qRgb(0, 0, 0));
}

TEST(PicEdEngine, ArraysAreBottomUpBgrWithPaddedRows) {
  PicEdState ed;
  QImage picture = filled(3, 2, qRgb(0, 0, 0));
  picture.setPixel(2, 0, qRgb(10, 20, 30));  // top line, last pixel
  prepare(ed, picture);
  bool checked = false;
  registerDIBRoutine({"RowProbe", [&](DIBRoutineArgs& a) {
                        EXPECT_EQ(a.destBytes.BytesPerScanLine(), 12);
                        EXPECT_EQ(a.lastColumn, 11);  // stored bytes
                        EXPECT_EQ(a.lastRow, 1);
                        // Three pixels take 9 bytes, padded to 12. Of the two rows, row 1 is the
                        // top line, and its last pixel starts at byte 2 x 3 = 6.
                        const uchar* top = a.srcBytes.ScanLine(1);
                        EXPECT_EQ(top[6], 30);  // blue first
                        EXPECT_EQ(top[8], 10);
                        EXPECT_EQ(a.srcBytes.ScanLine(0)[8], 0);
                        checked = true;
                      },
                      DIBColumns::StoredBytes});
  // The name is registered as "RowProbe", so this call also shows that the lookup ignores case.
  DoDIBRoutine(ed, "rowprobe", ed.PictHidden, ed.PicUndo[0], 0.0f, true);
  // The lambda refers to the local checked, so it must leave the table before the test returns.
  unregisterDIBRoutine("RowProbe");
  EXPECT_TRUE(checked);
}

TEST(PicEdEngine, ColourBalanceWithUnitFactorsKeepsEveryPixelAndEndsProgressAtZero) {
  for (int width : {1, 5, 6, 7}) {  // every padding length
    PicEdState ed;
    std::vector<int> progress;
    ed.setProgress = [&](int v) { progress.push_back(v); };
    prepare(ed, pattern(width, 4));
    const QImage before = ed.PictHidden.copy();
    DoDIBRoutine(ed, "colcorr", ed.PictHidden, ed.PicUndo[0], 0.0f, true);
    EXPECT_EQ(ed.PictHidden, before) << width;
    // Four rows give the steps 0, 100 / 3, 200 / 3 and 100, rounded; the last 0 resets the bar.
    EXPECT_EQ(progress, (std::vector<int>{0, 33, 67, 100, 0})) << width;
  }
}

TEST(PicEdEngine, ColourBalanceScalesRoundsAndClampsEachChannel) {
  PicEdState ed;
  prepare(ed, filled(3, 3, qRgb(100, 101, 200)));
  ed.scaleRGB[0] = 0.5f;   // red: 50
  ed.scaleRGB[1] = 1.5f;   // green: 151.5 rounds to even 152
  ed.scaleRGB[2] = 2.0f;   // blue: 400 clamps to 255
  DoDIBRoutine(ed, "ColCorr", ed.PictHidden, ed.PicUndo[0], 0.0f, false);
  EXPECT_EQ(ed.PictHidden.pixel(2, 2), qRgb(50, 152, 255));
}

TEST(PicEdEngine, WithAnOvalSelectionOnlyTheEllipseChanges) {
  PicEdState ed;
  prepare(ed, pattern(30, 20));
  const QImage before = ed.PictHidden.copy();
  setSelection(ed, 4, 2, 20, 14, SelectRect::Oval);
  ed.scaleRGB[0] = ed.scaleRGB[1] = ed.scaleRGB[2] = 0.0f;
  // SetClipmask isn't called here: the engine takes the oval from the selection and must remove
  // its own clip afterwards.
  DoDIBRoutine(ed, "ColCorr", ed.PictHidden, ed.PicUndo[0], 0.0f, false);
  const QRegion ellipse(QRect(4, 2, 20, 14), QRegion::Ellipse);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x)
      ASSERT_EQ(ed.PictHidden.pixel(x, y), ellipse.contains(QPoint(x, y)) ? qRgb(0, 0, 0) : before.pixel(x, y))
          << x << "," << y;
  EXPECT_EQ(ed.clipSavedState, 0);
}

TEST(PicEdEngine, ARoutineThatFailsLeavesThePictureAndShowsTheEngineMessage) {
  PicEdState ed;
  std::vector<int> progress;
  ed.setProgress = [&](int v) { progress.push_back(v); };
  prepare(ed, pattern(8, 1));
  const QImage before = ed.PictHidden.copy();
  // A neighbourhood routine that reads the row above and below with checked indexes.
  registerDIBRoutine({"Neighbours", [](DIBRoutineArgs& a) {
                        for (int y = 0; y <= a.lastRow; ++y) {
                          // The picture is one row high, so y - 1 = -1 throws on the first pass,
                          // before a byte is written.
                          if (y - 1 < 0 || y + 1 > a.lastRow) throw PicEdError(9, "Subscript out of range");
                          a.destBytes.ScanLine(y)[0] = 0;
                        }
                      },
                      DIBColumns::PixelBytes});
  ScriptedResponder responder;
  DoDIBRoutine(ed, "Neighbours", ed.PictHidden, ed.PicUndo[0], 0.0f, true);
  unregisterDIBRoutine("Neighbours");
  EXPECT_EQ(responder.log(), QStringList{"DoDIBRoutine|Error 9: Subscript out of range"});
  EXPECT_EQ(responder.messages.value(0).icon(), vbExclamation);
  EXPECT_EQ(ed.PictHidden, before);
  EXPECT_TRUE(ed.canUndo());
  EXPECT_EQ(progress, std::vector<int>{0});
}

TEST(PicEdEngine, UnknownNameShowsTheMessageAndPutsThePictureBack) {
  PicEdState ed;
  prepare(ed, pattern(4, 4));
  const QImage before = ed.PictHidden.copy();
  ed.PictHidden.fill(Qt::black);  // as if the command had begun to change it
  ScriptedResponder responder;
  DoDIBRoutine(ed, "Swirl", ed.PictHidden, ed.PicUndo[0], 0.0f, true);
  EXPECT_EQ(responder.log(), QStringList{"Daywright|Transformation unavailable: Swirl"});
  // The black fill went around the engine, so the old pixels can come only from the snapshot
  // passed as source.
  EXPECT_EQ(ed.PictHidden, before);
}
