#pragma once
// The day shading dialog's working state: a copy of the date highlights in
// which only the shading flag is changed, and the shade colour. Box b (1..372)
// stands for month (b - 1) / 31 + 1 and day (b - 1) % 31 + 1.
#include <cstdint>

#include "document/Document.h"

namespace dw {

class DayShading {
 public:
  DayShading();  // copies the open calendar's highlights and shade colour

  void setYearOffset(int k);
  int yearOffset() const { return k_; }
  // Whether the box of a date is shown: the month's days (29 February in a
  // leap year of the year shown), on the Advent planner 27-30 November and
  // 1-25 December only.
  bool shown(int month, int day) const;
  bool shaded(int month, int day) const;
  // Ticks or unticks one box; only the shading flag changes.
  void setShaded(int month, int day, bool on);
  // The month box: every day box of the row, shown or not.
  void setMonth(int month, bool on);
  // Alternate days over the shown boxes of the year, January to December,
  // starting ticked (startTicked) or unticked; hidden boxes are passed over.
  void selectAlternate(bool startTicked);
  // Unticks every box of the year shown.
  void removeAll();

  uint32_t colour() const { return colour_; }
  void setColour(uint32_t c) { colour_ = c; }
  const YearTable<std::uint8_t>& highlights() const { return highlights_; }

  // OK: the highlights and the shade colour back into the open calendar.
  void apply() const;

 private:
  YearTable<std::uint8_t> highlights_;
  uint32_t colour_ = 0;
  int k_ = 0;
  bool advent_ = false;
};

}  // namespace dw
