#pragma once
// The program's state back to that of a fresh start: the open calendar, its
// view and menus, the application state, the printer and its offsets, the
// page elements and their drag, the day-label and moon-phase tables, the
// page-step failure count, the loaded pictures and the imaging library's
// settings, the printing options and hooks, the INI cache and the page-image
// limit. Installed hosts and responders stay (their owners remove them).
namespace dw {

void resetProgramState();

}  // namespace dw
