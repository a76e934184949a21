/*
 * Draws a month as a page of seven by six large cells, as a list of steps given to runPageSteps.
 * The steps share the locals above them by reference, so their order carries the data: title
 * height and promotion height come before the calendar block, the block before the headings, and
 * the headings before gridTop, from which the row height follows. LabCalArea holds the block's
 * rectangle for the later steps.
 */
#include "templates/Planner.h"

#include <algorithm>

#include "base/DateRules.h"
#include "base/VbConv.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "language/LanguageServices.h"
#include "page/PageElements.h"
#include "page/PageFonts.h"
#include "page/PageLogos.h"
#include "page/PageSteps.h"
#include "platform/Printer.h"
#include "templates/MonthBlock.h"
#include "templates/PageFrame.h"
#include "templates/TemplateKit.h"

namespace dw {

void T03MonthPlanner(DrawTarget& target, bool bilingual, bool withMiniCals, int yearOffset) {
  const auto& M = doc().Margin;
  TemplatePage page = TemplatePage::shown(yearOffset);
  ElementMarker& cal = pageElements().LabCalArea;
  double TLH = 0, promH = 0, colW = 0, gridTop = 0, rowH = 0;

  runPageSteps(target, pageErrorTitle(3), {
    [&] { page.marks = MonthMarks::of(page.year, page.month); },
    [&] { drawLogoGraphics(target, 0, withMiniCals ? kLogoBottomCentre : kLogoBottomRight); },
    [&] { TLH = elementLineHeight(target, kFontTitle); },
    [&] { promH = drawPromotionBlock(target); },
    [&] { templateDrawSetup(target); },
    [&] { drawPageTitle(target, bilingual, page.year, page.month); },
    // Under the title; lower where the extra text under the title would
    // reach the day-name headings, which then start where it ends.
    [&] {
      const double headingsLead = target.TextHeight(QStringLiteral("M")) / 5;
      // Font and colour are kept because the next step measures "M" before it selects the heading
      // font, and that height has to agree with headingsLead.
      const TargetFont titleFont = target.Font;
      const uint32_t titleColour = target.ForeColor;
      const double textBottom = defaultExtraTextBottom(target, page.slot, M[1] + TLH);
      target.Font = titleFont;
      target.ForeColor = titleColour;
      // With M[1] 1000, TLH 500, headingsLead 60 and textBottom 1800, lower is 1800 - 60 - 1600 =
      // 140, and the headings start exactly at 1800.
      const double lower = std::max(0.0, textBottom - headingsLead - (M[1] + 1.2 * TLH));
      // lower moves the top down and shortens the height by as much, so the bottom stays just
      // above the promotion.
      placeCalendarBlock(QRectF(M[0], M[1] + 1.2 * TLH + lower, page.availW,
                                page.H - M[3] - M[1] - 1.2 * TLH - promH - lower));
      colW = vbRoundHalfEven(cal.Width / 7);
    },
    // Day-name headings, a second row in the second language.
    [&] {
      target.CurrentY = cal.Top + target.TextHeight(QStringLiteral("M")) / 5;
      SetElementFont(target, kFontHeadings);
      weekdayHeadings(target, {cal.Left}, colW, bilingual, 0.8);
      target.Print();
      gridTop = vbRoundHalfEven(target.CurrentY);
    },
    [&] {
      rowH = vbRoundHalfEven((cal.Height - (gridTop - cal.Top)) / 6);
      const MonthGrid grid = MonthGrid::of(page.year, page.month, cal.Left, gridTop, colW, rowH);
      drawMonthDays(target, DayCellStyle{}, grid, page.year, page.month, yearOffset, bilingual, page.marks);
    },
    [&] { drawExtraText(target, page.slot, M[1] + TLH); },
    [&] { drawGridLines(target, cal.Left, gridTop, colW, rowH, 7, 6); },
    [&] {
      if (!withMiniCals) return;
      // A month fills at most 6 + 31 = 37 of the 42 cells, so the last two are free.
      const double y = gridTop + 5 * rowH;
      drawMonthBlock(target, page.year, page.month, -1, bilingual, 0.25, vbRoundHalfEven(cal.Left + 5 * colW), y, colW, rowH);
      drawMonthBlock(target, page.year, page.month, 1, bilingual, 0.25, vbRoundHalfEven(cal.Left + 6 * colW), y, colW, rowH);
    },
  });
}

}  // namespace dw
