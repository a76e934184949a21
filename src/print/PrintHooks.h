#pragma once
// The main-window routines that printing calls. The main window installs
// them; unset, each does nothing (headless runs and tests).
#include <functional>

namespace dw {

struct PrintHooks {
  std::function<void()> drawCalendar;         // redraws the shown page, pictures reloaded
  std::function<void()> useDefaultFontSizes;  // "Use Default Font Sizes for Chosen Paper Size"
  // TODO(showHelp): the program's help; until it exists the Help buttons open nothing.
  std::function<void()> showHelp;

  static void call(const std::function<void()>& f) {
    if (f) f();
  }
};
PrintHooks& printHooks();

}  // namespace dw
