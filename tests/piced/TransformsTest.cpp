// The editor's geometric transforms, Invert, colour filters, Pixelate and
// vignettes, run on the editor state as the menu commands do.
#include <gtest/gtest.h>

#include <QPainter>
#include <QStandardPaths>
#include <cmath>

#include "../pictures/ImagingTestUtil.h"
#include "PicEdImages.h"
#include "ProgramState.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "piced/ColourFilters.h"
#include "piced/DibEngine.h"
#include "piced/PicEdState.h"
#include "piced/Transforms.h"
#include "piced/Vignettes.h"
#include "pictures/Imaging.h"

using namespace dw;
using namespace dw::test;

namespace {

// Pixels that differ between two pictures of one size (-1: the sizes differ).
int differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
  return n;
}

class Transforms : public ::testing::Test {
 protected:
  void SetUp() override {
    firstStart();
    folder = freshFolder(QStringLiteral("transforms"));
  }
  // A fresh editor with the picture and one earlier snapshot in level 0.
  void start(const QImage& picture) {
    ed = PicEdState();
    ed.PicUndo[0] = filled(2, 2, qRgb(1, 2, 3));
    ed.PictHidden = picture;
  }
  QString folder;
  PicEdState ed;
  ScriptedResponder responder;
  ScriptedDialogs dialogs;
};

}  // namespace

TEST_F(Transforms, QuarterTurnsAndFlipsEqualTheImageToolPixelForPixel) {
  if (QStandardPaths::findExecutable(QStringLiteral("convert")).isEmpty()) DW_TOOL_MISSING() << "convert";
  const QImage picture = pattern(37, 23);
  const QString in = folder + QStringLiteral("/in.png");
  ASSERT_TRUE(picture.save(in));
  struct Case {
    const char* option;
    const char* value;
    std::function<void(PicEdState&)> command;
  } cases[] = {
      {"-rotate", "90", [](PicEdState& e) { mnuTransformRotateSetAngle_Click(e, 0); }},
      {"-rotate", "180", [](PicEdState& e) { mnuTransformRotateSetAngle_Click(e, 1); }},
      {"-rotate", "270", [](PicEdState& e) { mnuTransformRotateSetAngle_Click(e, 2); }},
      {"-flop", nullptr, mnuTransformFlipHoriz_Click},
      {"-flip", nullptr, mnuTransformVert_Click},
      // Typed at the prompt: the fixed items' results.
      {"-rotate", "90", [](PicEdState& e) { rotateByAnswer(e, QStringLiteral("90")); }},
      {"-rotate", "270", [](PicEdState& e) { rotateByAnswer(e, QStringLiteral(" 270 degrees")); }},
      // The engine's quarter turns give the same.
      {"-rotate", "90",
       [](PicEdState& e) {
         getUndo(e, true);
         e.PictHidden = filled(e.PicUndo[0].height(), e.PicUndo[0].width(), qRgb(255, 255, 255));
         DoDIBRoutine(e, QStringLiteral("Rotate 90"), e.PictHidden, e.PicUndo[0], 0.0f, true);
       }},
      {"-rotate", "270",
       [](PicEdState& e) {
         getUndo(e, true);
         e.PictHidden = filled(e.PicUndo[0].height(), e.PicUndo[0].width(), qRgb(255, 255, 255));
         DoDIBRoutine(e, QStringLiteral("Rotate 270"), e.PictHidden, e.PicUndo[0], 0.0f, true);
       }},
      // Minus 270 goes the any-angle way and lands on the same grid.
      {"-rotate", "90", [](PicEdState& e) { rotateByAnswer(e, QStringLiteral("-270")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.option, c.value ? c.value : "").toStdString());
    const QString out = folder + QStringLiteral("/out.png");
    QStringList args{in, QLatin1String(c.option)};
    if (c.value) args << QLatin1String(c.value);
    args << out;
    QFile::remove(out);
    tool(QStringLiteral("convert"), args);
    const QImage expected(out);
    ASSERT_FALSE(expected.isNull());
    start(picture);
    c.command(ed);
    EXPECT_EQ(differing(ed.PictHidden, expected), 0);
    EXPECT_EQ(ed.PictHidden.format(), QImage::Format_RGB32);
    EXPECT_EQ(ed.PicUndo[0], picture);  // the snapshot holds the picture as it was
    EXPECT_TRUE(ed.imageChanged);
  }
  EXPECT_TRUE(responder.messages.isEmpty());
}

TEST_F(Transforms, ExportQuarterTurnsAreTheEditorsTurns) {
  const QImage picture = pattern(41, 17);
  DibHandle dib = dibFromImage(picture);
  for (int direction : {1, -1}) {
    start(picture);
    mnuTransformRotateSetAngle_Click(ed, direction > 0 ? 0 : 2);
    DibHandle turned = DIB_Rotate90(dib.get(), direction);
    ASSERT_TRUE(turned);
    EXPECT_EQ(differing(turned->toImage(), ed.PictHidden), 0) << direction;
  }
  // A palette bitmap turns as a 24-bit one.
  int bits = 8;
  DibHandle indexed = GetDIBFromPictureBox(filled(5, 3, qRgb(255, 0, 0)), bits, false);
  DibHandle turned = DIB_Rotate90(indexed.get(), 1);
  ASSERT_TRUE(turned);
  EXPECT_EQ(turned->bitCount(), 24);
  EXPECT_EQ(turned->toImage().size(), QSize(3, 5));
  EXPECT_EQ(turned->toImage().pixel(2, 4), qRgb(255, 0, 0));
}

TEST_F(Transforms, AQuarterTurnOfASelectionTurnsItAboutItsCentreAndNothingElse) {
  const QImage picture = pattern(30, 20);
  start(picture);
  setSelection(ed, 10, 4, 8, 8, SelectRect::Rectangle);
  mnuTransformRotateSetAngle_Click(ed, 0);
  EXPECT_EQ(ed.PictHidden.size(), picture.size());
  EXPECT_TRUE(ed.selection.visible);
  // Clockwise about the centre pixel (14, 8): the pixel right of it comes from above it;
  // sources outside the selection are taken from the picture.
  EXPECT_EQ(ed.PictHidden.pixel(17, 5), picture.pixel(11, 5));
  EXPECT_EQ(ed.PictHidden.pixel(15, 8), picture.pixel(14, 7));
  EXPECT_EQ(ed.PictHidden.pixel(10, 4), picture.pixel(10, 12));
  int outsideChanged = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x)
      if (!QRect(10, 4, 8, 8).contains(x, y)) outsideChanged += ed.PictHidden.pixel(x, y) != picture.pixel(x, y);
  EXPECT_EQ(outsideChanged, 0);
  // An oval selection changes nothing outside its ellipse: the rectangle's corners stay.
  start(picture);
  setSelection(ed, 10, 4, 8, 8, SelectRect::Oval);
  mnuTransformRotateSetAngle_Click(ed, 1);
  EXPECT_EQ(ed.PictHidden.pixel(10, 4), picture.pixel(10, 4));
  EXPECT_EQ(ed.PictHidden.pixel(14, 8), picture.pixel(13, 7));
}

TEST_F(Transforms, AnglesAsTyped) {
  const QImage picture = pattern(40, 30);
  struct Case {
    const char* answer;
    QSize size;          // of the result; empty: unchanged, no snapshot
    bool sameAsPicture;  // a turn by 0
  } cases[] = {
      {"abc", {40, 30}, true},   // no leading number: 0 degrees, copied unturned
      {"nan", {40, 30}, true},   // not a number either
      {"-0", {40, 30}, true},
      {"", {}, false},           // empty: nothing
      {"1e39", {}, false},       // beyond single precision: a message, nothing changed
      {"1d400", {}, false},
      {"90.5", {30, 40}, false}, // |44 c| + |34 s| = 34.4, |34 c| + |44 s| = 44.3, less the frame
      {"45", {51, 51}, false},   // (44 + 34) x 0.707 = 55.2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    start(picture);
    const QImage before = ed.PicUndo[0];
    responder.messages.clear();
    rotateByAnswer(ed, QLatin1String(c.answer));
    if (c.size.isEmpty()) {
      EXPECT_EQ(ed.PictHidden, picture);
      EXPECT_EQ(ed.PicUndo[0], before);
      EXPECT_FALSE(ed.imageChanged);
      EXPECT_EQ(responder.messages.size(), QString(c.answer).isEmpty() ? 0 : 1);
      continue;
    }
    EXPECT_EQ(ed.PictHidden.size(), c.size);
    EXPECT_EQ(ed.PicUndo[0], picture);
    EXPECT_TRUE(responder.messages.isEmpty());
    if (c.sameAsPicture) {
      EXPECT_EQ(differing(ed.PictHidden, picture), 0);
    }
  }
  // 45 degrees: the uncovered corners stay white, the picture's middle comes to the middle.
  start(picture);
  rotateByAnswer(ed, QStringLiteral("45"));
  for (QPoint p : {QPoint(0, 0), QPoint(50, 0), QPoint(0, 50), QPoint(50, 50)})
    EXPECT_EQ(ed.PictHidden.pixel(p), qRgb(255, 255, 255));
  const QRgb middle = ed.PictHidden.pixel(25, 25);
  bool nearMiddle = false;
  for (int y = 13; y <= 17; ++y)
    for (int x = 18; x <= 22; ++x) nearMiddle |= picture.pixel(x, y) == middle;
  EXPECT_TRUE(nearMiddle);
  // The engine's "Rotate Other" on its 24-bit arrays turns the same.
  PicEdState engine;
  engine.PictHidden = filled(51, 51, qRgb(255, 255, 255));
  DoDIBRoutine(engine, QStringLiteral("Rotate Other"), engine.PictHidden, picture, float(-45.0 * 3.14159265359 / 180.0),
               false);
  EXPECT_EQ(differing(engine.PictHidden, ed.PictHidden), 0);
}

TEST_F(Transforms, OnePixelPicturesAndSelections) {
  // Rotate Other and every vignette on a 1 x 1 picture; crop to a 1 x 1 selection.
  start(filled(1, 1, qRgb(10, 20, 30)));
  rotateByAnswer(ed, QStringLiteral("45"));
  EXPECT_EQ(ed.PictHidden.size(), QSize(3, 3));
  EXPECT_EQ(ed.PictHidden.pixel(0, 2), qRgb(10, 20, 30));  // the lowest, leftmost corner
  for (int i = 0; i < 3; ++i) {
    start(filled(1, 1, qRgb(10, 20, 30)));
    hardVignette(ed, QLatin1String(kVignetteCaptions[i]));
    EXPECT_EQ(ed.PictHidden.size(), QSize(1, 1));
  }
  start(filled(1, 1, qRgb(10, 20, 30)));
  hardVignette(ed, QLatin1String(kVignetteCaptions[3]), QStringLiteral("A"));
  mnuTransformPix_Click(ed);
  EXPECT_EQ(ed.PictHidden.size(), QSize(1, 1));
  EXPECT_TRUE(responder.messages.isEmpty());
  // The soft oval has no centre to fade from: the engine's message, and the picture and levels as they were.
  start(filled(1, 1, qRgb(10, 20, 30)));
  mnuTransformVignetteSoft_Click(ed);
  EXPECT_EQ(ed.PictHidden, filled(1, 1, qRgb(10, 20, 30)));
  EXPECT_EQ(ed.PicUndo[0], filled(2, 2, qRgb(1, 2, 3)));
  EXPECT_FALSE(ed.imageChanged);
  EXPECT_EQ(responder.messages.size(), 1);
  responder.messages.clear();

  const QImage picture = pattern(9, 7);
  start(picture);
  setSelection(ed, 4, 3, 1, 1, SelectRect::Rectangle);
  mnuTransformCrop_Click(ed);
  ASSERT_EQ(ed.PictHidden.size(), QSize(1, 1));
  EXPECT_EQ(ed.PictHidden.pixel(0, 0), picture.pixel(4, 3));
  EXPECT_FALSE(ed.selection.visible);
  EXPECT_TRUE(responder.messages.isEmpty());
}

TEST_F(Transforms, CropToARectangleAndToAnOval) {
  const QImage picture = pattern(50, 40);
  start(picture);
  setSelection(ed, 5, 6, 20, 10, SelectRect::Rectangle);
  mnuTransformCrop_Click(ed);
  EXPECT_EQ(differing(ed.PictHidden, picture.copy(5, 6, 20, 10)), 0);
  start(picture);
  setSelection(ed, 5, 6, 20, 10, SelectRect::Oval);
  mnuTransformCrop_Click(ed);
  ASSERT_EQ(ed.PictHidden.size(), QSize(20, 10));
  EXPECT_EQ(ed.PictHidden.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(ed.PictHidden.pixel(19, 9), qRgb(255, 255, 255));
  EXPECT_EQ(ed.PictHidden.pixel(10, 5), picture.pixel(15, 11));
  // Without a selection there is nothing to crop to.
  start(picture);
  mnuTransformCrop_Click(ed);
  EXPECT_EQ(ed.PictHidden, picture);
  EXPECT_FALSE(ed.imageChanged);
}

TEST_F(Transforms, ResolutionReducesToTheBudgetOnlyWhenItIsExceeded) {
  start(pattern(600, 600));  // 360,000 pixels: within Low
  const QImage before = ed.PicUndo[0];
  mnuRes_Click(ed, 2);
  EXPECT_EQ(ed.PictHidden.size(), QSize(600, 600));
  EXPECT_EQ(ed.PicUndo[0], before);
  EXPECT_FALSE(ed.imageChanged);

  start(filled(1000, 800, qRgb(40, 80, 120)));
  mnuRes_Click(ed, 2);
  // f = 0.7155: 715.5 x 572.4 outside the frame.
  EXPECT_EQ(ed.PictHidden.size(), QSize(712, 568));
  EXPECT_LE(712 * 568, kResolutionBudgets[2]);
  EXPECT_EQ(ed.PictHidden.pixel(356, 284), qRgb(40, 80, 120));
  EXPECT_EQ(ed.PicUndo[0].size(), QSize(1000, 800));
  mnuRes_Click(ed, 2);  // now within the budget
  EXPECT_EQ(ed.PicUndo[0].size(), QSize(1000, 800));
}

TEST_F(Transforms, InvertAndColourFilters) {
  const QRgb pixel = qRgb(200, 150, 100);
  struct Case {
    int index;
    QRgb result;
  } cases[] = {{0, qRgb(200, 0, 0)}, {3, qRgb(200, 150, 0)}, {4, qRgb(0, 150, 100)}, {6, qRgb(128, 128, 0)}};
  for (const Case& c : cases) {
    start(filled(6, 4, pixel));
    dialogs.colours.push_back(0x808080);
    mnuTransformFilterCol_Click(ed, c.index);
    EXPECT_EQ(ed.PictHidden.pixel(3, 2), c.result) << c.index;
    dialogs.colours.clear();
  }
  // Cancelling the colour dialog: no change, no snapshot.
  start(filled(6, 4, pixel));
  const QImage level0 = ed.PicUndo[0];
  mnuTransformFilterCol_Click(ed, 6);
  EXPECT_EQ(ed.PictHidden.pixel(3, 2), pixel);
  EXPECT_EQ(ed.PicUndo[0], level0);

  const QImage picture = pattern(20, 16);
  start(picture);
  mnuTransformInvert_Click(ed);
  EXPECT_EQ(ed.PictHidden.pixel(5, 5), qRgb(255 - qRed(picture.pixel(5, 5)), 255 - qGreen(picture.pixel(5, 5)),
                                           255 - qBlue(picture.pixel(5, 5))));
  mnuTransformInvert_Click(ed);
  EXPECT_EQ(differing(ed.PictHidden, picture), 0);

  // With an oval selection the pixels outside the ellipse keep their colour, for all three.
  for (auto command : {mnuTransformInvert_Click, mnuTransformPix_Click,
                       +[](PicEdState& e) { mnuTransformFilterCol_Click(e, 1); }}) {
    start(picture);
    setSelection(ed, 2, 2, 16, 12, SelectRect::Oval);
    command(ed);
    EXPECT_EQ(ed.PictHidden.pixel(2, 2), picture.pixel(2, 2));
    EXPECT_EQ(ed.PictHidden.pixel(17, 13), picture.pixel(17, 13));
    EXPECT_EQ(ed.PictHidden.pixel(0, 0), picture.pixel(0, 0));
    EXPECT_NE(ed.PictHidden.pixel(10, 8), picture.pixel(10, 8));
  }
}

TEST_F(Transforms, PixelateMakesBlocksOfASixth) {
  // 20 x 20: the scratch picture would be below one pixel; it is one, so the whole picture is one block.
  start(pattern(20, 20));
  mnuTransformPix_Click(ed);
  EXPECT_TRUE(responder.messages.isEmpty());
  ASSERT_EQ(ed.PictHidden.size(), QSize(20, 20));
  EXPECT_EQ(ed.PictHidden.pixel(0, 0), ed.PictHidden.pixel(19, 19));
  // 600 x 400: 96 x 63 blocks of about 6.25 x 6.35 pixels.
  start(pattern(600, 400));
  mnuTransformPix_Click(ed);
  int columns = 1;
  for (int x = 1; x < 600; ++x) columns += ed.PictHidden.pixel(x, 200) != ed.PictHidden.pixel(x - 1, 200);
  EXPECT_EQ(columns, 96);
  int rows = 1;
  for (int y = 1; y < 400; ++y) rows += ed.PictHidden.pixel(300, y) != ed.PictHidden.pixel(300, y - 1);
  EXPECT_EQ(rows, 63);
}

TEST_F(Transforms, HardVignettes) {
  const QImage picture = pattern(300, 200);
  start(picture);
  mnuTransformVignette_Click(ed, 0);
  const QRgb white = qRgb(255, 255, 255);
  for (QPoint p : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 199), QPoint(299, 199), QPoint(20, 20)})
    EXPECT_EQ(ed.PictHidden.pixel(p), white) << p.x() << "," << p.y();
  const QRect centre(100, 60, 100, 80);
  EXPECT_EQ(differing(ed.PictHidden.copy(centre), picture.copy(centre)), 0);
  EXPECT_EQ(ed.PicUndo[0], picture);

  // The soft oval fades towards white from the centre.
  start(picture);
  mnuTransformVignetteSoft_Click(ed);
  EXPECT_EQ(ed.PictHidden.pixel(0, 0), white);
  const QRgb middle = ed.PictHidden.pixel(150, 100), was = picture.pixel(150, 100);
  EXPECT_LE(std::abs(qRed(middle) - qRed(was)) + std::abs(qGreen(middle) - qGreen(was)) + std::abs(qBlue(middle) - qBlue(was)), 3);
  EXPECT_EQ(ed.PicUndo[0], picture);

  // Round corners: one twentieth of width + height is the corners' ellipse.
  start(picture);
  mnuTransformVignette_Click(ed, 1);
  EXPECT_EQ(ed.PictHidden.pixel(0, 0), white);
  EXPECT_EQ(ed.PictHidden.pixel(30, 0), picture.pixel(30, 0));
  EXPECT_EQ(ed.PictHidden.pixel(0, 100), picture.pixel(0, 100));

  // An oval selection: nothing outside its ellipse changes.
  start(picture);
  setSelection(ed, 50, 50, 100, 60, SelectRect::Oval);
  mnuTransformVignette_Click(ed, 1);
  EXPECT_EQ(ed.PictHidden.pixel(51, 51), picture.pixel(51, 51));
  EXPECT_EQ(ed.PictHidden.pixel(0, 0), picture.pixel(0, 0));
  EXPECT_EQ(ed.PictHidden.pixel(100, 80), picture.pixel(100, 80));

  // The text: the letter shows the picture, the rest is white; Cancel and an empty answer do nothing.
  start(picture);
  responder.input(QStringLiteral("I"));
  mnuTransformVignette_Click(ed, 3);
  EXPECT_EQ(ed.PictHidden.pixel(0, 0), white);
  EXPECT_EQ(ed.PictHidden.pixel(150, 100), picture.pixel(150, 100));
  // A double-byte font is measured wider than it draws, so the same text comes out larger.
  auto shown = [&](bool dbcs) {
    start(filled(300, 200, qRgb(0, 0, 0)));
    hardVignette(ed, QLatin1String(kVignetteCaptions[3]), QStringLiteral("WWWW"), dbcs);
    int n = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 300; ++x) n += ed.PictHidden.pixel(x, y) == qRgb(0, 0, 0);
    return n;
  };
  EXPECT_GT(shown(true), shown(false));
  for (std::optional<QString> answer : {std::optional<QString>(), std::optional<QString>(QString())}) {
    start(picture);
    responder.input(answer);
    mnuTransformVignette_Click(ed, 3);
    EXPECT_EQ(ed.PictHidden, picture);
    EXPECT_FALSE(ed.imageChanged);
  }
}

TEST_F(Transforms, TheHeartNeedsASymbolFontWithIt) {
  start(pattern(200, 200));
  hardVignette(ed, QLatin1String(kVignetteCaptions[2]));
  if (!responder.messages.isEmpty()) {
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(responder.messages[0].text, QStringLiteral("\"Symbol\" Font needs to be installed for this function"));
    EXPECT_FALSE(ed.imageChanged);
    return;
  }
  EXPECT_EQ(ed.PictHidden.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(ed.PictHidden.pixel(100, 110), pattern(200, 200).pixel(100, 110));
}

TEST_F(Transforms, AFailingCommandPutsEverythingBackWithOneMessage) {
  const QImage picture = pattern(12, 8);
  const QImage older = filled(3, 3, qRgb(5, 5, 5));
  // A turn of a selection whose routine fails half way, with the clip mask set.
  registerDIBRoutine({QStringLiteral("Rotate Other"),
                      [](DIBRoutineArgs& a) {
                        a.destBytes.ScanLine(0)[0] = 7;
                        throw PicEdError(7, QStringLiteral("Out of memory"));
                      },
                      DIBColumns::PixelBytes, false, true});
  start(picture);
  ed.PicUndo[1] = older;
  setSelection(ed, 1, 1, 8, 5, SelectRect::Oval);
  rotateByAnswer(ed, QStringLiteral("10"));
  registerDIBRoutine({QStringLiteral("Rotate Other"), DoRotateOther, DIBColumns::PixelBytes, false, true});
  EXPECT_EQ(ed.PictHidden, picture);
  EXPECT_EQ(ed.PicUndo[0], filled(2, 2, qRgb(1, 2, 3)));
  EXPECT_EQ(ed.PicUndo[1], older);
  EXPECT_FALSE(ed.imageChanged);
  EXPECT_EQ(ed.clipSavedState, 0);
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_TRUE(responder.messages[0].text.startsWith(QStringLiteral("Error 7: Out of memory")));

  // An effect the engine does not know: its own message, and the picture and levels as they were.
  responder.messages.clear();
  start(picture);
  setSelection(ed, 2, 2, 6, 4, SelectRect::Oval);
  unregisterDIBRoutine(QStringLiteral("Rotate Other"));
  rotateByAnswer(ed, QStringLiteral("30"));
  registerDIBRoutine({QStringLiteral("Rotate Other"), DoRotateOther, DIBColumns::PixelBytes, false, true});
  EXPECT_EQ(ed.PictHidden, picture);
  EXPECT_EQ(ed.PicUndo[0], filled(2, 2, qRgb(1, 2, 3)));
  EXPECT_TRUE(ed.selection.visible);
  EXPECT_EQ(ed.clipSavedState, 0);
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].text, QStringLiteral("Transformation unavailable: Rotate Other"));
}
