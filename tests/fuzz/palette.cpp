// Palette files as the picture editor's Palette menu opens them: any bitmap
// file (or anything else) gives 32 colours or a refusal, never a read past
// the bytes.
#include "FuzzSupport.h"
#include "piced/Palette.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const QByteArray bytes = dw::fuzz::bytes(data, size);
  dw::PaletteColours colours{};
  colours.fill(0x123456u);
  QString error;
  if (dw::parsePaletteFile(bytes, colours, &error)) {
    for (uint32_t c : colours) FUZZ_CHECK(c <= 0xFFFFFFu);
    // The cells written out read back the same.
    dw::PaletteColours again{};
    FUZZ_CHECK(dw::parsePaletteFile(dw::paletteFileBytes(colours), again, nullptr));
    FUZZ_CHECK(again == colours);
  } else {
    FUZZ_CHECK(!error.isEmpty());
    for (uint32_t c : colours) FUZZ_CHECK(c == 0x123456u);
  }
  return 0;
}
