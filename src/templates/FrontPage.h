#pragma once
// The front (cover) page of a calendar: background, front picture with its
// frame and caption, logo, title, front text and page border; the Advent grid
// on the Advent planner; both halves of the sheet on strip calendars.
#include "canvas/DrawTarget.h"

namespace dw {

// Draws the front page and moves PicLab(0), LabTitle and LabText(0) (and
// LabCalArea for the Advent planner) onto what it drew.
void drawFrontPage(DrawTarget& target);

}  // namespace dw
