#pragma once
// The small month calendar of the year planners and beside the month pages:
// the month's name, a row of weekday initials and the day numbers in week
// rows, each weekday in its own column. The year planners' block is nine
// equal columns wide; the seven weekday columns are the second to the
// eighth. No grid lines, labels or shading: highlighted days take their
// highlight colour, Easter Sunday's number is ringed and the first day of
// Pesach underlined.
#include <QString>

#include "canvas/DrawTarget.h"
#include "document/Document.h"
#include "templates/TemplateKit.h"

namespace dw {

// How a planner draws its month blocks.
struct MonthBlockStyle {
  bool fullName = true;       // GetMonth; false: GetMonthAbbrev
  int nameFitWidth = 0;       // the name is shrunk to fit this width (below 100: not fitted)
  // From a name line to the next line; 0: the height of "Jan", 1.2 times it
  // from a single name line to the initials.
  double nameStep = 0;
  bool bilingual = false;     // a second name line and initials row in the second language, at 80 %
  bool moons = true;          // the moon symbol after the day number
  int abbrevLen = 1;          // characters kept of a weekday initial (yearPlannerAbbrevLen)
  // The illustrated planners' variants; the defaults are the year planner's.
  double pitch = 0;            // the day-column pitch; 0: a ninth of the width
  double nameStepJan = 0;      // when above 0, the step to the initials is this many heights of "Jan"
  bool stepInNameFont = false; // ... measured in the font the name was drawn in (not the headers font again)
  double headingSize = 0;      // when above 0, the initials' font size (before the second row's scale)
  double secondRowScale = 0.8; // the second language's initials (and name) at this share of the size
  // Bilingual, both names on the name line: the first nameInset in from the
  // block's left edge, the second nameInset in from its right edge; a name is
  // abbreviated when it is abbreviateLimit wide or wider (abbreviateAtLimit)
  // or wider only, measured with abbreviateMargin before or after it.
  bool namesOnOneLine = false;
  double nameInset = 0;
  double abbreviateLimit = 0;
  bool abbreviateAtLimit = true;
  QString abbreviateMargin;
  bool abbreviateMarginBefore = true;
  // Both names abbreviated when the two with abbreviateMargin between them
  // are too wide (instead of each measured alone).
  bool abbreviateBoth = false;
  int nameFont = kFontHeadings;  // the element font of the name
  double size = 0;        // when above 0, the name, initials and numbers at this size
  double firstColumn = 1; // where the first weekday column starts, in pitches from the left edge
  double nameRows = 0;    // the name line this many week rows below the top
  double rowStep = 0;     // from an initials row to the next row; 0: a line of the font

  // The year planners' blocks: the first language's initials kept as
  // yearPlannerAbbrevLen says, both languages when bilingual.
  static MonthBlockStyle planner(bool bilingual);
  // The small calendar beside a month page, width wide with week rows rowH
  // apart: eight whole columns, the weekdays centred on the lines between
  // them; a row of space, the month name in the title font fitted to seven
  // columns (bilingual, both names on the line half a column in from the
  // edges, both abbreviated when they do not fit seven columns together), the
  // initials and the week rows a row apart; no moons. The size is element
  // font 3's stored size times factor, at least 4 points, then times the
  // zoom of the target's fonts.
  static MonthBlockStyle besidePage(DrawTarget& target, bool bilingual, double factor, double width, double rowH);
};

// Characters the year planners keep of a weekday initial: 127 when the first
// language's section of "Languages.ini" says "AllowDNAbbrev" = "0", else 1.
int yearPlannerAbbrevLen();

// The initial of weekday column c (0..6 from the week's first day) in a
// language slot, cut to abbrevLen characters; the double-byte character sets
// keep it whole.
QString yearPlannerDayInitial(int column, int slot, int abbrevLen);

// Draws the block of month of year with its top-left corner at (left, top),
// width wide, its week rows weekRowH apart, in the "Headers" font for the
// name and initials and the day fonts for the numbers. marks says which day
// is ringed (Easter) and underlined (Pesach).
void drawMonthBlock(DrawTarget& target, double left, double top, double width, double weekRowH, int year,
                    int month, const MonthBlockStyle& style, const MonthMarks& marks);

// The small calendar beside a month page of year/month: the month before it
// (step -1) or after it (step 1), drawn by MonthBlockStyle::besidePage into
// the rectangle (left, top, width, height) of eight columns and ten rows.
// Nothing is drawn for a month before 1583 or after 9999.
void drawMonthBlock(DrawTarget& target, int year, int month, int step, bool bilingual, double factor, double left,
                    double top, double width, double height);

}  // namespace dw
