#include "templates/MonthRightToLeft.h"

#include <QStringList>

#include "base/DateRules.h"
#include "base/VbConv.h"
#include "calendar/DayLabels.h"
#include "calendar/FeastNames.h"
#include "calendar/MoonPhases.h"
#include "document/Document.h"
#include "page/PageElements.h"
#include "page/PageFonts.h"
#include "page/PageLogos.h"
#include "page/PageSteps.h"
#include "templates/MonthPages.h"
#include "templates/PlannerFrame.h"
#include "templates/YearPlannerFrame.h"

namespace dw {

namespace {

// One day cell between left and left + colW whose row starts at rowTop:
// shading, the number one space in from the right edge with the moon symbol
// left of it, then stacked below it the Easter and Pesach marks (centred),
// the set labels of one or both languages and up to three lines of the
// user's label, each against the right edge. CurrentY ends at rowTop.
void drawRightToLeftCell(DrawTarget& target, double left, double rowTop, double colW, double rowH,
                         const MonthPageHead& h, int day, int yearOffset, bool bilingual) {
  const Document& d = doc();
  const VbDate date = dateSerial(h.year, h.month, day);
  const double right = left + colW;
  target.CurrentY = rowTop;
  target.CurrentX = left;
  if (d.DayHighlight(yearOffset, h.month, day) & kHighlightShaded)
    addShading(target, vbRoundHalfEven(left), rowTop, colW, rowH);
  setDayFont(target, date);
  const QString num = QString::number(day);
  const double numX = right - target.TextWidth(QStringLiteral(" ") + num);
  target.CurrentY = rowTop + target.TextHeight(QStringLiteral("M")) / 4;
  target.CurrentX = numX;
  target.Print(num, true);
  target.CurrentX = numX - target.TextWidth(QStringLiteral("0"));
  DoMoons(target, h.month, day);
  setDayFont(target, date);
  target.CurrentY = rowTop + 1.25 * target.TextHeight(num);
  if (h.marks.easterOn && vbDay(h.marks.easter) == day) {
    const QString e = getEasterName(d.LanguageLCID[0], false);
    target.CurrentX = left + (colW - target.TextWidth(e)) / 2;
    APIPrint(target, e, true);
    target.CurrentY += target.TextHeight(QStringLiteral("Easter"));
  }
  if (h.marks.pesachOn && vbDay(h.marks.pesach) == day) {
    const QString p = pesachMark();
    target.CurrentX = left + (colW - target.TextWidth(p)) / 2;
    target.Print(p);
  }
  // Lines against the right edge, each keeping the gap of the given text.
  auto rightAligned = [&](const QStringList& lines, const QString& gap) {
    for (const QString& line : lines) {
      target.CurrentX = right - target.TextWidth(line + gap);
      APIPrint(target, line, true);
      target.CurrentY += target.TextHeight(QStringLiteral("Wy"));
    }
  };
  const QString& user = d.DayLabel(yearOffset, h.month, day);
  if (!hidesSetLabels(user)) {
    for (int slot = 0; slot < (bilingual ? 2 : 1); ++slot) {
      const QString& label = SetLabel(slot, h.month, day);
      if (label.isEmpty()) continue;
      SetElementFont(target, kFontDayLabel);
      target.Font.Charset = d.LanguageCharSet[std::size_t(slot)];
      rightAligned(label.split(QStringLiteral(" / ")), QStringLiteral(" "));
    }
    target.Font.Charset = d.LanguageCharSet[0];
  }
  if (!user.isEmpty()) {
    SetElementFont(target, kFontDayLabel);
    rightAligned(shownUserLabel(user).split(QStringLiteral("\r\n")).mid(0, 3), QStringLiteral("W"));
  }
  target.CurrentY = rowTop;
}

}  // namespace

void T08R2L(DrawTarget& target, bool bilingual, int yearOffset, bool reloadPicture) {
  const auto& M = doc().Margin;
  MonthPageHead h;
  std::vector<std::function<void()>> steps =
      monthPageHeadSteps(target, h, bilingual, yearOffset, kLogoBottomLeft, reloadPicture);
  ElementMarker& cal = pageElements().LabCalArea;
  double colW = 0, rowH = 0;
  // The first day of the week on the right.
  pictureGridSteps(target, h, bilingual, true, colW, rowH, steps);

  steps.insert(steps.end(), {
    // The days, each week filling its row from the right.
    [&] {
      const int off = monthWeekOffset(h.year, h.month);
      double rowTop = vbRoundHalfEven(cal.Top + rowH);
      for (int day = 1, days = daysInMonth(h.month, h.year); day <= days; ++day) {
        const int column = 6 - (off + day + 6) % 7;
        drawRightToLeftCell(target, cal.Left + colW * column, rowTop, colW, rowH, h, day, yearOffset, bilingual);
        if ((off + day) % 7 == 0) rowTop += rowH;
      }
    },
    [&] { drawExtraText(target, h.slot, M[1] + h.titleH); },
    [&] { drawGridLines(target, cal.Left, cal.Top + rowH, colW, rowH, 7, 6); },
  });
  runPageSteps(target, pageErrorTitle(8), steps);
}

}  // namespace dw
