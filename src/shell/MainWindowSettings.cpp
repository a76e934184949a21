/*
 * Moves the program's stored settings into the document and menu state at start and back at close.
 * The start readers also record the text each closing setting had, and the close writes only those
 * whose text differs from that record. They must therefore run before storeClosingSettings; a
 * setting without a record is written unconditionally. Strict reads throw a type mismatch on
 * unusable values, while lenient ones do not go through that check.
 */
#include "shell/MainWindowSettings.h"

#include "base/App.h"
#include "base/VbConv.h"
#include "document/Document.h"
#include "document/FileCommands.h"
#include "document/MenuState.h"
#include "platform/MsgBox.h"
#include "platform/SettingsStore.h"
#include "platform/StepRunner.h"

namespace dw {

namespace {
const QString kSettings = QStringLiteral("Settings");
const QString kPreferences = QStringLiteral("Preferences");
const QString kMenus = QStringLiteral("Menus");

// Being noreturn, it lets the strict readers dereference their optional straight after the check.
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

// The leading blank is part of the key: the four entries are " 0" to " 3". Reading and storing
// both build keys here, so they stay in step.
QString prevFilesKey(int i) { return u' ' + QString::number(i); }
}  // namespace

// Fills the open document directly, element by element. A strict read that throws leaves the
// elements before it already set and the border and front page colours after it untouched.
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
    // Element 0 has no stored underline setting, so its flag is left as it was.
    if (n >= 1) f.Underline = strictBool(kSettings, QStringLiteral("DefaultFontUnderline") + num, false);
    // Colours hold red in the lowest byte: 65280 is 255 * 256, pure green for element 2, and 255
    // is pure red for element 6. The rest start black.
    const long long colourDefault = n == 2 ? 65280 : n == 6 ? 255 : 0;
    const QString colourKey = QStringLiteral("DefaultFontColor") + num;
    // Element 0 is read leniently, so a bad colour entry there does not stop the start as it would
    // for the others.
    f.Color = int(n == 0 ? getSettingLong(kSettings, colourKey, colourDefault)
                         : strictLong(kSettings, colourKey, colourDefault));
  }
  // Sizes are fixed here and not read from the settings, unlike name, style and colour.
  for (int n : {0, 1, 2, 3, 4, 8, 9}) d.ElementFont[n].Size = 12;
  d.ElementFont[5].Size = 8;
  d.ElementFont[6].Size = 48;
  d.BorderColor = int(strictLong(kSettings, QStringLiteral("DefaultColour10"), 0));
  d.FrontPageBackgroundColour =
      int(getSettingLong(kSettings, QStringLiteral("DefaultColour11"), vbRGB(255, 255, 180)));
  d.FrontPageBorderColour = int(getSettingLong(kSettings, QStringLiteral("DefaultColour12"), 0));
  d.ShadeColour = int(getSettingLong(kSettings, QStringLiteral("DefaultColour13"), vbRGB(220, 220, 220)));
}

namespace {
// The check marks of section "Preferences" that the start reads and the close
// stores, with their defaults, in the order they are read.
struct Preference {
  const char* key;
  // A pointer to member, so one table serves both the reading loop and the storing loop; a new
  // mark needs only a row here.
  MenuItem MenuState::*item;
  bool defaultValue;
};
constexpr Preference kPreferenceMarks[] = {
    {"PageHeightChecked", &MenuState::mnuPageHeight, true}, {"SundayStart", &MenuState::mnuAmerican, false},
    {"NoSunday", &MenuState::mnuNoSunday, false},           {"NoSaturday", &MenuState::mnuNoSaturday, false},
    {"CurrentDate", &MenuState::mnuCurrent, false},         {"UseWizard", &MenuState::mnuWizard, true},
    {"UseJulian", &MenuState::mnuUseJulian, false},
};
const QString kLastFile = QStringLiteral("LastFile");
const QString kTemplate = QStringLiteral("CalendarTemplate");

// The text the close would store for a setting, kept as read at start.
void remember(const QString& key, const QString& text) { menus().closingSettingsAtStart[key] = text; }

// Stores a setting of the close, unless it holds what was read at start: this
// run did not change it, and another instance may have changed it since.
void storeChanged(const QString& key, const QString& text) {
  // Example: "UseWizard" was read as true and another instance has since stored false. If this run
  // leaves the mark alone, the texts match, nothing is written and the other instance's false
  // survives.
  const QMap<QString, QString>& atStart = menus().closingSettingsAtStart;
  const auto read = atStart.constFind(key);
  if (read != atStart.constEnd() && *read == text) return;
  saveSetting(kPreferences, key, text);
}
}  // namespace

void readMenuPreferences() {
  MenuState& m = menus();
  for (const Preference& p : kPreferenceMarks) {
    const QString key = QLatin1String(p.key);
    (m.*p.item).checked = strictBool(kPreferences, key, p.defaultValue);
    // Remembers the text made from the parsed value, not the raw entry, because the close compares
    // against text made by the same vbBoolText.
    remember(key, vbBoolText((m.*p.item).checked));
  }
  // The record is the number after the fallback: a stored 40 is remembered as 1, so closing with a
  // type 1 calendar leaves the entry alone.
  remember(kTemplate, QString::number(preferredTemplate()));
}

namespace {
std::array<QString, 4> storedPreviousFiles() {
  std::array<QString, 4> list;
  for (int i = 0; i < 4; ++i) list[i] = getSetting(kMenus, prevFilesKey(i));
  return list;
}
}  // namespace

void readPreviousFiles() {
  MenuState& m = menus();
  // Keeps the list as read at start, apart from the captions that show it.
  m.prevFilesAtStart = storedPreviousFiles();
  for (int i = 0; i < 4; ++i) m.mnuPrevFiles[i].caption = m.prevFilesAtStart[i];
}

QString readLastFile() {
  const QString last = getSetting(kPreferences, kLastFile);
  // The option has no entry of its own: a stored path means it is on, an empty or missing one that
  // it is off. The close mirrors this by storing an empty text when the mark is off.
  menus().mnuLastFile.checked = !last.isEmpty();
  remember(kLastFile, last);
  return last;
}

int preferredTemplate() {
  const long long t = getSettingLong(kPreferences, kTemplate, 1);
  // Numbers above 29 fall back to type 1, and the test comes before the narrowing to int, so a
  // huge entry cannot wrap into a small number.
  return t > 29 ? 1 : int(t);
}

bool storeClosingSettings() {
  const MenuState& m = menus();
  QString error;
  // Under the settings folder's lock, against the file as it is then.
  const bool stored = updateSettings(
      [&] {
        // The list, last file, marks and template are separate steps, so that trouble in one is
        // kept apart from the others.
        StepRunner steps(QStringLiteral("Form_Unload"), StepPolicy::IgnoreAll);
        steps.run({
            [&] {
              // Reads the stored list again instead of using the start copy, so entries another
              // instance wrote meanwhile take part in the merge.
              const std::array<QString, 4> list = mergedPreviousFiles(storedPreviousFiles());
              for (int i = 0; i < 4; ++i) saveSetting(kMenus, prevFilesKey(i), list[i]);
            },
            [&] { storeChanged(kLastFile, m.mnuLastFile.checked ? doc().FilePath : QString()); },
            [&] {
              for (const Preference& p : kPreferenceMarks)
                storeChanged(QLatin1String(p.key), vbBoolText((m.*p.item).checked));
            },
            [&] { storeChanged(kTemplate, QString::number(doc().CalenderType)); },
        });
      },
      &error);
  // This is the outcome of updateSettings as a whole; the error text is used only when it reports
  // failure.
  if (stored) return true;
  msgBox(QStringLiteral("The settings could not be saved to ") + settingsFilePath() + QStringLiteral(":\r\n") + error +
             QStringLiteral("\r\n\r\nThe settings changed in this session are lost."),
         vbOKOnly | vbExclamation, QStringLiteral("Daywright"));
  return false;
}

}  // namespace dw
