#include "templates/IllustratedPlanners.h"

#include <QStringList>
#include <algorithm>

#include "base/DateRules.h"
#include "base/VbConv.h"
#include "calendar/DayLabels.h"
#include "calendar/FeastNames.h"
#include "calendar/MoonPhases.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "language/LanguageServices.h"
#include "page/MonthNames.h"
#include "page/PageElements.h"
#include "page/PageFonts.h"
#include "page/PageLogos.h"
#include "page/PageSteps.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "templates/MonthBlock.h"
#include "templates/PageFrame.h"
#include "templates/TemplateKit.h"

namespace dw {

namespace {

int whole(double v) { return int(vbRoundHalfEven(v)); }

const QString& insufficientSpaceText() {
  static const QString text = QStringList{
      QStringLiteral("There is insufficient space to draw calendar."),
      QString(),
      QStringLiteral("1. Reduce font size for Day Labels "),
      QStringLiteral("2. Reduce font size for weekdays/weekends "),
      QStringLiteral("3. Increase size of calendar block"),
      QStringLiteral("or"),
      QStringLiteral("4. remove some of the Day Labels."),
  }.join(QStringLiteral("\r\n"));
  return text;
}

}  // namespace

void T04MonthPlanner(DrawTarget& target, bool bilingual, bool withMiniCals, int yearOffset) {
  DayCellStyle style;
  style.numberDrop = 4;
  drawMonthGridPage(target, 4, bilingual, yearOffset, withMiniCals ? kLogoBottomCentre : kLogoBottomRight,
                    false, style, [&](const MonthPageHead& h, double colW, double rowH) {
                      if (!withMiniCals) return;
                      const ElementMarker& cal = pageElements().LabCalArea;
                      const double y = whole(cal.Top + 6 * rowH);
                      drawMonthBlock(target, h.year, h.month, -1, bilingual, 0.25, whole(cal.Left + 5 * colW), y, colW, rowH);
                      drawMonthBlock(target, h.year, h.month, 1, bilingual, 0.25, whole(cal.Left + 6 * colW), y, colW, rowH);
                    });
}

int writingColumns(const Document& d) { return d.NumCols > 0 ? d.NumCols : 5; }

void T20MonthPlanner3(DrawTarget& target, bool bilingual, int yearOffset) {
  const Document& d = doc();
  const int columns = writingColumns(d);
  const auto& M = d.Margin;
  const TemplatePage page = TemplatePage::shown(yearOffset);
  const double W = page.W - M[0] - M[2];
  const int dayCount = daysInMonth(page.month, page.year);
  ElementMarker& cal = pageElements().LabCalArea;
  MonthMarks marks;
  double TLH = 0, titleBottom = 0, rowHeight = 0, nameWidth = 0, nameWidth2 = 0, columnsLeft = 0, columnWidth = 0;
  QStringList headings;
  // Writing columns are drawn only while each has a width.
  auto columnsDrawn = [&] { return columnWidth > 0 ? columns : 0; };

  runPageSteps(target, pageErrorTitle(20), {
    [&] { marks = MonthMarks::of(page.year, page.month); },
    [&] {
      TLH = elementLineHeight(target, kFontTitle);
      templateDrawSetup(target);
      titleBottom = whole(M[1] + TLH * (bilingual ? 2.25 : 1.25));
    },
    // By default the picture may take the whole page below the title.
    [&] { drawPagePicture(target, page.slot, titleBottom, page.H - titleBottom - M[3]); },
    [&] { drawLogoGraphics(target, 0, kLogoTopRight); },
    // "Month Year" placed by the title alignment, bilingual the second
    // language's month name on a line of its own.
    [&] {
      drawPageTitle(target, false, page.year, page.month);
      SetElementFont(target, kFontTitle);
      target.CurrentY = M[1];
      target.Print();
      if (!bilingual) return;
      secondLanguageFont(target);
      const QString name = GetMonth(page.month, 1);
      fitTextWidth(target, name, int(W));
      drawTitle(target, name);
      APIPrint(target, name, true);
      SetElementFont(target, kFontTitle);
      target.Print();
    },
    [&] { placeCalendarBlock(QRectF(M[0], titleBottom, W, (page.H - M[3]) - titleBottom)); },
    // Rows shrink by the height the labels are expected to need beyond them.
    [&] {
      SetElementFont(target, kFontDayLabel);
      rowHeight = whole(cal.Height / (dayCount + 1));
      double growth = 0;
      for (int day = 1; day <= dayCount; ++day) {
        double need = 0;
        const QString& user = d.DayLabel(yearOffset, page.month, day);
        if (!user.isEmpty()) need = whole(target.TextHeight(user));
        const QString& builtIn = SetLabel(0, page.month, day);
        if (!builtIn.isEmpty())
          need += whole(target.TextHeight(QString(builtIn).replace(QStringLiteral(" / "), QStringLiteral("\r\n"))));
        if (need > rowHeight) growth += need - rowHeight;
        rowHeight = whole((cal.Height - growth) / (dayCount + 1));
      }
      rowHeight = whole((cal.Height - growth) / (dayCount + 1));
    },
    [&] {
      SetElementFont(target, kFontWeekday);
      if (rowHeight < 0.7 * target.TextHeight(QStringLiteral("Wy")))
        msgBox(insufficientSpaceText(), vbOKOnly | vbInformation, QStringLiteral("Insufficient Space"));
    },
    // The zones of the weekday names, measured in the day fonts they are
    // drawn in: a name ends before its number, a second language's name a
    // blank before the first writing column. Rounded as the names' columns are.
    [&] {
      const std::initializer_list<int> dayFonts = {kFontWeekend, kFontWeekday};
      nameWidth = whole(widestDrawnDayName(target, 0, dayFonts, QString()));
      if (bilingual) nameWidth2 = whole(widestDrawnDayName(target, 1, dayFonts, QStringLiteral(" ")));
      SetElementFont(target, kFontHeadings);
    },
    [&] {
      columnsLeft = whole(cal.Left + nameWidth + target.TextWidth(QStringLiteral(" 88 ")));
      if (bilingual) columnsLeft = whole(columnsLeft + nameWidth2 + getTextWidthAPI(target, QStringLiteral("*")));
      columnWidth = whole((cal.Left + cal.Width - columnsLeft) / columns);
      if (!d.ColHeaders.isEmpty()) headings = d.ColHeaders.split(QLatin1Char(';'));
    },
    // The header row: a shaded box over each column, its heading cut to the box.
    [&] {
      if (rowHeight <= 0) return;
      const double boxH = whole(0.9 * rowHeight);
      for (int c = 0; c < columnsDrawn(); ++c) {
        const double x = columnsLeft + c * columnWidth + 0.05 * columnWidth;
        addShading(target, whole(x), whole(cal.Top + rowHeight) - boxH, whole(0.9 * columnWidth), boxH);
        target.CurrentX = x;
        target.CurrentY = cal.Top + 0.1 * rowHeight;
        if (c < headings.size()) APIPrint(target, fittedLine(target, headings[c], 0.9 * columnWidth, false), true);
      }
    },
    // A row a day under the header row: the weekday name, the number and its
    // moon, bilingual the second language's name before the columns, the
    // marks ending at 95 % of the first column, the labels in the columns
    // and a line under each column.
    [&] {
      if (rowHeight <= 0) return;
      DayCellStyle style = DayCellStyle::dayRow();
      DayCellStyle::Row& row = style.row;
      row.number = cal.Left + nameWidth;
      row.numberText = [](int day) { return (day < 10 ? QStringLiteral("  ") : QStringLiteral(" ")) + QString::number(day); };
      row.secondName.at = columnsLeft - nameWidth2;
      row.marksRight = columnsLeft + 0.95 * columnWidth;
      row.inColumns = true;
      row.columns = {columnsLeft, columnWidth, columnsDrawn()};
      // The first day's row under the header row.
      MonthGrid rows = MonthGrid::of(page.year, page.month, cal.Left, cal.Top, cal.Width, rowHeight, WeekLayout::DayRows);
      rows.lead = 1;
      drawDayRows(target, style, rows, 0, 0, page.year, page.month, yearOffset, bilingual, marks);
    },
    [&] { drawExtraText(target, page.slot, M[1] + TLH); },
  });
}

void T24month3(DrawTarget& target, bool bilingual, int yearOffset) {
  const auto& M = doc().Margin;
  const TemplatePage page = TemplatePage::shown(yearOffset);
  const double W = page.W - M[0] - M[2], H = page.H - M[1] - M[3];
  ElementMarker& cal = pageElements().LabCalArea;
  MonthMarks marks;
  double CLH = 0, P = 0, L = 0, T = 0, CW = 0, CH = 0, cw = 0;
  std::optional<double> captionTop;

  runPageSteps(target, pageErrorTitle(24), {
    [&] { marks = MonthMarks::of(page.year, page.month); },
    [&] { CLH = elementLineHeight(target, kFontCaption); },
    [&] { P = drawPromotionBlock(target); },
    [&] { templateDrawSetup(target); },
    // By default the picture takes the upper half less a caption line, and
    // less the promotion's height by which the lower half moves up, so that
    // the month's title never stands on it.
    [&] {
      drawPagePicture(target, page.slot, M[1], H / 2 - CLH - P);
      // The caption's line, drawn at CurrentY.
      if (!doc().PictureCaption[std::size_t(page.slot)].isEmpty()) captionTop = target.CurrentY;
    },
    [&] {
      drawLogoGraphics(target, 0, kLogoBottomRight);
      target.DrawStyle = 0;
    },
    // The lower half, one promotion height clear of the promotion lines;
    // it starts under the caption where the caption's line lies across its
    // upper half (as under the picture in its own place), its foot staying.
    [&] {
      const double bottom = (page.H - M[3]) - 2 * P;
      double top = (page.H - M[3]) - H / 2 - P;
      if (captionTop && *captionTop < (top + bottom) / 2 && *captionTop + CLH > top) top = *captionTop + CLH;
      placeCalendarBlock(QRectF(M[0], top, W, bottom - top));
      L = cal.Left;
      T = cal.Top;
      CW = cal.Width;
      CH = cal.Height;
      cw = whole(CW / 7);
    },
    [&] {
      drawMonthBlock(target, page.year, page.month, -1, bilingual, 0.25, whole(L), whole(T), whole(CW / 4),
                     whole(0.3 * CH));
      drawMonthBlock(target, page.year, page.month, 1, bilingual, 0.25, whole(L + 0.75 * CW), whole(T), whole(CW / 4),
                     whole(0.3 * CH));
    },
    // The month name (fitted to half the block) and the year, centred.
    [&] {
      SetElementFont(target, kFontTitle);
      target.CurrentY = T;
      auto centred = [&](const QString& text, bool fit) {
        if (fit) fitTextWidth(target, text, whole(CW / 2));
        target.CurrentX = L + CW / 2 - getTextWidthAPI(target, text) / 2;
        APIPrint(target, text, true);
        target.Print();
      };
      centred(GetMonth(page.month, 0), true);
      if (bilingual) {
        secondLanguageFont(target);
        centred(GetMonth(page.month, 1), true);
      }
      SetElementFont(target, kFontTitle);
      centred(formatYearText(page.year), false);
      // The initials never start above the small calendars' band.
      target.CurrentY = std::max(target.CurrentY, T + 0.3 * CH);
    },
    [&] {
      SetElementFont(target, kFontHeadings);
      weekdayHeadings(target, {L}, cw, bilingual, 0.8);
      target.Print();
      if (bilingual) SetElementFont(target, kFontHeadings);
    },
    [&] {
      const double rh = whole((CH - (target.CurrentY - T)) / 6);
      if (cw <= 0 || rh <= 0) return;
      DayCellStyle style = DayCellStyle::monthPage();
      style.easterInitial = false;
      drawMonthDays(target, style, MonthGrid::of(page.year, page.month, L, whole(target.CurrentY), cw, rh), page.year, page.month,
                    yearOffset, bilingual, marks);
    },
    [&] { drawExtraText(target, page.slot, M[1]); },
  });
}

}  // namespace dw
