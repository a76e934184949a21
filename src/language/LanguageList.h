#pragma once
// The language list: " DEFAULT" (the user's default locale), the custom
// languages of "Languages.ini" and the built-in languages, each entry with its
// item number (0 " DEFAULT", 1-1023 a custom section, 1024 and above an LCID).
#include <QList>
#include <QString>

namespace dw {

struct LanguageListEntry {
  QString text;
  int itemNumber = 0;
};

// A list box shows the code page and LCID columns and the font notes; a combo
// box (the wizard) shows the names alone.
enum class LanguageListKind { ListBox, ComboBox };

// The note behind a built-in entry by the locale's OEM code page
// (" (GREEK font required)" ...); empty for 437, 850 and code pages without one.
QString languageFontNote(int oemCodePage);

// The entries in list order; supportedOnly leaves out languages that the
// installed fonts cannot show and locales without their own names.
QList<LanguageListEntry> buildLanguageList(bool supportedOnly, LanguageListKind kind);
// Index of the entry of the slot's current language (the last match); -1 when none.
int languageListSelection(const QList<LanguageListEntry>& entries, int slot);

// Writes the entry's language into the slot (0 or 1) and shows the note of a
// custom language that needs a special font.
void setLanguageFromList(int itemNumber, int slot);

// True when the calendar's two language slots hold one language: the same
// custom language, or the same built-in one (0 standing for the user's default).
bool slotsHoldOneLanguage();

}  // namespace dw
