#pragma once
// The window that shows a write of the settings, "Languages.ini" or
// "printer.ini" waiting while another instance holds the lock of the file's
// folder: what it waits for, the time left, and a button that stops the wait.

namespace dw {

// How long a wait goes unseen (only the busy cursor) before the window shows.
constexpr int kSettingsLockWindowAfterMs = 500;

// Installs the window for the windowed program's writes of its files. Writes
// of an unattended run, or off the program's thread, wait without it.
void installSettingsLockWindow();

}  // namespace dw
