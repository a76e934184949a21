#include "templates/ColumnCalendars.h"

#include <algorithm>

#include "base/DateRules.h"
#include "base/VbConv.h"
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
#include "platform/Printer.h"
#include "templates/MonthBlock.h"
#include "templates/MonthPages.h"
#include "templates/PageFrame.h"
#include "templates/TemplateKit.h"

namespace dw {

namespace {

// The illustrated column calendars. Without the neighbouring months (type 25)
// the days run down the left quarter and the picture fills the right three
// quarters under the title. With them (type 27) the left fifth holds the
// previous and next month and the year, the picture the middle half and the
// days the right quarter, under the month name.
void drawColumnPage(DrawTarget& target, bool bilingual, int yearOffset, bool adjacent) {
  const Document& d = doc();
  const auto& M = d.Margin;
  const TemplatePage page = TemplatePage::shown(yearOffset);
  const double W = vbRoundHalfEven(page.W - M[0] - M[2]), H = vbRoundHalfEven(page.H - M[1] - M[3]);
  double titleH = 0, capH = 0, promH = 0, avail = 0, top0 = 0;
  MonthMarks marks;
  QString lastTitleName;
  ElementMarker& cal = pageElements().LabCalArea;

  std::vector<std::function<void()>> steps{
    [&] { marks = MonthMarks::of(page.year, page.month); },
    [&] {
      titleH = elementLineHeight(target, kFontTitle, false);
      // Room for the month name in both languages, one under the other.
      if (adjacent && bilingual) titleH = vbRoundHalfEven(1.8 * titleH);
      capH = elementLineHeight(target, kFontCaption, false);
    },
    [&] { promH = drawPromotionBlock(target); },
    [&] {
      templateDrawSetup(target);
      if (adjacent) {
        avail = vbRoundHalfEven(H - 1.25 * capH - titleH - promH);
        top0 = M[1] + titleH;
      } else {
        avail = vbRoundHalfEven(H - 1.25 * capH - promH) - (bilingual ? titleH : 0);
        top0 = M[1] + (bilingual ? titleH : 0);
      }
    },
    // The picture at the band's full height, centred across it; a wider one
    // takes the band's width and is centred down it.
    [&] {
      const double bandW = (adjacent ? 0.5 : 0.75) * W;
      const QRectF band(M[0] + W / 4, top0, bandW, avail);
      drawSlotPicture(target, page.slot, band, [&](double iw, double ih) {
        const double width = avail * iw / ih;
        if (float(bandW) < width) {
          const double height = bandW * ih / iw;
          return QRectF(band.left(), top0 + avail / 2 - height / 2, bandW, height);
        }
        return QRectF(band.left() + bandW / 2 - width / 2, top0, width, avail);
      });
    },
    [&] { drawLogoGraphics(target, 0, adjacent ? kLogoTopLeft : kLogoBottomRight); },
    // Type 27's title is the month name alone, centred (bilingual, the second
    // language's name under it at 0.8 of the size).
    [&] {
      if (!adjacent) {
        drawPageTitle(target, bilingual, page.year, page.month);
        return;
      }
      SetElementFont(target, kFontTitle);
      target.CurrentY = M[1];
      auto centred = [&](const QString& name) {
        int w = fitTextWidth(target, name, int(vbRoundHalfEven(W / 2)));
        if (w == 0) w = int(vbRoundHalfEven(getTextWidthAPI(target, name)));
        target.CurrentX = M[0] + W / 2 - w / 2.0;
        APIPrint(target, name, true);
        target.Print();
        lastTitleName = name;
      };
      centred(GetMonth(page.month, 0));
      if (bilingual) {
        SetElementFont(target, kFontTitle);
        secondLanguageFont(target);
        centred(GetMonth(page.month, 1));
      }
    },
    [&] {
      if (adjacent)
        placeCalendarBlock(QRectF(M[0], M[1], W, H));
      else
        placeCalendarBlock(QRectF(M[0], M[1] + 1.5 * titleH, 0.24 * W, H - 1.5 * titleH));
    },
    // One row per day filling the block: weekday name, number, moon, the
    // second language's weekday name, the Easter and Pesach marks at the
    // block's right edge, the labels, and a line under the row.
    [&] {
      const int days = daysInMonth(page.month, page.year);
      const double rowH = vbRoundHalfEven(cal.Height / days);
      // A font whose line would not fit between a row's two rules with a
      // little room is drawn at the size that fits.
      auto fitted = [&](int font) {
        SetElementFont(target, font);
        const double line = target.TextHeight(QStringLiteral("Wy")), room = 0.85 * rowH;
        return line > room && line > 0 ? room / line : 1.0;
      };
      const ElementFontScale weekdayFit({kFontWeekday}, fitted(kFontWeekday));
      const ElementFontScale weekendFit({kFontWeekend}, fitted(kFontWeekend));
      const ElementFontScale labelFit({kFontDayLabel}, fitted(kFontDayLabel));
      const double right = vbRoundHalfEven(cal.Left + cal.Width);
      const double lineLeft = adjacent ? cal.Left + 0.76 * cal.Width : cal.Left;
      const double colX = adjacent ? vbRoundHalfEven(lineLeft) : cal.Left;
      SetElementFont(target, kFontWeekday);
      const double dayNameW = widestWeekdayName(target, 0, QStringLiteral("*"));
      double dayNameW2 = 0;
      if (bilingual) {
        if (!adjacent) target.Font.Charset = d.LanguageCharSet[1];
        dayNameW2 = widestWeekdayName(target, 1, QStringLiteral("*"));
      }
      const double nameEnd = colX + dayNameW;
      DayCellStyle style = DayCellStyle::dayRow();
      DayCellStyle::Row& row = style.row;
      row.number = nameEnd;
      row.secondName = {nameEnd, adjacent ? QStringLiteral("88 *") : QStringLiteral(" 88 ")};
      row.secondNameEnd = QStringLiteral(" ");
      // On the day's own row on both pages (after the line under the row
      // they would stand a line lower, over the next day).
      row.marksRight = right;
      row.labels = {nameEnd, adjacent ? QStringLiteral("88 *") : QStringLiteral(" 88  "), dayNameW2};
      row.labelStyle = adjacent ? RowLabelStyle{false, QStringLiteral(" "), QStringLiteral(". "), -1, true, false, {}}
                                : RowLabelStyle{bilingual, QStringLiteral(". "), QStringLiteral(" "), 40, true, false, {}};
      // Type 27's labels start at or past the block's edge (the day names
      // fill it): they are fitted up to the printable area's right edge.
      // Type 25's end with the rows' rules, short of the picture beside them.
      const double labelsRight = adjacent ? page.W - M[2] : right;
      row.labelStyle.box = QRectF(colX, cal.Top, labelsRight - colX, cal.Height);
      const MonthGrid rows = MonthGrid::of(page.year, page.month, colX, cal.Top, right - colX, rowH, WeekLayout::DayRows);
      drawDayRows(target, style, rows, lineLeft, right, page.year, page.month, yearOffset, bilingual, marks, true);
    },
  };
  if (adjacent) {
    steps.insert(steps.end(), {
      // The previous month in the second quarter of the block's height and
      // the next in the third, at its left edge.
      [&] {
        const double left = vbRoundHalfEven(cal.Left), width = vbRoundHalfEven(0.2 * cal.Width), height = vbRoundHalfEven(cal.Height / 4);
        drawMonthBlock(target, page.year, page.month, -1, bilingual, 0.8, left, vbRoundHalfEven(cal.Top + 0.25 * cal.Height),
                       width, height);
        drawMonthBlock(target, page.year, page.month, 1, bilingual, 0.8, left, vbRoundHalfEven(cal.Top + 0.5 * cal.Height),
                       width, height);
      },
      // The year one title line above the block's foot, centred in the left
      // quarter.
      [&] {
        SetElementFont(target, kFontTitle);
        target.CurrentY = cal.Top + cal.Height - target.TextHeight(lastTitleName);
        const QString yearText = formatYearText(page.year);
        int w = fitTextWidth(target, yearText, int(vbRoundHalfEven(W / 4)));
        if (w == 0) w = int(vbRoundHalfEven(getTextWidthAPI(target, yearText)));
        target.CurrentX = cal.Left + W / 8 - w / 2.0;
        APIPrint(target, yearText, true);
      },
    });
  }
  steps.push_back([&] { drawExtraText(target, page.slot, M[1] + titleH); });
  runPageSteps(target, pageErrorTitle(adjacent ? 27 : 25), steps);
}

}  // namespace

void T25ColIllust(DrawTarget& target, bool bilingual, int yearOffset) {
  drawColumnPage(target, bilingual, yearOffset, false);
}

void T27ColIllust(DrawTarget& target, bool bilingual, int yearOffset) {
  drawColumnPage(target, bilingual, yearOffset, true);
}

}  // namespace dw
