#include "templates/LineCalendar.h"

#include "base/DateRules.h"
#include "base/VbConv.h"
#include "calendar/DayLabels.h"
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
#include "platform/Printer.h"
#include "templates/MonthPages.h"
#include "templates/TemplateKit.h"
#include "templates/PageFrame.h"

namespace dw {

void T28LineCal(DrawTarget& target, bool bilingual, int yearOffset) {
  const Document& d = doc();
  const auto& M = d.Margin;
  const TemplatePage page = TemplatePage::shown(yearOffset);
  const double usableW = vbRoundHalfEven(page.W - M[0] - M[2]);
  // The picture takes this share of the height, the line of days the rest.
  const double pictureShare = bilingual ? 0.75 : 0.8, lineShare = bilingual ? 0.25 : 0.2;
  double titleLineH = 0, captionLineH = 0, promoH = 0, availH = 0;
  ElementMarker& cal = pageElements().LabCalArea;

  runPageSteps(target, pageErrorTitle(28), {
    [&] {
      titleLineH = elementLineHeight(target, kFontTitle, false);
      captionLineH = elementLineHeight(target, kFontCaption, false);
    },
    [&] { promoH = drawPromotionBlock(target); },
    [&] {
      availH = vbRoundHalfEven(page.H - M[1] - M[3] - promoH);
      templateDrawSetup(target);
    },
    // The picture at full default height, centred; a wider one takes the
    // usable width and is centred on the whole available height.
    [&] {
      const QRectF box(M[0], M[1], usableW, availH * pictureShare - 1.25 * captionLineH);
      drawSlotPicture(target, page.slot, box, [&](double iw, double ih) {
        const double width = box.height() * iw / ih;
        if (width > usableW) {
          const double height = usableW * ih / iw;
          return QRectF(M[0], M[1] + availH / 2 - height / 2, usableW, height);
        }
        return QRectF(M[0] + usableW / 2 - width / 2, M[1], width, box.height());
      });
    },
    [&] { drawLogoGraphics(target, 0, kLogoTopLeft); },
    [&] {
      placeCalendarBlock(
          QRectF(M[0], M[1] + availH * pictureShare + titleLineH, usableW, availH * lineShare - titleLineH));
    },
    // The title on the line just above the block; bilingual, the first
    // language's month at the left, the year in the middle and the second
    // language's month at the right.
    [&] {
      if (!bilingual) {
        drawPageTitle(target, false, page.year, page.month, cal.Top);
        return;
      }
      target.CurrentY = cal.Top - titleLineH;
      SetElementFont(target, kFontHeadings);
      target.CurrentX = M[0];
      APIPrint(target, GetMonth(page.month, 0), true);
      SetElementFont(target, kFontTitle);
      const QString yearText = formatYearText(page.year);
      target.CurrentX = M[0] + usableW / 2 - getTextWidthAPI(target, yearText) / 2;
      APIPrint(target, yearText, true);
      SetElementFont(target, kFontHeadings);
      target.Font.Charset = d.LanguageCharSet[1];
      const QString second = GetMonth(page.month, 1);
      target.CurrentX = page.W - M[2] - getTextWidthAPI(target, second);
      APIPrint(target, second, true);
      target.Font.Charset = d.LanguageCharSet[0];
      target.Print();
    },
    // Every day on one line, day d centred d cells in from the block's left
    // edge: its initial (bilingual, both), number and moon, then its labels
    // one under the other, the user's first, neither shrunk nor wrapped. The
    // line of days marks no feasts.
    [&] {
      const int days = daysInMonth(page.month, page.year);
      const double cellW = vbRoundHalfEven(cal.Width / (days + 1));
      SetElementFont(target, kFontWeekday);
      fitTextWidth(target, DayInitial(5 + drawnPage().weekRule(), true, 0) + QStringLiteral("**"),
                   int(cellW));
      DayCellStyle style = DayCellStyle::centredInline();
      style.number = DayCellStyle::Number::OnLeft;
      style.moonAmongNumbers = true;
      style.weekday = DayCellStyle::Weekday::Initial;
      style.weekdayPoints = target.Font.Size;
      style.userFirst = true;
      style.lineStep = DayCellStyle::LineStep::Font;
      style.loneBreaks = true;
      style.userLines = -1;
      // Day d's cell centred d cells in, the first cell left free.
      MonthGrid line = MonthGrid::of(page.year, page.month, cal.Left, cal.Top, cellW, cal.Height, WeekLayout::DayLine);
      line.lead = 1;
      drawMonthDays(target, style, line, page.year, page.month, yearOffset, bilingual, MonthMarks{});
    },
    [&] { drawExtraText(target, page.slot, M[1] + titleLineH); },
  });
}

}  // namespace dw
