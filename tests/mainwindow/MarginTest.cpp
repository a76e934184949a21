// The margin rule of the redraw: margins in the printer's unprintable border are raised.
#include <gtest/gtest.h>

#include "document/Document.h"
#include "document/MenuState.h"
#include "document/PrinterServices.h"
#include "document/Redraw.h"
#include "platform/Printer.h"
#include "shell/ProgramState.h"

using namespace dw;

class MarginRule : public ::testing::Test {
 protected:
  void SetUp() override {
    resetProgramState();
  }
  void TearDown() override { resetPrinter(); }
};

TEST_F(MarginRule, RaisesMarginsIntoThePrintableArea) {
  PrinterModel& p = printer();
  p.deviceName = QStringLiteral("Office");
  p.resolutionDpi = 600;  // 2.4 twips to the pixel
  p.offsetLeft = 240;     // 100 pixels
  p.offsetTop = 120;      // 50 pixels
  p.offsetRight = 480;
  p.offsetBottom = 96;
  doc().Margin = {0, 1000, 0, 0};
  EXPECT_TRUE(checkMargins());
  EXPECT_EQ(printerOffsets().PhysicalOffsetX, 100);
  EXPECT_EQ(printerOffsets().PhysicalOffsetY, 50);
  EXPECT_EQ(doc().Margin[0], 264);  // 2.4 * 110
  EXPECT_EQ(doc().Margin[1], 1000);
  EXPECT_EQ(doc().Margin[2], 504);  // the right strip plus 10 pixels
  EXPECT_EQ(doc().Margin[3], 120);
  EXPECT_FALSE(checkMargins());  // nothing left to raise

  // Landscape: the bottom margin is at least the right margin's least value.
  menus().mnuLandscape.checked = true;
  EXPECT_TRUE(checkMargins());
  EXPECT_EQ(doc().Margin[3], 504);

  EXPECT_EQ(marginMessageTitle(), QStringLiteral("Invalid Margins [Office]"));
  EXPECT_EQ(marginMessageText(), QStringLiteral("Invalid margins readjusted...\r\rLeft: \t4.7mm\rTop: \t17.6mm\r"
                                                "Right: \t8.9mm\rBottom: \t8.9mm\r\r"));
}

TEST(MarginText, Millimetres) {
  struct Case { int twips; const char* text; };
  const Case cases[] = {{17, ".3"}, {288, "5.1"}, {0, ".0"}, {567, "10.0"}, {1, ".0"}};
  for (const auto& c : cases) EXPECT_EQ(formatMarginMm(c.twips), QLatin1String(c.text)) << c.twips;
}
