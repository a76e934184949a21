#pragma once
// The right-to-left month page (type 8).
#include "canvas/DrawTarget.h"

namespace dw {

// Calendar type 8: the month title, the picture with its caption, and a day
// grid whose weeks run from right to left: the first day of the week in the
// rightmost column, day numbers and labels against the right edge of their
// cells, the moon symbol left of the number. Promotion block at the foot,
// extra text and logo (bottom left by default) as on the other month pages.
// Texts are drawn as stored; the text layout orders right-to-left scripts.
// The month is the page shown; the year is Year + yearOffset, whose labels,
// highlights and page slot it uses.
void T08R2L(DrawTarget& target, bool bilingual, int yearOffset);

}  // namespace dw
