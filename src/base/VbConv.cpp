/*
 * Converts between text and numbers with fixed rules for blanks, signs, rounding and overflow.
 * Lenient parsing takes the number at the start of the text and falls back to 0, while the strict
 * parsers return nullopt for text they cannot read whole. Narrowing to 16 or 32 bits rounds first
 * and checks the range afterwards. The functions share no state and need no order of calls.
 */
#include "base/VbConv.h"

#include <cmath>
#include <limits>

namespace dw {

namespace {
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// Blanks between digits are skipped, and no digits at all give 0.
double radixValue(const QString& s, int pos, int radix) {
  // pos points after "&H" / "&O".
  uint64_t v = 0;
  int digits = 0;
  int n = s.size();
  while (pos < n) {
    QChar c = s[pos];
    if (isBlank(c)) { ++pos; continue; }
    int d = -1;
    if (c >= u'0' && c <= u'9') d = c.unicode() - u'0';
    else if (radix == 16 && c.toUpper() >= u'A' && c.toUpper() <= u'F') d = c.toUpper().unicode() - u'A' + 10;
    if (d < 0 || d >= radix) break;
    v = v * uint64_t(radix) + uint64_t(d);
    // Masking at each step also keeps the next multiplication within 64 bits; of &H123456789 the
    // low part 23456789 remains.
    if (v > 0xFFFFFFFFull) v &= 0xFFFFFFFFull;  // the runtime keeps 32 bits
    ++digits;
    ++pos;
  }
  bool longSuffix = pos < n && s[pos] == u'&';
  // Hexadecimal goes by the digits written, leading zeros included, octal by the value: &HFFFF is
  // -1, but &HFFFF& and &H0FFFF are 65535.
  bool shortForm = !longSuffix && ((radix == 16 && digits <= 4) || (radix == 8 && v <= 0xFFFF));
  if (shortForm) return double(int16_t(uint16_t(v & 0xFFFF)));
  return double(int32_t(uint32_t(v)));
}
}  // namespace

// Whatever follows the number is ignored, and blanks inside it are skipped: "1 234abc" gives 1234.
double vbVal(const QString& text) {
  const QString& s = text;
  int n = s.size();
  int i = 0;
  while (i < n && isBlank(s[i])) ++i;
  if (i + 1 < n && s[i] == u'&') {
    QChar k = s[i + 1].toUpper();
    if (k == u'H') return radixValue(s, i + 2, 16);
    if (k == u'O') return radixValue(s, i + 2, 8);
    return 0.0;
  }
  std::string num;
  if (i < n && (s[i] == u'-' || s[i] == u'+')) { num += char(s[i].unicode()); ++i; }
  bool anyDigit = false, dot = false;
  while (i < n) {
    QChar c = s[i];
    if (isBlank(c)) { ++i; continue; }
    if (c >= u'0' && c <= u'9') { num += char(c.unicode()); anyDigit = true; ++i; continue; }
    if (c == u'.' && !dot) { num += '.'; dot = true; ++i; continue; }
    break;
  }
  if (!anyDigit) return 0.0;
  // D marks an exponent as E does, but strtod gets an e for either: "1D3" gives 1000.
  if (i < n && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
    int j = i + 1;
    std::string ex = "e";
    if (j < n && (s[j] == u'-' || s[j] == u'+')) { ex += char(s[j].unicode()); ++j; }
    bool expDigit = false;
    while (j < n && ((s[j] >= u'0' && s[j] <= u'9') || isBlank(s[j]))) {
      if (!isBlank(s[j])) { ex += char(s[j].unicode()); expDigit = true; }
      ++j;
    }
    // An exponent without digits is dropped, so "5E+" gives 5.
    if (expDigit) num += ex;
  }
  double v = std::strtod(num.c_str(), nullptr);
  // strtod overflows to infinity; "1E999" becomes the largest double instead.
  if (!std::isfinite(v)) return v > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
  return v;
}

double vbRoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  double fl = std::floor(value);
  double diff = value - fl;
  double r;
  // The floor is the lower neighbour for negative values too: -2.5 has floor -3, which is odd, so
  // it goes up to -2; 2.5 stays at 2.
  if (diff == 0.5) r = (std::fmod(fl, 2.0) == 0.0) ? fl : fl + 1.0;
  else if (diff < 0.5) r = fl;
  else r = fl + 1.0;
  return r;
}

std::optional<int16_t> vbCInt(double value) {
  double r = vbRoundHalfEven(value);
  // The rounded value is tested, so 32767.4 fits, 32767.5 rounds to 32768 and does not, and
  // -32768.5 rounds to -32768 and does.
  if (!std::isfinite(r) || r < -32768.0 || r > 32767.0) return std::nullopt;
  return int16_t(r);
}

std::optional<int32_t> vbCLng(double value) {
  double r = vbRoundHalfEven(value);
  if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
  return int32_t(r);
}

int16_t vbCIntClamped(double value) {
  // NaN would pass both range comparisons and reach the cast, which is undefined for it;
  // infinities are caught by the comparisons.
  if (std::isnan(value)) return 0;
  double r = vbRoundHalfEven(value);
  if (r < -32768.0) return -32768;
  if (r > 32767.0) return 32767;
  return int16_t(r);
}

int32_t vbCLngClamped(double value) {
  if (std::isnan(value)) return 0;
  double r = vbRoundHalfEven(value);
  if (r < -2147483648.0) return std::numeric_limits<int32_t>::min();
  if (r > 2147483647.0) return std::numeric_limits<int32_t>::max();
  return int32_t(r);
}

QString vbCStr(double value) {
  // Negative zero also ends here, which printf would write as "-0".
  if (value == 0.0) return QStringLiteral("0");
  char buf[64];
  // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3.
  std::snprintf(buf, sizeof buf, "%.15G", value);
  QString s = QString::fromLatin1(buf);
  int e = s.indexOf(u'E');
  if (e >= 0) {
    // "1E+16" style: mantissa without trailing zeros, exponent without leading zeros.
    QString mant = s.left(e), ex = s.mid(e + 1);
    QChar sign = ex[0];
    QString digits = ex.mid(1);
    while (digits.size() > 1 && digits.startsWith(u'0')) digits.remove(0, 1);
    s = mant + u'E' + sign + digits;
  }
  return s;
}

QString vbStr(double value) {
  QString s = vbCStr(value);
  bool neg = s.startsWith(u'-');
  if (neg) s.remove(0, 1);
  if (s.startsWith(QStringLiteral("0."))) s.remove(0, 1);
  return (neg ? QStringLiteral("-") : QStringLiteral(" ")) + s;
}

std::optional<bool> vbCBool(const QString& text) {
  QString t = text.trimmed();
  if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
  if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
  bool ok = false;
  double d = t.toDouble(&ok);
  if (ok) return d != 0.0;
  return std::nullopt;
}

std::optional<long long> parseStrictInteger(const QString& text) {
  QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  bool ok = false;
  long long v = t.toLongLong(&ok);
  if (ok) return v;
  // The runtime also accepts hexadecimal "&H" literals strictly.
  if (t.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive)) {
    QString h = t.mid(2);
    if (h.endsWith(u'&')) h.chop(1);
    // Read as 64 bits without sign extension: &HFFFF is 65535 here, but -1 in vbVal.
    v = h.toLongLong(&ok, 16);
    if (ok) return v;
  }
  return std::nullopt;
}

}  // namespace dw
