#pragma once
// Month pages with a picture: the month page with the neighbouring months
// (type 1) and the picture page of the duplex month calendars (15 and 21).
#include <QRectF>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/DrawTarget.h"
#include "templates/PlannerFrame.h"

namespace dw {

struct ElementMarker;

// What a portrait month page lays out above its day grid, filled in by the
// steps of monthPageHeadSteps as they run.
struct MonthPageHead {
  int year = 0, month = 0, slot = 0;  // page year, month shown, page slot
  double W = 0, H = 0;                // page size in twips
  double availW = 0, availH = 0;      // between the margins
  double titleH = 0;                  // "Wy" in the title font
  double promH = 0;                   // promotion block, 0 when it is off
  double picTop = 0;                  // top of the default picture box
  MonthMarks marks;
};

// The steps a portrait month page starts with: the Easter and Pesach days of
// the page year, the title height, the promotion block at the foot, the line
// set-up, the page picture under the title band with its caption, logo 0 at
// its default placement (a kLogo value) and the month title. head takes the
// page from the view at once; the steps fill in the rest and must run while
// head lives.
std::vector<std::function<void()>> monthPageHeadSteps(DrawTarget& target, MonthPageHead& head, bool bilingual,
                                                      int yearOffset, int logoPlacement, bool reloadPicture);

// The two steps that follow the head on the month planners with a picture:
// LabCalArea under the picture's default third down to the promotion (unless
// stored), colW and rowH for seven columns and seven rows of it, and the
// weekday headings at the foot of the first row (the first day on the right
// with rightToLeft). Appended to steps; head, colW and rowH must outlive them.
void pictureGridSteps(DrawTarget& target, const MonthPageHead& head, bool bilingual, bool rightToLeft, double& colW,
                      double& rowH, std::vector<std::function<void()>>& steps);

// Moves LabCalArea onto the calendar block the user stored for all pages, or
// onto the given rectangle in page twips when none is stored.
ElementMarker& placeCalendarBlock(const QRectF& fallback);

// The seven weekday headings in the current font, centred in columns of colW
// from each left edge: the first day of the week in the leftmost column, or
// with rightToLeft in the rightmost. Bilingual, a second row one line lower
// in the second language at secondSize of the size.
void weekdayHeadings(DrawTarget& target, std::initializer_list<double> lefts, double colW, bool bilingual,
                     double secondSize, bool rightToLeft = false);

// The days of a month in seven columns of colW from left, a week to a row of
// rowH from rowTop: each number centred at the top of its cell, right behind
// it the Easter name (its initial with easterInitial) and the Pesach letter,
// then its moon; under it the first language's set labels, joined by " / "
// as far as the column allows, centred, and the first 20 characters of the
// user's label on one line. The neighbouring months' days stay empty.
void drawCentredMonthDays(DrawTarget& target, double left, double rowTop, double colW, double rowH, int year,
                          int month, int yearOffset, const MonthMarks& marks, bool easterInitial);

// Calendar type 1: the month's picture at the top, its day grid below, the
// previous and next month as two small calendars under the grid, the title,
// caption, logo, promotion and extra text. The month is the page shown; the
// year is Year + yearOffset, whose labels, highlights and page slot it uses.
void T01month3(DrawTarget& target, bool bilingual, int yearOffset, bool reloadPicture);

// Types 15 and 21: the picture page facing the calendar page of a month; the
// month's picture as large as the margins allow, its frame and its caption.
void T000MonthDuplex1(DrawTarget& target, bool reloadPicture);

}  // namespace dw
