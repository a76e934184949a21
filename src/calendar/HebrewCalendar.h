#pragma once
// The Hebrew calendar in whole numbers: the molad of Tishri, the four
// postponements, month lengths, and Hebrew dates as Gregorian dates. Months
// count from Tishri (1) to Elul (14); 6 is Adar of a common year, 7 and 8
// Adar I and Adar II of a leap year. Pure functions of their arguments.
#include <QString>
#include <optional>

#include "base/VbDate.h"
#include "platform/CharSets.h"

namespace dw {

// Whether the Hebrew year has 13 months.
bool hebrewLeapYear(int hebrewYear);
// Day number of 1 Tishri of the year on the calendar's own scale (year 1
// gives 1); only differences are meaningful. Years below 1 and years whose
// day number leaves 32 bits raise error 6 (Overflow).
int hebrewElapsedDays(int hebrewYear);
// Days of the year: 353, 354 or 355, or 383, 384 or 385 in a leap year.
int daysInHebrewYear(int hebrewYear);
// Days of the month; 0 for a month outside 1..14.
int lastDayOfHebrewMonth(int hebrewYear, int month);
// The month after this one in the year (after Elul: 1, and the caller moves
// on to the next year); none for a month outside 1..14.
std::optional<int> nextHebrewMonth(int month, int hebrewYear);
// The Gregorian date of the Hebrew date. The day is added to the start of the
// month: day 0 is the last day of the month before, day 31 of a 30-day month
// the first of the next. A month below 1 counts from 1 Tishri; a month above
// 14 raises error 5 (Invalid procedure call or argument).
VbDate hebrewToDate(int hebrewYear, int month, int day);
// 1 Tishri of Hebrew year gregorianYear + 3761: the New Year in the autumn of gregorianYear.
VbDate roshHashanah(int gregorianYear);
// The month's name: in Hebrew letters for the Hebrew character set, in
// English otherwise; empty for a month outside 1..14.
QString hebrewMonthName(int month, int charSet);

}  // namespace dw
