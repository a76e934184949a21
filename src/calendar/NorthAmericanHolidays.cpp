// The US, Canadian and Mexican holiday sets.
#include "calendar/HolidayRows.h"
#include "calendar/LabelSets.h"

namespace dw {

namespace {

// Labels a year with US, Canadian or Mexican holidays by giving one constant table to
// addHolidayRows, which tests each row's years and condition, works out its date and adds the
// text. Weekday tables move a holiday off a weekend, and small predicates decide rows that a range
// of years can't express. Two of these predicates read labels already in the table, so the result
// of the Mexican set depends on what was added before it.
constexpr std::int8_t N = kNoDay;
// Days to add by the anchor's weekday, Sunday first.
constexpr WeekdayMoves kWeekendToWeekday = {1, N, N, N, N, N, -1};  // Sunday: Monday; Saturday: Friday
// Saturday has no move, so the row is skipped then: 1 July 2018, a Sunday, gives a label on the
// 2nd, while 1 July 2017, a Saturday, gives none.
constexpr WeekdayMoves kSundayToMonday = {1, N, N, N, N, N, N};

// Presidents take office on 20 January of the year after an election year.
bool inaugurationYear(int year, const SetLabelTable&) { return year % 4 == 1; }

// Where a rule changed, two rows share the name with ranges that meet but don't overlap: Columbus
// Day is 12 October up to 1970 and the second Monday, 11 October, in 1971. An overlap would label
// two days in one year. The substitute row adds a second label beside Independence Day: 5 July in
// 2021 (Sunday), 3 July in 2020 (Saturday).
constexpr HolidayRow kUS[] = {
    on(1, 1, "New Year", kOnce),
    easter(-2, "Good Friday", kOnce),
    on(2, 14, "St Valentine's Day", kOnce),
    on(3, 17, "St Patrick's Day", kOnce),
    on(10, 31, "Halloween", kOnce),
    nth(2, vbSunday, 5, "Mothers Day", kOnce).from(1914),
    nth(1, vbMonday, 9, "Labor Day", kOnce).from(1885),
    on(11, 11, "Veterans Day", kOnce).from(1919),
    nth(3, vbMonday, 2, "Presidents Day", kAlways).from(1971),
    nth(3, vbMonday, 1, "Martin Luther King", kAlways).from(1986),
    nth(3, vbSunday, 6, "Fathers Day", kOnce).from(1924),
    nth(4, vbThursday, 11, "Thanksgiving Day", kOnce).from(1863),
    on(10, 12, "Columbus Day", kOnce).years(1937, 1970),
    nth(2, vbMonday, 10, "Columbus Day", kOnce).from(1971),
    on(7, 4, "Independence Day", kAlways).from(1783),
    substitute(7, 4, kWeekendToWeekday, "US Holiday", kAlways).from(1941),
    on(6, 14, "Flag Day", kAlways).from(1897),
    on(2, 12, "Abraham Lincoln", kAlways).from(1809),
    on(2, 22, "George Washington", kAlways).from(1732),
    last(vbMonday, 5, "Memorial Day", kAlways).from(1971),
    on(1, 20, "Inauguration Day", kAlways).only(inaugurationYear),
};

// The 1935 Thanksgiving has its own row on 24 October, and the second-Monday row leaves that year
// out; without the exception 14 October 1935 would be labelled too. The line texts replace the
// normal ones on line calendars only.
constexpr HolidayRow kCanadian[] = {
    on(1, 1, "New Year", kOnce),
    easter(1, "Easter Monday", kOnce).line("Easter Mon"),
    easter(-2, "Good Friday", kOnce).line("Good Fri"),
    on(12, 25, "Christmas", kOnce),
    on(12, 26, "Boxing Day", kOnce).line("Boxing / Day"),
    on(7, 1, "Dominion Day", kAlways).line("Dominion / Day").years(1879, 1958),
    on(7, 1, "Canada Day", kAlways).line("Canada / Day").from(1959),
    substitute(7, 1, kSundayToMonday, "Can. Hol.", kAlways).from(1959),
    nth(1, vbMonday, 9, "Labor Day", kOnce).from(1894),
    on(11, 11, "Remembrance Day", kOnce).line("Remembrance / Day").from(1932),
    nth(2, vbMonday, 3, "Commonwealth Day", kOnce).line("Commonwealth / Day").from(1977),
    on(10, 24, "Thanksgiving (Can.)", kAlways).line("Thanksgiving / (Can.)").years(1935, 1935),
    nth(2, vbMonday, 10, "Thanksgiving (Can.)", kAlways).line("Thanksgiving / (Can.)").from(1931).except(1935),
    before(vbMonday, 5, 25, "Victoria Day", kAlways).line("Victoria / Day").from(1953),
};

// The Mexican rows of 24 June and 1 November stay out when an earlier set
// has labelled the feast already under another name.
bool noJuanBautista(int, const SetLabelTable& t) {
  // Looks at slot 0, the slot addHolidayRows writes to, as it stands when the row is reached.
  const QString& e = t.at(0, 6, 24);
  // Both words must occur in this order, in any case. The second search starts after the four
  // letters of "Juan", so "San Juan Bautista" keeps the row out, while "San Juan" alone lets it
  // in.
  const int juan = e.indexOf(QLatin1String("Juan"), 0, Qt::CaseInsensitive);
  return juan < 0 || e.indexOf(QLatin1String("Bautista"), juan + 4, Qt::CaseInsensitive) < 0;
}
// Searches for the part of the name that the long and line texts share, so a label in either form
// is recognised.
bool noMuertos(int, const SetLabelTable& t) {
  // A match in either of the first two slots is enough to drop the row.
  for (int slot = 0; slot < 2; ++slot)
    if (t.at(slot, 11, 1).contains(QLatin1String("los Muertos"), Qt::CaseInsensitive)) return false;
  return true;
}

// Conditions are tested as each row is reached, so they also see labels from the rows above.
// Corpus Cristi, 60 days after Easter, falls on a Thursday: 30 May in 2024.
constexpr HolidayRow kMexican[] = {
    on(1, 1, "Ano Nuevo", kOnce),
    on(1, 6, "los Santos Reyes", kOnce).line("los Santos / Reyes"),
    on(2, 5, "la Constitucion", kAlways),
    on(2, 14, "la Amistad", kAlways),
    on(2, 24, "la Bandera", kAlways),
    on(3, 21, "Nat. de Benito Juarez", kAlways).line("Benito / Juarez").from(1872),
    on(5, 1, "Primero de Mayo", kOnce).line("1° Mayo").from(1894),
    on(5, 5, "Cinco de Mayo", kAlways).line("5° Mayo").from(1862),
    // Mexico keeps Mother's Day on 10 May, whatever the weekday.
    on(5, 10, "Dia de la Madre", kOnce).line("Dia de la / Madre").from(1914),
    on(6, 24, "San Juan Bautista", kOnce).line("San Juan / Bautista").only(noJuanBautista),
    on(7, 18, "M. de Benito Juarez", kAlways).line("M. de / Benito Juarez").from(1872),
    on(9, 15, "El Grito de Dolores", kAlways).line("El Grito de / Dolores"),
    on(11, 1, "Dia de los Muertos", kOnce).line("los Muertos").only(noMuertos),
    on(10, 12, "Dia de la Raza", kOnce).line("la Raza"),
    on(11, 20, "Dia de la Revolucion", kAlways).line("la Revolucion"),
    on(12, 12, "Nostra Virgen de Guadalupe", kAlways).line("Nostra Virgen / de Guadalupe"),
    on(12, 16, "Las Posadas", kAlways).line("Las / Posadas"),
    on(12, 24, "Nochebuena", kOnce).noLine(),
    on(12, 25, "Navidad", kOnce),
    on(12, 31, "Vispera de Ano Nueva", kOnce).line("Vispera de / Ano Nueva"),
    easter(-2, "Viernes Santo", kOnce).line("Viernes / Santo"),
    easter(0, "Dom. de la Resureccion", kOnce).line("Resureccion"),
    easter(60, "Corpus Cristi", kOnce).line("Corpus / Cristi"),
};

}  // namespace

void setUSHolidays(SetLabelTable& t, const LabelContext& ctx) { addHolidayRows(t, ctx, kUS); }
void setCanadianHolidays(SetLabelTable& t, const LabelContext& ctx) { addHolidayRows(t, ctx, kCanadian); }
// Call this after the sets whose 24 June and 1 November labels should keep the Mexican ones out;
// called earlier, it finds those days without them and adds its own.
void setMexicanHolidays(SetLabelTable& t, const LabelContext& ctx) { addHolidayRows(t, ctx, kMexican); }

}  // namespace dw
