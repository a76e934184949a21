// Moving and resizing page elements without a window: the rectangle helper,
// the drag state with its handles and band, the margin fit and what the
// release stores. A4 portrait is 11906 x 16838 twips; at 100 % a pixel is
// 15 twips.
#include <gtest/gtest.h>

#include "../templates/TemplateFixture.h"
#include "ScriptedResponder.h"
#include "page/ElementDrag.h"
#include "page/ElementRect.h"
#include "platform/StepRunner.h"

using namespace dw;
using namespace dw::test;

namespace {

CRect rect(int l, int t, int r, int b) {
  CRect c;
  c.Left = l;
  c.Top = t;
  c.Right = r;
  c.Bottom = b;
  return c;
}

std::array<int, 4> sides(const CRect& c) { return {c.Left, c.Top, c.Right, c.Bottom}; }
std::array<double, 4> box(const ElementMarker& m) { return {m.Left, m.Top, m.Width, m.Height}; }

// The page picture with its top-left corner at (100, 50) on the screen.
DragView viewAt(double zoom) {
  DragView v;
  v.zoom = zoom;
  v.page.originPx = QPoint(100, 50);
  v.page.unitsPerPixelX = v.page.unitsPerPixelY = 15 / zoom;
  v.pageScreenRect = QRect(100, 50, int(11906 * zoom / 15), int(16838 * zoom / 15));
  v.windowScreenRect = QRect(0, 0, 3000, 3000);
  return v;
}

class ElementDragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setUpCalendar(2027);
    doc().CalenderType = 1;
    doc().Margin = {0, 0, 0, 0};
    view().PageIndex = 3;
    elementDrag() = ElementDrag();
  }
  ElementDrag& drag = elementDrag();
};

}  // namespace

TEST(ElementRect, SidesNormaliseHitAndMapToTheScreen) {
  CRect r = rect(0, 0, 10, 10);
  EXPECT_TRUE(r.PtInRect(0, 0));
  EXPECT_TRUE(r.PtInRect(9.5f, 9.5f));
  EXPECT_FALSE(r.PtInRect(10, 5));
  EXPECT_FALSE(r.PtInRect(5, 10));
  EXPECT_FALSE(r.PtInRect(-0.5f, 5));

  r = rect(50, 80, 10, 20);
  r.NormalizeRect();
  EXPECT_EQ(sides(r), (std::array<int, 4>{10, 20, 50, 80}));
  EXPECT_EQ(r.Width(), 40);
  EXPECT_EQ(r.Height(), 60);

  r.Left = 30;
  r.setWidth(100);
  EXPECT_EQ(r.Right, 130);
  r.Left = 0;
  EXPECT_EQ(r.Right, 130);

  // An inverted rectangle moves the marker to the normalised one.
  ElementMarker m;
  r = rect(400, 300, 100, 200);
  r.SetCtrlToRect(m);
  EXPECT_EQ(box(m), (std::array<double, 4>{100, 200, 300, 100}));
  EXPECT_EQ(sides(r), (std::array<int, 4>{100, 200, 400, 300}));

  // Twips to the screen and back come within a pixel's worth of twips (22.5 at 67 %).
  const ScreenMapping map{QPoint(37, 91), 22.5, 22.5};
  m.Move(1234.4, 5678.6, 3000.5, 1000);
  r.SetRectToCtrl(m);
  EXPECT_EQ(sides(r), (std::array<int, 4>{1234, 5679, 4235, 6679}));
  const CRect before = r;
  r.TwipsToScreen(map);
  EXPECT_EQ(r.Left, 37 + 55);  // 1234 / 22.5 = 54.8
  r.ScreenToTwips(map);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(sides(r)[i], sides(before)[i], 22.5) << i;

  // Sides outside the 32-bit range are an overflow, not a wrapped number.
  m.Move(3e9, 0, 10, 10);
  EXPECT_THROW(r.SetRectToCtrl(m), VbError);
}

TEST_F(ElementDragTest, MovingKeepsTheSizeAndTheGripAndStoresThousandths) {
  struct Case {
    const char* name;
    double zoom;
    QPoint press, release;  // screen pixels
    std::array<double, 4> placed;  // marker after the release, twips
    std::array<int, 4> stored;     // CalLeft, CalTop, CalWidth, CalHeight
  };
  // The block starts at 1500, 3000 (6000 x 4500 twips).
  const Case cases[] = {
      {"20 px right, 10 down at 100 %", 1.0, {300, 300}, {320, 310}, {1800, 3150, 6000, 4500}, {151, 187, 504, 267}},
      // The same move in twips at 50 % takes half the pixels.
      {"the same move at 50 %", 0.5, {200, 200}, {210, 205}, {1800, 3150, 6000, 4500}, {151, 187, 504, 267}},
      // Centred on the page at 200 %: left = (11906 - 6000) / 2 = 2953 twips.
      {"to the middle at 200 %", 2.0, {400, 500}, {400 + 194, 500}, {2955, 3000, 6000, 4500}, {248, 178, 504, 267}},
      // The cursor is held inside the page picture (its last pixel is 892), and
      // the margin fit brings the block back onto the page.
      {"past the right edge", 1.0, {300, 300}, {5000, 300}, {5906, 3000, 6000, 4500}, {496, 178, 504, 267}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    elementDrag() = ElementDrag();
    doc().CalLeft = doc().CalWidth = 0;
    pageElements().LabCalArea.Move(1500, 3000, 6000, 4500);
    const DragView v = viewAt(c.zoom);
    drag.startDrag({ElementKind::CalArea, 0}, c.press, v);
    EXPECT_EQ(drag.dragState, kDragMoving);
    EXPECT_TRUE(drag.captured);
    EXPECT_EQ(drag.clip, v.pageScreenRect);
    const int w = drag.dragRect.Width(), h = drag.dragRect.Height();
    const QPoint grip = c.press - QPoint(drag.dragRect.Left, drag.dragRect.Top);
    drag.mouseMove(c.release, false);
    EXPECT_EQ(drag.dragRect.Width(), w);
    EXPECT_EQ(drag.dragRect.Height(), h);
    EXPECT_TRUE(drag.bandShown);
    EXPECT_EQ(drag.band, drag.dragRect);
    if (c.release.x() < 1000) { EXPECT_EQ(c.release - QPoint(drag.dragRect.Left, drag.dragRect.Top), grip); }
    doc().DocumentChanged = false;
    ASSERT_TRUE(drag.mouseUp(true));
    EXPECT_EQ(drag.dragState, kDragIdle);
    EXPECT_FALSE(drag.captured);
    EXPECT_FALSE(drag.bandShown);
    EXPECT_TRUE(drag.dragElement.has_value());  // stays selected
    EXPECT_TRUE(drag.handlesShown);
    EXPECT_TRUE(doc().DocumentChanged);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(box(pageElements().LabCalArea)[i], c.placed[i]) << i;
    const Document& d = doc();
    EXPECT_EQ((std::array<int, 4>{d.CalLeft, d.CalTop, d.CalWidth, d.CalHeight}), c.stored);
  }
}

TEST_F(ElementDragTest, PressAndReleaseInPlaceStoresTheRectangleAsItIs) {
  // At 50 % a pixel is 30 twips: through whole pixels the block would come
  // back as 123, 210, 456, 333. The release must not move it by that rounding.
  Document& d = doc();
  d.CalLeft = 123, d.CalTop = 211, d.CalWidth = 457, d.CalHeight = 333;
  pageElements().LabCalArea.Move(123 * 11906 / 1000.0, 211 * 16838 / 1000.0, 457 * 11906 / 1000.0,
                                 333 * 16838 / 1000.0);
  drag.startDrag({ElementKind::CalArea, 0}, QPoint(300, 300), viewAt(0.5));
  ASSERT_TRUE(drag.mouseUp(true));
  EXPECT_EQ((std::array<int, 4>{d.CalLeft, d.CalTop, d.CalWidth, d.CalHeight}), (std::array<int, 4>{123, 211, 457, 333}));
  // A right release or a release without a drag does nothing.
  EXPECT_FALSE(drag.mouseUp(true));
  drag.startDrag({ElementKind::CalArea, 0}, QPoint(300, 300), viewAt(0.5));
  EXPECT_FALSE(drag.mouseUp(false));
  EXPECT_EQ(drag.dragState, kDragMoving);
}

TEST_F(ElementDragTest, HandlesResizeFreelyOrWithTheProportionsOfAPicture) {
  struct Case {
    int handle;
    ElementKind kind;
    bool shift;
    QPoint cursor;
    std::array<int, 4> band;  // Left, Top, Right, Bottom in screen pixels
  };
  // The element lies from (200, 200) to (400, 300) on the screen: 2 : 1.
  const auto P = ElementKind::Picture, T = ElementKind::Text;
  const QPoint c(450, 330);
  const Case cases[] = {
      {0, P, false, c, {450, 330, 400, 300}}, {1, P, false, c, {200, 330, 400, 300}},
      {2, P, false, c, {200, 330, 450, 300}}, {3, P, false, c, {200, 200, 450, 300}},
      {4, P, false, c, {200, 200, 450, 330}}, {5, P, false, c, {200, 200, 400, 330}},
      {6, P, false, c, {450, 200, 400, 330}}, {7, P, false, c, {450, 200, 400, 300}},
      {0, P, true, c, {450, 325, 400, 300}},  {1, P, true, c, {200, 330, 140, 300}},
      {2, P, true, c, {200, 175, 450, 300}},  {3, P, true, c, {200, 200, 450, 325}},
      {4, P, true, c, {200, 200, 450, 325}},  {5, P, true, c, {200, 200, 460, 330}},
      {6, P, true, c, {450, 200, 400, 175}},  {7, P, true, c, {450, 200, 400, 175}},
      // 253 / 2 = 126.5 goes to the even 126.
      {3, P, true, {453, 330}, {200, 200, 453, 326}},
      // Only pictures keep their proportions.
      {3, T, true, c, {200, 200, 450, 300}},
  };
  doc().Picture[3] = QStringLiteral("june.jpg");
  doc().ExtraText[3] = QStringLiteral("Trip");
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "handle " << k.handle << (k.shift ? " with Shift" : "")
                                    << (k.kind == T ? " on the text" : ""));
    elementDrag() = ElementDrag();
    const ElementRef e{k.kind, 0};
    DragView v = viewAt(1.0);
    v.page.originPx = QPoint(0, 0);
    e.marker().Move(3000, 3000, 3000, 1500);
    drag.startDrag(e, QPoint(250, 250), v);
    drag.mouseUp(true);
    drag.startResize(k.handle, v);
    EXPECT_EQ(drag.dragState, kDragResizing);
    EXPECT_FALSE(drag.handlesShown);
    EXPECT_EQ(drag.clip, v.windowScreenRect);
    drag.mouseMove(k.cursor, k.shift);
    EXPECT_EQ(sides(drag.dragRect), k.band);
  }
}

TEST_F(ElementDragTest, ReleaseNormalisesTheBandAndEnforcesTheMinimumSize) {
  doc().Picture[3] = QStringLiteral("june.jpg");
  const ElementRef pic{ElementKind::Picture, 0};
  DragView v = viewAt(1.0);
  v.page.originPx = QPoint(0, 0);
  struct Case {
    const char* name;
    QPoint cursor;  // handle 4 dragged here
    std::array<double, 4> placed;
    std::array<int, 4> stored;
  };
  const Case cases[] = {
      // Past the top-left corner: the element lies between the cursor and the old corner.
      {"inside out", {150, 120}, {2250, 1800, 750, 1200}, {189, 107, 63, 71}},
      // 75 x 75 twips grows to a twentieth of the page each way.
      {"too small", {205, 205}, {3000, 3000, 595.3, 841.9}, {252, 178, 50, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    elementDrag() = ElementDrag();
    pic.marker().Move(3000, 3000, 3000, 1500);
    drag.startDrag(pic, QPoint(250, 250), v);
    drag.mouseUp(true);
    drag.startResize(4, v);
    drag.mouseMove(c.cursor, false);
    ASSERT_TRUE(drag.mouseUp(true));
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(box(pic.marker())[i], c.placed[i], 0.1) << i;
    const Document& d = doc();
    EXPECT_EQ((std::array<int, 4>{d.PicLeft[3], d.PicTop[3], d.PicWidth[3], d.PicHeight[3]}), c.stored);
    // The handles go round the element as stored: handle 4 half a handle
    // (37 twips) less half a pixel (8) beyond its bottom-right corner.
    EXPECT_TRUE(drag.handlesShown);
    EXPECT_NEAR(drag.handlePos[4].x(), pic.marker().Left + pic.marker().Width - 45, 1);
    EXPECT_NEAR(drag.handlePos[0].y(), pic.marker().Top - 29, 1);
  }
}

TEST_F(ElementDragTest, ZeroHeightResizesFreelyAndDragEndAbandonsADrag) {
  doc().Picture[3] = QStringLiteral("june.jpg");
  const ElementRef pic{ElementKind::Picture, 0};
  DragView v = viewAt(1.0);
  v.page.originPx = QPoint(0, 0);
  pic.marker().Move(3000, 3000, 3000, 0);
  drag.startDrag(pic, QPoint(250, 200), v);
  drag.dragState = kDragIdle;  // selected
  drag.startResize(3, v);
  EXPECT_EQ(drag.dragAspect, 0.0f);
  drag.mouseMove(QPoint(450, 330), true);
  EXPECT_EQ(sides(drag.dragRect), (std::array<int, 4>{200, 200, 450, 200}));

  drag.DragEnd();
  EXPECT_EQ(drag.dragState, kDragIdle);
  EXPECT_FALSE(drag.dragElement.has_value());
  EXPECT_FALSE(drag.bandShown);
  EXPECT_FALSE(drag.captured);
  EXPECT_FALSE(drag.handlesShown);
  EXPECT_FALSE(drag.mouseMove(QPoint(10, 10), false));
}

TEST_F(ElementDragTest, MarginFitKeepsTheBandInsideTheMargins) {
  doc().Margin = {567, 567, 567, 567};
  drag.marginsToThousandths();
  EXPECT_EQ(drag.marginThousandths, (std::array<int, 4>{48, 34, 48, 34}));  // 567 x 1000 / 11906 = 47.6
  struct Case {
    const char* name;
    int type;
    ElementRef element;
    std::array<int, 4> band, fitted;  // twips: Left, Top, Right, Bottom
  };
  const ElementRef cal{ElementKind::CalArea, 0};
  const Case cases[] = {
      {"inside", 1, cal, {2000, 2000, 5000, 5000}, {2000, 2000, 5000, 5000}},
      {"half over the left margin", 1, cal, {-1000, 2000, 2000, 5000}, {571, 2000, 3571, 5000}},
      {"wider than the margins", 1, cal, {0, 2000, 12000, 8000}, {571, 2000, 11335, 7382}},
      {"then still too tall", 1, cal, {0, 0, 24000, 40000}, {571, 572, 9987, 16266}},
      {"inside out over the left margin", 1, cal, {4000, 5000, -1000, 2000}, {571, 2000, 5571, 5000}},
      {"strip: the block keeps to the left half", 2, cal, {3000, 2000, 7000, 5000}, {1382, 2000, 5382, 5000}},
      {"strip: the second picture to the right half", 2, {ElementKind::Picture, 1}, {5000, 2000, 8000, 5000},
       {6524, 2000, 9524, 5000}},
      {"strip: the first text to the left half", 2, {ElementKind::Text, 0}, {5000, 2000, 8000, 5000},
       {2382, 2000, 5382, 5000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc().CalenderType = c.type;
    drag.dragElement = c.element;
    drag.dragRect = rect(c.band[0], c.band[1], c.band[2], c.band[3]);
    drag.ApplyMargins();
    EXPECT_EQ(sides(drag.dragRect), c.fitted);
  }
}

TEST_F(ElementDragTest, MarginFitFailureIsReportedAndTheBandKept) {
  ScriptedResponder r;
  // Side margins wider than the page leave no room: a band without width
  // cannot be scaled.
  doc().Margin = {7000, 567, 7000, 567};
  drag.marginsToThousandths();
  drag.dragElement = ElementRef{ElementKind::CalArea, 0};
  drag.dragRect = rect(100, 100, 100, 1100);
  drag.ApplyMargins();
  ASSERT_EQ(r.messages.size(), 1);
  EXPECT_EQ(r.log().first(),
            QStringLiteral("Error Applying Margins|An error occurred applying margins. \r\nError 11\r\nDivision by zero"));
  // Nothing happens without an element.
  drag.dragElement.reset();
  drag.dragRect = rect(-500, -500, 100, 100);
  drag.ApplyMargins();
  EXPECT_EQ(sides(drag.dragRect), (std::array<int, 4>{-500, -500, 100, 100}));
}
