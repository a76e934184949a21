#pragma once
// The frame of a template page: the month title, the promotion (one line in
// the title band or on the bottom margin, or a block at the foot of the page),
// the extra-text block, the head of a portrait month page, and the title of a
// page routine's error messages.
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "canvas/DrawTarget.h"
#include "templates/TemplateKit.h"

namespace dw {

struct YearPlannerPage {
  double PW = 0, PH = 0;  // paper width and height in twips
  int W = 0;              // printable width
  // Reads the printer's paper and the margins afresh.
  static YearPlannerPage current();
};

// The month title at the top margin in element font 0: "Month Year" fitted to
// the printable width and placed by the title alignment; bilingual, the year
// centred and the two month names at either margin. Ends the title line.
// With a lineBottom the title line ends there instead of starting at the top
// margin.
void drawPageTitle(DrawTarget& target, bool bilingual, int year, int month, double lineBottom = 0);

// The year alone as the title at the top margin in element font 0, placed by
// the title alignment. Ends the title line.
void drawYearTitle(DrawTarget& target, int year);

// The month's names at either edge of left..right, each fitted to width: the
// first language's in the current font from left (fitted with firstPad after
// it), the second language's in element font element ending at right.
void drawMonthNamesAtEdges(DrawTarget& target, int element, int month, double left, double right, int width,
                           const QString& firstPad = QString());

// The promotion as one line centred on centreX at CurrentY = top, measured
// with the target's TextWidth, but starting no further left than minLeft.
// Only when the promotion is included.
void drawPromotionLine(DrawTarget& target, double centreX, double top, double minLeft = -1e9);
// The promotion as one line ("||" read as a blank) on the bottom margin,
// shrunk to the printable width availW and placed by the promotion alignment;
// LabProm covers it (hidden when the promotion is off).
void drawPromotionOneLine(DrawTarget& target, double availW);
// The promotion as a block ending on the bottom margin, every line fitted to
// the printable width; LabProm covers it (its widest line). Returns the
// block's height (0 when the promotion is off, LabProm hidden). With a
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

// Where the page's extra text ends in its default rectangle at defaultTop
// (measured in element font 9, which it leaves on the target); defaultTop
// when the page has no extra text or a stored rectangle for it.
double defaultExtraTextBottom(DrawTarget& target, int slot, double defaultTop);

// The top of a picture under the extra text of textSlots (page slots), whose
// default top is textTop: gap under that top, and lower where one of those
// texts in its default rectangle reaches further, so that the picture starts
// a quarter line of that text under its last line.
double pictureTopUnderText(DrawTarget& target, std::initializer_list<int> textSlots, double textTop, double gap);

// text in the title font at the top and left margins, CurrentX after it on
// its line; drawn as APIPrint draws, or as Print does with plain.
void drawTitleAtMargins(DrawTarget& target, const QString& text, bool plain = false);

// Runs the steps of a one-page year planner under the error title of
// styleNumber, the first drawing the logo of page 1 at the top right (read
// afresh).
void runYearPlannerSteps(DrawTarget& target, int styleNumber, std::vector<std::function<void()>> steps);

// The title of a page routine's error messages: "Error during drawing of
// Calendar [Style n]".
QString pageErrorTitle(int styleNumber);

// The page a template draws: the month shown, the page year, its slot, the
// paper and the room between the margins, in twips.
struct TemplatePage {
  int year = 0, month = 0, slot = 0;  // page year (Year + yearOffset), month shown, page slot
  double W = 0, H = 0;                // page size
  double availW = 0, availH = 0;      // between the margins
  MonthMarks marks;                   // the Easter and Pesach days of the page year, set by a first step
  // The page shown, of the year yearOffset from the calendar's.
  static TemplatePage shown(int yearOffset);
};

// What a portrait month page lays out above its day grid, filled in by the
// steps of monthPageHeadSteps as they run.
struct MonthPageHead : TemplatePage {
  double titleH = 0;                  // "Wy" in the title font
  double promH = 0;                   // promotion block, 0 when it is off
  double picTop = 0;                  // top of the default picture box
};

// The steps a portrait month page starts with: the Easter and Pesach days of
// the page year, the title height, the promotion block at the foot, the line
// set-up, the page picture under the title band with its caption, logo 0 at
// its default placement (a kLogo value) and the month title. head takes the
// page from the view at once; the steps fill in the rest and must run while
// head lives.
std::vector<std::function<void()>> monthPageHeadSteps(DrawTarget& target, MonthPageHead& head, bool bilingual,
                                                      int yearOffset, int logoPlacement);

// The steps of a month page with its picture above a grid: monthPageHeadSteps,
// then LabCalArea under the picture's default third down to the promotion
// (unless stored), colW and rowH for seven columns and seven rows of it, and
// the weekday headings at the foot of the first row (the first day on the
// right with rightToLeft). head, colW and rowH must outlive the steps.
std::vector<std::function<void()>> monthGridPageSteps(DrawTarget& target, MonthPageHead& head, bool bilingual,
                                                      int yearOffset, int logoPlacement,
                                                      bool rightToLeft, double& colW, double& rowH);

// A whole month page of monthGridPageSteps: its days drawn by style (each week
// filling its row from the right with rightToLeft), the extra text, the grid
// lines, then more (given the head, colW and rowH), under the error title of
// styleNumber. Nothing of the grid is drawn while a cell has no size.
void drawMonthGridPage(DrawTarget& target, int styleNumber, bool bilingual, int yearOffset, int logoPlacement,
                       bool rightToLeft, const DayCellStyle& style,
                       const std::function<void(const MonthPageHead& head, double colW, double rowH)>& more = nullptr);

}  // namespace dw
