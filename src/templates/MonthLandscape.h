#pragma once
// The landscape month page (type 9): the month's picture on the left three
// fifths of the page, and at the right a narrow calendar block whose weekdays
// run down as seven rows and whose weeks run across as columns.
#include "canvas/DrawTarget.h"

namespace dw {

// Draws the page of the month shown (PageIndex) in the year Year + yearOffset,
// whose labels, highlights and page slot it uses: the promotion line at the
// foot, the picture with its frame and caption, the logo, the year as the
// title, the month name over the calendar block, the weekday headings, the
// week columns with their days and labels, and the extra text at the top.
// Moves LabProm, PicLab(0), LabCalArea and LabText(0) onto what it drew; a
// rectangle the user stored replaces the computed one.
void T09MonthLandscape(DrawTarget& target, bool bilingual, int yearOffset);

}  // namespace dw
