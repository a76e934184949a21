#include "templates/StripCalendar.h"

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
#include "templates/MonthPages.h"
#include "templates/TemplateKit.h"
#include "templates/PageFrame.h"

namespace dw {

void T02StripCal(DrawTarget& target, bool bilingual, int yearOffset) {
  const auto& M = doc().Margin;
  const TemplatePage page = TemplatePage::shown(yearOffset);
  // The usable width of one strip, unrounded and as a whole number.
  const double half = page.W / 2 - M[0] - M[2];
  const double halfWidth = vbRoundHalfEven(half);
  double titleBlockH = 0, pictureTop = 0, pictureH = 0, promoH = 0;
  double rowH = 0, dayColW = 0, secondColW = 0;
  MonthMarks marks[2];
  ElementMarker& cal = pageElements().LabCalArea;
  auto stripLeft = [&](int i) { return M[0] + i * page.W / 2; };

  std::vector<std::function<void()>> steps{
      [&] {
        for (int i = 0; i < 2; ++i) marks[i] = MonthMarks::of(page.year, page.month + i);
      },
      // The title band: one line and a half, or 1.8 lines and a half bilingual.
      [&] {
        SetElementFont(target, kFontTitle);
        const double line = target.TextHeight(QStringLiteral("Wy"));
        titleBlockH = vbRoundHalfEven(line * 0.5 + (bilingual ? vbRoundHalfEven(line * 1.8) : line));
        pictureTop = M[1] + titleBlockH;
      },
      [&] { promoH = drawPromotionBlock(target, page.W / 2); },
      [&] {
        pictureH = vbRoundHalfEven((page.H - M[1] - M[3]) / 5);
        templateDrawSetup(target);
      },
  };
  // Each strip's picture a fifth of the page high, centred on the strip, or
  // the strip's width from its left edge when it would be wider.
  for (int i = 0; i < 2; ++i) {
    steps.push_back([&, i] {
      const double centre = vbRoundHalfEven(stripLeft(i) + half * 0.5);
      drawSlotPicture(
          target, page.slot + i, QRectF(stripLeft(i), pictureTop, half, pictureH),
          [&, i](double iw, double ih) {
            const double width = iw * pictureH / ih;
            if (float(half) < width) return QRectF(stripLeft(i), pictureTop, half, half * ih / iw);
            return QRectF(centre - width / 2, pictureTop, width, pictureH);
          },
          i);
    });
  }
  steps.insert(steps.end(), {
    [&] {
      drawLogoGraphics(target, 0, kLogoBottomRight);
      drawLogoGraphics(target, 1, kLogoBottomRight);
    },
    // Each strip's month and year on the top margin, fitted to the strip and
    // placed by the title alignment; LabTitle covers the left one.
    [&] {
      SetElementFont(target, kFontTitle);
      target.CurrentY = M[1];
      auto place = [&](int i, const QString& text) {
        int w = fitTextWidth(target, text, int(halfWidth));
        if (w == 0) w = int(vbRoundHalfEven(getTextWidthAPI(target, text)));
        target.CurrentX = alignedLeft(menus().mnuTitleAlignH, stripLeft(i), half, w);
        if (i == 0) pageElements().LabTitle.Move(target.CurrentX, target.CurrentY, w, target.TextHeight(text));
        APIPrint(target, text, true);
      };
      for (int i = 0; i < 2; ++i) {
        if (i == 1) SetElementFont(target, kFontTitle);
        place(i, GetMonth(page.month + i, 0) + QStringLiteral(" ") + formatYearText(page.year));
      }
      // Bilingual: the second language's month names on the next line at
      // 0.8 of the title size; the title frame then ends over this line.
      if (bilingual) {
        target.CurrentY = M[1] + target.TextHeight(QStringLiteral("Wy"));
        for (int i = 0; i < 2; ++i) {
          SetElementFont(target, kFontTitle);
          secondLanguageFont(target);
          place(i, GetMonth(page.month + i, 1));
        }
        SetElementFont(target, kFontTitle);
      }
      target.Print();
    },
    // The calendar block fills the left strip from a line below the pictures
    // down to the promotion; the right strip's rows are the same block half a
    // page to the right.
    [&] {
      const double top = M[1] + titleBlockH + pictureH + target.TextHeight(QStringLiteral("Wy"));
      placeCalendarBlock(QRectF(M[0], top, page.W / 2 - M[0] - M[2], page.H - M[3] - top - promoH));
      rowH = vbRoundHalfEven(cal.Height / 31);
    },
    // The day column: a two-digit number, four blanks and the widest weekday
    // name; bilingual, a column of the second language's names after it.
    [&] {
      SetElementFont(target, kFontWeekday);
      dayColW = widestWeekdayName(target, 0, QStringLiteral("33    "));
      secondColW = 0;
      if (bilingual) {
        target.Font.Charset = doc().LanguageCharSet[1];
        secondColW = widestWeekdayName(target, 1);
      }
      SetElementFont(target, kFontWeekday);
    },
  });
  // 31 row positions in each strip, whatever the month's length: the number
  // and the weekday name, bilingual the second language's name in its
  // column, the moon, the marks at the strip's right edge, and the labels.
  for (int i = 0; i < 2; ++i) {
    steps.push_back([&, i] {
      const int m = page.month + i;
      const double x0 = cal.Left + i * page.W / 2;
      const double rightEdge = vbRoundHalfEven(i * page.W / 2 + cal.Left + cal.Width);
      SetElementFont(target, kFontDayLabel);
      DayCellStyle style = DayCellStyle::dayRow();
      DayCellStyle::Row& row = style.row;
      row.numberFirst = true;
      row.numberText = [](int day) {
        return QString::number(day) + (day < 10 ? QStringLiteral("    ") : QStringLiteral("  "));
      };
      row.secondName.at = x0 + dayColW;
      row.moonAfterNames = true;
      row.marksRight = rightEdge;
      row.labels = {x0 + dayColW + secondColW, {}, target.TextWidth(QStringLiteral("*"))};
      row.labelsAfterMoon = true;
      // The labels are fitted into the strip, clear of the other strip.
      row.labelStyle = {bilingual, QStringLiteral(". "), QStringLiteral(". "), 40, true, false, {},
                        QRectF(x0, cal.Top, rightEdge - x0, cal.Height)};
      const MonthGrid rows = MonthGrid::of(page.year, m, x0, cal.Top, rightEdge - x0, rowH, WeekLayout::DayRows);
      drawDayRows(target, style, rows, x0, rightEdge, page.year, m, yearOffset, bilingual, marks[i]);
    });
  }
  for (int i = 0; i < 2; ++i)
    steps.push_back([&, i] { drawExtraText(target, page.slot + i, M[1] + titleBlockH, i, halfWidth); });
  runPageSteps(target, pageErrorTitle(2), steps);
}

}  // namespace dw
