#pragma once
// The national holiday sets as tables. A row names one day of the displayed
// year (a fixed date, a day relative to Easter, a weekday rule or a weekend
// substitute), the years it applies to, its label, its line-calendar label
// and its duplicate flag; addHolidayRows adds a table's rows, in order, to
// slot 0 through addSetEvent.
#include <cstdint>
#include <span>

#include "base/VbDate.h"
#include "calendar/DayLabels.h"

namespace dw {

enum class DateRule : std::uint8_t {
  Fixed,          // day of month
  Easter,         // Easter Sunday + offset days (negative: before)
  NthWeekday,     // the k-th weekday of the month
  LastWeekday,    // the last weekday of the month
  WeekdayBefore,  // the last weekday strictly before day of month
  Substitute,     // the weekday of day of month picks the day (or none)
};

// The duplicate flag of addSetEvent: kOnce leaves the label out when the day
// holds its text already; kAlways appends it in any case.
constexpr bool kOnce = true;
constexpr bool kAlways = false;

// A substitute rule: days to add to the anchor date, by its weekday
// (Sunday first); kNoDay adds no label.
constexpr std::int8_t kNoDay = 127;
using WeekdayMoves = std::int8_t[7];

struct HolidayRow {
  DateRule rule = DateRule::Fixed;
  std::int8_t month = 1;
  std::int16_t day = 1;     // Fixed, WeekdayBefore, Substitute: day; Easter: offset; NthWeekday: k
  std::int8_t weekday = 0;  // vbSunday .. vbSaturday for the weekday rules
  const std::int8_t* moves = nullptr;  // Substitute: WeekdayMoves
  const char* text = "";
  const char* lineText = nullptr;  // line calendar: nullptr the same text, "" no label
  bool noDuplicate = kOnce;
  std::int16_t firstYear = 0;
  std::int16_t lastYear = 32767;
  std::int16_t exceptYear = 0;  // 0: none
  // Extra test on the year and the labels added so far; nullptr: none.
  bool (*when)(int year, const SetLabelTable& t) = nullptr;

 private:
  // A copy of the row with f applied. It stands before its users: clang
  // evaluates the tables at compile time only then.
  template <class F>
  constexpr HolidayRow with(F f) const {
    HolidayRow r = *this;
    f(r);
    return r;
  }

 public:
  // Years: from the first, up to the last, both inclusive.
  constexpr HolidayRow from(int y) const { return with([&](HolidayRow& r) { r.firstYear = std::int16_t(y); }); }
  constexpr HolidayRow until(int y) const { return with([&](HolidayRow& r) { r.lastYear = std::int16_t(y); }); }
  constexpr HolidayRow years(int first, int last) const { return from(first).until(last); }
  constexpr HolidayRow except(int y) const { return with([&](HolidayRow& r) { r.exceptYear = std::int16_t(y); }); }
  constexpr HolidayRow line(const char* t) const { return with([&](HolidayRow& r) { r.lineText = t; }); }
  // No label on the line calendar.
  constexpr HolidayRow noLine() const { return line(""); }
  constexpr HolidayRow only(bool (*test)(int, const SetLabelTable&)) const {
    return with([&](HolidayRow& r) { r.when = test; });
  }
};

constexpr HolidayRow on(int month, int day, const char* text, bool noDuplicate) {
  HolidayRow r;
  r.month = std::int8_t(month);
  r.day = std::int16_t(day);
  r.text = text;
  r.noDuplicate = noDuplicate;
  return r;
}
constexpr HolidayRow easter(int offset, const char* text, bool noDuplicate) {
  HolidayRow r = on(1, offset, text, noDuplicate);
  r.rule = DateRule::Easter;
  return r;
}
// The weekday rules; weekday vbSunday .. vbSaturday.
constexpr HolidayRow weekdayRule(DateRule rule, int month, int day, int weekday, const char* text, bool noDuplicate) {
  HolidayRow r = on(month, day, text, noDuplicate);
  r.rule = rule;
  r.weekday = std::int8_t(weekday);
  return r;
}
// The k-th such weekday of the month.
constexpr HolidayRow nth(int k, int weekday, int month, const char* text, bool noDuplicate) {
  return weekdayRule(DateRule::NthWeekday, month, k, weekday, text, noDuplicate);
}
constexpr HolidayRow last(int weekday, int month, const char* text, bool noDuplicate) {
  return weekdayRule(DateRule::LastWeekday, month, 1, weekday, text, noDuplicate);
}
// The last such weekday strictly before the date.
constexpr HolidayRow before(int weekday, int month, int day, const char* text, bool noDuplicate) {
  return weekdayRule(DateRule::WeekdayBefore, month, day, weekday, text, noDuplicate);
}
// A day chosen by the weekday of month/day: moves[weekday - 1] days later, or none.
constexpr HolidayRow substitute(int month, int day, const WeekdayMoves& moves, const char* text, bool noDuplicate) {
  HolidayRow r = on(month, day, text, noDuplicate);
  r.rule = DateRule::Substitute;
  r.moves = moves;
  return r;
}

// Adds the rows that apply to the context's year, in order, to slot 0.
void addHolidayRows(SetLabelTable& t, const LabelContext& ctx, std::span<const HolidayRow> rows);

}  // namespace dw
