#pragma once
// Moon phases: the instants of new moon, first quarter, full moon and last
// quarter from the true-phase series of lunar theory (mean phase plus the
// periodic terms), and the table of phase codes per day of a year, each
// phase on its civil date in the computer's local time zone.
#include <QDate>
#include <QRectF>
#include <cstdint>
#include <optional>

#include "base/VbDate.h"

namespace dw {

// Phase codes of MoonPhase.
enum : std::uint8_t { kNoPhase = 0, kNewMoon = 1, kFirstQuarter = 3, kFullMoon = 5, kLastQuarter = 7 };

// Julian Ephemeris Day of the phase q (0 new, 1 first quarter, 2 full,
// 3 last quarter) of lunation k (k = 0: the new moon of 6 January 2000).
double trueMoonPhaseJde(int k, int q);
// Difference TT - UT in seconds for a (fractional) year: the published
// polynomial fits, with the long-term parabola outside 1600..2150.
double deltaTSeconds(double year);
// Civil date, in the local time zone, of the instant JDE (Terrestrial Time).
QDate localDateOfJde(double jde);
// Calendar date of a Julian Day (the day in which the instant falls, UT);
// 0 for a year above 9999.
VbDate jdToDate(double jd);

struct MoonPhaseTable {
  std::uint8_t code[12][31] = {};
  std::uint8_t at(int month, int day) const {
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 ? code[month - 1][day - 1] : 0;
  }
};
// The phases of one year; phases outside the year are dropped.
MoonPhaseTable moonPhasesOfYear(int year);

// The table of the open calendar's displayed year.
MoonPhaseTable& moonPhases();
inline std::uint8_t MoonPhase(int month, int day) { return moonPhases().at(month, day); }
// Refills the table for the year.
void calcMoonPhases(int year);

class DrawTarget;
// The moon symbol of the day at the target's current position. Off
// (mnuDLMoon unchecked): 0 and the target untouched. On: the target takes the
// "Moon Phases" font at half its size and the day-label colour (kept
// afterwards, also on days without a phase), and the result is the width of
// "0" in that font. Without the symbol font the phase is drawn as a picture
// half a text line high. Given a room, the symbol goes into it instead: as
// large as it fits, no larger than it is (nor smaller than a third of that),
// at the room's left and centred on its height.
double DoMoons(DrawTarget& target, int month, int day, const QRectF& room = QRectF());
// The box of the ink of the day's moon symbol as DoMoons draws it without a
// room, right of the current position and below the line top, in the
// target's current (the day's) font, which it leaves as it is; none when the
// symbols are off or the day has no phase.
std::optional<QRectF> moonInk(DrawTarget& target, int month, int day);

}  // namespace dw
