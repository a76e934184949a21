/*
 * Draws two special planner pages: forty numbered weeks around a delivery date, and the weeks from
 * Advent to Christmas. Each page is a list of steps for runPageSteps whose lambdas share locals by
 * reference, so the order matters: the title is measured or printed first, then come the picture,
 * the calendar block, the headings and the cells, with the grid lines last. LabCalArea carries the
 * block's rectangle from the placing step to the later ones. WeekRows supplies the dates and
 * drawDayCell draws each day, while the callbacks add what is particular to the page.
 */
#include "templates/SpecialPlanners.h"

#include <algorithm>

#include <QStringList>

#include "base/VbConv.h"
#include "calendar/DateInformation.h"
#include "calendar/DayLabels.h"
#include "calendar/FeastNames.h"
#include "document/Document.h"
#include "document/PageRequest.h"
#include "document/MenuState.h"
#include "language/LanguageServices.h"
#include "templates/AdventGrid.h"
#include "page/MonthNames.h"
#include "page/PageElements.h"
#include "page/PageFonts.h"
#include "page/PageSteps.h"
#include "pictures/PictureCache.h"
#include "platform/Printer.h"
#include "templates/PictureBlock.h"
#include "templates/TemplateKit.h"
#include "templates/PageFrame.h"

namespace dw {

namespace {

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int rounded(double v) { return int(vbRoundHalfEven(v)); }

}  // namespace

VbDate plannedDeliveryDate(const Document& d) {
  // An unset date (0) or one out of range is replaced by 1 September 2004, so the date arithmetic
  // of the page has a usable start.
  return d.EDD == 0 || !isDeliveryDateInRange(d.EDD) ? dateSerial(2004, 9, 1) : d.EDD;
}

void T18YPObstetric(DrawTarget& target) {
  const Document& d = doc();
  const VbDate edd = plannedDeliveryDate(d);
  const auto& M = d.Margin;
  YearPlannerPage page;
  VbDate start = 0;
  double areaTop = 0, areaH = 0;
  int colW = 0, rowH = 0;
  const ElementMarker& cal = pageElements().LabCalArea;

  runPageSteps(target, pageErrorTitle(18), {
    [&] { start = edd - 281; },
    [&] {
      drawTitleAtMargins(
          target, QStringLiteral("EDD: %1 %2 %3").arg(vbDay(edd)).arg(GetMonth(vbMonth(edd), 0)).arg(vbYear(edd)));
      target.Print();
      // Taken after the title line has ended, because picture and calendar block both begin here.
      areaTop = rounded(target.CurrentY);
    },
    [&] {
      page = YearPlannerPage::current();
      areaH = page.PH - areaTop - M[3];
      templateDrawSetup(target);
    },
    [&] {
      // The picture gets the same rectangle as the calendar block and is drawn before it, so
      // headings, shades and numbers lie on top.
      drawPictureBlock(target, 1, QRectF(M[0], areaTop, page.W, areaH),
                       PictureFit{M[0] + page.W / 2.0, double(page.W), double(M[0]), false});
    },
    [&] {
      placeCalendarBlock(QRectF(M[0], areaTop, page.W, areaH));
      // Eight columns are the week column and seven days; the 41 rows are the heading row and
      // forty weeks.
      colW = rounded(cal.Width / 8);
      rowH = rounded(cal.Height / 41);
      target.CurrentY = cal.Top;
    },
    // "Gest." and the weekdays of the columns, the first the EDD's.
    [&] {
      SetElementFont(target, kFontHeadings);
      target.CurrentX = cal.Left;
      APIPrint(target, QStringLiteral("Gest."), true);
      const int american = drawnPage().weekRule();
      weekdayHeadings(target, {cal.Left + colW}, colW, false, 1, false, [&](int i, int lang) {
        // Column i shows the weekday of start + i + 1. The cells begin at start + 15, two whole
        // weeks after start + 1, so headings and cells agree.
        const int weekday = vbWeekday(start + i + 1, vbMonday) - 1;  // Monday 0
        return QStringLiteral(" ") + DayInitial(weekday + american, false, lang);
      }, false);
    },
    [&] {
      // Margins that leave no room can bring either size to zero or below; no week rows are drawn
      // then.
      if (rowH <= 0 || colW <= 0) return;
      static const int marked[] = {16, 22, 28, 32, 36, 38, 40, 41};
      // The days' cells: the number and a blank, then the first 12 characters of the user's label.
      DayCellStyle cell = DayCellStyle::flow();
      cell.shading = false;
      cell.moon = false;
      cell.numberEnd = QStringLiteral(" ");
      cell.userLead = QString();
      cell.userChars = 12;
      int shownMonth = 0;
      double y = 0;
      // Weeks 2 to 41 from the day after start, the cells past 31 December 9999 left empty.
      const WeekRows weeks{start + 7 * 2 + 1, 40, dateSerial(9999, 12, 31)};
      // The row callback sets y, which the day callback below reads, so it has to run before the
      // cells of its row.
      weeks.walk([&](int r, VbDate) {
        const int n = r + 2;
        y = rounded(cal.Top + rowH + double(r) * rowH);
        const QString digits = QString::number(n);
        SetElementFont(target, kFontHeadings);
        // The shade is drawn before the digits, which would otherwise be covered. It is measured
        // in the heading font selected just above and starts one blank in, where the digits start.
        if (std::find(std::begin(marked), std::end(marked), n) != std::end(marked))
          addShading(target, rounded(cal.Left + target.TextWidth(QStringLiteral(" "))), y,
                     rounded(target.TextWidth(digits)), rounded(target.TextHeight(digits)));
        target.CurrentY = y;
        target.CurrentX = cal.Left;
        target.Print(QStringLiteral(" ") + digits + QStringLiteral(" "), true);
        SetElementFont(target, kFontWeekday);
        const int m = vbMonth(start + 7 * n);
        // The month is named only in the row where it changes; shownMonth starts at 0, which is no
        // month, so the first row has a name.
        if (m != shownMonth) {
          const QString a = GetMonthAbbrev(m, 0, true);
          target.CurrentX = cal.Left + colW - getTextWidthAPI(target, a + QStringLiteral(" "));
          target.CurrentY = y;
          target.Print(a, true);
          shownMonth = m;
        }
      }, [&](int, int column, VbDate date) {
        // One column is skipped for the week numbers. Days of even months are shaded, which sets
        // neighbouring months apart.
        const double x = cal.Left + double(colW) * (column + 1);
        // The last row's shade ends on the block's bottom, whatever the rounding of rowH.
        if (vbMonth(date) % 2 == 0) addShading(target, x, y, colW, std::min(double(rowH), cal.Top + cal.Height - y));
        // The weeks can cross a new year, so year and label slot come from each date. The empty
        // MonthMarks has both switches off, so no Easter or Pesach mark appears.
        drawDayCell(target, cell, x, y, colW, rowH, vbYear(date), vbMonth(date), vbDay(date), yearSlotOf(date),
                    false, MonthMarks{});
      });
    },
    [&] { drawExtraText(target, 1, M[1], 0, 0, 0.5, 0.5); },
    // The forty week rows; the header row and the week column stay outside.
    [&] {
      target.DrawStyle = 0;
      target.FillStyle = 1;
      GridLines grid{cal.Left + colW, cal.Top + rowH, double(colW), double(rowH), 7, 40};
      // The right and bottom edges are taken from the block, not from the rounded cells: a width
      // of 10003 gives columns of 1250, and eight of them end 3 short.
      grid.right = cal.Left + cal.Width;
      grid.bottom = cal.Top + cal.Height;
      drawGridLines(target, grid);
    },
  });
}

void T19YPAdvent(DrawTarget& target, bool bilingual) {
  const Document& d = doc();
  const auto& M = d.Margin;
  // The page drawn, also while printing: the Advent planner's page is 12.
  const int shown = drawnPage().page;
  // A page number outside 1 to kPageSlots - 1 falls back to slot 12.
  const int slot = shown >= 1 && shown < kPageSlots ? shown : 12;
  YearPlannerPage page;
  QString title;
  double titleH = 0;
  AdventLayout a;
  const ElementMarker& cal = pageElements().LabCalArea;

  runPageSteps(target, pageErrorTitle(19), {
    [&] {
      page = YearPlannerPage::current();
      SetElementFont(target, kFontTitle);
      title = getAdventSundayName(d.LanguageLCID[0], 0) + QStringLiteral(" ") + formatYearText(d.Year).trimmed();
      // Measured in the title font before anything is drawn, because the picture is placed below
      // the title yet drawn ahead of it.
      titleH = target.TextHeight(title);
    },
    [&] {
      // The picture comes from slot 26, but its frame switch is that of the page's slot, and its
      // caption is turned off.
      drawPictureBlock(target, 26, QRectF(M[0], M[1] + titleH, page.W, page.PH - M[3] - M[1] - titleH),
                       PictureFit{M[0] + page.W / 2.0, double(page.W), double(M[0]), false}, slot, false);
    },
    [&] {
      SetElementFont(target, kFontTitle);
      target.CurrentY = M[1];
      if (!bilingual) {
        drawTitle(target, title);
        APIPrint(target, title, true);
        return;
      }
      target.CurrentX = M[0];
      APIPrint(target, getAdventSundayName(d.LanguageLCID[0], 0), true);
      const QString year = formatYearText(d.Year).trimmed();
      target.CurrentX = M[0] + page.W / 2.0 - getTextWidthAPI(target, year) / 2;
      APIPrint(target, year, true);
      // The character set changes before the second name is measured, since its width decides
      // where it must start to end at the right margin.
      target.Font.Charset = d.LanguageCharSet[1];
      const QString second = getAdventSundayName(d.LanguageLCID[1], 0);
      target.CurrentX = page.PW - M[2] - getTextWidthAPI(target, second);
      APIPrint(target, second, true);
    },
    [&] { a = placeAdventGrid(target, page.W, bilingual ? 3 : 2); },
    // The weekday headings from Sunday, under one empty line.
    [&] {
      const int weekRule = drawnPage().weekRule();
      SetElementFont(target, kFontHeadings);
      target.CurrentY = cal.Top + target.TextHeight(QStringLiteral("Wy"));
      weekdayHeadings(target, {cal.Left}, a.colW, bilingual, 1, false, [&](int i, int lang) {
        return QStringLiteral(" ") + DayInitial((i + 6 + weekRule) % 7, false, lang);
      }, false);
      SetElementFont(target, kFontHeadings);
      target.CurrentY = a.gridTop;
      templateDrawSetup(target);
    },
    [&] {
      if (a.rowH <= 0 || a.colW <= 0) return;
      // The day's number after a blank, Christmas Day's bold at twice the
      // size in the weekend colour; no moon; the labels go under it, below.
      DayCellStyle cell = DayCellStyle::flow();
      cell.shading = false;
      cell.moon = false;
      cell.labels = false;
      cell.numberFont = [&](VbDate date, DrawTarget& t) {
        if (vbDay(date) != 25) return;
        t.Font.Bold = true;
        t.Font.Size = t.Font.Size * 2;
        t.ForeColor = uint32_t(d.ElementFont[kFontWeekend].Color) & 0xFFFFFF;
      };
      // No row callback is needed, as this page has no week column. Cells after a.christmas stay
      // empty.
      WeekRows{a.start, a.rows, a.christmas}.walk(nullptr, [&](int r, int c, VbDate date) {
        // From the first Advent Sunday, 27 November at the earliest, to 25 December no day number
        // repeats. The day alone can therefore choose the picture slot, and 26 stays free for the
        // page picture.
        const int m = vbMonth(date), day = vbDay(date);
        const double x = cal.Left + c * a.colW, y = a.gridTop + r * a.rowH;
        if (d.DayHighlight(0, m, day) & kHighlightShaded) addShading(target, vbRoundHalfEven(x), y, a.colW, a.rowH);
        // The day's own picture in the lower part of the cell.
        if (const std::optional<PictureHolder> pic = slotPicture(day)) {
          // One marker serves all the day pictures in turn, so its box is valid for this day only
          // until the next picture moves it.
          ElementMarker& box = pageElements().PicLab[1];
          const double p = double(pic->Width()) / pic->Height();
          double h = 0.4 * a.rowH, w = h * p;
          box.Move(x + a.colW / 2 - w / 2, y + 0.55 * a.rowH, w, h);
          // With rowH 1000 and colW 1400, a 4:1 picture would be 1600 x 400. The limit of 1120
          // makes it 1120 x 280, starting 140 in and 610 down, so its centre stays 750 below the
          // cell's top.
          if (0.8 * a.colW < w) {
            w = 0.8 * a.colW;
            h = w / p;
            box.Move(x + 0.1 * a.colW, y + a.rowH / 2 + a.rowH / 4 - h / 2, w, h);
          }
          if (showPictures()) paintCachedPicture(target, *pic, box.Left, box.Top, box.Width, box.Height);
        }
        // The number over the shading and the picture (the cell's own shading
        // would cover the picture, hence drawn above).
        drawDayCell(target, cell, x, y, a.colW, a.rowH, vbYear(date), m, day, 0, false, MonthMarks{});
        // The first column of the first four rows holds the Advent Sundays, and row r gets r + 1
        // candles.
        if (c == 0 && r < 4) {
          target.Print(QStringLiteral(" "), true);
          // The candles share what is left of the column after the number.
          const double lh = target.lineHeight(), cx = target.CurrentX;
          // With a line height of 300 a candle is 180 wide, but if only 400 is left for four
          // candles each gets 100. No room left gives width 0, never a negative one.
          const double cw = std::min(0.6 * lh, std::max(0.0, x + a.colW - cx) / (r + 1));
          for (int k = 0; k <= r; ++k) drawCandle(target, cx + k * cw, y, cw, lh);
          target.CurrentX = cx + (r + 1) * cw;
          target.CurrentY = y;
        }
        target.Print();
        const QString& label = d.DayLabel(0, m, day);
        // A text after a blank, shortened to the day's column.
        auto inColumn = [&](const QString& text) {
          target.CurrentX = x;
          APIPrint(target, fittedLine(target, QStringLiteral(" ") + text, a.colW), true);
        };
        auto line = [&](const QString& text) {
          inColumn(text);
          target.Print();
        };
        // A "--" in the user's label drops the names of the Sundays and of Christmas; the label
        // itself is still drawn below.
        if (!label.contains(QStringLiteral("--"))) {
          SetElementFont(target, kFontDayLabel);
          if (c == 0 && r < 4) {
            // The name takes two lines even when it has one part, since the closing Print then
            // adds an empty line. value(0) gives an empty string if there is no first part.
            const QStringList name = getAdventSundayName(d.LanguageLCID[0], r + 1).split(QStringLiteral("\r\n"));
            line(name.value(0).trimmed());
            if (name.size() > 1) inColumn(name[1].trimmed());
            target.Print();
          }
          if (day == 25) line(getChristmasName(d.LanguageLCID[0]));
          // Separate from the Sunday test, because 24 December can also be the fourth Advent
          // Sunday, as in 2023; both names then appear.
          if (day == 24)
            for (const QString& part : getChristmasEveName(d.LanguageLCID[0]).split(QStringLiteral("\r\n")))
              line(part);
        }
        if (!label.isEmpty()) {
          SetElementFont(target, kFontDayLabel);
          for (const QString& part : shownUserLabel(label).split(QStringLiteral("\r\n"))) {
            inColumn(part);
            // inColumn leaves the position on its line, so the step down to the next part is made
            // here.
            target.CurrentY += target.TextHeight(QStringLiteral("Wy"));
          }
        }
      });
    },
    [&] { drawExtraText(target, slot, M[1] + titleH); },
    // The box from the grid's top to the block's bottom, a line under every row.
    [&] {
      target.DrawStyle = 0;
      target.FillStyle = 1;
      // The additional row stands for the rest of the block below the last week, so that this week
      // also gets a line under it.
      GridLines grid{cal.Left, a.gridTop, a.colW, a.rowH, 7, a.rows + 1};
      grid.right = cal.Left + cal.Width;
      grid.bottom = cal.Top + cal.Height;
      drawGridLines(target, grid);
    },
  });
}

}  // namespace dw
