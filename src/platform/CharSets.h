#pragma once
// Character sets: the Windows font character-set numbers that a language and a
// font slot carry in the files, their names and OEM code pages, the double-byte
// tests, and the font checks answered from the installed fonts' writing systems.
#include <QFontDatabase>
#include <QString>

namespace dw {

// The character-set numbers the files store.
constexpr int kAnsiCharSet = 0;
constexpr int kDefaultCharSet = 1;
constexpr int kJapaneseCharSet = 128;
constexpr int kHangeulCharSet = 129;
constexpr int kJohabCharSet = 130;
constexpr int kSimplifiedChineseCharSet = 134;
constexpr int kTraditionalChineseCharSet = 136;
constexpr int kGreekCharSet = 161;
constexpr int kTurkishCharSet = 162;
constexpr int kVietnameseCharSet = 163;
constexpr int kHebrewCharSet = 177;
constexpr int kArabicCharSet = 178;
constexpr int kBalticCharSet = 186;
constexpr int kRussianCharSet = 204;
constexpr int kThaiCharSet = 222;
constexpr int kEastEuropeanCharSet = 238;

// The East Asian sets of two-byte characters: Japanese, Hangeul, Simplified
// and Traditional Chinese (128, 129, 134, 136; Johab, 130, is not one).
constexpr bool isCJKCharSet(int charSet) {
  return charSet == kJapaneseCharSet || charSet == kHangeulCharSet || charSet == kSimplifiedChineseCharSet ||
         charSet == kTraditionalChineseCharSet;
}

// Whether text of the character set is written right to left (Hebrew, Arabic).
constexpr bool isRightToLeftCharSet(int charSet) { return charSet == kHebrewCharSet || charSet == kArabicCharSet; }

// "ANSI", "Greek", ... ; "Unspecified" for numbers the program does not know.
QString getCharSetName(int charSet);
// OEM code page of the character set (850 for ANSI, 866 for Russian ...); 0
// for 1 (Default) and unknown numbers.
int charSetToOEMCodePage(int charSet);
// Whether characters of the code page can take two or more bytes.
bool isDBCSCodePage(int codePage);
// True for the CJK sets, Johab (130) and Thai (222).
bool isDBCSCharSet(int charSet);
// 2.0 for the CJK sets, else 1.0.
float charSetFactorOf(int charSet);

// Character set of a locale's ANSI code page (0 the user's default locale);
// 0 when the locale is unknown or has no ANSI code page.
int getLocaleCharSet(int lcid);

// Writing system that a font must cover to show text of the character set;
// Any for numbers the program does not know.
QFontDatabase::WritingSystem charSetWritingSystem(int charSet);

// The face that draws text of the character set when the named face is asked
// for: the name itself (in the installed spelling) when it, or the font the
// system's font aliases give for it, covers the character set; otherwise an
// installed face of a similar kind (sans, serif, fixed pitch) that covers it;
// when nothing covers it, the face the system picks for the name.
QString NewFontOnChangeCharSet(const QString& faceName, int charSet);
// Whether an installed font can show text of the character set.
bool ThisCharSetSupported(int charSet);

// The name of the installed family the face names, as the font database
// lists it (the case may differ); empty for a face not installed under that
// name (a substitute, a generic name, a family with several foundries).
QString installedSpelling(const QString& face);
// The family the system draws for a face name (its substitute when the face
// is not installed).
QString resolvedFamily(const QString& face);
// The installed family the system draws for a face name that is not
// installed; empty when the face is installed, or when the font database
// finds the substitute itself. A font made with this family is the font made
// with the name, without the database's search for the substitute.
QString substituteFamily(const QString& face);

}  // namespace dw
