// The frame of the national holiday sets, and the British set.
#include "base/DateRules.h"
#include "calendar/HolidayRows.h"
#include "calendar/LabelSets.h"

namespace dw {

namespace {

bool rowApplies(const HolidayRow& r, int year, const SetLabelTable& t) {
  if (year < r.firstYear || year > r.lastYear || year == r.exceptYear) return false;
  return !r.when || r.when(year, t);
}

}  // namespace

void addHolidayRows(SetLabelTable& t, const LabelContext& ctx, std::span<const HolidayRow> rows) {
  const int Y = ctx.year;
  const bool line = ctx.calendarType == kLineCalendarType;
  VbDate E = 0;  // Easter Sunday, computed at the first row that needs it
  for (const HolidayRow& r : rows) {
    if (!rowApplies(r, Y, t)) continue;
    const char* text = line && r.lineText ? r.lineText : r.text;
    if (!*text) continue;
    VbDate d = 0;
    switch (r.rule) {
      case DateRule::Fixed:
        d = dateSerial(Y, r.month, r.day);
        break;
      case DateRule::Easter:
        if (E == 0) E = getEaster(Y);
        d = E + r.day;
        break;
      case DateRule::NthWeekday:
        d = nthWeekday(Y, r.month, r.weekday, r.day);
        break;
      case DateRule::LastWeekday:
        d = lastWeekday(Y, r.month, r.weekday);
        break;
      case DateRule::WeekdayBefore:
        d = weekdayBefore(dateSerial(Y, r.month, r.day), r.weekday);
        break;
      case DateRule::Substitute: {
        const VbDate anchor = dateSerial(Y, r.month, r.day);
        const int move = r.moves[vbWeekday(anchor) - 1];
        if (move == kNoDay) continue;
        d = anchor + move;
        break;
      }
    }
    // Outside the dates' range (years 100-9999) a date can roll into
    // another year: such a row gives no label rather than one on a wrong day.
    if (vbYear(d) != Y) continue;
    t.addSetEvent(0, d, QString::fromUtf8(text), r.noDuplicate);
  }
}

namespace {

constexpr std::int8_t N = kNoDay;
// Days to add by the anchor's weekday, Sunday first.
constexpr WeekdayMoves kWeekendToMonday = {1, N, N, N, N, N, 2};
constexpr WeekdayMoves kScottishJan2 = {2, 1, 0, 0, 0, 0, 2};  // to the next free weekday
constexpr WeekdayMoves kChristmas27 = {2, N, N, N, N, N, 2};   // Saturday, Sunday: the 27th
constexpr WeekdayMoves kChristmas28 = {N, N, N, N, N, 3, 3};   // Friday, Saturday: the 28th

constexpr HolidayRow kBritish[] = {
    on(12, 31, "Hogmanay", kOnce),
    on(1, 1, "New Year", kOnce),
    on(2, 14, "St Valentine's Day", kOnce),
    on(3, 1, "St David's Day", kOnce),
    on(3, 17, "St Patrick's Day", kOnce),
    easter(-2, "Good Friday", kOnce),
    easter(0, "Easter", kOnce),
    on(4, 23, "St George's Day", kOnce),
    on(11, 30, "St Andrew's Day", kOnce),
    on(10, 31, "Halloween", kOnce),
    on(12, 25, "Christmas", kOnce),
    on(12, 26, "Boxing Day", kOnce).line("Boxing / Day"),
    on(11, 5, "Guy Fawkes", kAlways).from(1606),
    on(1, 25, "Burns Night", kAlways).from(1760),
    on(7, 12, "Battle of Boyne (NI)", kAlways).from(1926),
    nth(2, vbSunday, 11, "Remembrance Sun.", kOnce).from(1945),
    on(11, 11, "Armistice Day", kOnce).years(1919, 1938),
    // Mothering Sunday: the fourth Sunday of Lent.
    easter(-21, "Mothers Day", kOnce).from(1915),
    // The bank holidays, from 1871.
    easter(1, "Easter Monday", kOnce).line("Easter / Monday").from(1871),
    nth(1, vbMonday, 5, "May BH(E+W,NI)", kOnce).from(1978),
    // New Year's Day falling on a weekend.
    substitute(1, 1, kWeekendToMonday, "BH(Sco)", kAlways).years(1871, 1973),
    substitute(1, 1, kWeekendToMonday, "UK BH", kAlways).from(1974),
    // The Scottish 2 January; when 1 January is a Sunday it moves to the 3rd.
    substitute(1, 2, kScottishJan2, "BH(Sco)", kAlways).from(1973),
    on(6, 3, "Golden Jubilee QEII", kAlways).years(2002, 2002),
    on(6, 4, "Spring BH", kAlways).years(2002, 2002),
    easter(50, "Whit Monday", kOnce).years(1871, 1970),
    last(vbMonday, 5, "Spring BH(E+W,NI)", kAlways).years(1971, 1977),
    last(vbMonday, 5, "Spring BH", kAlways).from(1978).except(2002),
    substitute(7, 12, kWeekendToMonday, "BH (NI)", kAlways).from(1926),
    nth(1, vbMonday, 8, "BH (Sco)", kAlways).from(1871),
    last(vbMonday, 8, "BH(E+W,NI)", kAlways).from(1871),
    // Christmas and Boxing Day falling on a weekend.
    substitute(12, 25, kChristmas27, "UK BH", kAlways).from(1871),
    substitute(12, 25, kChristmas28, "BH(E+W,NI)", kAlways).years(1871, 1973),
    substitute(12, 25, kChristmas28, "UK BH", kAlways).from(1974),
};

}  // namespace

void setUKHolidays(SetLabelTable& t, const LabelContext& ctx) { addHolidayRows(t, ctx, kBritish); }

}  // namespace dw
