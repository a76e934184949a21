#pragma once
// A document host that counts the redraws asked of the shown page, installed
// while it lives; the rest as the default host.
#include "document/DocumentHost.h"

namespace dw::test {

struct RedrawCounter : DocumentHost {
  RedrawCounter() : previous_(&documentHost()) { setDocumentHost(this); }
  ~RedrawCounter() override {
    if (&documentHost() == this) setDocumentHost(previous_);
  }
  RedrawCounter(const RedrawCounter&) = delete;
  RedrawCounter& operator=(const RedrawCounter&) = delete;
  void drawCalendar(bool) override { ++redraws; }
  int redraws = 0;

 private:
  DocumentHost* previous_;
};

}  // namespace dw::test
