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
#include "templates/PageFrame.h"
#include "templates/TemplateKit.h"

namespace dw {

namespace {

// The day cell read right to left: the number one blank in from the right
// edge with its moon left of it, the set labels and up to three lines of the
// user's label against the right edge.
DayCellStyle rightToLeftCell() {
  DayCellStyle s;
  s.number = DayCellStyle::Number::RightEdge;
  s.numberDrop = 4;
  s.align = DayCellStyle::Align::Right;
  s.userLines = 3;
  return s;
}

}  // namespace

void T08R2L(DrawTarget& target, bool bilingual, int yearOffset, bool reloadPicture) {
  const auto& M = doc().Margin;
  MonthPageHead h;
  ElementMarker& cal = pageElements().LabCalArea;
  double colW = 0, rowH = 0;
  // The first day of the week on the right.
  std::vector<std::function<void()>> steps =
      monthGridPageSteps(target, h, bilingual, yearOffset, kLogoBottomLeft, reloadPicture, true, colW, rowH);

  steps.insert(steps.end(), {
    // The days, each week filling its row from the right.
    [&] {
      const MonthGrid grid = MonthGrid::of(h.year, h.month, cal.Left, vbRoundHalfEven(cal.Top + rowH), colW, rowH,
                                           WeekLayout::Rows, true);
      drawMonthDays(target, rightToLeftCell(), grid, h.year, h.month, yearOffset, bilingual, h.marks);
    },
    [&] { drawExtraText(target, h.slot, M[1] + h.titleH); },
    [&] { drawGridLines(target, cal.Left, cal.Top + rowH, colW, rowH, 7, 6); },
  });
  runPageSteps(target, pageErrorTitle(8), steps);
}

}  // namespace dw
