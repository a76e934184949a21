// The Jewish set: the first day of every Hebrew month in the displayed year
// and eight feasts, in Hebrew letters for a Hebrew-script slot, else in English.
#include "calendar/HebrewCalendar.h"
#include "calendar/LabelSets.h"

namespace dw {

namespace {

enum JewishFeast { Hanukkah, TuBShevat, Purim, Pesach, Shavuot, RoshHashanah, YomKippur, Sukkot, JewishFeastCount };

QString jewishFeastName(JewishFeast f, bool hebrew) {
  static const char* const english[JewishFeastCount] = {"Hanukkah", "Tu B'Shevat",   "Purim",      "Pesach",
                                                        "Shavuot",  "Rosh Hashanah", "Yom Kippur", "Sukkot"};
  static const char* const hebrewNames[JewishFeastCount] = {"חנוכה",  "טו בשבט",  "פורים",    "פסח",
                                                            "שבועות", "ראש השנה", "יום כפור", "סוכות"};
  return QString::fromUtf8(hebrew ? hebrewNames[f] : english[f]);
}

}  // namespace

void setJewishFeasts(SetLabelTable& t, const LabelContext& ctx, int slot) {
  const int Y = ctx.year;
  if (Y > 9900) return;
  const int charSet = ctx.language[slot & 1].charSet;
  const bool hebrew = charSet == kHebrewCharSet;
  auto add = [&](VbDate d, const QString& text) { appendInYear(t, slot, Y, d, text); };
  // H began in the autumn of Y - 1; H + 1 begins in the autumn of Y.
  const int H = Y + 3760;

  // Fourteen months from Tevet of H cover every first day of a month in Y.
  int month = 4, h = H;
  for (int i = 0; i < 14; ++i) {
    add(hebrewToDate(h, month, 1), hebrewMonthName(month, charSet) + QStringLiteral(" 1"));
    month = *nextHebrewMonth(month, h);
    if (month == 1) ++h;
  }
  add(hebrewToDate(H + 1, 3, 25), jewishFeastName(Hanukkah, hebrew));
  add(hebrewToDate(H, 5, 15), jewishFeastName(TuBShevat, hebrew));
  add(hebrewToDate(H, hebrewLeapYear(H) ? 8 : 6, 14), jewishFeastName(Purim, hebrew));
  // With "Mark Pesach" the page templates mark the day themselves.
  if (!ctx.pesachMark) add(hebrewToDate(H, 9, 15), jewishFeastName(Pesach, hebrew));
  add(hebrewToDate(H, 11, 6), jewishFeastName(Shavuot, hebrew));
  add(hebrewToDate(H + 1, 1, 1), jewishFeastName(RoshHashanah, hebrew));
  add(hebrewToDate(H + 1, 1, 10), jewishFeastName(YomKippur, hebrew));
  add(hebrewToDate(H + 1, 1, 15), jewishFeastName(Sukkot, hebrew));
}

}  // namespace dw
