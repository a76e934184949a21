#pragma once
// The stages of the calendar creation wizard and the order in which a
// calendar type passes them. Stage 0 type and style, 1 colour scheme,
// 2 national holidays, 3 religious events, 4 pictures, 5 day labels,
// 6 other options, 7 completion.
#include <QString>
#include <QVector>

namespace dw {

constexpr int kWizardStages = 8;

struct WizardStageText {
  const char* status;   // the status bar's instruction
  const char* caption;  // the window caption; nullptr leaves it as it is
};
const WizardStageText& wizardStageText(int stage);

// The stages the type passes, in order: year planners skip the holiday and
// event stages, types without picture pages the picture stage, and the two
// special planners the colour scheme as well.
QVector<int> wizardPath(int type);
// "Next >" and "< Back" on the type's path; a stage that is not on it (the
// type changed meanwhile) moves to the nearest stage after or before it.
// The first and last stages stay where they are.
int nextWizardStage(int type, int stage);
int previousWizardStage(int type, int stage);

// The text at the completion stage.
QString wizardCompleteText();

}  // namespace dw
