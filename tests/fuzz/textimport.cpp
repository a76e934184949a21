// A text file imported into the multi-line text entry, on arbitrary contents
// and with the code page of a first language: it is refused with a reason or
// comes in within the entry's limits, clean of control characters.
#include "FuzzSupport.h"
#include "platform/TextEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 256 * 1024) return 0;
  static const int kCharSets[] = {0, 204, 177, 128, 134, 222};
  const int charSet = kCharSets[data[0] % 6];
  const QString path = dw::fuzz::writeInput(QStringLiteral("import.txt"), dw::fuzz::bytes(data + 1, size - 1));
  const dw::TextImport r = dw::importTextEntryFile(path, charSet);
  if (!r.text) {
    FUZZ_CHECK(!r.error.isEmpty());
    return 0;
  }
  FUZZ_CHECK(!dw::entryTextRefusal(*r.text));
  for (qsizetype i = 0; i < r.text->size(); ++i) {
    const QChar c = r.text->at(i);
    const bool lineBreak = c == u'\r' ? i + 1 < r.text->size() && r.text->at(i + 1) == u'\n'
                                       : c == u'\n' && i > 0 && r.text->at(i - 1) == u'\r';
    FUZZ_CHECK(lineBreak || c == u'\t' || (c.unicode() >= 0x20 && c.unicode() != 0x7F));
    if (c.isHighSurrogate()) FUZZ_CHECK(i + 1 < r.text->size() && r.text->at(i + 1).isLowSurrogate());
    if (c.isLowSurrogate()) FUZZ_CHECK(i > 0 && r.text->at(i - 1).isHighSurrogate());
  }
  // Fitting what came in changes nothing more.
  FUZZ_CHECK(dw::fitEntryText(*r.text).text == *r.text);
  return 0;
}
