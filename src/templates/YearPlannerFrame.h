#pragma once
// What the year planner pages share: the page size from the printer, the
// company promotion (one line in the title band, or a block at the foot of the
// page), the extra-text block, the Easter and Pesach days to mark, and the
// error handling of a page routine.
#include <QString>

#include "base/VbDate.h"
#include "platform/DrawTarget.h"

namespace dw {

struct YearPlannerPage {
  double PW = 0, PH = 0;  // paper width and height in twips
  int W = 0;              // printable width
  // Reads the printer's paper and the margins afresh.
  static YearPlannerPage current();
};

// Form A: the promotion as one line centred on centreX at CurrentY = top,
// measured with the target's TextWidth, but starting no further left than
// minLeft. Only when the promotion is included.
void drawPromotionLine(DrawTarget& target, double centreX, double top, double minLeft = -1e9);
// Form B: the promotion as a block ending on the bottom margin, every line
// fitted to the printable width; LabProm covers it (its widest line). Returns
// the block's height (0 when the promotion is off, LabProm hidden). With a
// copyOffset the block is that much narrower, ends copyOffset left of the
// right margin and is printed a second time copyOffset further right (the
// strip page's two halves; without secondCopy only the first, as on the
// last page of a two-week planner); LabProm covers the first copy.
double drawPromotionBlock(DrawTarget& target, double copyOffset = 0, bool secondCopy = true);

// The extra text of a page (slot 1..53) in element font 9, in its stored
// rectangle or in the default one at defaultTop, leftShare of the printable
// width in from the left margin and widthShare of it wide (5 % in from each
// side); LabText(0) is moved onto the rectangle either way. On the strip page
// (halfWidth > 0) the text of one half: LabText(half), and the default
// rectangle measured in that half's halfWidth twips.
void drawExtraText(DrawTarget& target, int slot, double defaultTop, int half = 0, double halfWidth = 0,
                   double leftShare = 0.05, double widthShare = 0.9);

// Day and month of Easter Sunday and of the first day of Pesach in Year.
void easterDayMonth(int* day, int* month);
void pesachDayMonth(int* day, int* month);

// The title of a page routine's error messages: "Error during drawing of
// Calendar [Style n]".
QString pageErrorTitle(int styleNumber);

}  // namespace dw
