#pragma once
// The language side of the open calendar: its two language slots (first and
// second language: locale, custom-language section, character set) and the
// day headings. The text factor and font check that follow the first language
// belong to the document (loading a calendar runs them): LanguageFonts.h.
#include <QString>

#include "document/LanguageFonts.h"
#include "platform/CharSets.h"
#include "platform/LocaleText.h"

namespace dw {

// Set while the language chooser works on the second language slot.
inline bool SecondLanguageChoice = false;

// The character set of the user's default locale becomes UserCharSet
// (app().SystemCharSet) and the first language's character set; the main
// window's start-up calls it before the stored preferences are read.
void initUserCharSet();

// Whether a language slot (0 or 1) holds a custom language of "Languages.ini".
bool isCustomLanguage(int slot);

// Heading of a day column in the language of a slot: column 0 is the first day
// of the displayed week (Monday, or Sunday with "Sunday Start to Week");
// abbreviated asks for the two-character form.
QString DayInitial(int column, bool abbreviated, int slot);

}  // namespace dw
