// Zoom steps, the custom zoom answer and the page view geometry.
#include <gtest/gtest.h>

#include "document/Zoom.h"

using namespace dw;

TEST(Zoom, EntriesStepsAndRestore) {
  const float want[] = {2.0f, 1.5f, 1.0f, 0.75f, 0.5f, 3.0f};
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(zoomOfEntry(i), want[i]) << i;
  struct Case { float zoom; int reduce; int reset; };
  // Results are entry numbers, not factors. Reducing from 1.9 gives entry 1 (150 %), while 0.8
  // passes over 75 % and gives entry 4 (50 %); at 0.5 no lower step is left, hence -1. Resetting
  // picks the nearest of the first five entries, so 3.0 gives entry 0 (200 %).
  const Case cases[] = {{3.0f, 0, 0}, {2.9f, 0, 0}, {2.0f, 1, 0}, {1.9f, 1, 0}, {1.5f, 2, 1}, {1.4f, 2, 1},
                        {1.0f, 3, 2}, {0.9f, 3, 2}, {0.8f, 4, 3}, {0.75f, 4, 3}, {0.6f, 4, 4}, {0.5f, -1, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(reduceZoomEntry(c.zoom), c.reduce) << c.zoom;
    EXPECT_EQ(resetFactorEntry(c.zoom), c.reset) << c.zoom;
  }
}

TEST(Zoom, CustomAnswer) {
  struct Case { const char* answer; float zoom; };  // 0: rejected
  // The answer is rounded to a whole percent: 75.5 becomes 76, then 0.76. Both limits, 50 and 300,
  // are themselves accepted.
  const Case cases[] = {{"75.5", 0.76f}, {"120%", 1.2f}, {"50", 0.5f}, {"300", 3.0f}, {"  200", 2.0f},
                        {"49", 0}, {"301", 0}, {"", 0}, {"abc", 0}, {"1e300", 0}, {"-100", 0}};
  for (const auto& c : cases) {
    auto z = parseCustomZoom(QString::fromLatin1(c.answer));
    if (c.zoom == 0) {
      EXPECT_FALSE(z) << c.answer;
    } else {
      ASSERT_TRUE(z) << c.answer;
      EXPECT_FLOAT_EQ(*z, c.zoom) << c.answer;
    }
  }
}

TEST(Zoom, ImageByteCap) {
  EXPECT_FALSE(pageImageTooLarge(2000, 3000));
  EXPECT_TRUE(pageImageTooLarge(20000, 30000));  // 2.4 GB
  // Cut to 32 bits this width would be 0 and pass as small.
  EXPECT_TRUE(pageImageTooLarge(1ll << 40, 1));
}

namespace {
ViewInput a4Window() {
  ViewInput in;
  in.W = 15000;
  in.H = 10000;
  in.vscrollWidth = 255;
  in.hscrollHeight = 255;
  in.toolbarHeight = 420;
  in.paperWidth = 11906;
  in.paperHeight = 16838;
  in.pageIndex = 1;
  return in;
}
}  // namespace

TEST(ViewGeometry, FitModesAndScrollRanges) {
  ViewInput in = a4Window();
  in.fitHeight = true;
  ViewGeometry g = computeViewGeometry(in);
  // The room is the window less the scroll bar, 125 twips above and below the page, and the
  // toolbar: 9075 twips, a zoom of about 0.54.
  EXPECT_FLOAT_EQ(g.zoom, float((10000 - 255 - 250 - 420) / 16838.0));
  EXPECT_NEAR(g.pic1.height, 10000 - 255 - 250 - 420, 0.01);
  EXPECT_NEAR(g.pic1.top, 125 + 420, 1e-9);
  EXPECT_NEAR(g.pic1.left, (15000 - g.pic1.width - 255) / 2, 1e-9);
  EXPECT_EQ(g.v.max, g.v.min);  // nothing to scroll when the page fits the height
  // A scroll value is the negated top of the upper picture, so the resting position is -545, not
  // 0.
  EXPECT_EQ(g.v.min, -125 - 420);
  EXPECT_EQ(g.v.value, g.v.min);
  EXPECT_EQ(g.h.max, 7500);
  EXPECT_EQ(g.h.min, -7500);
  EXPECT_EQ(g.h.value, 0);

  // Duplex: half the zoom so both stacked pages fit, on the front page too.
  in.duplex = true;
  for (int page : {0, 3}) {
    in.pageIndex = page;
    ViewGeometry d = computeViewGeometry(in);
    EXPECT_FLOAT_EQ(d.zoom, float((10000 - 255 - 250 - 420) / (2 * 16838.0)));
    EXPECT_EQ(d.pic2Visible, page != 0);
    // With both pages shown pic2 is the upper one and pic1 starts at its lower edge.
    EXPECT_NEAR(d.pic1.top, 125 + 420 + (page != 0 ? d.pic2.height : 0), 1e-6);
  }

  in = a4Window();
  in.fitWidth = true;
  g = computeViewGeometry(in);
  EXPECT_FLOAT_EQ(g.zoom, float((15000 - 255 - 250) / 11906.0));
  EXPECT_NEAR(g.pic1.width, 15000 - 255 - 250, 0.01);
  EXPECT_NEAR(g.pic1.left, 125, 0.01);

  // At 50 % in a window taller than half the paper the bar runs the other way.
  in = a4Window();
  in.zoom = 0.5f;
  in.H = 12000;
  g = computeViewGeometry(in);
  // The page is 8419 twips high and the room 11075, so code using this range must not take min as
  // the smaller end.
  EXPECT_LT(g.v.max, g.v.min);
  // A window too small for a positive fit zoom shows 100 %; so does the initial 0.
  in = a4Window();
  in.H = 500;
  in.fitHeight = true;
  // The room here is 500 - 925 = -425 twips, which would give a negative zoom.
  EXPECT_FLOAT_EQ(computeViewGeometry(in).zoom, 1.0f);
  in.fitHeight = false;
  in.zoom = 0;
  EXPECT_FLOAT_EQ(computeViewGeometry(in).zoom, 1.0f);
}

TEST(ViewGeometry, ScrollMovesPicturesOnly) {
  ViewInput in = a4Window();
  in.zoom = 1.0f;
  in.duplex = true;
  ViewGeometry g = computeViewGeometry(in);
  applyVScroll(in, g, g.v.min);
  EXPECT_NEAR(g.pic2.top, 125 + 420, 1e-9);
  EXPECT_NEAR(g.pic1.top, 125 + 420 + g.pic2.height, 1e-9);
  // The value is a position, not a step: the top becomes -1000 whatever the scroll before it was.
  applyVScroll(in, g, 1000);
  EXPECT_NEAR(g.pic2.top, -1000, 1e-9);
  applyHScroll(in, g, 300);
  // Horizontal values count from the centred position instead: 1419.5 - 300 = 1119.5.
  EXPECT_NEAR(g.pic1.left, (15000 - g.pic1.width - 255) / 2 - 300, 1e-9);
  EXPECT_NEAR(g.pic2.left, g.pic1.left, 1e-9);
}

