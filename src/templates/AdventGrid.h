#pragma once
// The Advent grid of the Advent planner's front page: one cell per day from
// the first Sunday of Advent to Christmas Day, Sunday to Saturday, the four
// Advent Sundays with one to four candles.
#include "base/VbDate.h"
#include "canvas/DrawTarget.h"

namespace dw {

// First Sunday of Advent of the year (always 27 November .. 3 December).
VbDate adventStart(int year);

// Where the Advent grid lies: its columns, the top and height of its rows
// below the heading lines, and how many week rows Advent takes.
struct AdventLayout {
  double colW = 0, gridTop = 0, gridH = 0, rowH = 0;
  int rows = 4;  // 5 when Christmas is a Sunday
  VbDate start = 0, christmas = 0;
};

// Places LabCalArea (the stored block, or areaWidth wide below one title
// line, 0.9 of the height left to the bottom margin) and lays the grid out in
// it under headingLines lines of the "Headers" font.
AdventLayout placeAdventGrid(DrawTarget& target, double areaWidth, int headingLines);

// Places LabCalArea and draws the grid into it; areaWidth is the front page's
// picture-area width.
void drawAdventGrid(DrawTarget& target, double areaWidth);

// The candle symbol: a small candle with its flame, cellWidth wide and one
// text line of the current font high, its top-left corner at (x, y).
void drawCandle(DrawTarget& target, double x, double y, double cellWidth, double lineHeight);

}  // namespace dw
