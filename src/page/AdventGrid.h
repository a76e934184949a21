#pragma once
// The Advent grid of the Advent planner's front page: one cell per day from
// the first Sunday of Advent to Christmas Day, Sunday to Saturday, the four
// Advent Sundays with one to four candles.
#include "base/VbDate.h"
#include "platform/DrawTarget.h"

namespace dw {

// First Sunday of Advent of the year (always 27 November .. 3 December).
VbDate adventStart(int year);

// Places LabCalArea (the stored block, or the picture area's width below one
// title line) and draws the grid into it; areaWidth is the front page's
// picture-area width.
void drawAdventGrid(DrawTarget& target, double areaWidth);

// The candle symbol: a small candle with its flame, cellWidth wide and one
// text line of the current font high, its top-left corner at (x, y).
void drawCandle(DrawTarget& target, double x, double y, double cellWidth, double lineHeight);

}  // namespace dw
