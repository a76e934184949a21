#pragma once
// "Languages.ini": the custom languages. Section "languages" indexes them
// (key = section number, value = the name in upper case); each language has a
// numbered section 1-1023 with its name, month and day names, character set
// and feast texts. Values are stored in the code page of the section's
// CHAR_SET, or as UTF-8 (marked "Encoding=UTF-8") when a text does not fit it.
// Right-to-left names are stored in logical order.
#include <QList>
#include <QString>
#include <QStringList>

#include "document/LanguageTexts.h"  // the readers of the texts

namespace dw {

// Sections 1-1023 are custom languages; 1024 and above are locale identifiers.
constexpr int kMaxLanguageSection = 1023;

// Section numbers listed in the index, in file order, once each. Entries whose
// number is not 1-1023 are left out (and logged).
QList<int> customLanguageSections();

// The 29 feast keys in the order the save writes them.
const QStringList& languageFeastKeys();

struct CustomLanguage {
  QString name;                // as typed; stored in upper case
  bool allowDNAbbrev = true;
  QString months[12];          // M1..M12
  QString days[7];             // D1..D7, Monday first
  int charSet = 0;
  QString xmasText, easterText;
};

// Reads a language section (name as stored).
CustomLanguage loadCustomLanguage(int section);

// The lowest section number whose LanguageName is empty; 0 with a message when
// every number up to 1023 is taken.
int getNewSection();
// Writes the language into section n and its index entry in one safe write;
// section 0 is a new language, which takes the lowest free section of the file
// under the write's lock (*savedSection, when given, says which was written).
// Keys the save does not write keep their values; missing feast keys are
// created empty (not for Hebrew and Arabic). Shows "Write Failure (SetPrivINI)"
// (or, for a new language, that no section is free) and returns false when
// nothing was written.
bool saveLanguage(int section, const CustomLanguage& language, int* savedSection = nullptr);
// Deletes the section with all its keys and its index entry.
bool removeLanguage(int section);

}  // namespace dw
