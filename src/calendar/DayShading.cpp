/*
 * Edits the shading flags on a private copy of the highlights, so nothing reaches the document
 * until apply() writes the copy and colour back. The methods work on the year chosen by
 * setYearOffset, and edits to the other years stay in the copy.
 */
#include "calendar/DayShading.h"

#include <algorithm>

#include "base/DateRules.h"
#include "document/CalendarTypes.h"

namespace dw {

DayShading::DayShading()
    : highlights_(doc().DayHighlight),
      colour_(uint32_t(doc().ShadeColour)),
      k_(std::clamp(view().YearOffset, -1, 1)),
      // The Advent planner's page, its December, holds only 27 November to Christmas.
      advent_(calendarTypeInfo(doc().CalenderType).pages == PageModel::December) {}

void DayShading::setYearOffset(int k) { k_ = std::clamp(k, -1, 1); }

bool DayShading::shown(int month, int day) const {
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  if (advent_) return (month == 11 && day >= 27 && day <= 30) || (month == 12 && day <= 25);
  return day <= daysInMonth(month, doc().Year + k_);
}

bool DayShading::shaded(int month, int day) const { return highlights_(k_, month, day) & kHighlightShaded; }

void DayShading::setShaded(int month, int day, bool on) {
  std::uint8_t& h = highlights_(k_, month, day);
  // Only the shading bit is set or cleared, so other flags of the date survive.
  h = on ? std::uint8_t(h | kHighlightShaded) : std::uint8_t(h & ~kHighlightShaded);
}

void DayShading::setMonth(int month, bool on) {
  for (int d = 1; d <= 31; ++d) setShaded(month, d, on);
}

// The alternation runs on across months: starting ticked, 31 January is ticked and 1 February is
// not.
void DayShading::selectAlternate(bool startTicked) {
  bool value = startTicked;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d) {
      if (!shown(m, d)) continue;
      setShaded(m, d, value);
      value = !value;
    }
}

void DayShading::removeAll() {
  for (int m = 1; m <= 12; ++m) setMonth(m, false);
}

void DayShading::apply() const {
  doc().DayHighlight = highlights_;
  doc().ShadeColour = int(colour_);
}

}  // namespace dw
