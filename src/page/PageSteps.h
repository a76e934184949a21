#pragma once
// The error handling of a page routine (a template, the front page): the
// routine is a list of steps; a failing step asks Abort, Retry, Ignore under
// the routine's title. An overflow (error 6) on the screen instead steps the
// zoom down and redraws, through the document host's lowerZoomAfterOverflow
// (the main window's); without the window, on the printer or an export
// picture it is asked about like any other error, so a half-drawn page never
// passes as a good one.
#include <QString>
#include <functional>
#include <vector>

#include "canvas/DrawTarget.h"

namespace dw {

// Runs the steps; false when the routine ended early (Abort or an overflow).
bool runPageSteps(DrawTarget& target, const QString& title, const std::vector<std::function<void()>>& steps);

// How many page steps have failed so far on this thread, in every routine
// (whatever the user answered). The print run compares it before and after a page: a page on
// which anything failed is not sent to the printer as a good one.
int pageStepFailures();
void resetPageStepFailures();

}  // namespace dw
