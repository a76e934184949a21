#pragma once
// The print options result: what the print options dialog chose and the
// print run reads. Program-wide; the values stay from one run to the next.
#include <array>
#include <functional>

namespace dw {

struct PrintOptions {
  // PrintStatus(p, y): page p (0 the front page, 1..12 the months, 1..53 the
  // weeks of a week planner) of year offset y (-1, 0, +1) is printed.
  bool& PrintStatus(int page, int yearOffset) { return status_.at(std::size_t(page)).at(std::size_t(yearOffset + 1)); }
  bool PrintStatus(int page, int yearOffset) const {
    return status_.at(std::size_t(page)).at(std::size_t(yearOffset + 1));
  }
  bool OddPages = false;     // the odd pass of the duplex types (front page and calendar pages)
  bool EvenPages = false;    // the even pass (picture pages)
  bool AutoDuplex = false;   // the printer prints both sides itself (duplex types only)
  bool ReverseOrder = false;
  int ProgramCopies = 0;     // collated copies the run makes; 0 when the printer makes them
  bool PrintCancelled = false;

  void reset() { *this = PrintOptions(); }

 private:
  std::array<std::array<bool, 3>, 54> status_{};
};

PrintOptions& printOptions();

// The printing marks of the main window's month toolbars: a page whose
// button is struck through is left out. month(i): i 0 the front page, 1..12
// the months; monthExt(i) of the three-year toolbar: 0 the front page,
// 13 * (y + 1) + m month m of year offset y. The main window installs them;
// unset, every page is printed.
struct PrintMarks {
  std::function<bool(int)> month;     // true: printed (not struck)
  std::function<bool(int)> monthExt;
  bool monthPrinted(int i) const { return !month || month(i); }
  bool monthExtPrinted(int i) const { return !monthExt || monthExt(i); }
};
PrintMarks& printMarks();

}  // namespace dw
