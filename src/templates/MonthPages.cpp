/*
 * Draws two kinds of picture page, each as a list of steps that runPageSteps takes in order. The
 * month page adds its own steps to those of monthPageHeadSteps: it places the calendar block,
 * fills the main grid, then draws the two small calendars and the extra text. The steps share
 * captured locals, the calendar element and the target's font and CurrentY, so their order
 * matters. The duplex page only sizes and draws its picture.
 */
#include "templates/MonthPages.h"

#include <QStringList>
#include <algorithm>

#include "base/App.h"
#include "base/DateRules.h"
#include "base/VbConv.h"
#include "calendar/DayLabels.h"
#include "calendar/FeastNames.h"
#include "calendar/MoonPhases.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/PageRequest.h"
#include "document/MenuState.h"
#include "language/LanguageServices.h"
#include "page/MonthNames.h"
#include "page/PageElements.h"
#include "page/PageFonts.h"
#include "page/PageLogos.h"
#include "page/PageSteps.h"
#include "pictures/PictureCache.h"
#include "platform/Printer.h"
#include "templates/PageFrame.h"
#include "templates/TemplateKit.h"

namespace dw {

namespace {

int whole(double v) { return int(vbRoundHalfEven(v)); }

}  // namespace

void T01month3(DrawTarget& target, bool bilingual, int yearOffset) {
  const Document& d = doc();
  const auto& M = d.Margin;
  MonthPageHead h;
  std::vector<std::function<void()>> steps =
      monthPageHeadSteps(target, h, bilingual, yearOffset, kLogoBottomCentre);
  // Copied before a step has run, so both must be set once monthPageHeadSteps returns; the sizes
  // in h are read inside the steps and may be filled in later.
  const int month = h.month, year = h.year;
  const MonthMarks& marks = h.marks;
  double colW = 0, rowH = 0, MW = 0, xPrev = 0, xNext = 0, miniTop = 0;
  ElementMarker& cal = pageElements().LabCalArea;
  int prevMonth = 0, prevYear = 0, nextMonth = 0, nextYear = 0;

  steps.insert(steps.end(), {
    [&] {
      const double top = M[1] + 2 * h.titleH + h.availH / 3;
      placeCalendarBlock(QRectF(M[0], top, h.availW, (h.H - M[3]) - top - h.promH));
      // Measured from cal, not from the rectangle above, because a rectangle the user stored can
      // replace the computed one.
      colW = whole(cal.Width / 9);
      // In one language the 10.2 rows are the heading and six weeks (7), then at 1/2.5 scale a
      // gap, the initials and six weeks (0.4 + 0.4 + 2.4); titleH / 2.5 is left for the names.
      rowH = whole((cal.Height - h.titleH / 2.5) / (bilingual ? 11.2 : 10.2));
      // With colW 1000 a small calendar is 2800 wide; each stands half a column in from its edge
      // of the block.
      MW = colW * 7 / 2.5;
      xPrev = cal.Left + colW / 2;
      xNext = cal.Left + cal.Width - colW / 2 - MW;
    },
    // Weekday headings over columns 1..7 of nine.
    [&] {
      target.CurrentY = cal.Top;
      SetElementFont(target, kFontHeadings);
      weekdayHeadings(target, {cal.Left + colW}, colW, bilingual, 0.7);
    },
    // The days of the month.
    [&] {
      target.Print();
      const MonthGrid grid = MonthGrid::of(year, month, cal.Left + colW, whole(target.CurrentY), colW, rowH);
      drawMonthDays(target, DayCellStyle::monthPage(), grid, year, month, yearOffset, bilingual, marks);
    },
    // The neighbouring months' names under the grid.
    [&] {
      prevMonth = month == 1 ? 12 : month - 1;
      prevYear = month == 1 ? year - 1 : year;
      nextMonth = month == 12 ? 1 : month + 1;
      nextYear = month == 12 ? year + 1 : year;
      // Counted from the block's top, not from the last week drawn, so the small calendars keep
      // their height whether the month fills four week rows or six.
      target.CurrentY = whole(cal.Top + 7 * rowH + (bilingual ? rowH : 0));
      SetElementFont(target, kFontTitle);
      target.Font.Size = target.Font.Size / 2.5;
      // Kept because fitTextWidth may shrink the font; the next name must not start from the
      // shrunken size.
      const double hs = target.Font.Size;
      if (!bilingual) {
        for (int k = 0; k < 2; ++k) {
          const QString name = GetMonth(k == 0 ? prevMonth : nextMonth, 0);
          const double w = fitTextWidth(target, name, whole(MW));
          target.CurrentX = (k == 0 ? xPrev : xNext) + (MW - (w > 0 ? w : getTextWidthAPI(target, name))) / 2;
          APIPrint(target, name, true);
          target.Font.Size = hs;
        }
      } else {
        for (int k = 0; k < 2; ++k) {
          const int m = k == 0 ? prevMonth : nextMonth;
          const double x = k == 0 ? xPrev : xNext;
          if (k == 1) {
            // The first pass left the second language's character set and perhaps a smaller size
            // on the font.
            SetElementFont(target, kFontTitle);
            target.Font.Size = target.Font.Size / 2.5;
          }
          const QString n0 = GetMonth(m, 0);
          fitTextWidth(target, n0 + QStringLiteral("*"), whole(MW * 0.5));
          target.CurrentX = x;
          APIPrint(target, n0, true);
          // Measured at the fitted size, so before the reset below; the star is not printed and
          // only keeps a gap between the names.
          const double w0 = getTextWidthAPI(target, n0 + QStringLiteral("*"));
          target.Font.Size = hs;
          target.Font.Charset = d.LanguageCharSet[1];
          const QString n1 = GetMonth(m, 1);
          fitTextWidth(target, k == 0 ? n1 + QStringLiteral("*") : n1, whole(MW - w0));
          target.CurrentX = x + MW - getTextWidthAPI(target, n1);
          APIPrint(target, n1, true);
        }
      }
    },
    // Their weekday initials and days.
    [&] {
      const double mini = colW / 2.5;
      // The height is taken while the names' font is still set, so before the switch to the
      // headings font.
      double rowTop = whole(target.CurrentY + target.TextHeight(QStringLiteral("Wy")) + (bilingual ? rowH / 5 : rowH / 2.5));
      target.CurrentY = rowTop;
      SetElementFont(target, kFontHeadings);
      target.Font.Size = target.Font.Size / 2.5;
      weekdayHeadings(target, {xPrev, xNext}, mini, bilingual, 0.7);
      rowTop = whole(rowTop + rowH / 2.5);
      if (bilingual) rowTop = whole(rowTop + rowH / 2.5);
      miniTop = rowTop;
      auto days = [&](int m, int y, double x) {
        setDayFont(target, dateSerial(y, m, 1));
        target.Font.Size = target.Font.Size / 2.5;
        const MonthGrid grid = MonthGrid::of(y, m, x, miniTop, mini, whole(rowH / 2.5));
        // Number-only cells in the size of the first day's font.
        DayCellStyle cell = DayCellStyle::numberOnly(DayCellStyle::Number::Centred);
        cell.moon = false;
        cell.keepSize = true;
        // The page's marks belong to its own month, so the neighbours get a default MonthMarks.
        drawMonthDays(target, cell, grid, y, m, 0, false, MonthMarks{});
      };
      days(prevMonth, prevYear, xPrev);
      // After December 9999 there is no month to show; the page goes on.
      if (nextYear <= 9999) days(nextMonth, nextYear, xNext);
    },
    [&] { drawExtraText(target, h.slot, M[1] + h.titleH); },
  });
  runPageSteps(target, pageErrorTitle(1), steps);
}

void T000MonthDuplex1(DrawTarget& target) {
  const Document& d = doc();
  const auto& M = d.Margin;
  const int slot = drawnPage().slot();
  const double PW = printer().widthTwips(), PH = printer().heightTwips();
  double availW = 0, availH = 0;
  const QString& caption = d.PictureCaption[std::size_t(slot)];

  runPageSteps(target, QStringLiteral("Error during drawing of Month Duplex"), {
    [&] { templateDrawSetup(target); },
    [&] {
      SetElementFont(target, kFontCaption);
      const double capH = caption.isEmpty() ? 0 : target.TextHeight(caption);
      availW = PW - M[0] - M[2];
      // A caption 400 twips high takes 500 from the picture's height; an empty one takes nothing.
      availH = whole((PH - M[1] - M[3]) - 1.25 * capH);
    },
    [&] {
      drawSlotPicture(target, slot, QRectF(M[0], M[1], availW, availH), [&](double w, double h) {
        // Full height is tried first. In a space of 10000 by 12000 a 2:1 picture would be 24000
        // wide, so it becomes 10000 by 5000 and starts 3500 below the margin.
        double width = availH * w / h, height = availH;
        double left = M[0] + availW / 2 - width / 2;
        if (width > availW) {
          left = M[0];
          width = availW;
          height = availW * h / w;
        }
        return QRectF(left, M[1] + (availH - height) / 2, width, height);
      }, kDuplexPicture);
    },
  });
}

}  // namespace dw
