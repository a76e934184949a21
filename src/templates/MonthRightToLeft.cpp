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
  return {.number = DayCellStyle::Number::RightEdge, .numberDrop = 4, .align = DayCellStyle::Align::Right,
          .userLines = 3};
}

}  // namespace

void T08R2L(DrawTarget& target, bool bilingual, int yearOffset) {
  // The first day of the week on the right, each week filling its row from the right.
  drawMonthGridPage(target, 8, bilingual, yearOffset, kLogoBottomLeft, true, rightToLeftCell());
}

}  // namespace dw
