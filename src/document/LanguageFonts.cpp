/*
 * Derives the text factor from the first language's character set and moves the page-element fonts
 * to names that suit that set, gathering the changes into one message.
 */
#include "document/LanguageFonts.h"

#include "base/App.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "platform/CharSets.h"
#include "platform/MsgBox.h"

namespace dw {

void setCharSetFactor() { app().CharSetFactor = charSetFactorOf(doc().LanguageCharSet[0]); }

void checkFontSubstitution() {
  auto& fonts = doc().ElementFont;
  const int charSet = doc().LanguageCharSet[0];
  QString report;
  auto visit = [&](int i) {
    const QString old = fonts[i].Name;
    if (old.trimmed().isEmpty()) return;  // no font chosen yet
    const QString now = NewFontOnChangeCharSet(old, charSet);
    // A name that differs only in case is still stored but not reported. The report counts from 1,
    // so font 8 is listed as 9.
    if (now.compare(old, Qt::CaseInsensitive) != 0)
      report += QStringLiteral("%1. %2 substituted for %3\r\n").arg(i + 1).arg(now, old);
    fonts[i].Name = now;
  };
  for (int i = 0; i <= 5; ++i) visit(i);
  if (!isSinglePageType(doc().CalenderType)) {
    visit(6);
    visit(7);
  }
  visit(8);
  visit(9);
  if (!report.isEmpty())
    msgBox(report + QStringLiteral("\r\n As either \r\nFont not available on this computer\r\nor\r\n"
                                   "Character Set required for selected language is not available in current fonts"),
           vbInformation, QStringLiteral("Font Substitution"));
}

}  // namespace dw
