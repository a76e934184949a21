#include "templates/MonthLandscape.h"

#include <QStringList>
#include <algorithm>

#include "base/DateRules.h"
#include "base/VbConv.h"
#include "calendar/DayLabels.h"
#include "calendar/FeastNames.h"
#include "calendar/MoonPhases.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/PageRequest.h"
#include "document/MenuState.h"
#include "document/Properties.h"
#include "language/LanguageServices.h"
#include "page/MonthNames.h"
#include "page/PageElements.h"
#include "page/PageFonts.h"
#include "page/PageLogos.h"
#include "page/PageSteps.h"
#include "platform/Printer.h"
#include "templates/PageFrame.h"
#include "templates/TemplateKit.h"

namespace dw {

namespace {

// Whole twips, halves to even. Kept as doubles: a page of any paper size
// lays out without overflowing.
double whole(double v) { return vbRoundHalfEven(v); }

// The page picture on the left three fifths between the margins: fitted to
// the picture's shape, centred down, at full height when it would be taller.
void drawLandscapePicture(DrawTarget& target, int slot, double availW, double availH) {
  const auto& M = doc().Margin;
  const QRectF box(M[0], M[1], 0.6 * availW, availH);
  drawSlotPicture(target, slot, box, [&](double iw, double ih) {
    const double height = box.width() * ih / iw;
    if (height > availH) return QRectF(M[0], M[1], availH * iw / ih, availH);
    return QRectF(M[0], M[1] + (availH - height) / 2, box.width(), height);
  });
}

// The day cell of a week column: the number centred at the cell top with
// the marks after it, the set labels and up to three lines of the user's
// label centred under it.
DayCellStyle weekColumnCell() {
  DayCellStyle s = DayCellStyle::centredInline();
  s.wholeTop = true;
  s.userLead = QStringLiteral(" ");
  s.userLines = 3;
  return s;
}

}  // namespace

void T09MonthLandscape(DrawTarget& target, bool bilingual, int yearOffset) {
  const MenuState& mn = menus();
  const auto& M = doc().Margin;
  TemplatePage page = TemplatePage::shown(yearOffset);
  ElementMarker& cal = pageElements().LabCalArea;
  int off = 0, weeks = 5, days = 0;
  double monthH = 0, initW = 0, colW = 0, rowH = 0;
  QString monthName;

  runPageSteps(target, pageErrorTitle(9), {
    [&] { page.marks = MonthMarks::of(page.year, page.month); },
    [&] { drawPromotionOneLine(target, page.availW); },
    [&] { templateDrawSetup(target); },
    [&] { drawLandscapePicture(target, page.slot, page.availW, page.availH); },
    [&] { drawLogoGraphics(target, 0, kLogoBottomRight); },
    // The year alone is the title, the same in both languages.
    [&] { drawYearTitle(target, page.year); },
    [&] {
      placeCalendarBlock(
          QRectF(M[0] + 0.65 * page.availW, M[1] + 0.1 * page.availH, 0.35 * page.availW, 0.8 * page.availH));
    },
    // A month whose 1st is a Sunday in a Sunday-first week starts in the first
    // column (off 7), so the columns are reckoned from off mod 7.
    [&] {
      off = monthWeekOffset(page.year, page.month);
      days = daysInMonth(page.month, page.year);
      weeks = off % 7 + days > 35 ? 6 : 5;
    },
    // Weekday headings initW wide, half a column, six week columns; two
    // heading lines and seven weekday rows.
    [&] {
      SetElementFont(target, kFontHeadings);
      monthName = GetMonth(page.month, 0);
      monthH = whole(target.TextHeight(monthName));
      SetElementFont(target, kFontWeekday);
      initW = whole(widestWeekdayName(target, 0));
      colW = whole((cal.Width - initW) / 6.5);
      rowH = whole((cal.Height - 2 * monthH) / 7.0);
    },
    // The month name heads the block: centred over the week columns in use,
    // never left of the block; bilingual, the two names at either edge.
    [&] {
      SetElementFont(target, kFontHeadings);
      target.CurrentY = cal.Top;
      if (!bilingual) {
        const int w = fitTextWidth(target, monthName, int(whole(cal.Width)));
        target.CurrentX = std::max(cal.Left, cal.Left + (cal.Width - w) / 2 - (6 - weeks) * colW / 2);
        APIPrint(target, monthName, true);
      } else {
        drawMonthNamesAtEdges(target, kFontHeadings, page.month, cal.Left, cal.Left + cal.Width,
                              int(whole(cal.Width * 0.5)), QStringLiteral("*"));
      }
    },
    // One weekday heading per row; Saturday and Sunday in the weekend font
    // unless the weekend menu makes them working days.
    [&] {
      const int sundayStart = drawnPage().weekRule();
      for (int i = 0; i < 7; ++i) {
        const int k = (i + 7 - sundayStart) % 7;
        const bool weekend = (k == 5 && !mn.mnuNoSaturday.checked) || (k == 6 && !mn.mnuNoSunday.checked);
        SetElementFont(target, weekend ? kFontWeekend : kFontWeekday);
        target.CurrentX = cal.Left;
        target.CurrentY = cal.Top + 2 * monthH + rowH * i;
        APIPrint(target, DayInitial(i, false, 0), true);
        if (bilingual) {
          target.Print();
          target.Font.Charset = doc().LanguageCharSet[1];
          target.CurrentX = cal.Left;
          APIPrint(target, DayInitial(i, false, 1), true);
        }
      }
    },
    // Vertical lines only: a heavier one after the headings in the colour of
    // the month heading, then one between each two week columns.
    [&] {
      GridLines lines{cal.Left + initW + colW / 2, cal.Top + 2 * monthH, colW, rowH, weeks, 7};
      lines.outline = false;
      lines.horizontals = false;
      lines.headingRule = true;
      drawGridLines(target, lines);
    },
    // The days down the rows of their week column.
    [&] {
      const MonthGrid grid = MonthGrid::of(page.year, page.month, whole(cal.Left + initW + colW / 2),
                                           cal.Top + 2 * monthH, colW, rowH, WeekLayout::Columns);
      drawMonthDays(target, weekColumnCell(), grid, page.year, page.month, yearOffset, bilingual, page.marks);
    },
    [&] { drawExtraText(target, page.slot, M[1]); },
  });
}

}  // namespace dw
