// The drawing target: current-position rules, lines and boxes, pen widths,
// and text measured the same in twips at every zoom and on the printer.
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPdfWriter>
#include <gtest/gtest.h>

#include "TestEnv.h"
#include "canvas/DrawTarget.h"

using namespace dw;

namespace {
constexpr double kA4W = 11906, kA4H = 16838;
}

TEST(DrawTarget, PrintMovesAsTheStatementDoes) {
  auto t = RecordingTarget::screen(kA4W, kA4H, 1.0);
  t.Font.Size = 12;
  t.CurrentX = 1000;
  t.CurrentY = 2000;
  const double w = t.TextWidth("12");
  const double h = t.TextHeight("Wy");
  t.Print("12", true);  // Print "12";
  EXPECT_DOUBLE_EQ(t.CurrentX, 1000 + w);
  EXPECT_DOUBLE_EQ(t.CurrentY, 2000);
  t.Print("3");  // Print "3"
  EXPECT_DOUBLE_EQ(t.CurrentX, 0);
  EXPECT_DOUBLE_EQ(t.CurrentY, 2000 + h);
  t.Print();  // bare Print: one line down, nothing drawn
  EXPECT_DOUBLE_EQ(t.CurrentY, 2000 + 2 * h);
  ASSERT_EQ(t.records.size(), 2);
  EXPECT_DOUBLE_EQ(t.records[0].x1, 1000);
  EXPECT_DOUBLE_EQ(t.records[1].x1, 1000 + w);
  // A text of two lines is two lines high and as wide as its widest line.
  EXPECT_DOUBLE_EQ(t.TextHeight("a\r\nb"), 2 * h);
  EXPECT_DOUBLE_EQ(t.TextWidth("ab\r\nabcd"), t.TextWidth("abcd"));
}

TEST(DrawTarget, ApiPrintKeepsLineAndAdvancesOnlyWhenAsked) {
  auto t = RecordingTarget::screen(kA4W, kA4H, 1.0);
  t.CurrentX = 500;
  t.CurrentY = 700;
  APIPrint(t, "Jan", false);
  APIPrint(t, "Jan", false);
  EXPECT_EQ(t.CurrentX, 500);
  ASSERT_EQ(t.records.size(), 2);
  EXPECT_EQ(t.records[0].x1, t.records[1].x1);  // on top of each other
  APIPrint(t, "", true);                         // empty: nothing drawn, no move
  EXPECT_EQ(t.records.size(), 2);
  EXPECT_EQ(t.CurrentX, 500);
  APIPrint(t, "Jan", true);
  EXPECT_DOUBLE_EQ(t.CurrentX, 500 + getTextWidthAPI(t, "Jan"));
  EXPECT_EQ(t.CurrentY, 700);
  EXPECT_TRUE(t.records.back().viaApi);
}

TEST(DrawTarget, LineRelativePointsAndBoxFills) {
  auto t = RecordingTarget::screen(kA4W, kA4H, 1.0);
  t.CurrentX = 100;
  t.CurrentY = 200;
  // Line Step(10, 20)-Step(300, 400): start from the current position, end from the start.
  t.Line(10, 20, 300, 400, 0xFF, LineMode::Line, true, true);
  ASSERT_EQ(t.records.size(), 1);
  EXPECT_EQ(t.records[0].x1, 110);
  EXPECT_EQ(t.records[0].y1, 220);
  EXPECT_EQ(t.records[0].x2, 410);
  EXPECT_EQ(t.records[0].y2, 620);
  EXPECT_EQ(t.CurrentX, 410);
  EXPECT_EQ(t.CurrentY, 620);

  t.FillStyle = 1;
  t.Line(0, 0, 50, 50, 0x123456, LineMode::Box);
  EXPECT_FALSE(t.records.back().filled);  // transparent: outline only
  t.FillStyle = 0;
  t.FillColor = 0x00FF00;
  t.Line(0, 0, 50, 50, 0x123456, LineMode::Box);
  EXPECT_TRUE(t.records.back().filled);  // "B" fills with FillColor when solid
  EXPECT_EQ(t.records.back().fillColor, 0x00FF00u);
  t.FillStyle = 1;
  t.Line(60, 60, 10, 10, 0x123456, LineMode::BoxFill);  // "BF": the line colour, corners in any order
  EXPECT_TRUE(t.records.back().filled);
  EXPECT_EQ(t.records.back().fillColor, 0x123456u);
  EXPECT_EQ(t.records.back().x1, 10);
  EXPECT_EQ(t.CurrentX, 10);

  t.Circle(1000, 1000, 100, 0);
  EXPECT_EQ(t.records.back().type, DrawRecord::Circle);
  EXPECT_EQ(t.records.back().x1, 900);
  EXPECT_EQ(t.CurrentX, 1000);
}

TEST(DrawTarget, DrawWidthIsDevicePixels) {
  auto screen = RecordingTarget::screen(kA4W, kA4H, 1.0);
  auto half = RecordingTarget::screen(kA4W, kA4H, 0.5);
  auto paper = RecordingTarget::printer(kA4W, kA4H, 600);
  for (DrawTarget* t : {static_cast<DrawTarget*>(&screen), static_cast<DrawTarget*>(&half),
                        static_cast<DrawTarget*>(&paper)}) {
    t->DrawWidth = 2;
    t->Line(0, 0, 100, 0, 0);
  }
  EXPECT_DOUBLE_EQ(screen.records[0].penTwips, 30);  // 15 twips to the screen pixel
  EXPECT_DOUBLE_EQ(half.records[0].penTwips, 60);
  EXPECT_DOUBLE_EQ(paper.records[0].penTwips, 4.8);  // 2.4 twips to the 600-dpi dot
}

// Sizes set on screen carry the zoom; the target takes it out again, so the
// page layout measures the same everywhere.
TEST(DrawTarget, TextWidthInTwipsIsTheSameAtEveryZoomAndOnPaper) {
  const QStringList samples = {"Wy", "September", "Mo Tu We Th Fr", "2027 (5787/88AM)", "w53"};
  for (double pt : {6.0, 8.0, 10.0, 12.0, 18.0, 24.0}) {
    auto paper = RecordingTarget::printer(kA4W, kA4H, 600);
    paper.Font.Name = "Arial";
    paper.Font.Size = pt;
    for (double zoom : {0.5, 0.75, 1.0, 1.5, 2.0}) {
      auto t = RecordingTarget::screen(kA4W, kA4H, zoom);
      t.Font.Name = "Arial";
      t.Font.Size = float(pt * zoom);
      for (const QString& s : samples) {
        const double a = paper.TextWidth(s), b = t.TextWidth(s);
        EXPECT_NEAR(b, a, a * 0.01) << s.toStdString() << " " << pt << "pt zoom " << zoom;
      }
      EXPECT_NEAR(t.TextHeight("Wy"), paper.TextHeight("Wy"), paper.TextHeight("Wy") * 0.01);
    }
  }
}

TEST(DrawTarget, FontSizeNeverCollapses) {
  auto t = RecordingTarget::screen(kA4W, kA4H, 1.0);
  t.Font.Size = 0;
  EXPECT_GE(t.fontTwips(), 1);
  EXPECT_GT(t.TextHeight("Wy"), 0);
  t.Font.Size = -5;
  EXPECT_GE(t.fontTwips(), 1);
}

TEST(DrawTarget, ImageTargetPaintsPageTwipsAtTheZoom) {
  for (double zoom : {0.5, 1.0, 2.0}) {
    QImage img(ImageTarget::imageSize(kA4W, kA4H, zoom), QImage::Format_RGB32);
    EXPECT_NEAR(img.width(), kA4W * zoom / 15, 1);
    {
      ImageTarget t(&img, kA4W, kA4H, zoom);
      t.clear();
      t.Line(1440, 1440, 2880, 2880, 0x0000FF, LineMode::BoxFill);  // one inch square, red
    }
    const int px = int(2160 * zoom / 15);  // its middle
    EXPECT_EQ(img.pixelColor(px, px), QColor(255, 0, 0)) << zoom;
    EXPECT_EQ(img.pixelColor(int(3000 * zoom / 15), px), QColor(255, 255, 255)) << zoom;
  }
}

TEST(DrawTarget, PrinterTargetOpensPagesOnlyWhenDrawnOn) {
  const QString path = test::freshFolder("pdf") + "/job.pdf";
  QPdfWriter pdf(path);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setResolution(600);
  PrinterTarget t(&pdf, kA4W, kA4H);
  EXPECT_NEAR(t.pixelsPerTwip(), 600.0 / 1440, 0.001);  // full page: 600 dots to the inch
  t.newPage();                                         // nothing drawn yet: no page
  EXPECT_EQ(t.pagesStarted(), 0);
  t.Font.Size = 12;
  t.CurrentX = 1440;
  t.CurrentY = 1440;
  t.Print("Page one");
  t.newPage();
  t.newPage();  // two requests, one page
  const int shaped = DrawTarget::shapedTextDrawsForTests();
  t.Print("Page two");
  t.Font.Size = 5;
  t.Print("Page two");
  t.Print("Page two");  // a repeated text stays text on paper, not outlines
  t.finish();
  EXPECT_EQ(DrawTarget::shapedTextDrawsForTests(), shaped);
  EXPECT_EQ(t.pagesStarted(), 2);
  EXPECT_GT(QFileInfo(path).size(), 500);
}

TEST(DrawTarget, RotatedTextTurnsCounterClockwiseAndStaysPut) {
  auto t = RecordingTarget::screen(kA4W, kA4H, 1.0);
  t.Font.Size = 12;
  t.Font.Underline = true;
  t.CurrentX = 3000;
  t.CurrentY = 4000;
  PrintRotatedText(t, "Up the page", 90);
  ASSERT_EQ(t.records.size(), 1);
  EXPECT_EQ(t.records[0].angle, 90);
  EXPECT_FALSE(t.records[0].font.Underline);  // the rotated font has no underline
  EXPECT_TRUE(t.Font.Underline);              // the target's font is unchanged
  EXPECT_EQ(t.CurrentX, 3000);
  EXPECT_EQ(t.CurrentY, 4000);
  PrintRotatedTextOld(t, "Old", 45);
  EXPECT_NEAR(t.records[1].fontTwips, 12 * 15, 1);  // 12 pixels high on the 96-dpi screen
  EXPECT_EQ(t.Font.Size, 12);

  // On the image a quarter turn runs from the current point upwards.
  QImage img(ImageTarget::imageSize(kA4W, kA4H, 1.0), QImage::Format_RGB32);
  {
    ImageTarget it(&img, kA4W, kA4H, 1.0);
    it.clear();
    it.Font.Size = 20;
    it.CurrentX = 3000;
    it.CurrentY = 6000;
    PrintRotatedText(it, "MMMMMMMMMM", 90);
  }
  auto inked = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (qGray(img.pixel(x, y)) < 128) return true;
    return false;
  };
  EXPECT_TRUE(inked(200, 250, 240, 395));   // above the point (6000 twips = 400 px)
  EXPECT_FALSE(inked(200, 405, 240, 600));  // nothing below it
}

#include <thread>

namespace {
// A page with every kind of drawing: text plain, cut to a rectangle and
// turned, lines in the broken styles and a wide one, boxes outlined and
// filled, circles and a picture.
void drawSamplePage(ImageTarget& t) {
  t.clear();
  t.Font.Name = QStringLiteral("DejaVu Serif");
  t.Font.Size = 30;
  t.ForeColor = 0x202080;
  t.CurrentX = 800;
  t.CurrentY = 700;
  t.Print(QStringLiteral("Januar 2027"));
  t.Font.Size = 9;
  t.Font.Bold = true;
  {
    TextClipScope clip(t, QRectF(800, 2000, 900, 200));
    t.CurrentX = 800;
    t.CurrentY = 2000;
    t.Print(QStringLiteral("cut at the cell's edge"));
  }
  t.CurrentX = 6000;
  t.CurrentY = 9000;
  PrintRotatedText(t, QStringLiteral("up the side"), 90);
  for (int style = 0; style <= 5; ++style) {
    t.DrawStyle = style;
    t.Line(800, 3000 + style * 200, 8000, 3000 + style * 200, 0x000000);
  }
  t.DrawStyle = 0;
  t.DrawWidth = 3;
  t.Line(800, 4500, 8000, 6000, 0x0000FF);
  t.FillStyle = 0;
  t.FillColor = 0x00FFFF;
  t.Line(1000, 6500, 3000, 8000, 0x008000, LineMode::Box);
  t.Line(3500, 6500, 5000, 8000, 0xC0C0C0, LineMode::BoxFill);
  t.Circle(7000, 7200, 700, 0xFF0000);
  QImage picture(40, 30, QImage::Format_RGB32);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) picture.setPixel(x, y, qRgb(x * 6, y * 8, 128));
  t.PaintPicture(picture, 1000, 9000, 3000, 2200);
}
}  // namespace

// A recorded page, painted later on another thread, is the picture the
// target paints at once, pixel for pixel; the target's own picture is left
// as it was.
TEST(DrawTarget, ARecordedPagePaintedLaterIsThePagePaintedAtOnce) {
  for (double zoom : {1.0, 3.0}) {
    const QSize size = ImageTarget::imageSize(kA4W, kA4H, zoom);
    QImage direct(size, QImage::Format_RGB32);
    {
      ImageTarget t(&direct, kA4W, kA4H, zoom);
      drawSamplePage(t);
    }
    QImage shown(size, QImage::Format_RGB32);
    shown.fill(Qt::black);
    std::shared_ptr<const PagePainting> painting;
    {
      ImageTarget t(&shown, kA4W, kA4H, zoom);
      t.recordPainting();
      drawSamplePage(t);
      painting = t.takePainting();
    }
    ASSERT_TRUE(painting && !painting->isEmpty());
    EXPECT_EQ(shown.pixel(10, 10), qRgb(0, 0, 0)) << "nothing painted on the target's picture";
    // Painted on a thread of its own, on a picture that is not white yet.
    QImage later(size, QImage::Format_RGB32);
    later.fill(Qt::red);
    std::thread([&] { painting->paint(later, false); }).join();
    EXPECT_TRUE(later == direct) << zoom;
    // A picture that is white already is painted on as it is.
    QImage white(size, QImage::Format_RGB32);
    white.fill(Qt::white);
    painting->paint(white, true);
    EXPECT_TRUE(white == direct) << zoom;
  }
  // Not recording: no painting.
  QImage img(10, 10, QImage::Format_RGB32);
  ImageTarget t(&img, 150, 150, 1.0);
  EXPECT_EQ(t.takePainting(), nullptr);
}

TEST(DrawTarget, TextsPaintedFromTheirShapedGlyphsAreTheTextsShapedAnew) {
  // Painted at once on the program's thread, a text is drawn from the glyphs
  // shaped the first time; painted on another thread, it is shaped anew by
  // the painter. Both pictures are the same, for repeated and new texts,
  // kerned pairs, ligatures, marks, right-to-left and mixed texts, a tab, a
  // symbol from a fallback font, decorated and large text, at pen positions
  // between pixels and at zooms of the window and of the exports.
  const QStringList texts = {QStringLiteral("1"), QStringLiteral("31"), QStringLiteral("January 2027"),
                             QStringLiteral("AV To Wa"), QStringLiteral("office"), QStringLiteral("e\u0301t\u00E9"),
                             QStringLiteral("\u05E9\u05D1\u05EA"), QStringLiteral("Jan \u05E9\u05D1\u05EA 5"),
                             QStringLiteral("a\tb"), QStringLiteral("\u263D moon"), QStringLiteral(" Mon ")};
  const int before = DrawTarget::shapedTextDrawsForTests();
  for (double zoom : {0.55, 1.5, 3.0}) {
    // A page for each face: every row of its texts is on the page.
    for (const QString& face : {QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Sans")}) {
      const QSize size = ImageTarget::imageSize(kA4W, kA4H, zoom);
      QImage unused(size, QImage::Format_RGB32);
      std::shared_ptr<const PagePainting> painting;
      {
        ImageTarget t(&unused, kA4W, kA4H, zoom);
        t.recordPainting();
        t.clear();
        t.ForeColor = 0x102030;
        t.Font.Name = face;
        double y = 300;
        for (double size : {9.0, 12.5, 40.0, 90.0}) {
          for (bool decorated : {false, true}) {
            t.Font.Size = size;
            t.Font.Bold = decorated;
            t.Font.Underline = decorated && size > 10;
            for (double x : {700.0, 713.77}) {
              t.CurrentY = y;
              t.CurrentX = x;
              // Each text twice: shaped, then from its glyphs.
              for (int again = 0; again < 2; ++again)
                for (const QString& text : texts) t.APIPrint(text, true);
              y += size * 20 * 1.3;
            }
          }
        }
        ASSERT_LT(y, kA4H);
        painting = t.takePainting();
      }
      ASSERT_TRUE(painting && !painting->isEmpty());
      QImage here(size, QImage::Format_RGB32);
      painting->paint(here, false);
      QImage anew(size, QImage::Format_RGB32);
      std::thread([&] { painting->paint(anew, false); }).join();
      EXPECT_TRUE(here == anew) << zoom << " " << face.toStdString();
    }
  }
  EXPECT_GT(DrawTarget::shapedTextDrawsForTests(), before);
}

TEST(DrawTarget, AFontIsInstalledWhenAFontWithoutSubstitutesHasItsName) {
  // The answer a font made of the name without substitutes gives: an
  // installed family in any case, not a face the system substitutes for
  // (an alias), a generic name, a missing one or a foundry of its own.
  for (const QString& name : {QStringLiteral("DejaVu Sans"), QStringLiteral("liberation SERIF"),
                              QStringLiteral("Moon Phases"), QStringLiteral("Arial"), QStringLiteral("Sans Serif"),
                              QStringLiteral("DejaVu Sans [Nobody]"), QStringLiteral("DejaVu")}) {
    QFont f(name);
    f.setStyleStrategy(QFont::NoFontMerging);
    const bool found = QFontInfo(f).family().compare(name, Qt::CaseInsensitive) == 0 ||
                       QFontDatabase::families().contains(name, Qt::CaseInsensitive);
    EXPECT_EQ(DrawTarget::fontInstalled(name), found) << name.toStdString();
  }
  EXPECT_TRUE(DrawTarget::fontInstalled(QStringLiteral("DejaVu Sans")));
  EXPECT_FALSE(DrawTarget::fontInstalled(QStringLiteral("Moon Phases")));
}
