#include "platform/CodePage.h"

#include "platform/CharSets.h"
#include <QStringDecoder>
#include <QStringEncoder>
#include <mutex>
#include <unordered_map>

namespace dw {

namespace {
struct CharSetCp { int charSet; int codePage; };
constexpr CharSetCp kTable[] = {
    {kAnsiCharSet, 1252},         {kGreekCharSet, 1253},    {kTurkishCharSet, 1254},
    {kVietnameseCharSet, 1258},   {kHebrewCharSet, 1255},   {kArabicCharSet, 1256},
    {kBalticCharSet, 1257},       {kRussianCharSet, 1251},  {kThaiCharSet, 874},
    {kEastEuropeanCharSet, 1250}, {kJapaneseCharSet, 932},  {kHangeulCharSet, 949},
    {kJohabCharSet, 1361},        {kSimplifiedChineseCharSet, 936}, {kTraditionalChineseCharSet, 950},
};

QByteArray codecName(int codePage) {
  switch (codePage) {
    case 874: return "windows-874";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 1361: return "johab";
    default: return "windows-" + QByteArray::number(codePage);
  }
}

// Single-byte fallback for code pages the platform's converters lack: 1252.
const char* fallbackName() { return "windows-1252"; }

// Making a converter loads its tables, which costs far more than converting a
// value: each thread keeps one per code page, reset before every use so that
// no state or error count carries over from the call before.
template <class Converter, class... Flags>
Converter& converterFor(int codePage, Flags... flags) {
  thread_local std::unordered_map<int, Converter> cache;
  auto it = cache.find(codePage);
  if (it == cache.end()) {
    if (cache.size() >= 64) cache.clear();
    Converter c(codecName(codePage).constData(), flags...);
    if (!c.isValid()) c = Converter(fallbackName(), flags...);
    it = cache.emplace(codePage, std::move(c)).first;
  }
  it->second.resetState();
  return it->second;
}
}  // namespace

int charSetCodePage(int charSet) {
  for (const auto& e : kTable)
    if (e.charSet == charSet) return e.codePage;
  return 1252;
}

int codePageCharSet(int codePage) {
  for (const auto& e : kTable)
    if (e.codePage == codePage) return e.charSet;
  return 0;
}

bool isKnownCharSet(int charSet) {
  for (const auto& e : kTable)
    if (e.charSet == charSet) return true;
  return false;
}

QString decodeCodePage(const QByteArray& bytes, int codePage) {
  QStringDecoder& dec = converterFor<QStringDecoder>(codePage);
  if (!dec.isValid()) return QString::fromLatin1(bytes);
  return dec.decode(bytes);
}

QString decodeMarkedText(const QByteArray& bytes, int charSet, bool marked) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(QByteArrayView(bytes).sliced(3));
  if (marked) return QString::fromUtf8(bytes);
  return decodeCodePage(bytes, charSetCodePage(charSet));
}

QByteArray encodeCodePage(const QString& text, int codePage, bool* fits) {
  QStringEncoder& enc = converterFor<QStringEncoder>(codePage, QStringConverter::Flag::Stateless);
  bool ok = true;
  QByteArray out;
  if (!enc.isValid()) {
    out = text.toLatin1();
    ok = text == QString::fromLatin1(out);
  } else {
    out = enc.encode(text);
    if (enc.hasError()) ok = false;
    // Converters may map unknown characters silently; check the round trip.
    if (ok) {
      QString back = decodeCodePage(out, codePage);
      if (back != text) ok = false;
    }
  }
  if (fits) *fits = ok;
  return out;
}

bool fitsCodePage(const QString& text, int codePage) {
  bool ok = true;
  encodeCodePage(text, codePage, &ok);
  return ok;
}

QString byteCodeText(const QByteArray& bytes, QStringView prefix) {
  QString text;
  for (const char b : bytes) {
    text += prefix;
    text += QStringLiteral("%1").arg(int(uchar(b)), 4, 10, QLatin1Char('0'));
  }
  return text;
}

bool isValidUtf8(const QByteArray& bytes) {
  // Well-formed UTF-8 as the platform's decoder takes it: no overlong forms,
  // no surrogates, nothing above U+10FFFF. Checked in place (every value of
  // a calendar file is tested).
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const auto* const end = p + bytes.size();
  while (p < end) {
    const unsigned lead = *p++;
    if (lead < 0x80) continue;
    int more;
    char32_t cp, least;
    if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      more = 2, cp = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3, cp = lead & 0x07, least = 0x10000;
    } else {
      return false;
    }
    if (end - p < more) return false;
    for (int i = 0; i < more; ++i) {
      const unsigned c = *p++;
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  }
  return true;
}

}  // namespace dw
