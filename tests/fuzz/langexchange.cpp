// A language exchange file on arbitrary contents: at most 21 lines are read,
// a binary file gives nothing, and what was read is written and read back
// unchanged.
#include "FuzzSupport.h"
#include "language/LanguageExchange.h"

namespace {
bool sameNames(const dw::LanguageExchange& a, const dw::LanguageExchange& b) {
  if (a.charSetEntry != b.charSetEntry || a.name != b.name) return false;
  for (int i = 0; i < 12; ++i)
    if (a.months[i] != b.months[i]) return false;
  for (int i = 0; i < 7; ++i)
    if (a.days[i] != b.days[i]) return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > dw::kExchangeFileLimit) return 0;
  const dw::ExchangeRead read = dw::readLanguageExchange(dw::fuzz::bytes(data, size));
  FUZZ_CHECK(read.lines >= 0 && read.lines <= dw::kExchangeLines);
  if (read.binary) {
    FUZZ_CHECK(read.lines == 0 && read.language.name.isEmpty());
    return 0;
  }
  if (read.lines == 0) return 0;
  const int entries = int(dw::languageCharSetEntries().size());
  FUZZ_CHECK(read.charSetIndex >= -1 && read.charSetIndex < entries);
  const int charSet = read.charSetIndex >= 0 ? dw::languageCharSetEntries()[read.charSetIndex].charSet : 0;
  const dw::ExchangeRead again = dw::readLanguageExchange(dw::writeLanguageExchange(read.language, charSet));
  FUZZ_CHECK(!again.binary && again.lines == dw::kExchangeLines);
  FUZZ_CHECK(again.charSetIndex == read.charSetIndex);
  FUZZ_CHECK(sameNames(again.language, read.language));
  return 0;
}
