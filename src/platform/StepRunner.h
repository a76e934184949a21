#pragma once
// Routines that can fail in the middle are written as ordered steps. A failing
// step raises a VbError; the runner then asks "Abort, Retry, Ignore" (through
// msgBox, titled after the routine) or follows a fixed policy, and stops,
// repeats or skips the step.
#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

namespace dw {

struct VbError : std::runtime_error {
  int number;
  QString description;
  VbError(int num, const QString& desc)
      : std::runtime_error(desc.toStdString()), number(num), description(desc) {}
};

enum class StepPolicy {
  Ask,        // Abort/Retry/Ignore message box
  IgnoreAll,  // go on with the next step silently
  AbortAll,   // stop at the first failure silently
  LogAll,     // log "*** [number] description" and go on with the next step
};

enum class StepOutcome { Completed, Aborted };

class StepRunner {
 public:
  using Step = std::function<void()>;
  explicit StepRunner(QString title, StepPolicy policy = StepPolicy::Ask)
      : title_(std::move(title)), policy_(policy) {}

  // Runs the steps in order. Exceptions other than VbError count as error 5
  // ("Invalid procedure call") with their text.
  StepOutcome run(const std::vector<Step>& steps);
  // Runs one step under the same rules; false when the routine should stop.
  bool step(const Step& s);

  int failures() const { return failures_; }
  // The text of the Abort/Retry/Ignore box (default: number + ": " + description).
  void setMessageText(std::function<QString(int number, const QString& description)> text) {
    text_ = std::move(text);
  }

 private:
  QString title_;
  StepPolicy policy_;
  int failures_ = 0;
  std::function<QString(int, const QString&)> text_;
};

}  // namespace dw
