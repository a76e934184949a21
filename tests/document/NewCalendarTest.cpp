/*
 * Sets up calendars through OpenTemplate and setDefaultFontSizes and checks what they leave in the
 * shared document, printer, menu and view state. A test seeds that state, makes the call and reads
 * the same globals back, so values that must survive are seeded as carefully as those that must be
 * replaced. The fixture gives each of its tests a fresh state and a fixed year. The printer
 * service test at the end runs without the fixture and resets the printer and menus itself.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <cmath>

#include "DocumentFixture.h"
#include "ScriptedResponder.h"
#include "base/App.h"
#include "base/DateRules.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "document/NewCalendar.h"
#include "document/PrinterServices.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"

using namespace dw;

namespace {

class NewCalendarTest : public ::testing::Test {
 protected:
  // The year is set after the reset and OpenTemplate keeps it, so the expected Easter and Pesach
  // dates do not depend on the day of the run.
  void SetUp() override {
    test::resetDocumentState();
    doc().Year = 2026;
  }
  // Copies the sizes into one array, so that a single comparison covers every element and a
  // failure prints them all.
  static std::array<int, kFontElements> sizes() {
    std::array<int, kFontElements> s{};
    for (int n = 0; n < kFontElements; ++n) s[n] = doc().ElementFont[n].Size;
    return s;
  }
};

using Sizes = std::array<int, kFontElements>;

}  // namespace

// A size set by the type is multiplied by the paper factor, and by 0.7 for the Chinese and Korean
// sets, then rounded: 36 x 1.414 gives 51 and 36 x 0.7 gives 25. An element the type does not set
// keeps its size unscaled, as the 20s in the Korean case show. Afterwards nothing is below 6.
TEST_F(NewCalendarTest, DefaultFontSizesFollowTypePaperAndCharacterSet) {
  struct Case {
    const char* what;
    int type, paper, orientation, charSet;
    Sizes before, expected;
  };
  // 20 makes untouched elements visible in the results.
  const Sizes twenties{20, 20, 20, 20, 20, 20, 20, 20, 20, 20};
  // 3 lies below the minimum of 6, so this start shows that untouched elements are raised as well,
  // even for type 99.
  const Sizes small{3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
  const Case cases[] = {
      {"A4 type 1", 1, kPaperA4, kPortrait, 0, twenties, {36, 24, 24, 24, 10, 10, 48, 14, 24, 12}},
      // A3 has twice the area of A4: factor 1.414.
      {"A3 type 1", 1, 8, kPortrait, 0, twenties, {51, 34, 34, 34, 14, 14, 68, 20, 34, 17}},
      {"traditional Chinese", 1, kPaperA4, kPortrait, 136, twenties, {25, 17, 17, 17, 7, 7, 34, 10, 17, 8}},
      {"Korean types 5", 5, kPaperA4, kPortrait, 129, twenties, {8, 6, 6, 6, 20, 20, 20, 20, 6, 6}},
      {"type 0 keeps 4, 6, 7", 0, kPaperA4, kPortrait, 0, small, {24, 10, 8, 8, 6, 6, 6, 6, 10, 8}},
      {"type 23 portrait", 23, kPaperA4, kPortrait, 0, twenties, {36, 12, 10, 10, 10, 8, 20, 20, 12, 12}},
      {"type 23 landscape", 23, kPaperA4, kLandscape, 0, twenties, {36, 8, 6, 6, 10, 8, 20, 20, 12, 12}},
      {"type 26 landscape", 26, kPaperA4, kLandscape, 0, twenties, {36, 12, 10, 10, 10, 8, 20, 20, 12, 12}},
      {"type 99 sets nothing", 99, kPaperA4, kPortrait, 0, small, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc().CalenderType = c.type;
    doc().LanguageCharSet[0] = c.charSet;
    printer().paperSize = c.paper;
    printer().orientation = c.orientation;
    for (int n = 0; n < kFontElements; ++n) doc().ElementFont[n].Size = c.before[n];
    // Cleared for each case, since the call has to mark the document as changed even when the type
    // sets no sizes.
    doc().DocumentChanged = false;
    setDefaultFontSizes();
    EXPECT_EQ(sizes(), c.expected);
    EXPECT_TRUE(doc().DocumentChanged);
  }
}

TEST_F(NewCalendarTest, HugePaperScalesWithoutOverflow) {
  // Paper code 26 (an E-size sheet): its area in square twips does not fit 32 bits.
  printer().paperSize = 26;
  double w = 0, h = 0;
  ASSERT_TRUE(paperSizeTwips(26, &w, &h));
  // Guards the purpose of the test: if the area fitted 32 bits, the checks below would prove
  // nothing about overflow.
  ASSERT_GT(w * h, 2147483647.0);
  doc().CalenderType = 1;
  setDefaultFontSizes();
  const double factor = std::sqrt(w * h / 200476106.0);
  EXPECT_EQ(doc().ElementFont[0].Size, int(std::lround(36 * factor)));
  // A bound that does not use the formula above: it needs a factor of about 3.9, since 36 x 3.9 is
  // 140.4.
  EXPECT_GT(doc().ElementFont[0].Size, 140);
}

// Old values are planted in fields that a new calendar must clear, replace or keep, so each
// outcome can be told apart from a field that was empty all along.
TEST_F(NewCalendarTest, OpenTemplateSetsUpANewCalendar) {
  doc().FilePath = QStringLiteral("/old/file.cld");
  doc().DocumentChanged = false;
  doc().DayLabel(0, 5, 5) = QStringLiteral("kept");
  doc().LanguageCharSet[0] = 0;
  // Only empty font names are filled in: elements 3 and 6 get defaults, while the name chosen for
  // element 4 stays.
  doc().ElementFont[3].Name.clear();
  doc().ElementFont[4].Name = QStringLiteral("Chosen Face");
  doc().ElementFont[6].Name.clear();
  // Every slot is filled to show where the clearing stops: slot 0 becomes the logo, 12 is emptied
  // and 13 keeps its picture.
  for (int n = 0; n < kPageSlots; ++n) doc().Picture[n] = QStringLiteral("/p/%1.jpg").arg(n);
  // Slot 30 lies beyond the cleared pictures, yet its stored width must still return to 0.
  doc().PicWidth[30] = 500;
  doc().TxTWidth[7] = 300;
  doc().CalWidth = 900;
  menus().mnuDLMoon.checked = true;
  menus().mnuPrevFiles[0].checked = true;
  int type = 4;
  OpenTemplate(type, false);
  const Document& d = doc();
  EXPECT_TRUE(d.DocumentChanged);
  EXPECT_TRUE(d.FilePath.isEmpty());
  EXPECT_EQ(d.CalenderType, 4);
  EXPECT_EQ(d.Year, 2026);
  EXPECT_EQ(d.EasterDate, dateSerial(2026, 4, 5));
  EXPECT_EQ(d.PesachDate, getPesach(2026));
  EXPECT_EQ(d.CalendarTitle, QStringLiteral("My\r\nCalendar\r\nTitle"));
  EXPECT_EQ(d.FPText, QStringLiteral("Double click\r\nHERE\r\nto edit this text."));
  // The order is left, top, right, bottom, in twips: 567 is about 1 cm, and the top gets twice
  // that.
  EXPECT_EQ(d.Margin, (std::array<int, 4>{567, 1134, 567, 567}));
  EXPECT_EQ(d.Picture[0], QStringLiteral("/opt/daywright/share/dw_logo.png"));
  EXPECT_TRUE(d.Picture[12].isEmpty());
  EXPECT_EQ(d.Picture[13], QStringLiteral("/p/13.jpg"));
  EXPECT_EQ(d.PicWidth[30], 0);
  EXPECT_EQ(d.TxTWidth[7], 0);
  EXPECT_EQ(d.CalWidth, 0);
  EXPECT_EQ(d.ElementFont[3].Name, QStringLiteral("Times New Roman"));
  EXPECT_EQ(d.ElementFont[6].Name, QStringLiteral("Arial"));
  EXPECT_EQ(d.ElementFont[4].Name, QStringLiteral("Chosen Face"));
  EXPECT_EQ(d.ElementFont[0].Size, 36);
  // Colours hold red in the lowest byte, so 0xFF00 is green, 0xFF red and 0xFF0000 blue.
  EXPECT_EQ(d.ElementFont[2].Color, 0xFF00);
  EXPECT_EQ(d.ElementFont[6].Color, 0xFF);
  EXPECT_EQ(d.ElementFont[1].Color, 0);
  EXPECT_EQ(d.HighlightColour, (std::array<int, 2>{0xFF0000, 0xFF}));
  EXPECT_EQ(d.FrontPageBackgroundColour, 0xB4FFFF);  // RGB(255, 255, 180)
  EXPECT_EQ(d.ShadeColour, 0xDCDCDC);
  EXPECT_EQ(d.DayLabel(0, 5, 5), QStringLiteral("kept"));
  EXPECT_TRUE(menus().mnuDLMoon.checked);
  EXPECT_FALSE(menus().mnuPrevFiles[0].checked);
  EXPECT_EQ(checkedIndex(menus().mnuPromAlignH), 1);
  EXPECT_EQ(checkedIndex(menus().mnuTitleAlignH), 1);
  EXPECT_EQ(view().PageIndex, 1);
  EXPECT_EQ(view().CurrentWeek, 1);
}

// Without the main window a new calendar's margins are raised by the rule of
// the redraw: the printer's unprintable strip plus 10 printer pixels.
TEST_F(NewCalendarTest, OpenTemplateRaisesMarginsByTheRuleOfTheRedraw) {
  PrinterModel& p = printer();
  p.resolutionDpi = 600;  // 2.4 twips to the pixel
  p.offsetLeft = 600;     // 250 pixels
  p.offsetTop = 1200;     // 500 pixels
  // Each strip gains 10 pixels of 2.4 twips, that is 24: 720 becomes 744 on the right and 1200
  // becomes 1224 at the top. All four results exceed the default margins, so each one is raised.
  p.offsetRight = 720;
  p.offsetBottom = 600;
  int type = 1;
  OpenTemplate(type, false);
  // OpenTemplate refreshes the pixel offsets itself, as nothing here calls getPrinterOffsets: 600
  // / 2.4 = 250.
  EXPECT_EQ(printerOffsets().PhysicalOffsetX, 250);
  EXPECT_EQ(printerOffsets().PhysicalOffsetY, 500);
  // 2.4 x 260, 2.4 x 510, 1320 - 2.4 x 240, 1800 - 2.4 x 490.
  EXPECT_EQ(doc().Margin, (std::array<int, 4>{624, 1224, 744, 624}));
}

TEST_F(NewCalendarTest, OpenTemplateTypeRules) {
  // Orientation and title alignment per type.
  for (int t = 0; t < kCalendarTypes; ++t) {
    SCOPED_TRACE(t);
    // OpenTemplate may write to its argument, so it gets a copy and not the loop counter.
    int type = t;
    OpenTemplate(type, false);
    const bool landscape = t == 0 || t == 9 || t == 15 || t == 25 || t == 26 || t == 27 || t == 28;
    EXPECT_EQ(printer().orientation, landscape ? kLandscape : kPortrait);
    EXPECT_EQ(menus().mnuLandscape.checked, landscape);
    const int align = t == 25 ? 0 : (t == 9 || t == 26 || t == 27) ? 2 : 1;
    EXPECT_EQ(checkedIndex(menus().mnuTitleAlignH), align);
    for (const ElementFontRecord& f : doc().ElementFont) EXPECT_GE(f.Size, 6);
  }
  // Above 29: type 1, also in the caller's variable.
  int type = 30;
  OpenTemplate(type, false);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(doc().CalenderType, 1);
  // A year planner keeps the front-page texts and has a top margin of 567.
  doc().FPText = QStringLiteral("mine");
  type = 0;
  OpenTemplate(type, false);
  EXPECT_EQ(doc().FPText, QStringLiteral("mine"));
  EXPECT_EQ(doc().Margin[1], 567);
  // Advent: Sunday-only weekend, page 12 even when opening at today's date.
  menus().mnuCurrent.checked = true;
  // Starts with the opposite weekend choice, so the checks below show that Advent switches it.
  menus().mnuNoSunday.checked = true;
  type = 19;
  OpenTemplate(type, false);
  EXPECT_TRUE(menus().mnuNoSaturday.checked);
  EXPECT_FALSE(menus().mnuNoSunday.checked);
  EXPECT_EQ(view().PageIndex, 12);
  // At today's date: the month, or the ISO week on a week planner.
  type = 3;
  OpenTemplate(type, false);
  EXPECT_EQ(view().PageIndex, QDate::currentDate().month());
  type = 11;
  OpenTemplate(type, false);
  // Qt's weekNumber gives the ISO week, 1 to 53.
  EXPECT_EQ(view().CurrentWeek, std::min(QDate::currentDate().weekNumber(), 53));
}

// For these character sets OpenTemplate gives the headings a fixed 14 in place of the scaled size,
// so type 11 ends at 14 and not 21. Type 20 keeps its scaled 12.6, rounded to 13. Character set 0
// leaves the 30 of type 11 alone.
TEST_F(NewCalendarTest, HeadingSizeForArabicAndChinese) {
  struct Case { int charSet, type, heading; };
  // Type 11 headings: 30 (x 0.7 = 21 for Chinese); type 20: 18 x 0.7 = 12.6.
  const Case cases[] = {{178, 0, 14}, {134, 1, 14}, {136, 11, 14}, {136, 20, 13}, {0, 11, 30}};
  for (const Case& c : cases) {
    doc().LanguageCharSet[0] = c.charSet;
    int type = c.type;
    OpenTemplate(type, false);
    EXPECT_EQ(doc().ElementFont[kFontHeadings].Size, c.heading) << c.charSet << " " << c.type;
  }
}

TEST_F(NewCalendarTest, RetainedColoursAndPictures) {
  // The number at the end of the name is the font element, and the text is read as a decimal
  // colour value.
  saveSetting(QStringLiteral("Settings"), QStringLiteral("DefaultFontColor3"), QStringLiteral("4660"));
  saveSetting(QStringLiteral("Settings"), QStringLiteral("DefaultColour10"), QStringLiteral("255"));
  int type = 1;
  OpenTemplate(type, false);
  EXPECT_EQ(doc().ElementFont[3].Color, 4660);
  EXPECT_EQ(doc().BorderColor, 255);

  // None of these values is a default, so finding them after the call proves they were kept.
  doc().HighlightColour = {1, 2};
  doc().ElementFont[3].Color = 77;
  doc().ShadeColour = 5;
  doc().Margin = {1, 2, 3, 4};
  doc().Picture[5] = QStringLiteral("/p/5.jpg");
  app().RetainPictures = true;
  type = 8;
  // With true and RetainPictures set, colours and pictures carry over, but margins and font sizes
  // are still set afresh: the odd margins above go back to the defaults.
  OpenTemplate(type, true);
  EXPECT_EQ(doc().HighlightColour, (std::array<int, 2>{1, 2}));
  EXPECT_EQ(doc().ElementFont[3].Color, 77);
  EXPECT_EQ(doc().ShadeColour, 5);
  EXPECT_EQ(doc().Margin, (std::array<int, 4>{567, 1134, 567, 567}));
  EXPECT_EQ(doc().Picture[5], QStringLiteral("/p/5.jpg"));
  EXPECT_EQ(doc().ElementFont[0].Size, 36);

  // A colour setting that is not a number ends the set-up with a message.
  saveSetting(QStringLiteral("Settings"), QStringLiteral("DefaultColour12"), QStringLiteral("blue"));
  test::ScriptedResponder responder;
  type = 1;
  OpenTemplate(type, false);
  // ASSERT stops the test here, because the next lines index the first message.
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Problem Opening Template"));
  EXPECT_TRUE(responder.messages[0].text.startsWith(QStringLiteral("13: ")));
  // The failure does not roll back: the new type and the changed mark are already in place when
  // the message appears.
  EXPECT_TRUE(doc().DocumentChanged);
  EXPECT_EQ(doc().CalenderType, 1);
  // A number again, so that a later set-up reading this setting does not end early.
  saveSetting(QStringLiteral("Settings"), QStringLiteral("DefaultColour12"), QStringLiteral("0"));
}

TEST(PrinterServices, OrientationAndOffsets) {
  resetPrinter();
  menus().reset();
  setOrientation(kLandscape);
  EXPECT_EQ(printer().orientation, kLandscape);
  EXPECT_TRUE(menus().mnuLandscape.checked);
  {
    test::ScriptedResponder responder;
    // An orientation that is neither portrait nor landscape is reported by message, and the
    // landscape set before must remain.
    setOrientation(7);
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(responder.messages[0].title, QStringLiteral("Problem changing Printer Page Orientation"));
    EXPECT_TRUE(responder.messages[0].text.contains(QStringLiteral("\r\nPrinter: ")));
  }
  EXPECT_EQ(printer().orientation, kLandscape);
  setOrientation(kPortrait);
  EXPECT_FALSE(menus().mnuLandscape.checked);

  printer().offsetLeft = 144;  // a tenth of an inch
  printer().offsetTop = 288;
  printer().resolutionDpi = 600;
  // Twips become printer pixels: 144 / 1440 x 600 = 60, and 288 gives 120.
  getPrinterOffsets();
  EXPECT_EQ(printerOffsets().PhysicalOffsetX, 60);
  EXPECT_EQ(printerOffsets().PhysicalOffsetY, 120);
  // The printer is shared, so the offsets and resolution set here must not reach other tests.
  resetPrinter();
}
