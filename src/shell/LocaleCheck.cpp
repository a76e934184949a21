/*
 * Answers the locale questions through one shared set of replaceable functions, each falling back
 * to the real platform answer when its member is empty. Installing a platform replaces the whole
 * set, so members left empty lose any earlier override.
 */
#include "shell/LocaleCheck.h"

#include "platform/CharSets.h"
#include "platform/LocaleIds.h"

namespace dw {

namespace {
LocalePlatform& installed() {
  static LocalePlatform p;
  return p;
}

}  // namespace

int userDefaultLcid() {
  const auto& p = installed();
  return p.userLcid ? p.userLcid() : userDefaultLCID();
}

bool platformHandlesLocale(int lcid) {
  const auto& p = installed();
  return p.handles ? p.handles(lcid) : true;  // text is Unicode throughout
}

int userCharSet() {
  const auto& p = installed();
  return p.userCharSet ? p.userCharSet() : getLocaleCharSet(0);
}

void setLocalePlatform(const LocalePlatform& platform) { installed() = platform; }
void resetLocalePlatform() { installed() = LocalePlatform(); }

// The default case returns early, so the text is joined only when a suffix was chosen; 0x0412
// gives the Korea sentence.
QString localeRefusalText(int lcid) {
  const char* where = nullptr;
  switch (lcid) {
    case 0x0804: where = " is not designed for use in China"; break;
    case 0x0404: where = " is not designed for use in Taiwan"; break;
    case 0x0412: where = " is not designed for use in Korea"; break;
    default: return QString();
  }
  return QStringLiteral("Sorry ...\r\nDaywright") + QLatin1String(where);
}

}  // namespace dw
