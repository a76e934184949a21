// The calendar file reader on arbitrary contents: the file parsed and read
// into a fresh document, menu state and page set-up, every read error
// answered with Ignore so that each key is read; what it reads is drawable.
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
  dw::Document d;
  dw::MenuState m;
  dw::PageSetup page;
  if (!dw::readCalendarFile(ini, QStringLiteral("/calendars/fuzz.cld"), d, m, page)) return 0;
  FUZZ_CHECK(d.Year >= 1582 && d.Year <= 9999);
  (void)dw::getEaster(d.Year);
  (void)dw::getPesach(d.Year);
  return 0;
}
