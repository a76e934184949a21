// The shared steps of the year planner pages: the promotion in its two forms
// and the extra-text block.
#include <gtest/gtest.h>

#include "TemplateFixture.h"
#include "document/Properties.h"
#include "platform/SettingsStore.h"
#include "templates/PageFrame.h"

using namespace dw;
using namespace dw::test;

namespace {
// The promotion settings a test stores are put back to the default text after it.
struct PromotionSettings {
  ~PromotionSettings() {
    for (const char* k : {"Company Promotion0", "Company Promotion177"})
      saveSetting("Preferences", k, "Tollbrae Software Ltd");
  }
};
RecordingTarget screen() { return RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0); }
}  // namespace

TEST(PageFrame, PromotionTextFollowsTheFirstLanguagesCharacterSet) {
  setUpCalendar(2027);
  PromotionSettings restore;
  saveSetting("Preferences", "Company Promotion0", "Latin promotion");
  saveSetting("Preferences", "Company Promotion177", QString::fromUtf8("קידום"));
  EXPECT_EQ(promotionText(), "Latin promotion");
  doc().LanguageCharSet[0] = 177;
  EXPECT_EQ(promotionText(), QString::fromUtf8("קידום"));
  doc().LanguageCharSet[0] = 204;
  EXPECT_EQ(promotionText(), "Tollbrae Software Ltd");  // nothing stored for Cyrillic
}

TEST(PageFrame, PromotionAsALineAndAsABlock) {
  setUpCalendar(2027);
  PromotionSettings restore;
  saveSetting("Preferences", "Company Promotion0", "Short line||A second line that is far too long for the page "
                                                   "because it goes on and on and on and on and on and on");
  auto t = screen();
  drawPromotionLine(t, 5000, 720);
  EXPECT_TRUE(t.records.isEmpty());  // not included
  menus().mnuPromotionInclude.checked = true;
  drawPromotionLine(t, 5000, 720);
  ASSERT_EQ(t.records.size(), 1);
  EXPECT_TRUE(t.records[0].text.startsWith("Short line A second"));  // one line, a blank for "||"
  EXPECT_NEAR((t.records[0].x1 + t.records[0].x2) / 2, 5000, 1);

  const YearPlannerPage page = YearPlannerPage::current();
  for (int align : {0, 1, 2}) {
    checkOnly(menus().mnuPromAlignH, align);
    auto b = screen();
    const double promH = drawPromotionBlock(b);
    ASSERT_EQ(b.records.size(), 2);
    const DrawRecord &first = b.records[0], &second = b.records[1];
    // Both lines fit the printable width once the font has shrunk for the second.
    EXPECT_LE(second.width(), page.W + 1);
    EXPECT_LT(first.width(), second.width());
    EXPECT_NEAR(first.y1, page.PH - 720 - promH, 1);  // the block ends on the bottom margin
    const ElementMarker& prom = pageElements().LabProm;
    EXPECT_TRUE(prom.Visible);
    EXPECT_NEAR(prom.Width, second.width(), 1);  // the handle covers the widest line
    if (align == 0) { EXPECT_NEAR(first.x1, 720, 1); }
    if (align == 2) { EXPECT_NEAR(first.x2, page.PW - 720, 1); }
    if (align == 1) { EXPECT_NEAR((first.x1 + first.x2) / 2, 720 + page.W / 2.0, 1); }
  }
  menus().mnuPromotionInclude.checked = false;
  auto off = screen();
  EXPECT_EQ(drawPromotionBlock(off), 0);
  EXPECT_FALSE(pageElements().LabProm.Visible);
}

TEST(PageFrame, ExtraTextInItsDefaultOrStoredBox) {
  setUpCalendar(2027);
  const YearPlannerPage page = YearPlannerPage::current();
  auto t = screen();
  drawExtraText(t, 1, 720);  // no text: the box still moves, nothing drawn
  EXPECT_TRUE(t.records.isEmpty());
  EXPECT_NEAR(pageElements().LabText[0].Left, 720 + 0.05 * page.W, 0.5);
  EXPECT_NEAR(pageElements().LabText[0].Width, 0.9 * page.W, 0.5);
  doc().ExtraText[1] = "First line\r\nSecond";
  for (int justify : {0, 1, 2}) {
    checkOnly(menus().mnuExtraTextJustifyH, justify);
    auto e = screen();
    drawExtraText(e, 1, 720);
    ASSERT_EQ(e.records.size(), 2);
    const ElementMarker& box = pageElements().LabText[0];
    EXPECT_NEAR(box.Height, e.TextHeight("a\r\nb"), 0.5);
    for (const DrawRecord& r : e.records) {
      if (justify == 0) { EXPECT_NEAR(r.x1, box.Left, 0.5); }
      if (justify == 1) { EXPECT_NEAR((r.x1 + r.x2) / 2, box.Left + box.Width / 2, 0.5); }
      if (justify == 2) { EXPECT_NEAR(r.x2, box.Left + box.Width, 0.5); }
    }
    EXPECT_NEAR(e.records[1].y1 - e.records[0].y1, e.TextHeight("Wy"), 0.5);
  }
  doc().TxTLeft[1] = 100;
  doc().TxTTop[1] = 500;
  doc().TxTWidth[1] = 300;
  doc().TxTHeight[1] = 0;  // a height of 0: not stored
  drawExtraText(t, 1, 720);
  EXPECT_NEAR(pageElements().LabText[0].Top, 720, 0.5);
  doc().TxTHeight[1] = 100;
  drawExtraText(t, 1, 720);
  EXPECT_NEAR(pageElements().LabText[0].Top, page.PH / 2, 0.5);
  EXPECT_NEAR(pageElements().LabText[0].Width, page.PW * 0.3, 0.5);
}
