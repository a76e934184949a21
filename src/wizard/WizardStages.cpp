/*
 * Decides which wizard stages a calendar type passes and supplies their texts. The type is first
 * reduced to a kind of path, and the kind picks a list of stage numbers; moving forward or back
 * searches that list from the current stage. No position is stored, so the type may change between
 * two moves.
 */
#include "wizard/WizardStages.h"

#include "document/CalendarTypes.h"

namespace dw {

namespace {

// Indexed by stage number, so the order must follow the stages.
constexpr WizardStageText kStageTexts[kWizardStages] = {
    {"STAGE ONE: Select calendar type then style. Select year and language.", "Calendar Creation Wizard"},
    {"STAGE TWO: Select Colour Scheme (this can be modified later).", "Calendar Creation Wizard"},
    {"STAGE THREE: Select which national holidays you wish to include.",
     "Calendar Creation Wizard - National Events"},
    {"STAGE FOUR: Select which Religious Events you wish to include.", "Calendar Creation Wizard - Religious Events"},
    {"STAGE FIVE: Select pictures by clicking on entry for page", "Calendar Creation Wizard - Pictures"},
    {"STAGE SIX: Click on date to enter text for that date", "Calendar Creation Wizard - Day Labels"},
    {"STAGE SEVEN: Select any other options desired.", "Calendar Creation Wizard - Other Options"},
    {"COMPLETE: Click \"Done\" to create your calendar.", nullptr},
};

// The paths by the kind of calendar.
enum PathKind { kYearPlanner, kPictureYearPlanner, kSpecialPlanner, kPlannerWithoutPictures, kEveryStage };
// Indexed by PathKind, so both orders must agree. Each list must ascend, since the searches below
// stop at the first match.
const QVector<int> kPaths[] = {
    {0, 1, 5, 6, 7},
    {0, 1, 4, 5, 6, 7},
    {0, 4, 5, 6, 7},
    {0, 1, 2, 3, 5, 6, 7},
    {0, 1, 2, 3, 4, 5, 6, 7},
};

PathKind pathKind(int type) {
  // Tested first, so a special planner takes its own path whatever the later tests would say.
  if (isSpecialPlannerType(type)) return kSpecialPlanner;
  if (isSinglePageType(type)) return hasPictures(type) ? kPictureYearPlanner : kYearPlanner;
  return hasPictures(type) ? kEveryStage : kPlannerWithoutPictures;
}

}  // namespace

const WizardStageText& wizardStageText(int stage) {
  return kStageTexts[stage < 0 ? 0 : stage >= kWizardStages ? kWizardStages - 1 : stage];
}

QVector<int> wizardPath(int type) { return kPaths[pathKind(type)]; }

// Takes the first larger stage: a year planner without pictures at stage 2 goes on to 5, while
// previousWizardStage takes it back to 1.
int nextWizardStage(int type, int stage) {
  for (int s : kPaths[pathKind(type)])
    if (s > stage) return s;
  return stage;
}

int previousWizardStage(int type, int stage) {
  const QVector<int>& path = kPaths[pathKind(type)];
  for (auto it = path.rbegin(); it != path.rend(); ++it)
    if (*it < stage) return *it;
  return stage;
}

QString wizardCompleteText() {
  return QStringLiteral(
      "Calendar Creation Wizard Complete.\r\n\r\nClick \"Done\" to create your calendar.\r\n\r\n"
      "The calendar can then be modified further using options on menus.\r\n\r\n"
      "The Calendar Creation Wizard can be run at any time by pressing [F2]");
}

}  // namespace dw
