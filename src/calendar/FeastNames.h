#pragma once
// Names of the Christian feasts in the language of a calendar: Easter,
// Christmas, Christmas Eve and the Sundays of Advent. Built-in languages come
// from tables keyed by locale identifier; custom languages (identifiers
// 1..1023, sections of "Languages.ini") from the language file.
#include <QString>
#include <functional>

namespace dw {

// What the feast names read besides their arguments.
struct LanguageEnv {
  int firstSection = 0;   // custom-language number of the first language
  int systemLcid = 1033;  // the user's default locale identifier
  int sundayStart = 0;    // 1 when weeks start on Sunday
  // Value of a key in a custom language's section of "Languages.ini"
  // (empty when absent). Unset: the language file (getLanguageText).
  std::function<QString(int section, const QString& key)> customText;
  // Abbreviated name of Sunday in the first language (the generic Advent
  // form). Unset: "Sun".
  std::function<QString()> sundayName;

  QString custom(int section, const QString& key) const;
};

// The lookups of the open calendar: its first language, the week start of
// the last drawing, the user's default locale, the language file.
LanguageEnv currentLanguageEnv();

// Installs the reader of custom-language texts the open calendar uses
// (nullptr: the language file).
void setCustomLanguageTextReader(std::function<QString(int section, const QString& key)> reader);

// An identifier of 0 stands for the first language's custom-language number,
// or, when that is below 1, the user's default locale.
int resolveLanguageId(int language, const LanguageEnv& env);

// Easter; initialOnly gives the first character only.
QString getEasterName(int language, bool initialOnly, const LanguageEnv& env);
QString getChristmasName(int language, const LanguageEnv& env);
// Mostly two lines joined by CR LF.
QString getChristmasEveName(int language, const LanguageEnv& env);
// n = 0: the word for Advent; 1..4: the two-line name of that Sunday of Advent.
QString getAdventSundayName(int language, int n, const LanguageEnv& env);

// The same for the open calendar (currentLanguageEnv()).
QString getEasterName(int language, bool initialOnly);
QString getChristmasName(int language);
QString getChristmasEveName(int language);
QString getAdventSundayName(int language, int n);

// "I" .. "X" for 1..10, else empty.
QString getRoman(int n);

// Whether the locale identifier is one of the English ones (2057, 1033, 3081, 4105).
bool isEnglishLcid(int lcid);

}  // namespace dw
