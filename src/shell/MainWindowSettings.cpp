#include "shell/MainWindowSettings.h"

#include "base/App.h"
#include "base/VbConv.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/SettingsStore.h"
#include "platform/StepRunner.h"

namespace dw {

namespace {
const QString kSettings = QStringLiteral("Settings");
const QString kPreferences = QStringLiteral("Preferences");
const QString kMenus = QStringLiteral("Menus");

[[noreturn]] void typeMismatch() { throw VbError(13, QStringLiteral("Type mismatch")); }

bool strictBool(const QString& section, const QString& key, bool def) {
  const auto v = getSettingBoolStrict(section, key, def);
  if (!v) typeMismatch();
  return *v;
}

long long strictLong(const QString& section, const QString& key, long long def) {
  const auto v = getSettingLongStrict(section, key, def);
  if (!v) typeMismatch();
  return *v;
}

QString prevFilesKey(int i) { return u' ' + QString::number(i); }
}  // namespace

void readDefaultFontsAndColours() {
  Document& d = doc();
  d.BorderStyle = 1;
  for (int n = 0; n < kFontElements; ++n) {
    ElementFontRecord& f = d.ElementFont[n];
    const QString num = QString::number(n);
    f.Name = getSetting(kSettings, QStringLiteral("DefaultFont") + num,
                        n == 0 || n == 6 ? QStringLiteral("Arial") : QStringLiteral("Times New Roman"));
    f.Bold = strictBool(kSettings, QStringLiteral("DefaultFontBold") + num, false);
    f.Italic = strictBool(kSettings, QStringLiteral("DefaultFontItalic") + num, false);
    if (n >= 1) f.Underline = strictBool(kSettings, QStringLiteral("DefaultFontUnderline") + num, false);
    const long long colourDefault = n == 2 ? 65280 : n == 6 ? 255 : 0;
    const QString colourKey = QStringLiteral("DefaultFontColor") + num;
    f.Color = int(n == 0 ? getSettingLong(kSettings, colourKey, colourDefault)
                         : strictLong(kSettings, colourKey, colourDefault));
  }
  for (int n : {0, 1, 2, 3, 4, 8, 9}) d.ElementFont[n].Size = 12;
  d.ElementFont[5].Size = 8;
  d.ElementFont[6].Size = 48;
  d.BorderColor = int(strictLong(kSettings, QStringLiteral("DefaultColour10"), 0));
  d.FrontPageBackgroundColour =
      int(getSettingLong(kSettings, QStringLiteral("DefaultColour11"), vbRGB(255, 255, 180)));
  d.FrontPageBorderColour = int(getSettingLong(kSettings, QStringLiteral("DefaultColour12"), 0));
  d.ShadeColour = int(getSettingLong(kSettings, QStringLiteral("DefaultColour13"), vbRGB(220, 220, 220)));
}

void readMenuPreferences() {
  MenuState& m = menus();
  m.mnuPageHeight.checked = strictBool(kPreferences, QStringLiteral("PageHeightChecked"), true);
  m.mnuAmerican.checked = strictBool(kPreferences, QStringLiteral("SundayStart"), false);
  m.mnuNoSunday.checked = strictBool(kPreferences, QStringLiteral("NoSunday"), false);
  m.mnuNoSaturday.checked = strictBool(kPreferences, QStringLiteral("NoSaturday"), false);
  m.mnuCurrent.checked = strictBool(kPreferences, QStringLiteral("CurrentDate"), false);
  m.mnuWizard.checked = strictBool(kPreferences, QStringLiteral("UseWizard"), true);
  m.mnuUseJulian.checked = strictBool(kPreferences, QStringLiteral("UseJulian"), false);
}

void readPreviousFiles() {
  for (int i = 0; i < 4; ++i) menus().mnuPrevFiles[i].caption = getSetting(kMenus, prevFilesKey(i));
}

QString readLastFile() {
  const QString last = getSetting(kPreferences, QStringLiteral("LastFile"));
  menus().mnuLastFile.checked = !last.isEmpty();
  return last;
}

int preferredTemplate() {
  const long long t = getSettingLong(kPreferences, QStringLiteral("CalendarTemplate"), 1);
  return t > 29 ? 1 : int(t);
}

void storeClosingSettings() {
  // One write of the settings file for all of them.
  SettingsBatch batch;
  const MenuState& m = menus();
  StepRunner steps(QStringLiteral("Form_Unload"), StepPolicy::IgnoreAll);
  steps.run({
      [&] {
        for (int i = 0; i < 4; ++i) saveSetting(kMenus, prevFilesKey(i), m.mnuPrevFiles[i].caption);
      },
      [&] { saveSetting(kPreferences, QStringLiteral("LastFile"), m.mnuLastFile.checked ? doc().FilePath : QString()); },
      [&] { saveSettingBool(kPreferences, QStringLiteral("PageHeightChecked"), m.mnuPageHeight.checked); },
      [&] { saveSettingBool(kPreferences, QStringLiteral("CurrentDate"), m.mnuCurrent.checked); },
      [&] { saveSettingBool(kPreferences, QStringLiteral("UseWizard"), m.mnuWizard.checked); },
      [&] { saveSettingLong(kPreferences, QStringLiteral("CalendarTemplate"), doc().CalenderType); },
      [&] {
        saveSettingBool(kPreferences, QStringLiteral("SundayStart"), m.mnuAmerican.checked);
        saveSettingBool(kPreferences, QStringLiteral("NoSunday"), m.mnuNoSunday.checked);
        saveSettingBool(kPreferences, QStringLiteral("NoSaturday"), m.mnuNoSaturday.checked);
        saveSettingBool(kPreferences, QStringLiteral("UseJulian"), m.mnuUseJulian.checked);
      },
  });
}

}  // namespace dw
