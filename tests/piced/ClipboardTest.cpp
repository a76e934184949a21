// The Edit menu's clipboard commands on the editor's state: copies of the
// selection, the four merge pastes, and clipboard contents that are refused.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "PicEdImages.h"
#include "ScriptedResponder.h"
#include "piced/PicEdClipboard.h"
#include "piced/PicEdState.h"

using namespace dw;
using namespace dw::test;

namespace {

// Converts to RGB32 because QImage's == is false for images of different formats, and the
// clipboard may hand back another format than the one that was put there.
QImage clipboardImage() { return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32); }

}  // namespace

TEST(EditClipboard, CopyOfAnOvalSelectionIsWhiteOutsideTheEllipseAndCutIsUndoable) {
  PicEdState ed;
  ed.PictHidden = filled(30, 20, qRgb(10, 20, 30));
  setSelection(ed, 2, 3, 11, 9, SelectRect::Oval);
  mnuEditCopy(ed, 0);
  const QImage copy = clipboardImage();
  // The copy is one pixel smaller each way than the selection: 11 x 9 gives 10 x 8. Its corner
  // lies outside the inscribed ellipse and (5, 4) is near the middle, so the two pixels below tell
  // the two areas apart.
  ASSERT_EQ(copy.size(), QSize(10, 8));
  EXPECT_EQ(copy.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(copy.pixel(5, 4), qRgb(10, 20, 30));
  EXPECT_FALSE(ed.canUndo());  // a copy changes nothing

  hideSelection(ed);
  mnuEditCopy(ed, 1);  // Cut without a selection: the whole picture
  EXPECT_EQ(clipboardImage(), filled(30, 20, qRgb(10, 20, 30)));
  // Cut fills the picture with white only after copying it, and the undo step must bring back the
  // old colour.
  EXPECT_EQ(ed.PictHidden, filled(30, 20, qRgb(255, 255, 255)));
  mnuEditUndo(ed);
  EXPECT_EQ(ed.PictHidden, filled(30, 20, qRgb(10, 20, 30)));
}

TEST(EditClipboard, PasteTakesThePicturesSizeOrTheSelectionMinusOne) {
  PicEdState ed;
  ed.PictHidden = filled(30, 20, qRgb(255, 255, 255));
  QGuiApplication::clipboard()->setImage(filled(7, 5, qRgb(0, 0, 255)));
  setSelection(ed, 10, 10, 6, 4, SelectRect::Rectangle);
  // The 6 x 4 selection at (10, 10) receives 5 x 3 pixels: x 10 to 14, y 10 to 12. So (14, 12) is
  // the last blue pixel and (15, 13) is still white.
  mnuEditPaste(ed);
  EXPECT_EQ(ed.PictHidden.size(), QSize(30, 20));
  EXPECT_EQ(ed.PictHidden.pixel(10, 10), qRgb(0, 0, 255));
  EXPECT_EQ(ed.PictHidden.pixel(14, 12), qRgb(0, 0, 255));
  EXPECT_EQ(ed.PictHidden.pixel(15, 13), qRgb(255, 255, 255));
  EXPECT_EQ(ed.clipSavedState, 0);
  hideSelection(ed);
  // Without a selection the pasted image replaces the picture and its size, 30 x 20 becoming 7 x
  // 5.
  mnuEditPaste(ed);
  EXPECT_EQ(ed.PictHidden, filled(7, 5, qRgb(0, 0, 255)));
}

TEST(EditClipboard, MergePastesCombineThePastedAndTheFormerPicture) {
  struct Case {
    const char* what;
    int op;  // -1 average, 0 OR, 1 AND, 2 XOR
    QRgb master, pasted, expected;
  };
  // In the average row (100 + 201) / 2 = 150.5 goes down to 150 and (100 + 203) / 2 = 151.5 goes
  // up to 152. The sum 255 + 255 must not wrap at eight bits.
  const Case cases[] = {
      {"OR over white", 0, qRgb(255, 255, 255), qRgb(12, 200, 90), qRgb(255, 255, 255)},
      {"AND over black", 1, qRgb(0, 0, 0), qRgb(12, 200, 90), qRgb(0, 0, 0)},
      {"XOR with itself", 2, qRgb(12, 200, 90), qRgb(12, 200, 90), qRgb(0, 0, 0)},
      {"OR of bits", 0, qRgb(0x0F, 0, 0x80), qRgb(0xF0, 0x11, 0x01), qRgb(0xFF, 0x11, 0x81)},
      {"average, halves to even", -1, qRgb(100, 100, 255), qRgb(201, 203, 255), qRgb(150, 152, 255)},
  };
  for (const Case& c : cases) {
    PicEdState ed;
    ed.PictHidden = filled(12, 9, c.master);
    QGuiApplication::clipboard()->setImage(filled(12, 9, c.pasted));
    if (c.op < 0)
      mnuPasteMerge(ed);
    else
      mnuPasteSpec(ed, c.op);
    EXPECT_EQ(ed.PictHidden.pixel(0, 0), c.expected) << c.what;
    EXPECT_EQ(ed.PictHidden.pixel(10, 7), c.expected) << c.what;
    EXPECT_EQ(ed.PicUndo[0], filled(12, 9, c.master)) << c.what;
    // The bit operations cover 11 x 8 of the 12 x 9 pixels, so (10, 7) is the last one combined.
    // Only the last two bit cases, where the result differs from the master, can show this edge.
    if (c.op >= 0) {
      EXPECT_EQ(ed.PictHidden.pixel(11, 8), c.master) << c.what << ": the last column and row keep theirs";
    }
  }
}

TEST(EditClipboard, TextNothingOrAPictureOverTheLimitLeaveThePictureAndUndo) {
  ScriptedResponder responder;
  PicEdState ed;
  const QImage before = filled(10, 10, qRgb(1, 2, 3));
  ed.PictHidden = before;
  QGuiApplication::clipboard()->setText(QStringLiteral("just words"));
  mnuEditPaste(ed);
  mnuPasteSpec(ed, 2);
  QGuiApplication::clipboard()->clear();
  mnuPasteMerge(ed);
  EXPECT_TRUE(responder.messages.isEmpty());

  // One pixel row more than the editor takes.
  QGuiApplication::clipboard()->setImage(QImage(6144, 4097, QImage::Format_Mono));
  mnuEditPaste(ed);
  mnuPasteMerge(ed);
  // Each refused paste gives exactly one message, whereas text and an empty clipboard were passed
  // over silently. The assertion guards the index below.
  ASSERT_EQ(responder.messages.size(), 2);
  EXPECT_TRUE(responder.messages[0].text.contains(QStringLiteral("too large"))) << responder.log().join('\n').toStdString();
  EXPECT_EQ(ed.PictHidden, before);
  EXPECT_FALSE(ed.canUndo());

  QImage limit(6144, 4096, QImage::Format_Mono);
  // A new QImage has undefined pixels, so it is filled before use. One bit a pixel keeps even this
  // size to about 3 MB.
  limit.fill(0);
  QGuiApplication::clipboard()->setImage(limit);
  mnuEditPaste(ed);
  EXPECT_EQ(ed.PictHidden.size(), QSize(6144, 4096));
  EXPECT_EQ(ed.PicUndo[0], before);
}
