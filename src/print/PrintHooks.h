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

// What the print commands ask of the window they are called from; the main
// window implements it. From any other window every page is printed and no
// menus are brought up to date.
class PrintCommandHost {
 public:
  virtual ~PrintCommandHost() = default;
  // Whether the page of a button of the month toolbar (i 0 the front page,
  // 1..12 the months) or of the three-year toolbar is printed, that is not
  // struck through; a number without a button counts as printed.
  virtual bool monthButtonPrinted(int i) const = 0;
  virtual bool monthExtButtonPrinted(int i) const = 0;
  // The menus show the printer's orientation again.
  virtual void showPrinterMenuState() = 0;
};

}  // namespace dw
