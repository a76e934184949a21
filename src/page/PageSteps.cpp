#include "page/PageSteps.h"

#include <QCursor>
#include <QGuiApplication>

#include "document/DocumentHost.h"
#include "platform/StepRunner.h"

namespace dw {

namespace {
int g_failures = 0;
}  // namespace

int pageStepFailures() { return g_failures; }
void resetPageStepFailures() { g_failures = 0; }

bool runPageSteps(DrawTarget& target, const QString& title, const std::vector<std::function<void()>>& steps) {
  StepRunner runner(title);
  int counted = 0;
  for (const auto& s : steps) {
    bool overflow = false;
    const bool go = runner.step([&] {
      try {
        s();
      } catch (const VbError& e) {
        if (e.number == 6 && !target.isPrinter() && documentHost().lowerZoomAfterOverflow()) {
          overflow = true;
          return;
        }
        throw;
      }
    });
    g_failures += runner.failures() - counted;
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
