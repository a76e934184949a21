// The Islamic set: a label near the start of every Hijri month in the
// displayed year and six feasts, in Arabic for an Arabic-script slot, else in
// English. Dates follow the tabular Islamic civil calendar.
#include "calendar/IslamicCalendar.h"
#include "calendar/LabelSets.h"

namespace dw {

namespace {

struct IslamicFeast {
  int month, day;  // the Hijri day looked up
  const char* english;
  const char* arabic;
};

// Five feasts are looked up a day after their Hijri date, like the month
// labels on day 2; the Night of Power on 27 Ramadan.
const IslamicFeast kIslamicFeasts[] = {
    {1, 2, "Ras al-Sana", "رأس السنة الهجرية"},
    {1, 11, "Ashura", "عاشوراء"},
    {3, 13, "Prophet's Birthday", "مولد النبي"},
    {9, 27, "Laylat ul-Qadar", "ليلة القدر"},
    {10, 2, "Eid al Fitr", "عيد الفطر"},
    {12, 11, "Eid al Adha", "عيد الأضحى"},
};

}  // namespace

void setIslamicFeasts(SetLabelTable& t, const LabelContext& ctx, int slot) {
  const int Y = ctx.year;
  if (Y > 9900) return;
  const int charSet = ctx.language[slot & 1].charSet;
  const bool arabic = charSet == kArabicCharSet;
  auto add = [&](VbDate d, const QString& text) { appendInYear(t, slot, Y, d, text); };
  const int h = hijriYear(dateSerial(Y, 1, 1));
  // A Gregorian year overlaps two or three Hijri years.
  for (int k = 0; k < 3; ++k) {
    for (int m = 1; m <= 12; ++m) add(hijriToDate(h + k, m, 2), getHijriMonthName(m, charSet));
    for (const IslamicFeast& f : kIslamicFeasts)
      add(hijriToDate(h + k, f.month, f.day), QString::fromUtf8(arabic ? f.arabic : f.english));
  }
}

}  // namespace dw
