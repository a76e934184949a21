#pragma once
// The hourglass pointer for the lifetime of the object (nothing without a GUI application).
#include <QCursor>
#include <QGuiApplication>

namespace dw {

class WaitCursor {
 public:
  WaitCursor() : active_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (active_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~WaitCursor() { end(); }
  // The usual pointer again before the object goes.
  void end() {
    if (active_) QGuiApplication::restoreOverrideCursor();
    active_ = false;
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  bool active_;
};

}  // namespace dw
