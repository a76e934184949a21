#pragma once
// The program as at a first start for main-window tests: the program state
// of a fresh start (resetProgramState), no settings, the virtual printer, an
// empty base data folder, and no wizard at start-up.
#include <QSettings>

#include "TestEnv.h"
#include "base/App.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"
#include "shell/ProgramState.h"

namespace dw::test {

// No settings file: every setting at its default.
inline void clearSettings() {
  QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Daywright"), QStringLiteral("Daywright"))
      .clear();
}

inline void firstStart() {
  clearSettings();
  resetProgramState();
  app().BaseFolder = freshFolder(QStringLiteral("base")) + u'/';
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("UseWizard"), QStringLiteral("False"));
}

}  // namespace dw::test
