#pragma once
// The error handling of a page routine (a template, the front page): the
// routine is a list of steps; a failing step asks Abort, Retry, Ignore under
// the routine's title. An overflow (error 6) on the screen instead steps the
// zoom down and redraws, through the handler the main window installs; on the
// printer or an export picture it is asked about like any other error, so a
// half-drawn page never passes as a good one.
#include <QString>
#include <functional>
#include <vector>

#include "platform/DrawTarget.h"

namespace dw {

// Steps the zoom down and redraws; returns false when the zoom could not be
// lowered. Installed by the main window; none: the error is asked about.
void setScreenOverflowHandler(std::function<bool()> handler);

// Runs the steps; false when the routine ended early (Abort or an overflow).
bool runPageSteps(DrawTarget& target, const QString& title, const std::vector<std::function<void()>>& steps);

// How many page steps have failed so far, in every routine (whatever the user
// answered). The print run compares it before and after a page: a page on
// which anything failed is not sent to the printer as a good one.
int pageStepFailures();
void resetPageStepFailures();

}  // namespace dw
