#include "templates/YearPlanner.h"

#include <QStringList>

#include "base/VbConv.h"
#include "base/DateRules.h"
#include "calendar/FeastNames.h"
#include "calendar/MoonPhases.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "page/MonthNames.h"
#include "page/PageFonts.h"
#include "page/PageLogos.h"
#include "page/PageSteps.h"
#include "language/LanguageServices.h"
#include "templates/PageFrame.h"
#include "templates/TemplateKit.h"

namespace dw {

namespace {

// The day cell of a month row: shading, the number centred, the marks under
// it, the short week label and three lines of at most three characters of the
// user's label, all centred; no set labels.
DayCellStyle monthRowCell() {
  return {.wholeLeft = false,
          .number = DayCellStyle::Number::Centred,
          .marks = DayCellStyle::Marks::UnderLine,
          .pesachLetter = true,
          .labelLanguages = 0,
          .align = DayCellStyle::Align::Centre,
          .userLines = 3,
          .userChars = 3,
          .weekLabel = true};
}

}  // namespace

void T00YP1(DrawTarget& target, bool bilingual) {
  const auto& M = doc().Margin;
  const int year = doc().Year;
  const YearPlannerPage page = YearPlannerPage::current();
  double headerY = 0, rowsTop = 0, gridLeft = 0;
  int rowH = 0, colW = 0;

  runYearPlannerSteps(target, 0, {
    // Promotion centred on the paper, title at the top-left margin.
    [&] { drawPromotionLine(target, page.PW / 2, M[1]); },
    [&] { drawTitleAtMargins(target, formatYearText(year).trimmed(), true); },
    [&] {
      SetElementFont(target, kFontTitle);
      target.Print();
      headerY = target.CurrentY;
    },
    [&] {
      SetElementFont(target, kFontHeadings);
      target.Print();
      rowsTop = target.CurrentY;
      if (bilingual) rowsTop += target.TextHeight(QStringLiteral("Wy"));
    },
    [&] { rowH = int(vbRoundHalfEven((page.PH - rowsTop - M[3]) / 12)); },
    // Month names; the widest decides where the grid starts.
    [&] {
      SetElementFont(target, kFontHeadings);
      gridLeft = 0;
      for (int m = 1; m <= 12; ++m) {
        target.CurrentY = rowsTop + double(rowH) * (m - 1);
        for (int lang = 0; lang < (bilingual ? 2 : 1); ++lang) {
          if (lang == 1) {
            target.Print();
            target.Font.Charset = doc().LanguageCharSet[1];
          }
          target.CurrentX = M[0];
          APIPrint(target, GetMonthAbbrev(m, lang, true), true);
          target.Print(QStringLiteral(" "), true);
          gridLeft = std::max(gridLeft, target.CurrentX);
        }
        if (bilingual) SetElementFont(target, kFontHeadings);
      }
    },
    [&] { colW = int(vbRoundHalfEven((page.PW - gridLeft - M[2]) / 37)); },
    // Weekday headings over the 37 columns.
    [&] {
      SetElementFont(target, kFontHeadings);
      target.CurrentY = headerY;
      for (int c = 0; c <= 36; ++c) {
        const double x = gridLeft + double(c) * colW;
        const QString s = DayInitial(c, true, 0);
        target.CurrentX = x + (colW - target.TextWidth(s)) / 2;
        APIPrint(target, s, true);
        if (bilingual) {
          target.Print();
          target.Font.Charset = doc().LanguageCharSet[1];
          const QString s2 = DayInitial(c, true, 1);
          target.CurrentX = x + (colW - target.TextWidth(s2)) / 2;
          APIPrint(target, s2, true);
          SetElementFont(target, kFontHeadings);
        }
        target.CurrentY = headerY;
      }
    },
    [&] { templateDrawSetup(target); },
    // The month rows.
    [&] {
      const DayCellStyle style = monthRowCell();
      double rowTop = rowsTop;
      for (int m = 1; m <= 12; ++m) {
        const MonthMarks marks = MonthMarks::stored(m);
        drawMonthDays(target, style, MonthGrid::of(year, m, gridLeft, rowTop, colW, rowH, WeekLayout::Strip), year, m,
                      0, bilingual, marks);
        rowTop += rowH;
      }
    },
    [&] { drawExtraText(target, 1, M[1]); },
    // The grid: outline to the right and bottom margins, 36 inner columns and
    // 11 inner rows.
    [&] {
      GridLines lines{gridLeft, rowsTop, double(colW), double(rowH), 37, 12};
      lines.right = page.PW - M[2];
      lines.bottom = page.PH - M[3];
      drawGridLines(target, lines);
    },
  });
}

}  // namespace dw
