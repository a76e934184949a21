#pragma once
// A document host that counts the redraws asked of the shown page, installed
// while it lives.
#include "ScopedDocumentHost.h"

namespace dw::test {

struct RedrawCounter : ScopedDocumentHost {
  void drawCalendar(bool) override { ++redraws; }
  int redraws = 0;
};

}  // namespace dw::test
