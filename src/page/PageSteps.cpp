#include "page/PageSteps.h"

#include <QCursor>
#include <QGuiApplication>

#include "document/DocumentHost.h"
#include "platform/MsgBox.h"
#include "platform/StepRunner.h"

namespace dw {

namespace {
// Counted per thread: a page drawn on a thread of its own counts its own.
thread_local int t_failures = 0;
}  // namespace

int pageStepFailures() { return t_failures; }
void resetPageStepFailures() { t_failures = 0; }

bool runPageSteps(DrawTarget& target, const QString& title, const std::vector<std::function<void()>>& steps) {
  StepRunner runner(title);
  int counted = 0;
  for (const auto& s : steps) {
    bool overflow = false;
    const bool go = runner.step([&] {
      try {
        s();
      } catch (const VbError& e) {
        // Off the program's thread the window is not asked: the overflow
        // fails the step like any other error.
        if (e.number == 6 && !target.isPrinter() && !MessageCollector::collecting() &&
            documentHost().lowerZoomAfterOverflow()) {
          overflow = true;
          return;
        }
        throw;
      }
    });
    t_failures += runner.failures() - counted;
    counted = runner.failures();
    if (overflow) {
      if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::restoreOverrideCursor();
      return false;
    }
    if (!go) return false;
  }
  return true;
}

}  // namespace dw
