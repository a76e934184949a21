#pragma once
// The unattended run of a command-line request list: the calendar named first
// is opened, the day labels imported and the calendar exported as one PDF
// document without any window being asked for; what happened goes to "log.txt".
#include <QString>
#include <functional>

#include "export/ExportHost.h"
#include "shell/CommandLine.h"

namespace dw {

// Draws a page of the open calendar for export at the zoom (Pic1, and Pic2
// for the picture page of the duplex types).
void drawExportPage(int page, float zoom, QImage& pic1, QImage& pic2);

// Opens the calendar of the held list and carries out its requests.
// showStatus shows progress in the start-up window; closeStartWindow closes it.
CommandLineOutcome runCommandLineRequests(const std::function<void(const QString&)>& showStatus,
                                          const std::function<void()>& closeStartWindow);

}  // namespace dw
