/*
 * Runs a routine's steps in order, repeating a failed one as long as the user answers Retry, and
 * ends the routine at the first one aborted by answer or by policy.
 */
#include "platform/StepRunner.h"

#include "base/Log.h"
#include "platform/MsgBox.h"

namespace dw {

bool StepRunner::step(const Step& s) {
  for (;;) {
    int number = 0;
    QString description;
    try {
      s();
      return true;
    } catch (const VbError& e) {
      number = e.number;
      description = e.description;
    } catch (const std::exception& e) {
      number = 5;
      description = QString::fromLocal8Bit(e.what());
    }
    // Every failed attempt counts: a step that fails twice and then succeeds on Retry adds 2.
    ++failures_;
    switch (policy_) {
      case StepPolicy::IgnoreAll: return true;
      case StepPolicy::AbortAll: return false;
      case StepPolicy::LogAll:
        log(QStringLiteral("*** [") + QString::number(number) + QStringLiteral("] ") + description);
        return true;
      case StepPolicy::Ask: break;
    }
    const QString text = text_ ? text_(number, description) : QString::number(number) + QStringLiteral(": ") + description;
    int answer = msgBox(text, vbAbortRetryIgnore | vbExclamation, title_);
    // The whole step runs again from its start.
    if (answer == vbRetry) continue;
    if (answer == vbIgnore) return true;
    // Any answer but Retry and Ignore stops the routine.
    return false;
  }
}

StepOutcome StepRunner::run(const std::vector<Step>& steps) {
  for (const auto& s : steps)
    if (!step(s)) return StepOutcome::Aborted;
  return StepOutcome::Completed;
}

}  // namespace dw
