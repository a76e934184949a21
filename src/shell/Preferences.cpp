/*
 * Carries stored preferences into running state: one function fills a language slot of the
 * document, the other makes the preferred printer current.
 */
#include "shell/Preferences.h"

#include "document/Document.h"
#include "language/LanguageServices.h"
#include "platform/CharSets.h"
#include "platform/Printer.h"
#include "platform/PrinterList.h"
#include "platform/SettingsStore.h"

namespace dw {

void loadLanguagePreferences(int index) {
  const QString prefs = QStringLiteral("Preferences");
  const bool first = index == 0;
  const int slot = first ? 0 : 1;
  Document& d = doc();
  // Slot 1 falls back on the locale it already holds, slot 0 on 0.
  d.LanguageLCID[slot] = int(getSettingLong(prefs, first ? QStringLiteral("DefaultLocale") : QStringLiteral("AlternativeLocale"),
                                            first ? 0 : d.LanguageLCID[1]));
  long long charSet =
      getSettingLong(prefs, first ? QStringLiteral("DefaultCharSet") : QStringLiteral("AlternativeCharSet"), 0);
  // Needs the locale stored above, from which the character set is derived: a stored 0 or 501 is
  // replaced, 500 is kept.
  if (charSet <= 0 || charSet > 500) charSet = getLocaleCharSet(d.LanguageLCID[slot]);
  d.LanguageCharSet[slot] = int(charSet);
  if (first) checkFontSubstitution();
  d.LanguageSection[slot] = int(getSettingLong(
      prefs, first ? QStringLiteral("DefaultCustomLocale") : QStringLiteral("AlternativeCustomLocale"), 0));
  setCharSetFactor();
}

void selectPreferredPrinter() {
  const QString name = getSetting(QStringLiteral("Preferences"), QStringLiteral("PreferredPrinter"));
  if (name.isEmpty()) return;
  for (const PrintQueue& q : installedPrinters()) {
    // Case is ignored in the match, but the queue's own spelling is passed on.
    if (q.name.compare(name, Qt::CaseInsensitive) != 0) continue;
    makePrinterCurrent(q.name);  // with the queue's paper, source and resolution
    return;
  }
}

}  // namespace dw
