#pragma once
// The main-window routines that printing calls. The main window installs
// them; unset, each does nothing (headless runs and tests).
#include <functional>

namespace dw {

struct PrintHooks {
  std::function<void()> useDefaultFontSizes;  // "Use Default Font Sizes for Chosen Paper Size"

  static void call(const std::function<void()>& f) {
    if (f) f();
  }
};
PrintHooks& printHooks();

}  // namespace dw
