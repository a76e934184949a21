#pragma once
// The label-set procedures that getSetLabels runs. Each computes its dates
// for the displayed year of the context and adds its labels to the table;
// it writes nothing else.
#include "base/VbDate.h"
#include "calendar/DayLabels.h"

namespace dw {

// The line calendar's type number: some sets give it shorter texts.
constexpr int kLineCalendarType = 28;

// Appends the label to the date's day, without the duplicate test, when the
// date falls in the displayed year.
inline void appendInYear(SetLabelTable& t, int slot, int year, VbDate date, const QString& text) {
  if (vbYear(date) == year) t.append(slot, date, text);
}

// Western church year; full adds the Sundays of Advent and of Lent.
void setChristianFeasts(SetLabelTable& t, const LabelContext& ctx, int slot, bool full);
// Week labels on slot 0: mode 0 ISO, 1 American, 2 UK tax weeks (others: 0).
void setWeekLabels(SetLabelTable& t, const LabelContext& ctx, int mode);
// The number of the UK tax week of year's tax years (from 6 April) that
// starts on date, or 0 when none starts on it.
int taxWeekStarting(VbDate date, int year);
// The short week label of a day cell: "w01".."w53" on ISO Mondays (mode 0),
// "w1".."w53" on American Sundays (1), "T01".. on UK tax-week starts (2), or
// "" on other days. centredAs: the text whose width the label is centred by.
QString shortWeekLabel(VbDate date, int year, int mode, QString* centredAs = nullptr);
// Clock changes.
void setDSTEurope(SetLabelTable& t, const LabelContext& ctx, int slot);
void setDSTNorthAmerica(SetLabelTable& t, const LabelContext& ctx);
void setDSTAustralia(SetLabelTable& t, const LabelContext& ctx);
void setDSTNewZealand(SetLabelTable& t, const LabelContext& ctx);

// Orthodox feasts; useJulian puts the fixed feasts on the Gregorian days of
// their Julian dates; westernItems: a Western set is on as well.
void setOrthodoxFeasts(SetLabelTable& t, const LabelContext& ctx, int slot, bool useJulian, bool westernItems);
void setIslamicFeasts(SetLabelTable& t, const LabelContext& ctx, int slot);
void setJewishFeasts(SetLabelTable& t, const LabelContext& ctx, int slot);

// National holidays, all on slot 0.
void setUKHolidays(SetLabelTable& t, const LabelContext& ctx);
void setUSHolidays(SetLabelTable& t, const LabelContext& ctx);
void setCanadianHolidays(SetLabelTable& t, const LabelContext& ctx);
void setGermanHolidays(SetLabelTable& t, const LabelContext& ctx);
void setDutchHolidays(SetLabelTable& t, const LabelContext& ctx);
void setDanishHolidays(SetLabelTable& t, const LabelContext& ctx);
void setFrenchHolidays(SetLabelTable& t, const LabelContext& ctx);
void setSpanishHolidays(SetLabelTable& t, const LabelContext& ctx);
void setMexicanHolidays(SetLabelTable& t, const LabelContext& ctx);
void setIcelandicHolidays(SetLabelTable& t, const LabelContext& ctx);
void setNorwegianHolidays(SetLabelTable& t, const LabelContext& ctx);

}  // namespace dw
