#pragma once
// Settings that become program state at start.

namespace dw {

// Reads the stored language of slot 0 (first language: "DefaultLocale",
// "DefaultCharSet", "DefaultCustomLocale") or 1 (second language:
// "AlternativeLocale" ...) into the document. A character set of 0 or above
// 500 follows the locale's code page. For the first language the element
// fonts are checked against its character set; the text factor follows it.
void loadLanguagePreferences(int index);

// Makes the printer named by the "PreferredPrinter" setting the current one,
// when it is installed; otherwise the current printer stays. Silent.
void selectPreferredPrinter();

}  // namespace dw
