#include "templates/IllustratedYearPlanners.h"

#include <QPointF>
#include <QRectF>
#include <functional>
#include <optional>

#include "base/VbConv.h"
#include "document/Document.h"
#include "page/MonthNames.h"
#include "page/PageElements.h"
#include "page/PageFonts.h"
#include "page/PageLogos.h"
#include "page/PageSteps.h"
#include "platform/Printer.h"
#include "templates/MonthBlock.h"
#include "templates/PageFrame.h"
#include "templates/PictureBlock.h"
#include "templates/TemplateKit.h"

namespace dw {

namespace {

int rounded(double v) { return int(vbRoundHalfEven(v)); }

// What a page measures before it lays out its parts.
struct Frame {
  YearPlannerPage page;
  QString titleText;
  double titleH = 0, capH = 0, promH = 0;
  double pictureTop = 0;  // the picture's top: under the title and the extra text
  double availW() const { return page.W; }
  double availH() const { return page.PH - doc().Margin[1] - doc().Margin[3]; }
  // Types 10 and 22: the picture in the upper half under the title, the
  // calendar block in the lower half, both above the promotion.
  double picTop() const { return rounded(pictureTop); }
  double halfH() const { return (page.PH - doc().Margin[3] - picTop() - promH) / 2; }
};

// The month blocks of a calendar area: their size, week-row pitch, places
// and style.
struct Blocks {
  double width = 0, weekRowH = 0;
  std::function<QPointF(int month0)> corner;
};

// One of the four pages: where its parts go and how its month blocks look.
struct Layout {
  int style;             // the style number of the error title
  int logoPlacement;     // the default place of the page's logo
  bool areaFirst;        // the calendar area is placed before the picture
  bool blankAfterTitle;  // one more title line after the title
  double pictureGap;     // title lines from the extra text's top to the picture's
  std::function<QRectF(const Frame&)> defaultArea;
  std::function<QRectF(const Frame&)> defaultPicture;
  std::function<PictureFit(const Frame&)> fit;
  std::function<Blocks(DrawTarget&, const Frame&, const QRectF& area, bool bilingual, MonthBlockStyle&)> blocks;
};

void drawIllustrated(DrawTarget& target, bool bilingual, const Layout& layout) {
  const auto& M = doc().Margin;
  Frame f;
  MonthBlockStyle style;
  auto placeArea = [&] { placeCalendarBlock(layout.defaultArea(f)); };
  runPageSteps(target, pageErrorTitle(layout.style), {
    [&] {
      style = MonthBlockStyle::planner(bilingual);
      f.page = YearPlannerPage::current();
      SetElementFont(target, kFontTitle);
      f.titleText = formatYearText(doc().Year).trimmed();
      f.titleH = target.TextHeight(f.titleText);
      f.pictureTop = pictureTopUnderText(target, {1}, M[1] + f.titleH, layout.pictureGap * f.titleH);
      SetElementFont(target, kFontCaption);
      f.capH = target.TextHeight(QStringLiteral("W"));
    },
    [&] { f.promH = drawPromotionBlock(target); },
    [&] {
      if (layout.areaFirst) placeArea();
    },
    [&] { drawPictureBlock(target, 1, layout.defaultPicture(f), layout.fit(f)); },
    [&] { drawLogoGraphicsOfSlot(target, 0, layout.logoPlacement, 1); },
    [&] {
      drawYearTitle(target, doc().Year);
      if (layout.blankAfterTitle) {
        SetElementFont(target, kFontTitle);
        target.Print();
      }
    },
    [&] {
      if (!layout.areaFirst) placeArea();
    },
    [&] {
      const Blocks b = layout.blocks(target, f, pageElements().LabCalArea.rect(), bilingual, style);
      // A block too small for its rows draws nothing.
      if (b.weekRowH <= 0 || b.width <= 0) return;
      for (int i = 0; i <= 11; ++i) {
        const QPointF at = b.corner(i);
        drawMonthBlock(target, at.x(), at.y(), b.width, b.weekRowH, doc().Year, i + 1, style,
                       MonthMarks::of(doc().Year, i + 1));
      }
    },
    [&] { drawExtraText(target, 1, M[1] + f.titleH); },
  });
}

// The week-row pitch: what a block leaves under its header lines of sample,
// measured in the headers font (at headingSize when above 0), in rows rows.
double weekRowPitch(DrawTarget& target, double blockH, int headerLines, const QString& sample, double rows,
                    double headingSize = 0) {
  SetElementFont(target, kFontHeadings);
  if (headingSize > 0) target.Font.Size = headingSize;
  return rounded((blockH - headerLines * target.TextHeight(sample)) / rows);
}

double starWidth(DrawTarget& target, const QString& stars) {
  SetElementFont(target, kFontHeadings);
  return getTextWidthAPI(target, stars);
}

// Types 10 and 22: the upper half's picture and the lower half's calendar block.
QRectF halfPageArea(const Frame& f) {
  return QRectF(doc().Margin[0], f.picTop() + f.halfH(), f.availW(), f.halfH());
}
QRectF halfPagePicture(const Frame& f) {
  return QRectF(doc().Margin[0], f.picTop(), f.availW(), f.halfH() - 2 * f.capH);
}
// A picture centred on the page's middle, or on its own band's (centre).
PictureFit centredFit(const Frame& f, double maxWidth, double leftWhenWide, bool centreWhenWide,
                      std::optional<double> centre = std::nullopt) {
  return PictureFit{centre.value_or(doc().Margin[0] + f.availW() / 2), maxWidth, leftWhenWide, centreWhenWide};
}

// Types 23 and 26: the picture under the title and the extra text, clear of
// the caption lines and the promotion, its default width picW from left.
QRectF besidePicture(const Frame& f, double left, double picW) {
  return QRectF(left, f.pictureTop, picW, doc().Margin[1] + f.availH() - f.promH - 2 * f.capH - f.pictureTop);
}
// Type 26's picture band, right of the month blocks.
QRectF type26Picture(const Frame& f) {
  return besidePicture(f, doc().Margin[0] + 0.3 * f.availW(), rounded(0.7 * f.availW()));
}

// Types 23 and 26 share their month blocks: names and weekday rows as the
// two-by-six planners draw them.
void twoBySixNames(DrawTarget& target, double blockW, MonthBlockStyle& s) {
  s.namesOnOneLine = true;
  s.nameInset = starWidth(target, QStringLiteral("*"));
  s.abbreviateMargin = QStringLiteral("**");
  s.abbreviateMarginBefore = false;
  s.abbreviateAtLimit = false;
  s.abbreviateLimit = blockW / 2;
  s.nameStepJan = 1;
}

// Types 10 and 22: blocks a quarter of the area wide and a third of it high,
// January to April across the first row, or January to March down the first column.
Blocks quarterBlocks(const QRectF& area, bool monthsAcross) {
  const double colW = rounded(area.width() / 4), rowH = rounded(area.height() / 3);
  Blocks b;
  b.width = colW;
  b.corner = [=](int i) {
    const int column = monthsAcross ? i % 4 : i / 3, row = monthsAcross ? i / 4 : i % 3;
    return QPointF(area.left() + colW * column, area.top() + rowH * row);
  };
  return b;
}

// Types 10 and 22: quarterBlocks of the area, their week-row pitch that of
// headerLines of sample in a third of the area's height over rows rows, and
// the style's names set by names.
Layout halfPageLayout(int style, bool monthsAcross, int headerLines, const QString& sample, double rows,
                      std::function<void(const Blocks&, const QRectF& area, MonthBlockStyle&)> names) {
  return {style, kLogoTopRight, false, false, 0.5, halfPageArea, halfPagePicture,
          [](const Frame& f) { return centredFit(f, f.availW(), doc().Margin[0], false); },
          [=](DrawTarget& t, const Frame&, const QRectF& area, bool, MonthBlockStyle& s) {
            Blocks b = quarterBlocks(area, monthsAcross);
            b.weekRowH = weekRowPitch(t, rounded(area.height() / 3), headerLines, sample, rows);
            names(b, area, s);
            return b;
          }};
}

}  // namespace

void T10YP2Illustrated(DrawTarget& target, bool bilingual) {
  drawIllustrated(target, bilingual,
                  halfPageLayout(10, true, 2, QStringLiteral("Wy"), bilingual ? 8 : 6,
                                 [](const Blocks& b, const QRectF&, MonthBlockStyle& s) {
                                   s.nameFitWidth = rounded(b.width * 8 / 9);
                                   s.nameStep = b.weekRowH;
                                 }));
}

void T22YP3Illustrated(DrawTarget& target, bool bilingual) {
  drawIllustrated(target, bilingual,
                  halfPageLayout(22, false, bilingual ? 3 : 2, QStringLiteral("My"), 6,
                                 [](const Blocks& b, const QRectF& area, MonthBlockStyle& s) {
                                   s.pitch = rounded(b.width / 9);
                                   s.nameFitWidth = int(b.width);
                                   s.nameStepJan = 1.2;
                                   s.secondRowScale = 0.6;
                                   // Both names on the name line, one pitch in from either edge.
                                   s.namesOnOneLine = true;
                                   s.nameInset = s.pitch;
                                   s.abbreviateMargin = QStringLiteral("*");
                                   s.abbreviateLimit = area.width() / 8;
                                 }));
}

void T23YP2x6(DrawTarget& target, bool bilingual) {
  // The blocks a quarter of the area wide on portrait paper, an eighth on landscape.
  const bool portrait = printer().orientation == kPortrait;
  auto blockW = [portrait](double areaW) { return double(rounded(areaW / (portrait ? 4 : 8))); };
  drawIllustrated(
      target, bilingual,
      {23, kLogoBottomCentre, true, true, 0,
       [](const Frame& f) {
         const auto& M = doc().Margin;
         return QRectF(M[0], M[1] + f.titleH, f.availW(), f.page.PH - M[3] - M[1] - f.titleH);
       },
       [blockW](const Frame& f) {
         const double w = blockW(pageElements().LabCalArea.Width);
         return besidePicture(f, doc().Margin[0] + w, f.page.PW - doc().Margin[2] - doc().Margin[0] - 2 * w);
       },
       [blockW](const Frame& f) {
         const double w = blockW(pageElements().LabCalArea.Width);
         return centredFit(f, f.page.PW - doc().Margin[2] - doc().Margin[0] - 2 * w, doc().Margin[0] + w, true);
       },
       [portrait, blockW](DrawTarget& t, const Frame&, const QRectF& area, bool bilingual, MonthBlockStyle& s) {
         Blocks b;
         b.width = blockW(area.width());
         const double rowH = rounded(area.height() / 6), right = portrait ? 3 : 7;
         b.weekRowH = weekRowPitch(t, rowH, 2, QStringLiteral("Wy"), bilingual ? 7 : 6);
         s.nameFitWidth = int(b.width - starWidth(t, QStringLiteral("**")));
         twoBySixNames(t, b.width, s);
         const double w = b.width;
         b.corner = [=](int i) { return QPointF(area.left() + w * right * (i / 6), area.top() + rowH * (i % 6)); };
         return b;
       }});
}

void T26YP2x6(DrawTarget& target, bool bilingual) {
  // A bilingual page sets its weekday rows in the working days' font size,
  // in points of the printed page like every other size.
  const double daySize = std::max(1, doc().ElementFont[kFontWeekday].Size) * target.fontZoom();
  drawIllustrated(
      target, bilingual,
      {26, kLogoBottomRight, true, false, 0,
       [](const Frame& f) { return QRectF(doc().Margin[0], doc().Margin[1], 0.3 * f.availW(), f.availH()); },
       type26Picture,
       // Centred on its own band right of the month blocks.
       [](const Frame& f) {
         const QRectF band = type26Picture(f);
         return centredFit(f, band.width(), band.left(), true, band.center().x());
       },
       [daySize](DrawTarget& t, const Frame&, const QRectF& area, bool bilingual, MonthBlockStyle& s) {
         Blocks b;
         b.width = rounded(area.width() / 2);
         const double rowH = rounded(area.height() / 6);
         b.weekRowH = weekRowPitch(t, rowH, bilingual ? 3 : 2, QStringLiteral("Wy"), 6, bilingual ? daySize : 0);
         s.nameFitWidth = int(b.width);
         twoBySixNames(t, b.width, s);
         s.stepInNameFont = true;
         if (bilingual) s.headingSize = daySize;
         const double w = b.width;
         b.corner = [=](int i) { return QPointF(area.left() + w * (i / 6), area.top() + rowH * (i % 6)); };
         return b;
       }});
}

}  // namespace dw
