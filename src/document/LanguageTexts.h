#pragma once
// The texts of the custom languages as "Languages.ini" holds them, for every
// part of the program that shows them. Values are stored in the code page of
// the section's CHAR_SET, or as UTF-8 (marked "Encoding=UTF-8").
#include <QString>

namespace dw {

// "Languages.ini" in the program folder (a differently cased copy there is used
// when the file itself is missing); empty while no program folder is set.
QString languagesIniPath();

// CHAR_SET of a section as a number; 0 when absent or not a number.
int languageSectionCharSet(int section);
// A key of a language section, decoded with the section's code page; empty
// when the file, section or key is missing.
QString getLanguageText(int section, const QString& key);

}  // namespace dw
