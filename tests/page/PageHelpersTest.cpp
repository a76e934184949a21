// The page helpers every template calls: element fonts, frame box, grid line
// width, day fonts, shading, fitting, title place, year captions and month
// names, logos and the page-element store.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "../templates/TemplateFixture.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "calendar/MoonPhasePic.h"
#include "page/MonthNames.h"
#include "page/PageElements.h"
#include "page/PageFonts.h"
#include "page/PageLogos.h"

using namespace dw;
using namespace dw::test;

namespace {
RecordingTarget screenAt(double zoom) { return RecordingTarget::screen(11906, 16838, zoom); }
}  // namespace

TEST(ElementFonts, SizeFollowsTheZoomOnScreenAndStaysOnPaper) {
  setUpCalendar(2027);
  doc().ElementFont[5].Size = 8;
  doc().ElementFont[5].Name = "Times New Roman";
  doc().ElementFont[5].Italic = true;
  doc().ElementFont[5].Color = 0x123456;
  doc().LanguageCharSet = {204, 161};
  struct Case {
    double zoom;
    int stored;
    double applied;
  };
  // The 4-point floor applies to the stored size, so 40 % shows 3.2 points of
  // screen (4 points of paper would be 8 x 0.4 = 3.2 anyway).
  for (Case c : {Case{0.5, 8, 4}, Case{0.4, 8, 3.2}, Case{1.5, 8, 12}, Case{1.0, 3, 4}, Case{0.5, 3, 2}}) {
    doc().ElementFont[5].Size = c.stored;
    auto t = screenAt(c.zoom);
    SetElementFont(t, 5);
    EXPECT_NEAR(t.Font.Size, c.applied, 1e-5) << c.zoom << " " << c.stored;
    EXPECT_EQ(t.Font.Name, "Times New Roman");
    EXPECT_TRUE(t.Font.Italic);
    EXPECT_EQ(t.Font.Charset, 204);  // the first language's, for every element
    EXPECT_EQ(t.ForeColor, 0x123456u);
  }
  for (int stored : {8, 3}) {
    doc().ElementFont[5].Size = stored;
    auto paper = RecordingTarget::printer(11906, 16838, 600);
    SetElementFont(paper, 5);
    EXPECT_EQ(paper.Font.Size, std::max(stored, 4));
  }
  auto t = screenAt(1.0);
  t.Font.Size = 17;
  SetElementFont(t, 5, true);  // keep size: everything else changes
  EXPECT_EQ(t.Font.Size, 17);
  EXPECT_EQ(t.Font.Name, "Times New Roman");
}

TEST(ElementFonts, FrameBoxAndGridLineWidth) {
  setUpCalendar(2027);
  doc().BorderStyle = 2;
  doc().BorderColor = 0x00AA00;
  auto t = screenAt(1.0);
  t.FillStyle = 0;
  t.DrawWidth = 7;
  t.CurrentX = 500;
  t.CurrentY = 1000;
  drawFrameBox(t, 100, 200, 900, 800);
  ASSERT_EQ(t.records.size(), 1);
  EXPECT_EQ(t.records[0].drawWidth, 3);  // 1.5 x 2
  EXPECT_FALSE(t.records[0].filled);
  EXPECT_EQ(t.records[0].color, 0x00AA00u);
  EXPECT_EQ(t.FillStyle, 0);
  EXPECT_EQ(t.DrawWidth, 2);
  // The empty print moved the position to the next line before the frame.
  EXPECT_EQ(t.records[0].x1, 100);
  doc().BorderStyle = 1;
  drawFrameBox(t, 0, 0, 10, 10);
  EXPECT_EQ(t.records.back().drawWidth, 2);

  struct Case {
    int style;
    double zoom;
    bool paper;
    int width;
  };
  for (Case c : {Case{2, 0.5, false, 1}, Case{2, 0.75, false, 2}, Case{2, 2.0, false, 4}, Case{1, 1.0, false, 1},
                 Case{2, 0.5, true, 2}, Case{1, 1.0, true, 1}}) {
    doc().BorderStyle = c.style;
    auto s = c.paper ? RecordingTarget::printer(11906, 16838, 600) : screenAt(c.zoom);
    templateDrawSetup(s);
    EXPECT_EQ(s.DrawWidth, c.width) << c.style << " " << c.zoom << " " << c.paper;
  }
}

TEST(DayFonts, WeekendRuleAndHighlights) {
  setUpCalendar(2027);
  doc().ElementFont[2].Color = 0x0000AA;  // weekend
  doc().ElementFont[3].Color = 0x000000;  // weekday
  const VbDate sat = dateSerial(2027, 1, 2), sun = dateSerial(2027, 1, 3), mon = dateSerial(2027, 1, 4);
  auto colourOf = [](VbDate d) {
    auto t = screenAt(1.0);
    setDayFont(t, d);
    return t.ForeColor;
  };
  EXPECT_EQ(colourOf(sat), 0x0000AAu);
  EXPECT_EQ(colourOf(sun), 0x0000AAu);
  EXPECT_EQ(colourOf(mon), 0u);
  menus().mnuNoSunday.checked = true;  // "Weekend Saturday Only"
  EXPECT_EQ(colourOf(sun), 0u);
  EXPECT_EQ(colourOf(sat), 0x0000AAu);
  menus().mnuNoSaturday.checked = true;  // both: Saturday only
  EXPECT_EQ(colourOf(sat), 0x0000AAu);
  menus().mnuNoSunday.checked = false;
  EXPECT_EQ(colourOf(sat), 0u);
  EXPECT_EQ(colourOf(sun), 0x0000AAu);

  doc().DayHighlight(0, 1, 4) = 3;
  EXPECT_EQ(colourOf(mon), 0x0000FFu);  // both bits: colour 1
  doc().DayHighlight(0, 1, 4) = 2;
  EXPECT_EQ(colourOf(mon), 0xFF0000u);
  doc().DayHighlight(0, 1, 4) = 64;  // shading only
  EXPECT_EQ(colourOf(mon), 0u);
  // A date of December 2026 takes the highlights of the year before, not of
  // 4 December 2027; a date two years off has none.
  doc().DayHighlight(0, 12, 4) = 1;
  EXPECT_EQ(colourOf(dateSerial(2026, 12, 4)), 0u);  // a Friday, not highlighted in 2026
  doc().DayHighlight(-1, 12, 7) = 2;
  EXPECT_EQ(colourOf(dateSerial(2026, 12, 7)), 0xFF0000u);
  EXPECT_EQ(colourOf(dateSerial(2027, 12, 7)), 0u);
  doc().DayHighlight(1, 1, 5) = 1;
  EXPECT_EQ(colourOf(dateSerial(2028, 1, 5)), 0x0000FFu);
  EXPECT_EQ(dayHighlightOf(dateSerial(2029, 1, 5)), 0);
}

TEST(CellHelpers, ShadingFittingAndTitle) {
  setUpCalendar(2027);
  auto t = screenAt(1.0);
  doc().ShadeColour = 0xFFFFFF;
  addShading(t, 10, 20, 30, 40);
  EXPECT_TRUE(t.records.isEmpty());  // white: no shading
  doc().ShadeColour = 0xCCCCCC;
  addShading(t, 10, 20, 30, 40);
  ASSERT_EQ(t.records.size(), 1);
  EXPECT_EQ(t.records[0].x2, 40);
  EXPECT_EQ(t.records[0].y2, 60);
  EXPECT_TRUE(t.records[0].filled);
  EXPECT_EQ(t.FillStyle, 0);

  t.Font.Size = 12;
  EXPECT_EQ(fitTextWidth(t, "September", 99), 0);
  EXPECT_EQ(t.Font.Size, 12);
  const int narrow = fitTextWidth(t, "Sep", 5000);
  EXPECT_EQ(t.Font.Size, 12);
  EXPECT_GT(narrow, 0);
  const int fitted = fitTextWidth(t, "September 2027 with a long title", 1500);
  EXPECT_LT(t.Font.Size, 12);
  EXPECT_NEAR(fitted, 1500, 1500 * 0.05);

  const double W = printer().widthTwips();
  t.Font.Size = 20;
  t.CurrentY = 800;
  const double w = getTextWidthAPI(t, "January 2027");
  for (int align : {0, 1, 2}) {
    checkOnly(menus().mnuTitleAlignH, align);
    drawTitle(t, "January 2027");
    const double expected = align == 0 ? 720 : align == 2 ? W - 720 - w : 720 + (W - 1440) / 2 - w / 2;
    EXPECT_NEAR(t.CurrentX, expected, 0.01) << align;
    EXPECT_NEAR(pageElements().LabTitle.Left, expected, 0.01);
    EXPECT_EQ(pageElements().LabTitle.Top, 800);
    EXPECT_NEAR(pageElements().LabTitle.Width, w, 0.01);
  }
  doc().CalenderType = 12;
  EXPECT_TRUE(IsStripCal());
  doc().CalenderType = 28;
  EXPECT_FALSE(IsStripCal());
}

TEST(YearCaptions, EveryYearFormat) {
  setUpCalendar(2004);
  auto format = [](int index, int year) {
    checkOnly(menus().mnuYearFormat, index);
    return formatYearText(year);
  };
  EXPECT_EQ(format(0, 2004), "2004");
  EXPECT_EQ(format(1, 1999), "MCMXCIX");
  EXPECT_EQ(format(1, 2444), "MMCDXLIV");
  EXPECT_TRUE(format(1, 9999).startsWith("MMMMMMMMMCM"));
  doc().CustomYearSuffix = " AD";
  EXPECT_EQ(format(2, 2004), "2004 AD");
  EXPECT_EQ(format(3, 2004), "2004 (5764/65AM)");  // a year planner
  EXPECT_EQ(format(4, 2004), "2004 1424/25AH");
  EXPECT_EQ(format(5, 2004), "");
  // On month pages the Hebrew year changes at 1 Tishri (16 September 2004).
  doc().CalenderType = 1;
  view().PageIndex = 1;
  EXPECT_EQ(format(3, 2004), "2004 (5764AM)");
  view().PageIndex = 12;
  EXPECT_EQ(format(3, 2004), "2004 (5765AM)");
  view().PageIndex = 9;
  EXPECT_EQ(format(3, 2004), "2004 (5764/65AM)");
  // 1 Tishri 5788 is 2 October 2027.
  view().PageIndex = 9;
  EXPECT_EQ(format(3, 2027), "2027 (5787AM)");
  view().PageIndex = 10;
  EXPECT_EQ(format(3, 2027), "2027 (5787/88AM)");
  // 1 Tishri 5807 is 1 October 2046: no day of October belongs to 5806.
  EXPECT_EQ(format(3, 2046), "2046 (5807AM)");
  view().PageIndex = 9;
  EXPECT_EQ(format(3, 2046), "2046 (5806AM)");
  // Islamic years: 1 Muharram 1448 is about 16 June 2026.
  EXPECT_EQ(format(4, 2026), "2026 1447/48AH");
}

TEST(MonthNames, PlatformAndCustomLanguages) {
  setUpCalendar(2027);
  EXPECT_EQ(GetMonth(1, 0), "January");
  EXPECT_EQ(GetMonthAbbrev(9, 0, true), "Sep");
  EXPECT_EQ(GetMonth(0, 0), "");
  EXPECT_EQ(GetMonth(13, 0), "");
  doc().LanguageLCID[1] = 1036;  // French: capitalised, cut to three
  EXPECT_EQ(GetMonth(1, 1), "Janvier");
  EXPECT_EQ(GetMonthAbbrev(1, 1, true), "Jan");
  doc().LanguageLCID[1] = 1049;  // Russian
  doc().LanguageCharSet[1] = 204;
  EXPECT_EQ(GetMonthAbbrev(3, 1, true), QString::fromUtf8("Мар"));
  doc().LanguageLCID[1] = 1041;  // Japanese: the platform's form whole
  doc().LanguageCharSet[1] = 128;
  EXPECT_EQ(GetMonthAbbrev(3, 1, true), GetMonthAbbrev(3, 1, false));
  EXPECT_FALSE(GetMonthAbbrev(3, 1, true).isEmpty());

  // A custom language: the full name from "Languages.ini", also as the short form.
  app().programFolder = freshFolder("program") + "/";
  QFile ini(app().programFolder + "Languages.ini");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[7]\r\nCHAR_SET=0\r\nM1=Ionawr\r\nM2=Chwefror\r\n");
  ini.close();
  doc().LanguageLCID[1] = 0;
  doc().LanguageSection[1] = 7;
  doc().LanguageCharSet[1] = 0;
  EXPECT_EQ(GetMonth(2, 1), "Chwefror");
  EXPECT_EQ(GetMonthAbbrev(2, 1, true), "Chwefror");
  EXPECT_EQ(GetMonth(3, 1), "");  // a missing key
  app().programFolder.clear();
}

namespace {
QString logoFile(const QString& dir, const QString& name, int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::blue);
  const QString p = dir + "/" + name;
  img.save(p);
  return p;
}
}  // namespace

TEST(Logos, DefaultBoxesKeepTheProportionsInsideTheSquare) {
  setUpCalendar(2027);
  doc().Margin = {906, 720, 1000, 720};  // availW = 10000, S = 2000
  view().PageIndex = 1;
  const QString dir = freshFolder("logos");
  const double W = 11906, H = printer().heightTwips();
  struct Case {
    int w, h, placement;
    QRectF box;
  };
  const QList<Case> cases = {
      {300, 150, kLogoBottomRight, QRectF(W - 1000 - 2000, H - 720 - 1000, 2000, 1000)},
      {100, 200, kLogoBottomRight, QRectF(W - 1000 - 1000, H - 720 - 2000, 1000, 2000)},
      {300, 150, kLogoBottomCentre, QRectF(906 + 5000 - 1000, H - 720 - 1000, 2000, 1000)},
      {300, 150, kLogoBottomLeft, QRectF(906, H - 720 - 1000, 2000, 1000)},
      {300, 150, kLogoTopRight, QRectF(W - 1000 - 2000, 720, 2000, 1000)},
      {100, 200, kLogoTopLeft, QRectF(906, 720, 1000, 2000)},
  };
  for (const Case& c : cases) {
    doc().LogoPicture[1] = logoFile(dir, QString("l%1x%2.png").arg(c.w).arg(c.h), c.w, c.h);
    auto t = screenAt(1.0);
    drawLogoGraphics(t, 0, c.placement);
    const ElementMarker& m = pageElements().LogoPicLab[0];
    EXPECT_NEAR(m.Left, c.box.left(), 0.5) << c.placement;
    EXPECT_NEAR(m.Top, c.box.top(), 0.5) << c.placement;
    EXPECT_NEAR(m.Width, c.box.width(), 0.5) << c.placement;
    EXPECT_NEAR(m.Height, c.box.height(), 0.5) << c.placement;
    ASSERT_EQ(t.records.size(), 1);
    EXPECT_EQ(t.records[0].type, DrawRecord::Picture);
    EXPECT_NEAR(t.records[0].x1, m.Left, 0.5);
  }
  // A stored box is used as it is, stretched.
  doc().LogoPicLeft[1] = 100;
  doc().LogoPicTop[1] = 200;
  doc().LogoPicWidth[1] = 300;
  doc().LogoPicHeight[1] = 100;
  auto t = screenAt(1.0);
  drawLogoGraphics(t, 0, kLogoBottomRight);
  EXPECT_NEAR(pageElements().LogoPicLab[0].Width, W * 0.3, 0.5);
  EXPECT_NEAR(pageElements().LogoPicLab[0].Height, H * 0.1, 0.5);
  // A stored width of 0 or a negative height counts as not stored.
  doc().LogoPicHeight[1] = -5;
  drawLogoGraphics(t, 0, kLogoBottomRight);
  EXPECT_NEAR(pageElements().LogoPicLab[0].Height, 2000, 0.5);
  // View Graphics off: the box moves, nothing is painted; printing paints.
  menus().mnuGraphics.checked = false;
  auto quiet = screenAt(1.0);
  drawLogoGraphics(quiet, 0, kLogoTopLeft);
  EXPECT_TRUE(quiet.records.isEmpty());
  EXPECT_NEAR(pageElements().LogoPicLab[0].Top, 720, 0.5);
  app().PrintingInProgress = true;
  drawLogoGraphics(quiet, 0, kLogoTopLeft);
  EXPECT_EQ(quiet.records.size(), 1);
  app().PrintingInProgress = false;
  // No logo: a 0 x 0 box at the left margin on the bottom margin, nothing painted.
  doc().LogoPicture[1].clear();
  drawLogoGraphics(quiet, 0, kLogoTopLeft);
  EXPECT_EQ(pageElements().LogoPicLab[0].rect(), QRectF(906, H - 720, 0, 0));
}

TEST(Logos, StripPagesAndWeekPlanners) {
  setUpCalendar(2027);
  doc().Margin = {906, 720, 1000, 720};
  const QString dir = freshFolder("strip");
  doc().CalenderType = 2;
  view().PageIndex = 3;
  doc().LogoPicture[3] = logoFile(dir, "march.png", 100, 100);
  doc().LogoPicture[4] = logoFile(dir, "april.png", 100, 50);
  auto t = screenAt(1.0);
  drawLogoGraphics(t, 0, kLogoBottomRight);
  drawLogoGraphics(t, 1, kLogoBottomRight);
  const auto& logos = pageElements().LogoPicLab;
  EXPECT_NEAR(logos[0].Width, 1000, 0.5);  // S = availW / 10
  EXPECT_NEAR(logos[0].Left + logos[0].Width, 11906 / 2.0 - 1000, 0.5);
  EXPECT_NEAR(logos[1].Left + logos[1].Width, 11906 - 1000, 0.5);
  EXPECT_NEAR(logos[1].Height, 500, 0.5);  // April's own picture
  ASSERT_EQ(t.records.size(), 2);
  EXPECT_TRUE(t.records[1].text.endsWith("april.png"));

  doc().CalenderType = 11;  // week planner, week 53: no second logo
  view().CurrentWeek = 53;
  const QRectF before = logos[1].rect();
  auto w = screenAt(1.0);
  drawLogoGraphics(w, 1, kLogoBottomRight);
  EXPECT_EQ(logos[1].rect(), before);
  EXPECT_TRUE(w.records.isEmpty());
}

TEST(PageElementStore, MovesAreStoredInThousandthsOfThePage) {
  setUpCalendar(2027);
  doc().CalenderType = 1;
  view().PageIndex = 5;
  const double W = printer().widthTwips(), H = printer().heightTwips();
  PageElements& e = pageElements();
  // A block in the middle of the page, at any zoom the same thousandths.
  e.LabCalArea.Move(W / 2 - W * 0.1, H * 0.25, W * 0.2, H * 0.5);
  ASSERT_TRUE(applyElementMove(ElementKind::CalArea));
  EXPECT_EQ(doc().CalLeft, 400);
  EXPECT_EQ(doc().CalTop, 250);
  EXPECT_EQ(doc().CalWidth, 200);
  EXPECT_EQ(doc().CalHeight, 500);
  // Smaller than a twentieth of the page: enlarged to exactly 5 %.
  e.LabTitle.Move(100, 100, 10, 10);
  ASSERT_TRUE(applyElementMove(ElementKind::Title));
  EXPECT_EQ(doc().CalTitleWidth, 50);
  EXPECT_EQ(doc().CalTitleHeight, 50);
  // A picture block of a page without a picture stores nothing.
  e.PicLab[0].Move(0, 0, W / 2, H / 2);
  EXPECT_FALSE(applyElementMove(ElementKind::Picture));
  EXPECT_EQ(doc().PicWidth[5], 0);
  doc().Picture[5] = "/pictures/may.jpg";
  EXPECT_TRUE(applyElementMove(ElementKind::Picture));
  EXPECT_EQ(doc().PicWidth[5], 500);
  // Strip calendars: element 1 belongs to the next slot.
  doc().CalenderType = 2;
  doc().ExtraText[6] = "June";
  e.LabText[1].Move(W / 2, 0, W / 4, H / 10);
  EXPECT_TRUE(applyElementMove(ElementKind::Text, 1));
  EXPECT_EQ(doc().TxTLeft[6], 500);
  // Advent planner: every month page's picture is slot 26.
  doc().CalenderType = 19;
  view().PageIndex = 12;
  doc().Picture[26] = "/pictures/advent.jpg";
  e.PicLab[0].Move(0, 0, W / 10, H / 10);
  EXPECT_TRUE(applyElementMove(ElementKind::Picture));
  EXPECT_EQ(doc().PicWidth[26], 100);
  EXPECT_FALSE(applyElementMove(ElementKind::Promotion));
}

TEST(MoonPictures, FourPhasesDrawnByTheProgram) {
  const QImage& n = MoonPhasePic(1);
  const QImage& q1 = MoonPhasePic(3);
  const QImage& f = MoonPhasePic(5);
  const QImage& q3 = MoonPhasePic(7);
  for (const QImage* img : {&n, &q1, &f, &q3}) EXPECT_EQ(img->size(), QSize(32, 32));
  EXPECT_TRUE(MoonPhasePic(2).isNull());
  auto lightAt = [](const QImage& img, int x) { return qGray(img.pixel(x, 16)) > 128; };
  EXPECT_FALSE(lightAt(n, 16));
  EXPECT_TRUE(lightAt(f, 16));
  EXPECT_TRUE(lightAt(q1, 24));  // first quarter: lit on the right
  EXPECT_FALSE(lightAt(q1, 8));
  EXPECT_TRUE(lightAt(q3, 8));   // last quarter: lit on the left
  EXPECT_FALSE(lightAt(q3, 24));
  EXPECT_EQ(qAlpha(n.pixel(0, 0)), 0);  // clear outside the disc
}
