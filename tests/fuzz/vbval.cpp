// Numbers read out of file values (Val, CInt/CLng, CBool, strict integers)
// and written back (Str, CStr), on arbitrary text.
#include <cmath>

#include "FuzzSupport.h"
#include "base/VbConv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  const QByteArray raw = dw::fuzz::bytes(data, size);
  for (const QString& text : {QString::fromUtf8(raw), QString::fromLatin1(raw)}) {
    const double v = dw::vbVal(text);
    FUZZ_CHECK(std::isfinite(v));
    (void)dw::vbCInt(v);
    (void)dw::vbCLng(v);
    (void)dw::vbCIntClamped(v);
    (void)dw::vbCLngClamped(v);
    FUZZ_CHECK(std::isfinite(dw::vbRoundHalfEven(v)));
    // Str() and CStr() of a number read back as (nearly) the same number.
    const QString s = dw::vbStr(v);
    const double back = dw::vbVal(s);
    FUZZ_CHECK(std::fabs(back - v) <= std::fabs(v) * 1e-14);
    FUZZ_CHECK(dw::vbVal(dw::vbCStr(v)) == back);
    (void)dw::vbCBool(text);
    (void)dw::parseStrictInteger(text);
  }
  // The same bytes as a number given to the writers directly.
  if (size >= sizeof(double)) {
    double d;
    memcpy(&d, data, sizeof d);
    (void)dw::vbStr(d);
    (void)dw::vbCStr(d);
    (void)dw::vbCIntClamped(d);
    (void)dw::vbCLngClamped(d);
    (void)dw::vbCInt(d);
    (void)dw::vbCLng(d);
  }
  return 0;
}
