// The drawing tools in the editor's window, driven by mouse and keys: shapes
// and lines land on their pixels, every stroke is one undo step, text is drawn
// at its box's top-left corner, the palette strip and the font dialog.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "PicEdImages.h"
#include "ProgramState.h"
#include "ScriptedResponder.h"
#include "piced/TextTool.h"
#include "piced/ui/FontSelect.h"
#include "piced/ui/FormPicEd.h"
#include "piced/ui/PicEdTools.h"

using namespace dw;
using namespace dw::test;

namespace {

// The regions the canvas paints, as one rectangle.
struct PaintWatch : QObject {
  // Starts as a null rectangle, so the first paint event sets it and later ones widen it.
  QRect painted;
  // Returning false lets the event go on to the canvas, so watching does not stop it from
  // painting.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted |= static_cast<QPaintEvent*>(e)->rect();
    return false;
  }
};

// The black pixels' bounding rectangle.
QRect inkBounds(const QImage& img) {
  // Any pixel that is not pure white counts, whatever its colour. A null rectangle united with a
  // pixel gives that pixel, and a wholly white image returns the null rectangle.
  QRect r;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != qRgb(255, 255, 255)) r |= QRect(x, y, 1, 1);
  return r;
}

// Gives each test its own window with a white 300 x 200 picture shown at full size, and helpers
// that drive the canvas in picture coordinates. Messages and file or colour dialogs are answered
// by the two scripted objects, so nothing waits for a user.
class DrawingToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    firstStart();
    w = std::make_unique<FormPicEd>(nullptr, QString());
    w->resize(1200, 900);
    w->show();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test sends mouse events
    // to a window that never appeared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->mnuViewFullSize->trigger();  // one screen pixel a picture pixel
    ed().PictHidden = white();
    // The picture was set directly in the state, so the window has to rebuild its display from it.
    w->getPreview(true);
  }
  PicEdState& ed() { return w->ed; }
  PicEdTools& tools() { return *w->tools; }
  // Adds the canvas's frame offset to a picture point. There is no scaling, so it is right only at
  // the full-size view chosen in SetUp.
  QPoint at(int x, int y) const { return w->PicEd->contentsRect().topLeft() + QPoint(x, y); }
  // Moves through the midpoint on the way, so a tool has to redraw its shape at least once.
  // Anything left over from the smaller shape would show in the picture.
  void drag(QPoint from, QPoint to) {
    QTest::mousePress(w->PicEd, Qt::LeftButton, {}, at(from.x(), from.y()));
    QTest::mouseMove(w->PicEd, at((from.x() + to.x()) / 2, (from.y() + to.y()) / 2));
    QTest::mouseMove(w->PicEd, at(to.x(), to.y()));
    QTest::mouseRelease(w->PicEd, Qt::LeftButton, {}, at(to.x(), to.y()));
  }
  QImage white() const { return filled(300, 200, qRgb(255, 255, 255)); }
  // Members are destroyed in reverse order, so the responder and the dialogs, declared before the
  // window, outlive it.
  ScriptedResponder responder;
  ScriptedDialogs dialogs;
  std::unique_ptr<FormPicEd> w;
};

}  // namespace

TEST_F(DrawingToolsTest, BoxEllipseAndLineLandOnTheirPixelsAndEachIsOneUndoStep) {
  tools().mnuTool_Click(PicEdTools::Box);
  tools().Slider1->setValue(9);
  EXPECT_EQ(ed().drawWidth, 9);
  drag({10, 10}, {110, 60});
  // Rectangle (14, 14, 106, 56) with a pen of 9: the outline fills 10-109 x 10-59.
  EXPECT_EQ(inkBounds(ed().PictHidden), QRect(10, 10, 100, 50));
  // The pen of 9 reaches 4 pixels to each side of its line. The left edge at 14 covers 10 to 18,
  // so 19 is the first white pixel; the right edge at 105 covers 101 to 109. The same holds for
  // the rows, where the bottom edge at 55 starts at 51.
  EXPECT_EQ(ed().PictHidden.pixel(18, 18), qRgb(0, 0, 0));
  EXPECT_EQ(ed().PictHidden.pixel(19, 19), qRgb(255, 255, 255));  // hollow: never filled
  EXPECT_EQ(ed().PictHidden.pixel(100, 50), qRgb(255, 255, 255));
  EXPECT_EQ(ed().PictHidden.pixel(101, 51), qRgb(0, 0, 0));
  EXPECT_EQ(ed().masterFillStyle, tools().fillStyle);
  mnuEditUndo(ed());
  EXPECT_EQ(ed().PictHidden, white());

  tools().mnuTool_Click(PicEdTools::Ellipse);
  tools().Slider1->setValue(1);
  drag({10, 10}, {110, 60});
  // With a pen of 1 the curve touches the same outer bounds as the wide box, the end point of the
  // drag being left out.
  EXPECT_EQ(inkBounds(ed().PictHidden), QRect(10, 10, 100, 50));
  EXPECT_EQ(ed().PictHidden.pixel(10, 10), qRgb(255, 255, 255));  // outside the curve
  EXPECT_EQ(ed().PictHidden.pixel(60, 35), qRgb(255, 255, 255));  // hollow
  mnuEditUndo(ed());

  // A solid ellipse is filled with the fill colour.
  ed().fillColour = 0x0000FFu;
  tools().mnuTool_Click(PicEdTools::SolidEllipse);
  drag({10, 10}, {110, 60});
  // The editor's colours keep red in the low byte, so 0x0000FF is red here, while qRgb takes red
  // first. The top of the curve at (60, 10) still has the black outline.
  EXPECT_EQ(ed().PictHidden.pixel(60, 35), qRgb(255, 0, 0));
  EXPECT_EQ(ed().PictHidden.pixel(60, 10), qRgb(0, 0, 0));
  mnuEditUndo(ed());

  tools().mnuTool_Click(PicEdTools::Line);
  drag({20, 30}, {120, 80});
  const QRect line = inkBounds(ed().PictHidden);
  EXPECT_EQ(line.topLeft(), QPoint(20, 30));
  // The end pixel of the line may or may not be drawn, so both 119 and 120 are accepted. The
  // midpoint is fixed: halfway from (20, 30) to (120, 80) is (70, 55).
  EXPECT_GE(line.right(), 119);
  EXPECT_LE(line.right(), 120);
  EXPECT_EQ(ed().PictHidden.pixel(70, 55), qRgb(0, 0, 0));
  EXPECT_EQ(ed().PictHidden.pixel(20, 40), qRgb(255, 255, 255));
  mnuEditUndo(ed());
  EXPECT_EQ(ed().PictHidden, white());
}

TEST_F(DrawingToolsTest, AStrokeRepaintsOnlyTheRectangleItTouches) {
  // The picture is far larger than the 40 pixels allowed below, so a repaint of the whole canvas
  // cannot pass.
  ed().PictHidden = QImage(2048, 2048, QImage::Format_RGB32);
  ed().PictHidden.fill(Qt::white);
  w->getPreview(true);
  tools().mnuTool_Click(PicEdTools::Freehand);
  // A point of the canvas that shows in the window.
  const QPoint p0 = w->PicEd->mapFrom(w->area, w->area->rect().center()), p1 = p0 + QPoint(10, 4);
  QTest::mousePress(w->PicEd, Qt::LeftButton, {}, p0);
  // Lets the repaints caused by the press finish before the watch starts, so that only those of
  // the move are counted.
  QTest::qWait(50);  // the window repaints on its update timer
  PaintWatch watch;
  w->PicEd->installEventFilter(&watch);
  QTest::mouseMove(w->PicEd, p1);
  QTest::qWait(50);
  // The filter goes before the button is released, because the end of the stroke may repaint more.
  w->PicEd->removeEventFilter(&watch);
  EXPECT_FALSE(watch.painted.isEmpty());
  // The segment spans only 10 x 4 pixels, and the limit of 40 leaves room for the pen's width. Too
  // small a repaint would leave part of the stroke unseen on the screen.
  EXPECT_TRUE(watch.painted.contains(QRect(p0, p1)));
  EXPECT_LT(watch.painted.width(), 40);
  EXPECT_LT(watch.painted.height(), 40);
  QTest::mouseRelease(w->PicEd, Qt::LeftButton, {}, p1);
}

TEST_F(DrawingToolsTest, FreehandThatLeavesTheWindowDrawsOnlyOnThePictureAsOneStep) {
  tools().mnuTool_Click(PicEdTools::Freehand);
  tools().Slider1->setValue(3);
  QTest::mousePress(w->PicEd, Qt::LeftButton, {}, at(50, 50));
  QTest::mouseMove(w->PicEd, at(80, 60));
  // Far outside the 300 x 200 picture. The stroke must neither enlarge the picture nor fail, and
  // both of its segments have to go with the single undo below.
  QTest::mouseMove(w->PicEd, at(-400, 900));
  QTest::mouseRelease(w->PicEd, Qt::LeftButton, {}, at(-400, 900));
  EXPECT_EQ(ed().PictHidden.size(), QSize(300, 200));
  // (65, 55) is the middle of the first segment, from (50, 50) to (80, 60).
  EXPECT_EQ(ed().PictHidden.pixel(65, 55), qRgb(0, 0, 0));
  mnuEditUndo(ed());
  EXPECT_EQ(ed().PictHidden, white());
}

TEST_F(DrawingToolsTest, AreaFillAirBrushAndCloneChangeThePictureUndoably) {
  ed().fillColour = 0x00FF00u;
  tools().mnuTool_Click(PicEdTools::AreaFill);
  QTest::mouseClick(w->PicEd, Qt::LeftButton, {}, at(5, 5));
  // The fill starts at (5, 5), so green in the opposite corner shows that it spread over the whole
  // white area.
  EXPECT_EQ(ed().PictHidden.pixel(299, 199), qRgb(0, 255, 0));
  mnuEditUndo(ed());
  EXPECT_EQ(ed().PictHidden, white());

  tools().mnuTool_Click(PicEdTools::AirBrush);
  tools().Slider1->setValue(17);
  // The radius is one more than the slider's value.
  EXPECT_EQ(tools().airBrushRadius, 18);
  // There is no move between press and release, so the press alone has to spray.
  QTest::mousePress(w->PicEd, Qt::LeftButton, {}, at(100, 100));
  QTest::mouseRelease(w->PicEd, Qt::LeftButton, {}, at(100, 100));
  const QRect spray = inkBounds(ed().PictHidden);
  // The rectangle covers 81 to 119, which is the radius of 18 around 100 with one pixel to spare
  // on each side.
  EXPECT_TRUE(QRect(81, 81, 39, 39).contains(spray)) << spray.x() << ',' << spray.y();
  int sprayed = 0;
  for (int y = 80; y < 122; ++y)
    for (int x = 80; x < 122; ++x) sprayed += ed().PictHidden.pixel(x, y) == qRgb(0, 0, 0);
  EXPECT_GT(sprayed, 40);  // about 108
  EXPECT_LT(sprayed, 200);
  mnuEditUndo(ed());

  // Clone: the source circle sits one diameter up and left of the destination.
  ed().PictHidden.setPixel(20, 20, qRgb(255, 0, 0));
  tools().mnuTool_Click(PicEdTools::Clone);
  tools().Slider1->setValue(10);
  // The move places both circles before the button goes down, and the offset is read at that
  // moment. At 40 each way, a destination of (60, 60) takes its centre from (20, 20), where the
  // red pixel was set.
  QTest::mouseMove(w->PicEd, at(60, 60));
  const QPointF offset = tools().CloneDst.topLeft() - tools().CloneSrc.topLeft();
  QTest::mousePress(w->PicEd, Qt::LeftButton, {}, at(60, 60));
  QTest::mouseRelease(w->PicEd, Qt::LeftButton, {}, at(60, 60));
  EXPECT_EQ(offset, QPointF(40, 40));
  EXPECT_EQ(ed().PictHidden.pixel(60, 60), qRgb(255, 0, 0));  // the source circle's centre
}

TEST_F(DrawingToolsTest, SelectionGrowsFromItsAnchorAndIsCutBackToThePicture) {
  tools().mnuTool_Click(PicEdTools::Select);
  drag({250, 150}, {400, 100});  // above the anchor: no height, so no selection
  EXPECT_FALSE(ed().selection.visible);
  drag({250, 150}, {400, 180});  // right past the edge
  EXPECT_TRUE(ed().selection.visible);
  // A selection dragged with the mouse has the plain distance as its height, 180 - 150 = 30. Its
  // width of 150 is cut to 50, because the picture ends at 300.
  EXPECT_EQ(ed().selection.height, 30);
  EXPECT_EQ(ed().selection.left, 250);
  EXPECT_EQ(ed().selection.width, 50);
  // Home moves the selection to the left edge and keeps its width of 50, and Shift with Left then
  // takes one pixel off the width.
  QTest::keyClick(w->PicEd, Qt::Key_Home);
  EXPECT_EQ(ed().selection.left, 0);
  QTest::keyClick(w->PicEd, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(ed().selection.width, 49);
  tools().mnuTool_Click(PicEdTools::Box);
  EXPECT_FALSE(ed().selection.visible);  // choosing a tool removes the selection
  // A hollow box has nothing to fill, so the fill style button is shown for the solid box and
  // hidden here.
  EXPECT_FALSE(tools().fillStyleButton->isVisible());
  tools().mnuTool_Click(PicEdTools::SolidBox);
  EXPECT_TRUE(tools().fillStyleButton->isVisible());
}

TEST_F(DrawingToolsTest, TypedTextIsDrawnAtTheBoxTopLeftInTheChosenFont) {
  ed().font = QFont(QStringLiteral("DejaVu Serif"), 20);
  ed().font.setBold(true);
  ed().foreColour = 0x0000FFu;
  tools().mnuTool_Click(PicEdTools::Text);
  QTest::mouseClick(w->PicEd, Qt::LeftButton, {}, at(40, 120));
  QTest::keyClicks(w->PicEd, QStringLiteral("Hix"));
  QTest::keyClick(w->PicEd, Qt::Key_Backspace);
  EXPECT_EQ(tools().typedText, QStringLiteral("Hi"));
  // The click marks the lower edge of the text, so the box starts one text height above it. The
  // corner is taken before Return, which draws the text and hides the box.
  const QPointF corner = tools().TextPicRect.topLeft();
  EXPECT_FLOAT_EQ(float(corner.y()), 120.0f - textHeight(ed().font));
  QTest::keyClick(w->PicEd, Qt::Key_Return);
  EXPECT_TRUE(tools().typedText.isEmpty());
  EXPECT_FALSE(tools().TextPic->isVisible());

  QImage expected = white();
  {
    // Drawing the expected text with the same font and painter keeps the comparison independent of
    // the fonts installed. The very large rectangle keeps the text from being clipped.
    QPainter p(&expected);
    p.setFont(ed().font);
    p.setPen(QColor(255, 0, 0));
    p.drawText(QRect(QPoint(40, int(std::nearbyint(corner.y()))), QSize(1 << 20, 1 << 20)),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QStringLiteral("Hi"));
  }
  EXPECT_EQ(ed().PictHidden, expected);
  // Guards against a false pass in which neither image has any text on it.
  EXPECT_NE(ed().PictHidden, white());
  mnuEditUndo(ed());

  // The box's font follows the display scale, never below 6 points.
  QFont small;
  // 10 points at a scale of 0.4 would be 4 and is raised to 6, while 0.8 and 2.0 give 8 and 20
  // directly.
  for (const auto& [scale, points] : {std::pair{0.4f, 6.0}, {0.8f, 8.0}, {2.0f, 20.0}}) {
    copyScaledFont(small, QFont(QStringLiteral("DejaVu Sans"), 10), scale);
    EXPECT_NEAR(small.pointSizeF(), points, 1e-5) << scale;
  }

  // Typed before any click: the box starts at the picture's top-left corner; Esc discards.
  tools().mnuTool_Click(PicEdTools::Text);
  // Puts the tool back into the state before a first click, so that typing has to find a place for
  // the box by itself.
  tools().textPlaced = false;
  QTest::keyClicks(w->PicEd, QStringLiteral("Top"));
  EXPECT_EQ(tools().TextPicRect.topLeft(), QPointF(0, 0));
  QTest::keyClick(w->PicEd, Qt::Key_Escape);
  EXPECT_TRUE(tools().typedText.isEmpty());
  EXPECT_EQ(ed().PictHidden, white());
}

TEST_F(DrawingToolsTest, PaletteCellsSetTheColoursAndTheirPalettesLoadAndSave) {
  PalCell* cell5 = tools().PalCol[5];
  // The left button sets the drawing colour and the right one the fill colour. The mark goes to
  // the cell clicked last, whichever button was used.
  QTest::mouseClick(tools().PalCol[7], Qt::LeftButton);
  QTest::mouseClick(cell5, Qt::RightButton);
  EXPECT_EQ(ed().foreColour, tools().PalCol[7]->colour());
  EXPECT_EQ(ed().fillColour, cell5->colour());
  EXPECT_TRUE(cell5->marked());
  EXPECT_FALSE(tools().PalCol[7]->marked());

  tools().mnuLoadPalette_Click(1);  // GrayScale: the marked cell's new colour draws
  // Cell 5 is the marked one, although it was clicked for the fill colour, so its new grey becomes
  // the drawing colour.
  EXPECT_EQ(ed().foreColour, 0x2F2F2Fu);
  EXPECT_EQ(tools().PalCol[0]->colour(), 0x070707u);

  // Scripted answers are queued before the call that opens the dialog and are taken in order.
  dialogs.colours.push_back(0x123456u);
  tools().PalCol_DblClick(3);
  EXPECT_EQ(tools().PalCol[3]->colour(), 0x123456u);

  const QString file = freshFolder(QStringLiteral("palette-window")) + QStringLiteral("/grey.dib");
  dialogs.saveFiles.push_back(QStringLiteral("*.dib"));  // a pattern reopens the dialog
  dialogs.saveFiles.push_back(file);
  tools().mnuPaletteSave_Click();
  const PaletteColours saved = tools().paletteColours();
  // Loads a different palette in between, so that the comparison below can succeed only if the
  // file was really read back.
  tools().mnuLoadPalette_Click(0);
  dialogs.openFiles.push_back(file);
  tools().mnuPaletteOpen_Click();
  EXPECT_EQ(tools().paletteColours(), saved);
  EXPECT_TRUE(responder.messages.isEmpty());

  // A picture's colour dropped on a cell; a bad palette file gets a message.
  ed().PictHidden.setPixel(5, 6, qRgb(9, 8, 7));
  tools().PicEd_DragDrop(2, 5, 6);
  // qRgb(9, 8, 7) has red 9, and with red in the low byte this becomes 0x070809.
  EXPECT_EQ(tools().PalCol[2]->colour(), 0x070809u);
  dialogs.openFiles.push_back(w->windowTitle());  // no such file
  tools().mnuPaletteOpen_Click();
  // The failed load gives one message and leaves the cells as they were, including the colour just
  // dropped.
  EXPECT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(tools().PalCol[2]->colour(), 0x070809u);

  // Taken before the window closes, because closing is what stores these colours for the next use.
  // The palette passed in below is empty, so a match has to come from what was stored.
  const PaletteColours last = tools().paletteColours();
  w->close();
  EXPECT_EQ(builtInPalette(2, PaletteColours{}), last);  // "Last Used" after the close
}

TEST_F(DrawingToolsTest, FontDialogTakesSizesFromOneTo1999Only) {
  ed().font = QFont(QStringLiteral("DejaVu Sans"), 14);
  ed().fontCharSet = 0;
  doc().DocumentChanged = false;
  // Starts as true so that the OK further down is seen to change it. The document's changed flag
  // starts as false for the same reason.
  bool dbcs = true;
  {
    FontSelect dialog(w.get(), ed(), dbcs);
    EXPECT_EQ(dialog.ComboCharset->currentText(), QStringLiteral("Default"));
    EXPECT_EQ(dialog.ComboSize->currentText(), QStringLiteral("14"));
    for (const char* bad : {"0", "2000", "abc", "", "-5"}) {
      dialog.ComboSize->setCurrentText(QLatin1String(bad));
      EXPECT_FALSE(dialog.OKButton->isEnabled()) << bad;
    }
    dialog.ComboSize->setCurrentText(QStringLiteral("1999"));
    EXPECT_TRUE(dialog.OKButton->isEnabled());
    // A valid size is entered before Cancel, so the unchanged 14 points below come from cancelling
    // and not from a refused value. Fractions are allowed.
    dialog.ComboSize->setCurrentText(QStringLiteral("12.5"));
    dialog.CancelButton->click();
  }
  EXPECT_EQ(ed().font.pointSizeF(), 14.0);
  EXPECT_FALSE(doc().DocumentChanged);
  {
    FontSelect dialog(w.get(), ed(), dbcs);
    dialog.ComboCharset->setCurrentIndex(2);  // Russian
    // Fills the font list for character set 204 directly, and OK then has to store that number
    // with the size.
    dialog.fillFontsForCharSet(204);
    dialog.ComboSize->setCurrentText(QStringLiteral("12.5"));
    dialog.OKButton->click();
  }
  EXPECT_EQ(ed().font.pointSizeF(), 12.5);
  EXPECT_EQ(ed().fontCharSet, 204);
  EXPECT_FALSE(dbcs);
  EXPECT_TRUE(doc().DocumentChanged);
}
