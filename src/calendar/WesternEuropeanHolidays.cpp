// The German, Dutch, French and Spanish holiday sets.
#include "calendar/HolidayRows.h"
#include "calendar/LabelSets.h"

namespace dw {

namespace {

// Days to move a date, indexed by weekday from Sunday: a Sunday goes back one day, the other six
// stay. In 2014, when 27 April was a Sunday, the Dutch row using it lands on Saturday 26 April.
constexpr WeekdayMoves kSundayToSaturday = {-1, 0, 0, 0, 0, 0, 0};

// Easter rows count days from Easter Sunday: with Easter on 31 March 2024, -48 gives Monday 12
// February and 39 gives Thursday 9 May. Two rows can meet on one date: in 2008 Ascension fell on 1
// May, together with Maifeiertag.
constexpr HolidayRow kGerman[] = {
    on(1, 1, "Neujahr", kOnce),
    on(1, 6, "Heilige 3 Könige", kOnce),
    on(5, 1, "Maifeiertag", kAlways),
    on(8, 15, "Maria Himmelfahrt", kOnce).line("Maria / Himmelfahrt"),
    on(10, 3, "Tag der dt. Einheit", kAlways).line("Tag der / dt. Einheit").from(1990),
    on(10, 31, "Reformationstag", kOnce).line("Reform.-Tag"),
    on(11, 1, "Allerheiligen", kOnce),
    on(12, 25, "Weihnachten", kOnce),
    on(12, 26, "2. Weihnachtstag", kOnce).noLine(),
    on(12, 31, "Silvester", kOnce),
    nth(2, vbSunday, 5, "Muttertag", kOnce),
    before(vbWednesday, 11, 23, "Buss- und Bettag", kAlways).noLine(),
    easter(-48, "Rosenmontag", kAlways).line("Rosen- / montag"),
    easter(-47, "Karneval", kOnce),
    easter(-46, "Aschermittwoch", kOnce).line("Ascher- / mittwoch"),
    easter(-2, "Karfreitag", kOnce),
    easter(1, "Ostermontag", kOnce).line("Oster- / montag"),
    easter(0, "Ostern", kOnce),
    easter(39, "Christi Himmelfahrt", kOnce).line("Christi / Himmelfahrt"),
    easter(49, "Pfingsten", kOnce),
    easter(50, "Pfingstmontag", kOnce).line("Pfingst- / montag"),
    easter(60, "Fronleichnam", kOnce),
};

// The 30 April row ends with 2013 and the 27 April row starts with 2014, so no year gets both.
// Move the two limits together, or a year would show both or neither.
constexpr HolidayRow kDutch[] = {
    on(1, 1, "Nieuwjaar", kAlways),
    on(1, 6, "Driekoningen", kOnce),
    on(5, 5, "Bevrijdingsdag", kAlways).from(1946),
    on(4, 30, "Koninginnedag", kAlways).years(1938, 2013),
    // From 2014 the King's birthday, 27 April; on a Sunday the Saturday before.
    substitute(4, 27, kSundayToSaturday, "Koningsdag", kAlways).from(2014),
    on(12, 25, "Kerst", kOnce),
    on(12, 26, "Kerstmaandag", kAlways).noLine(),
    on(12, 31, "Oud Jaar", kAlways),
    easter(-2, "Goede Vrijdag", kOnce).line("Goede / Vrijdag"),
    easter(0, "Pasen", kOnce),
    easter(1, "2de Paasdag", kOnce).line("2de / Paasdag"),
    easter(39, "Hemelvaart", kOnce),
    easter(49, "Pinksteren", kOnce),
    easter(50, "2de Pinksterendag", kOnce).noLine(),
};

// A starting year keeps a commemoration off earlier calendars: the 11 November row begins in 1919
// and the 8 May row in 1946, each the year after the one in its name. Rows are not sorted by date
// and may coincide: in 2024 the -46 row fell on 14 February, the date of St Valentin.
constexpr HolidayRow kFrench[] = {
    on(1, 1, "Jour de l'An", kOnce),
    on(1, 6, "Fête des Rois", kOnce).line("Fête des / Rois"),
    on(2, 2, "Chandeleur", kOnce),
    on(2, 14, "St Valentin", kOnce),
    on(4, 1, "Poisson d'Avril", kOnce).line("Poisson / d'Avril"),
    on(5, 1, "Fête du Travail", kOnce).line("Fête du / Travail"),
    on(5, 31, "St Bernardin", kOnce),
    on(8, 15, "Assomption", kOnce),
    on(11, 1, "Toussaint", kOnce),
    on(5, 8, "Victoire 1945", kOnce).line("Victoire / 1945").from(1946),
    on(11, 11, "Armistice 1918", kOnce).line("Armistice / 1918").from(1919),
    on(12, 25, "Noël", kOnce),
    on(7, 14, "Fête Nationale", kOnce).line("Fête / Nationale").from(1880),
    easter(-46, "Mer. des Cendres", kOnce).line("Mer. des / Cendres"),
    easter(-47, "Mardi Gras", kOnce).line("Mardi / Gras"),
    easter(0, "Pâques", kOnce),
    easter(1, "Lundi de Pâques", kOnce).line("Lundi de / Pâques"),
    easter(39, "Ascension", kOnce),
    easter(49, "Pentecôte", kOnce),
    easter(50, "Lundi de Pentecôte", kOnce),
};

// The line() text need not be the name with a break in it: Easter Sunday has the shorter Pascua
// there. When a name changes, check its line() text as well.
constexpr HolidayRow kSpanish[] = {
    on(1, 1, "Ano Nuevo", kOnce),
    on(1, 6, "Epifania", kOnce),
    easter(-2, "Viernes Santo", kOnce).line("Viernes / Santo"),
    easter(0, "Dom. de la Resureccion", kOnce).line("Pascua"),
    easter(1, "Lunes de Pascua", kOnce).line("Lunes de / Pascua"),
    on(5, 1, "Fiesta del Trabajo", kOnce).line("Fiesta del / Trabajo"),
    on(8, 15, "Asuncion", kOnce),
    on(10, 12, "Dia de la Hispanidad", kOnce).line("Hispanidad"),
    on(11, 1, "Todos los Santos", kOnce).line("Todos los / Santos"),
    on(12, 6, "Dia de la Constitución", kOnce).line("Constitución"),
    on(12, 8, "Inmaculada Concepción", kOnce).line("Inmaculada"),
    on(12, 25, "Navidad", kOnce),
};

}  // namespace

// The four setters differ only in the table they pass on, so a holiday is added or changed by its
// row alone.
void setGermanHolidays(SetLabelTable& t, const LabelContext& ctx) { addHolidayRows(t, ctx, kGerman); }
void setDutchHolidays(SetLabelTable& t, const LabelContext& ctx) { addHolidayRows(t, ctx, kDutch); }
void setFrenchHolidays(SetLabelTable& t, const LabelContext& ctx) { addHolidayRows(t, ctx, kFrench); }
void setSpanishHolidays(SetLabelTable& t, const LabelContext& ctx) { addHolidayRows(t, ctx, kSpanish); }

}  // namespace dw
