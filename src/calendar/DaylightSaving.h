#pragma once
// Days on which the clocks change, by region and year.
#include "base/VbDate.h"

namespace dw {

struct ClockChanges {
  VbDate forward;  // summer time begins
  VbDate back;     // summer time ends
};

// Last Sunday of March / last Sunday of October.
ClockChanges dstEurope(int year);
// Before 2007: first Sunday of April / last Sunday of October;
// from 2007: second Sunday of March / first Sunday of November.
ClockChanges dstNorthAmerica(int year);
// Southern summer: forward in October (before 2008 the last Sunday, from
// 2008 the first), back in March or April of the same year (before 2008 the
// last Sunday of March, from 2008 the first Sunday of April).
ClockChanges dstAustralia(int year);
// First Sunday of October / last Sunday of March.
ClockChanges dstNewZealand(int year);

// European label texts of a locale identifier.
struct DstTexts {
  const char* begins;
  const char* ends;
};
DstTexts dstEuropeTexts(int lcid);

}  // namespace dw
