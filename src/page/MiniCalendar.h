#pragma once
// A small calendar of the month before or after the page's month, drawn into
// a rectangle of the page: the month name (one or two languages), the weekday
// initials and the days in seven columns, with weekend fonts and highlights.
#include "canvas/DrawTarget.h"

namespace dw {

// next false: the month before the page shown; true: the month after. The
// size is element font 3's stored size times factor, at least 4 points, then
// times the zoom of the target's fonts (as SetElementFont does). Nothing is drawn
// for a month before 1583 or after 9999.
void MiniCal(DrawTarget& target, bool bilingual, bool next, double factor, double left, double top, double width,
             double height, int yearOffset);

}  // namespace dw
