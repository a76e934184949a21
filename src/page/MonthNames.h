#pragma once
// Month names in the calendar's two languages and the year as a title shows
// it. Texts are Unicode in logical order (right-to-left names are not
// reversed; the text layout orders them).
#include <QString>

namespace dw {

// Full name of month 1..12 in language slot 0 or 1; empty outside 1..12.
QString GetMonth(int month, int slot);
// Short form: three characters of a platform language (first upper-cased),
// the whole platform abbreviation for double-byte and Thai scripts, the full
// name of a custom language. reverse is kept for the callers' sake: text stays
// in logical order.
QString GetMonthAbbrev(int month, int slot, bool reverse);
// The year in the checked year format: digits, Roman numerals, with the
// user's suffix, with the Hebrew or the Islamic years, or nothing.
QString formatYearText(int year);

// Roman numerals of 1..9999 (thousands as repeated M).
QString romanYear(int year);

}  // namespace dw
