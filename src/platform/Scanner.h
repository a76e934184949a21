#pragma once
// Whether a scanner can be offered: asked of SANE, lazily and for local
// devices only. A missing SANE library or no device means no scanning.
#include <QString>

namespace dw {

// Loads SANE, lists local devices and unloads it again. May take a while
// (device probing), so the start-up runs it off the interface thread.
bool checkScannerAvailable();
// Starts the check in the background; app().ScannerAvailable receives the answer.
void startScannerCheck();
// Waits until a started check has finished (the main window does before the
// program ends: the scanner libraries must not be probed while it tears down).
void waitForScannerCheck();
// The SANE version ("1.2.1") a check has seen; empty before one has loaded SANE.
QString saneVersionText();

}  // namespace dw
