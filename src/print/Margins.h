#pragma once
// The page margins as the margins dialog shows and checks them. The user
// sees millimetres at 56.7 twips to the millimetre.
#include <QString>
#include <array>

namespace dw {

constexpr double kTwipsPerMm = 56.7;

// A margin in twips as the dialog shows it: millimetres with one decimal and
// no leading zero below 1 mm (567 -> "10.0", 28 -> ".5", 0 -> ".0").
QString marginMmText(int twips);
// The millimetres a box holds: the number at the start of its text ("1.2.3"
// reads 1.2); 0 without one.
double marginMmValue(const QString& text);

// Resets to their default places (width 0) the month pictures of page slots
// 1..12 and the calendar block that do not lie within the margins (twips, not
// rounded: left, top, right, bottom) on a page of W x H twips. An edge on a
// margin is inside. True when it reset anything.
bool resetElementsOutsideMargins(const std::array<double, 4>& margins, double W, double H);

// Why these margins cannot be used on a W x H page; empty when they can. A
// margin must fit the calendar file's field (0..32767 twips) and the margins
// must leave room between them.
QString marginsProblem(const std::array<double, 4>& margins, double W, double H);

}  // namespace dw
