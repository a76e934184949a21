#pragma once
// Conversions with the semantics of the classic BASIC runtime that stored
// files and settings rely on: Val, Str, CStr, CBool, CInt/CLng rounding.
#include <QString>
#include <optional>
#include <cstdint>
#if defined(__SSE__) || defined(_M_X64)
#include <xmmintrin.h>
#else
#include <climits>
#include <cmath>
#endif

namespace dw {

// Leading number of a text: blanks are skipped (also between digits), "&H"/"&O"
// read hexadecimal/octal digits up to the first other character (four or fewer
// digits without a trailing "&" give a 16-bit value, so "&HFFFF" is -1), a
// decimal number may carry a sign, a fraction and an exponent (E or D).
// A text without a number gives 0.
double vbVal(const QString& text);

// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double vbRoundHalfEven(double value);
// The same for a single-precision value, inline for pixel loops; a value
// outside the int range gives INT_MIN.
inline int vbNearestInt(float value) {
#if defined(__SSE__) || defined(_M_X64)
  return _mm_cvtss_si32(_mm_set_ss(value));  // the default rounding: halves to even
#else
  if (!(value > -2147483648.0f && value < 2147483648.0f)) return INT_MIN;
  return int(std::nearbyint(value));
#endif
}

// CInt / CLng: halves to even; nullopt on overflow of the 16/32-bit range.
std::optional<int16_t> vbCInt(double value);
std::optional<int32_t> vbCLng(double value);
// Same, clamped to the range instead of failing (for values that must stay usable).
int16_t vbCIntClamped(double value);
int32_t vbCLngClamped(double value);

// Str(): a leading blank for values >= 0, "-" for negatives, up to 15
// significant digits, no leading zero before the decimal point (" .5").
QString vbStr(double value);
// CStr() of a number: as Str() without the blank and with the leading zero ("0.5").
QString vbCStr(double value);

// CBool of a text: "True"/"False" in any letter case, or a number (0 is False).
// nullopt for anything else (the runtime's type mismatch).
std::optional<bool> vbCBool(const QString& text);
// The runtime's Boolean-to-text conversion: "True" / "False".
inline QString vbBoolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// Strict whole-number reading (decimal text, optional sign and blanks around it).
std::optional<long long> parseStrictInteger(const QString& text);

// Colour values are red + 256*green + 65536*blue.
inline uint32_t vbRGB(int r, int g, int b) {
  return uint32_t(r & 255) | (uint32_t(g & 255) << 8) | (uint32_t(b & 255) << 16);
}

}  // namespace dw
