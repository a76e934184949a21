/*
 * Supplies the parts that template pages have around their days: titles, promotion, extra text,
 * and the head and grid of a month page. The drawing functions set their element font before they
 * measure, since widths, heights and positions depend on the font then on the target. The month
 * page functions mostly do not draw at once but return lists of steps, which read and fill a
 * MonthPageHead and the cell sizes by reference when they are run. Title height, promotion height,
 * calendar area and cell size build on one another in that order. drawMonthGridPage owns these
 * values and runs the whole list before it returns.
 */
#include "templates/PageFrame.h"

#include <QStringList>
#include <algorithm>

#include "base/DateRules.h"
#include "base/VbConv.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/PageRequest.h"
#include "document/MenuState.h"
#include "document/Properties.h"
#include "page/MonthNames.h"
#include "page/PageElements.h"
#include "page/PageFonts.h"
#include "page/PageLogos.h"
#include "page/PageSteps.h"
#include "platform/Printer.h"

namespace dw {

namespace {
// Splits at line feeds after turning CR LF pairs into one, so no carriage return of a pair is left
// to be measured or printed. Blank lines are kept.
QStringList textLines(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t.split(u'\n');
}
QString replaceBars(QString text, const QString& by) { return text.replace(QStringLiteral("||"), by); }
}  // namespace

YearPlannerPage YearPlannerPage::current() {
  YearPlannerPage p;
  p.PW = printer().widthTwips();
  p.PH = printer().heightTwips();
  // The paper width is cut to a whole number before the margins come off, so W can be a fraction
  // of a twip less than PW minus the margins.
  p.W = int(p.PW) - doc().Margin[0] - doc().Margin[2];
  return p;
}

void drawPromotionLine(DrawTarget& target, double centreX, double top, double minLeft) {
  if (!menus().mnuPromotionInclude.checked) return;
  const QString text = replaceBars(promotionText(), QStringLiteral(" "));
  target.CurrentY = top;
  SetElementFont(target, kFontPromotion);
  // A text 3000 wide centred on 6000 starts at 4500; with minLeft 5000 it starts there and is no
  // longer centred. The font has to be set before the width is measured.
  target.CurrentX = std::max(centreX - target.TextWidth(text) / 2, minLeft);
  APIPrint(target, text, true);
}

double drawPromotionBlock(DrawTarget& target, double copyOffset, bool secondCopy) {
  ElementMarker& prom = pageElements().LabProm;
  if (!menus().mnuPromotionInclude.checked) {
    prom.Visible = false;
    return 0;
  }
  const YearPlannerPage page = YearPlannerPage::current();
  const auto& m = doc().Margin;
  const auto& align = menus().mnuPromAlignH;
  SetElementFont(target, kFontPromotion);
  const QString text = replaceBars(promotionText(), QStringLiteral("\r\n"));
  // Measured at the full font size, before long lines shrink it. The top of the block, LabProm's
  // height and the return value all rest on this figure.
  const double promH = target.TextHeight(text);
  const QStringList lines = textLines(text);
  const double width = page.W - copyOffset;
  for (const QString& line : lines) {
    const double w = getTextWidthAPI(target, line);
    // The font shrinks for the whole block and stays shrunk, so later lines are measured at the
    // reduced size. A line of 10000 in a width of 9000 takes 12 points to 10.8.
    if (w > width) target.Font.Size = float(target.Font.Size * width / w);
  }
  double widest = 0;
  // A second pass is needed, as a line measured early may have become narrower when a later one
  // shrank the font.
  for (const QString& line : lines) widest = std::max(widest, getTextWidthAPI(target, line));
  target.CurrentY = page.PH - promH - m[3];
  prom.Move(alignedLeft(align, m[0], width, widest), target.CurrentY, widest, promH);
  for (const QString& line : lines) {
    const double w = getTextWidthAPI(target, line);
    // Right alignment counts back from PW rather than from the whole-number width, so the fraction
    // cut off in W does not shift the text from the margin.
    const double x = align[2].checked ? page.PW - m[2] - copyOffset - w : alignedLeft(align, m[0], width, w);
    target.CurrentX = x;
    APIPrint(target, line, true);
    if (copyOffset > 0 && secondCopy) {
      target.CurrentX = x + copyOffset;
      APIPrint(target, line, true);
    }
    // Lines advance by the height of a fixed sample at the final font size, so an empty line takes
    // as much room as a printed one.
    target.CurrentY += target.TextHeight(QStringLiteral("Wy"));
  }
  prom.Visible = true;
  return promH;
}

namespace {
// Both width and height must be above zero for a stored rectangle to count. The slot is used as an
// index unchecked, so callers test its range first.
bool storedTextRect(std::size_t slot) { return doc().TxTWidth[slot] > 0 && doc().TxTHeight[slot] > 0; }
}  // namespace

double defaultExtraTextBottom(DrawTarget& target, int slot, double defaultTop) {
  // The range test stands first, so that storedTextRect is not reached with a slot outside the
  // arrays. On this and the next early return the target's font is left as it was.
  if (slot < 1 || slot >= kPageSlots || storedTextRect(std::size_t(slot))) return defaultTop;
  const QString& text = doc().ExtraText[std::size_t(slot)];
  if (text.isEmpty()) return defaultTop;
  SetElementFont(target, kFontExtraText);
  return defaultTop + target.TextHeight(text);
}

double pictureTopUnderText(DrawTarget& target, std::initializer_list<int> textSlots, double textTop, double gap) {
  double top = textTop + gap;
  for (int slot : textSlots) {
    const double bottom = defaultExtraTextBottom(target, slot, textTop);
    // The quarter line is measured in the font defaultExtraTextBottom has just set; bottom can
    // exceed textTop only when it did so. With textTop 1000 and gap 300 the picture starts at
    // 1300, but a text ending at 1800 with lines of 240 moves it to 1860.
    if (bottom > textTop) top = std::max(top, bottom + target.TextHeight(QStringLiteral("W")) / 4);
  }
  return top;
}

void drawExtraText(DrawTarget& target, int slot, double defaultTop, int half, double halfWidth,
                   double leftShare, double widthShare) {
  const Document& d = doc();
  if (slot < 1 || slot >= kPageSlots) return;
  const YearPlannerPage page = YearPlannerPage::current();
  // Only half 1 of a strip page is shifted by half the paper and uses the second LabText box; half
  // 0 differs from an ordinary page just in its band width.
  const bool strip = halfWidth > 0 && half == 1;
  const double bandW = halfWidth > 0 ? halfWidth : page.W;
  const double shift = strip ? page.PW / 2 : 0;
  SetElementFont(target, kFontExtraText);
  const QString& text = d.ExtraText[std::size_t(slot)];
  ElementMarker& box = pageElements().LabText[strip ? 1 : 0];
  const auto s = std::size_t(slot);
  if (storedTextRect(s)) {
    // Stored rectangles are in thousandths of the paper, not of the printable area: a left of 50
    // on paper 12000 wide is 600 twips.
    box.Move(float(page.PW / 1000 * d.TxTLeft[s]), float(page.PH / 1000 * d.TxTTop[s]),
             float(page.PW / 1000 * d.TxTWidth[s]), float(page.PH / 1000 * d.TxTHeight[s]));
  } else {
    // With a left margin of 600, a band of 10000 and the default shares the box starts at 1100 and
    // is 9000 wide. Its height is that of the text in the font set above.
    box.Move(float(shift + d.Margin[0] + leftShare * bandW), float(defaultTop), float(widthShare * bandW),
             float(target.TextHeight(text)));
  }
  // The box has been moved by now, so a page without extra text still has its rectangle in place.
  if (text.isEmpty()) return;
  const auto& justify = menus().mnuExtraTextJustifyH;
  target.CurrentY = box.Top;
  for (const QString& line : textLines(text)) {
    const double w = getTextWidthAPI(target, line);
    // Lines are aligned one by one within the box. They are neither wrapped nor shrunk here, so a
    // long line can run past its edge.
    target.CurrentX = alignedLeft(justify, box.Left, box.Width, w);
    APIPrint(target, line, true);
    target.Print();
  }
}

void drawMonthNamesAtEdges(DrawTarget& target, int element, int month, double left, double right, int width,
                           const QString& firstPad) {
  const Document& d = doc();
  const QString n0 = GetMonth(month, 0);
  // The pad counts in the fit but is not printed, which keeps that much room free after the name.
  fitTextWidth(target, n0 + firstPad, width);
  target.CurrentX = left;
  APIPrint(target, n0, true);
  // Sets the element font anew, so that the second name is fitted from its own size and not from
  // the one the first name was shrunk to.
  SetElementFont(target, element);
  target.Font.Charset = d.LanguageCharSet[1];
  const QString n1 = GetMonth(month, 1);
  fitTextWidth(target, n1, width);
  target.CurrentX = right - getTextWidthAPI(target, n1);
  APIPrint(target, n1, true);
  // Puts the first language's character set back for whatever is printed next; the font size stays
  // as fitted for the second name.
  target.Font.Charset = d.LanguageCharSet[0];
}

void drawYearTitle(DrawTarget& target, int year) {
  SetElementFont(target, kFontTitle);
  target.CurrentY = doc().Margin[1];
  const QString title = formatYearText(year);
  drawTitle(target, title);
  APIPrint(target, title, true);
  target.Print();
}

void drawPageTitle(DrawTarget& target, bool bilingual, int year, int month, double lineBottom) {
  const Document& d = doc();
  const auto& M = d.Margin;
  const double W = printer().widthTwips();
  const double availW = W - M[0] - M[2];
  SetElementFont(target, kFontTitle);
  // The line height is subtracted in the title font, hence after SetElementFont. A lineBottom of
  // 0, the default, means start at the top margin.
  target.CurrentY = lineBottom > 0 ? lineBottom - target.TextHeight(QStringLiteral("Wy")) : M[1];
  if (!bilingual) {
    const QString title = GetMonth(month, 0) + QStringLiteral(" ") + formatYearText(year);
    fitTextWidth(target, title, int(availW));
    drawTitle(target, title);
    APIPrint(target, title, true);
  } else {
    const QString yt = formatYearText(year);
    const double yw = getTextWidthAPI(target, yt);
    target.CurrentX = M[0] + availW / 2 - yw / 2;
    APIPrint(target, yt, true);
    // The room beside the centred year, less the width of one asterisk on either side as a gap, is
    // halved for the two names: (10000 - (1200 + 400)) / 2 gives 4200.
    const int each = int(vbRoundHalfEven((availW - (yw + getTextWidthAPI(target, QStringLiteral("**")))) / 2));
    drawMonthNamesAtEdges(target, kFontTitle, month, M[0], W - M[2], each);
  }
  target.Print();
}

void drawPromotionOneLine(DrawTarget& target, double availW) {
  ElementMarker& prom = pageElements().LabProm;
  if (!menus().mnuPromotionInclude.checked) {
    prom.Visible = false;
    return;
  }
  const auto& M = doc().Margin;
  SetElementFont(target, kFontPromotion);
  const QString text = replaceBars(promotionText(), QStringLiteral(" "));
  const int fitted = fitTextWidth(target, text, int(availW));
  // A result of 0 or less from the fit gives no usable width, so the text is measured instead.
  const double w = fitted > 0 ? fitted : vbRoundHalfEven(getTextWidthAPI(target, text));
  // The height is taken after the fit, so a shrunk line still ends on the bottom margin.
  target.CurrentY = printer().heightTwips() - M[3] - target.TextHeight(text);
  target.CurrentX = alignedLeft(menus().mnuPromAlignH, M[0], availW, w);
  // LabProm takes its place from CurrentX and CurrentY before the text is printed, while they
  // still hold the start of the line.
  prom.Move(target.CurrentX, target.CurrentY, getTextWidthAPI(target, text), vbRoundHalfEven(target.TextHeight(text)));
  prom.Visible = true;
  APIPrint(target, text, true);
}

TemplatePage TemplatePage::shown(int yearOffset) {
  const auto& M = doc().Margin;
  TemplatePage p;
  const PageRequest& drawn = drawnPage();
  p.month = drawn.page;
  p.slot = drawn.slot();
  // The offset moves the year alone; month and slot are those of the drawn page. The marks are not
  // filled here but in the first step of monthPageHeadSteps.
  p.year = drawn.year + yearOffset;
  p.W = printer().widthTwips();
  p.H = printer().heightTwips();
  p.availW = p.W - M[0] - M[2];
  p.availH = p.H - M[1] - M[3];
  return p;
}

std::vector<std::function<void()>> monthPageHeadSteps(DrawTarget& target, MonthPageHead& head, bool bilingual,
                                                      int yearOffset, int logoPlacement) {
  // Replaces just the TemplatePage part of head, at once and not in a step, so that year, slot and
  // sizes are known before the first step runs. The heights of the head are filled in later.
  static_cast<TemplatePage&>(head) = TemplatePage::shown(yearOffset);
  MonthPageHead& h = head;
  return {
      [&h] { h.marks = MonthMarks::of(h.year, h.month); },
      [&target, &h] {
        SetElementFont(target, kFontTitle);
        h.titleH = target.TextHeight(QStringLiteral("Wy"));
      },
      [&target, &h] { h.promH = drawPromotionBlock(target); },
      [&target, &h] {
        templateDrawSetup(target);
        // Needs titleH from the second step; a margin of 600 and a title height of 500 put the
        // picture at 1350.
        h.picTop = vbRoundHalfEven(doc().Margin[1] + 1.5 * h.titleH);
      },
      [&target, &h] { drawPagePicture(target, h.slot, h.picTop); },
      [&target, logoPlacement] {
        drawLogoGraphics(target, 0, logoPlacement);
        target.DrawStyle = 0;
      },
      [&target, &h, bilingual] { drawPageTitle(target, bilingual, h.year, h.month); },
  };
}

namespace {

// The two steps that follow the head on the month planners with a picture:
// LabCalArea under the picture's default third down to the promotion (unless
// stored), colW and rowH for seven columns and seven rows of it, and the
// weekday headings at the foot of the first row (the first day on the right
// with rightToLeft). Appended to steps; head, colW and rowH must outlive them.
void pictureGridSteps(DrawTarget& target, const MonthPageHead& head, bool bilingual, bool rightToLeft, double& colW,
                      double& rowH, std::vector<std::function<void()>>& steps) {
  const MonthPageHead& h = head;
  steps.insert(steps.end(), {
    // A heading row and six week rows of seven columns, under the picture's
    // default third whatever picture the page has.
    [&h, &colW, &rowH] {
      const auto& M = doc().Margin;
      // Half a title line of space and a third of the printable height lie between title and grid:
      // 600 + 1.5 * 500 + 15000 / 3 gives 6350. promH in the next line must already be set by the
      // promotion step.
      const double top = M[1] + 1.5 * h.titleH + h.availH / 3;
      const ElementMarker& cal = placeCalendarBlock(QRectF(M[0], top, h.availW, (h.H - M[3]) - top - h.promH));
      // The cells are sized from the block that placeCalendarBlock returns, which may be a stored
      // one, and not from the rectangle passed to it.
      colW = vbRoundHalfEven(cal.Width / 7);
      rowH = vbRoundHalfEven(cal.Height / 7);
    },
    // The weekday headings at the foot of the heading row.
    [&target, bilingual, rightToLeft, &colW, &rowH] {
      const ElementMarker& cal = pageElements().LabCalArea;
      SetElementFont(target, kFontHeadings);
      const double headH = (bilingual ? 2.2 : 1.2) * target.TextHeight(QStringLiteral("M"));
      // The headings end where the first week row begins, one rowH under the top of the block; a
      // bilingual page gets 2.2 lines for them instead of 1.2.
      target.CurrentY = (cal.Top + rowH) - headH;
      weekdayHeadings(target, {cal.Left}, colW, bilingual, 0.8, rightToLeft);
    },
  });
}

}  // namespace

std::vector<std::function<void()>> monthGridPageSteps(DrawTarget& target, MonthPageHead& head, bool bilingual,
                                                      int yearOffset, int logoPlacement,
                                                      bool rightToLeft, double& colW, double& rowH) {
  std::vector<std::function<void()>> steps =
      monthPageHeadSteps(target, head, bilingual, yearOffset, logoPlacement);
  pictureGridSteps(target, head, bilingual, rightToLeft, colW, rowH, steps);
  return steps;
}

void drawMonthGridPage(DrawTarget& target, int styleNumber, bool bilingual, int yearOffset, int logoPlacement,
                       bool rightToLeft, const DayCellStyle& style,
                       const std::function<void(const MonthPageHead&, double, double)>& more) {
  MonthPageHead h;
  const ElementMarker& cal = pageElements().LabCalArea;
  double colW = 0, rowH = 0;
  // Asked anew inside the steps: colW and rowH are still 0 while the list is being built and get
  // their values from a step.
  auto gridShown = [&] { return colW > 0 && rowH > 0; };
  std::vector<std::function<void()>> steps =
      monthGridPageSteps(target, h, bilingual, yearOffset, logoPlacement, rightToLeft, colW, rowH);
  steps.insert(steps.end(), {
    [&] {
      if (!gridShown()) return;
      // The days start one row below the top of the block, since its first row holds the headings.
      // The lines drawn further down use the same offset, with six rows of seven.
      const MonthGrid grid = MonthGrid::of(h.year, h.month, cal.Left, vbRoundHalfEven(cal.Top + rowH), colW, rowH,
                                           WeekLayout::Rows, rightToLeft);
      drawMonthDays(target, style, grid, h.year, h.month, yearOffset, bilingual, h.marks);
    },
    [&] { drawExtraText(target, h.slot, doc().Margin[1] + h.titleH); },
    [&] {
      if (gridShown()) drawGridLines(target, cal.Left, cal.Top + rowH, colW, rowH, 7, 6);
    },
  });
  // An empty function gets no step, as calling it would throw. A given one runs last, over the
  // finished grid, and only if the cells have a size.
  if (more)
    steps.push_back([&] {
      if (gridShown()) more(h, colW, rowH);
    });
  runPageSteps(target, pageErrorTitle(styleNumber), steps);
}

void drawTitleAtMargins(DrawTarget& target, const QString& text, bool plain) {
  SetElementFont(target, kFontTitle);
  target.CurrentX = doc().Margin[0];
  target.CurrentY = doc().Margin[1];
  if (plain)
    target.Print(text, true);
  else
    APIPrint(target, text, true);
}

void runYearPlannerSteps(DrawTarget& target, int styleNumber, std::vector<std::function<void()>> steps) {
  // Put in front of the caller's steps, so the logo is drawn before any of them sets a font or
  // position. The list is a copy, and the caller's own stays unchanged.
  steps.insert(steps.begin(), [&target] { drawLogoGraphicsOfSlot(target, 0, kLogoTopRight, 1); });
  runPageSteps(target, pageErrorTitle(styleNumber), steps);
}

QString pageErrorTitle(int styleNumber) {
  return QStringLiteral("Error during drawing of Calendar [Style %1]").arg(styleNumber);
}

}  // namespace dw
