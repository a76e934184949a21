// The Danish, Icelandic and Norwegian holiday sets.
#include "calendar/HolidayRows.h"
#include "calendar/LabelSets.h"

namespace dw {

namespace {

// Turns fixed dates and distances from Easter Sunday into Danish, Icelandic and Norwegian labels:
// each function below passes its constant table to addHolidayRows, which dates the rows for the
// context's year and adds them to the label table. Nothing is kept between calls.
constexpr HolidayRow kDanish[] = {
    on(1, 1, "Nytår", kAlways),
    easter(0, "Påskedag", kOnce),
    easter(1, "2. Påskedag", kOnce),
    easter(26, "St. Bededag", kAlways),
    easter(49, "Pinsedag", kOnce),
    easter(50, "2. Pinsedag", kOnce),
    on(6, 5, "Grundlovsdag", kAlways),
    on(12, 25, "Juledag", kOnce),
    on(12, 26, "2. Juledag", kOnce),
};

// No row here counts from Easter, so addHolidayRows never has to compute Easter for this set.
constexpr HolidayRow kIcelandic[] = {
    on(1, 1, "Nyarsdagur", kOnce),
    on(12, 25, "Jóladagur", kOnce),
    on(6, 17, "þjóðhátíðardagurinn", kOnce),
    on(12, 31, "Gámlarskvöld", kOnce),
};

// Rows need not follow the calendar, as each is dated on its own. With Easter on 31 March 2024,
// offset 39 gives 9 May and 49 gives 19 May.
constexpr HolidayRow kNorwegian[] = {
    easter(-7, "Palmesøndag", kOnce),
    easter(-3, "Skjærtorsdag", kOnce),
    easter(-2, "Langfredag", kOnce),
    easter(-1, "Påskeaften", kOnce),
    easter(0, "1. Påskedag", kOnce),
    easter(1, "2. Påskedag", kOnce),
    easter(48, "Pinseaften", kOnce),
    easter(49, "1. Pinsedag", kOnce),
    easter(50, "2. Pinsedag", kOnce),
    easter(39, "Kristi Himmelfarts", kOnce),
    on(5, 1, "Off.Høytidsdag", kAlways),
    on(5, 8, "Frigjøringsdag 1945", kAlways),
    on(5, 17, "Grundlovsdag", kAlways),
    on(6, 23, "St. Hansaften", kAlways),
    on(12, 24, "Julaften", kOnce),
    on(12, 25, "1. Juledag", kOnce),
    on(12, 26, "2. Juledag", kOnce),
    on(12, 31, "Nyttårsaften", kOnce),
};

}  // namespace

void setDanishHolidays(SetLabelTable& t, const LabelContext& ctx) { addHolidayRows(t, ctx, kDanish); }
void setIcelandicHolidays(SetLabelTable& t, const LabelContext& ctx) { addHolidayRows(t, ctx, kIcelandic); }
void setNorwegianHolidays(SetLabelTable& t, const LabelContext& ctx) { addHolidayRows(t, ctx, kNorwegian); }

}  // namespace dw
