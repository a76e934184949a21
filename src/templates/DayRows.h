#pragma once
// What the day rows of the strip and column calendars share: one row per day,
// the Easter and Pesach marks ending at the row's right edge, the day's labels
// on one line, and the line under the row.
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

#include "base/VbDate.h"
#include "platform/DrawTarget.h"
#include "templates/TemplateKit.h"

namespace dw {

// The Easter name ending at rightEdge on Easter Sunday, and the Pesach word
// and a blank on the first day of Pesach, ending where the Easter name begins
// when the two fall on one day, else at rightEdge. In the current font.
void drawFeastMarksAtRight(DrawTarget& target, VbDate date, const MonthMarks& marks, double rightEdge);

// How a row writes the labels of its day.
struct RowLabelStyle {
  bool secondLanguage = false;  // the second language's set labels follow the first's
  QString setLabelEnd;          // printed after the set labels of a language
  QString userLineBreak;        // stands for each line break of the user's label
  int userLimit = -1;           // characters of the user's label shown; -1 all
  bool setLabels = true;        // false: the user's label alone (a day of another year than the set labels')
  bool userBelow = false;       // the user's label one line under the set labels, where they began
  QString userEnd;              // printed after the user's label
  QRectF clip{};                // the row's box: the labels are cut at its edges (none when empty)
};

// The day's labels on one line from CurrentX in element font 5: the set labels
// (their parts joined by ". ") unless the user's label holds "--", then the
// user's label without "--" (on the next line with userBelow). Neither shrunk
// nor wrapped.
void drawRowLabels(DrawTarget& target, int yearOffset, int month, int day, const RowLabelStyle& style);

// One row a day of the month from top, rowH apart: for each day CurrentY at
// its row's top, CurrentX at x and the day's font set, then row(day, date,
// weekdayIndex of date), then in the day's font the line under the row from
// lineLeft to lineRight.
void drawDayRows(DrawTarget& target, int year, int month, double top, double rowH, double x, double lineLeft,
                 double lineRight, const std::function<void(int day, VbDate date, int weekday)>& row);

// The line under a row, from x1 to x2 one "1" below CurrentY in the current
// fore colour (the day's colour); none with "No Grid Lines".
void drawRowLine(DrawTarget& target, double x1, double x2);

}  // namespace dw
