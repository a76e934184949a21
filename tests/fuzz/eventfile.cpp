// An event file on arbitrary contents, as the day-label editor imports it:
// decoded, read into a year of labels, then written and read back, which must
// give the same labels. The format cannot tell a "|" at the end or start of a
// label line from the separator beside it, so such labels are left out of the
// comparison.
#include "FuzzSupport.h"
#include "calendar/EventFiles.h"
#include "document/Document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 64 * 1024) return 0;
  // The first byte picks the first language's character set and the year.
  static const int kCharSets[] = {0, 204, 177, 128};
  dw::doc().LanguageCharSet[0] = kCharSets[data[0] % 4];
  const int k = int((data[0] / 4) % 3) - 1;
  dw::YearTable<QString> labels;
  const dw::EventImport first =
      dw::importEventText(dw::decodeEventFile(dw::fuzz::bytes(data + 1, size - 1)), labels, k, data[0] & 0x80);
  FUZZ_CHECK(first.count >= 0);
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d)
      for (int y = -1; y <= 1; ++y)
        for (const QString& line : labels(y, m, d).split(QStringLiteral("\r\n")))
          if (line.startsWith(u'|') || line.endsWith(u'|')) return 0;
  const QByteArray written = dw::eventFileBytes(dw::eventRecords(labels));
  dw::YearTable<QString> back;
  dw::importEventText(dw::decodeEventFile(written), back, k, false);
  FUZZ_CHECK(back == labels);
  return 0;
}
