// Code-page decoding and encoding at the file boundary, on arbitrary bytes:
// the first byte picks a character set, the rest is the text of a file.
#include <QStringDecoder>

#include "FuzzSupport.h"
#include "platform/CodePage.h"

namespace {
const int kCharSets[] = {0, 161, 162, 163, 177, 178, 186, 204, 222, 238, 128, 129, 130, 134, 136};
bool isDoubleByte(int codePage) {
  return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950 || codePage == 1361;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 16 * 1024) return 0;
  const int charSet = kCharSets[data[0] % (sizeof kCharSets / sizeof kCharSets[0])];
  const int codePage = dw::charSetCodePage(charSet);
  FUZZ_CHECK(dw::isKnownCharSet(charSet));
  FUZZ_CHECK(dw::codePageCharSet(codePage) == charSet);
  const QByteArray text = dw::fuzz::bytes(data + 1, size - 1);

  // Decoding drops nothing: a single-byte code page gives one character a byte.
  const QString decoded = dw::decodeCodePage(text, codePage);
  if (!isDoubleByte(codePage)) FUZZ_CHECK(decoded.size() == text.size());

  // Text that fits the code page comes back unchanged.
  bool fits = false;
  const QByteArray encoded = dw::encodeCodePage(decoded, codePage, &fits);
  FUZZ_CHECK(fits == dw::fitsCodePage(decoded, codePage));
  if (fits) FUZZ_CHECK(dw::decodeCodePage(encoded, codePage) == decoded);

  // The same bytes as UTF-16 text (lone surrogates included) and as UTF-8.
  const QString utf16 = QString::fromUtf16(reinterpret_cast<const char16_t*>(text.constData()), text.size() / 2);
  const QByteArray encoded16 = dw::encodeCodePage(utf16, codePage, &fits);
  if (fits) FUZZ_CHECK(dw::decodeCodePage(encoded16, codePage) == utf16);
  // The in-place UTF-8 check agrees with the platform's decoder.
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QString viaDecoder = utf8.decode(text);  // the proxy decodes when converted
  FUZZ_CHECK(dw::isValidUtf8(text) == !utf8.hasError());
  if (dw::isValidUtf8(text)) FUZZ_CHECK(QString::fromUtf8(text).toUtf8() == text || text.startsWith("\xEF\xBB\xBF"));
  return 0;
}
