// Saving what the calendar file reader made of arbitrary contents, and
// reading that again, gives the same file (keys a calendar type does not
// store are not saved, so the first save may drop those). Every read error is
// answered with Ignore so that each key is read.
#include "FuzzSupport.h"
#include "base/DateRules.h"
#include "document/CalendarFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  dw::fuzz::ignoreReadErrors();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  dw::IniFile ini;
  ini.parse(dw::fuzz::bytes(data, size));
  const QString path = QStringLiteral("/calendars/fuzz.cld");
  dw::Document d;
  dw::MenuState m;
  dw::PageSetup page;
  if (!dw::readCalendarFile(ini, path, d, m, page)) return 0;
  FUZZ_CHECK(d.Year >= 1582 && d.Year <= 9999);
  (void)dw::getEaster(d.Year);
  (void)dw::getPesach(d.Year);

  const dw::IniFile saved = dw::buildCalendarFile(d, m, page);
  dw::Document again;
  dw::MenuState againMenus;
  dw::PageSetup againPage;
  FUZZ_CHECK(dw::readCalendarFile(saved, path, again, againMenus, againPage));
  FUZZ_CHECK(dw::buildCalendarFile(again, againMenus, againPage).serialize() == saved.serialize());
  return 0;
}
