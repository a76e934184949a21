#pragma once
// The start-up's questions about the user's locale: its Windows locale id,
// its character set, and whether this build can show the locale's text. The
// Unicode build handles every locale; tests install a platform that cannot.
#include <QString>
#include <functional>

namespace dw {

struct LocalePlatform {
  std::function<int()> userLcid;          // locale id of the user's default locale
  std::function<bool(int lcid)> handles;  // whether the build can handle that locale
  std::function<int()> userCharSet;       // character set of the user's ANSI code page
};

// The installed answers (the real ones when none is installed).
int userDefaultLcid();
bool platformHandlesLocale(int lcid);
int userCharSet();
// Installs answers for tests; an empty member keeps the real answer.
void setLocalePlatform(const LocalePlatform& platform);
void resetLocalePlatform();

// The refusal text for the locales the program does not run under, empty
// for every other locale.
QString localeRefusalText(int lcid);

}  // namespace dw
