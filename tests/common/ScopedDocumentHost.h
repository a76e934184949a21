#pragma once
// A document host installed while it lives, the one before it put back when
// it goes; what it does not override is the default host's.
#include "document/DocumentHost.h"

namespace dw::test {

struct ScopedDocumentHost : DocumentHost {
  ScopedDocumentHost() : previous_(&documentHost()) { setDocumentHost(this); }
  ~ScopedDocumentHost() override {
    if (&documentHost() == this) setDocumentHost(previous_);
  }
  ScopedDocumentHost(const ScopedDocumentHost&) = delete;
  ScopedDocumentHost& operator=(const ScopedDocumentHost&) = delete;

 private:
  DocumentHost* previous_;
};

}  // namespace dw::test
