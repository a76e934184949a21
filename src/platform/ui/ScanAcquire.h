#pragma once
// Scanning one picture, the part the picture chooser and the picture editor
// share: the advice on resolutions, the options dialog for the chosen
// scanner, and the scan in a worker thread behind a progress window with
// Cancel, while the window's events go on.
#include <QString>
#include <functional>

#include "platform/Scanner.h"

class QWidget;

namespace dw {

// "Recommended Scanning Resolutions", shown before every scan.
void showScanAdvice();

// Shows the options of the chosen scanner (the first one while none is
// chosen) and scans. A null picture when nothing came: cancelled silently;
// a SANE failure after "<code>: <description>" (title "Acquire"); no scanner
// or no picture data after "Failed to acquire image [hDIB=0]" titled
// failureTitle.
ScannedImage acquireScan(QWidget* owner, const QString& failureTitle);

// Select Source: the device list; the device picked becomes the chosen one.
void selectScanSource(QWidget* owner);

// Runs work in a worker thread while the window's events go on, behind a
// progress window over owner that shows after a moment (a busy bar).
void runOffThread(QWidget* owner, const QString& label, const std::function<void()>& work);

}  // namespace dw
