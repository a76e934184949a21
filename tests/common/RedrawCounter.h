#pragma once
// A redraw host that counts the redraws asked of the shown page, installed
// while it lives.
#include "document/Redraw.h"

namespace dw::test {

struct RedrawCounter : RedrawHost {
  RedrawCounter() { setRedrawHost(this); }
  ~RedrawCounter() override {
    if (redrawHost() == this) setRedrawHost(nullptr);
  }
  RedrawCounter(const RedrawCounter&) = delete;
  RedrawCounter& operator=(const RedrawCounter&) = delete;
  void drawCalendar(bool) override { ++redraws; }
  bool reduceZoom() override { return false; }
  int redraws = 0;
};

}  // namespace dw::test
