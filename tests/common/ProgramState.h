#pragma once
// The program as at a first start for main-window tests: no settings, a fresh
// document, view, menus and application state, the virtual printer, an empty
// base data folder, and no wizard at start-up.
#include <QSettings>

#include "TestEnv.h"
#include "base/App.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"

namespace dw::test {

inline void freshProgramState() {
  QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Daywright"), QStringLiteral("Daywright"))
      .clear();
  doc().reset();
  view().reset();
  menus().reset();
  app().reset();
  resetPrinter();
  app().BaseFolder = freshFolder(QStringLiteral("base")) + u'/';
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("UseWizard"), QStringLiteral("False"));
}

}  // namespace dw::test
