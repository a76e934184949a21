/*
 * Finds the days on which clocks change in a year and writes labels for them into the set-label
 * table. The date functions depend on the year alone, and the setDST functions pair their results
 * with texts and append without a duplicate test. Only the European set chooses its text by
 * language; the others write fixed texts into slot 0.
 */
#include "calendar/DaylightSaving.h"

#include "base/DateRules.h"
#include "calendar/LabelSets.h"

namespace dw {

ClockChanges dstEurope(int year) {
  return {lastWeekday(year, 3, vbSunday), lastWeekday(year, 10, vbSunday)};
}

// From 2007 the second Sunday in March and the first in November: 10 March and 3 November in 2024.
// For 2006 the older rule gives 2 April and 29 October.
ClockChanges dstNorthAmerica(int year) {
  if (year >= 2007) return {nthWeekday(year, 3, vbSunday, 2), nthWeekday(year, 11, vbSunday, 1)};
  return {nthWeekday(year, 4, vbSunday, 1), lastWeekday(year, 10, vbSunday)};
}

// Here the forward change comes later in the year than the back change: 2008 gives 5 October
// forward and 6 April back.
ClockChanges dstAustralia(int year) {
  if (year >= 2008) return {nthWeekday(year, 10, vbSunday, 1), nthWeekday(year, 4, vbSunday, 1)};
  return {lastWeekday(year, 10, vbSunday), lastWeekday(year, 3, vbSunday)};
}

ClockChanges dstNewZealand(int year) {
  return {nthWeekday(year, 10, vbSunday, 1), lastWeekday(year, 3, vbSunday)};
}

DstTexts dstEuropeTexts(int lcid) {
  switch (lcid) {
    case 1030: return {"Sommertid begynder", "Sommertid ender"};
    case 1031: case 2055: case 3079: case 4103: return {"Sommerzeit beginnt", "Sommerzeit endet"};
    case 1034: case 3082: return {"com. Hora Verano", "fin Hora Verano"};
    case 2070: return {"Início Hora de Verão", "Fim Hora de Verão"};
    case 1036: case 2060: case 4108: return {"l'Heure D'Été", "l'Heure D'Hiver"};
    case 1040: return {"Ora Legale inizio", "Ora Legale termina"};
    case 1043: case 2067: return {"Zomertijd begint", "Zomertijd eindigt"};
    case 2057: return {"BST begins", "BST ends"};
  }
  return {"DST begins", "DST ends"};
}

namespace {
// The texts hold accented letters, so they are read as UTF-8.
void appendOn(SetLabelTable& t, int slot, VbDate d, const char* text) {
  t.append(slot, d, QString::fromUtf8(text));
}
}  // namespace

void setDSTEurope(SetLabelTable& t, const LabelContext& ctx, int slot) {
  const LabelLanguage& lang = ctx.language[slot & 1];
  int lcid = lang.lcid;
  // The system locale stands in only when the slot has neither a locale nor a custom language. A
  // custom language keeps 0 and so gets the default "DST begins" and "DST ends".
  if (lcid == 0 && lang.section == 0) lcid = ctx.env.systemLcid;
  DstTexts texts = dstEuropeTexts(lcid);
  ClockChanges c = dstEurope(ctx.year);
  appendOn(t, slot, c.forward, texts.begins);
  appendOn(t, slot, c.back, texts.ends);
}

void setDSTNorthAmerica(SetLabelTable& t, const LabelContext& ctx) {
  ClockChanges c = dstNorthAmerica(ctx.year);
  appendOn(t, 0, c.forward, "DST(NA) begins ");
  appendOn(t, 0, c.back, "DST(NA) ends ");
}

void setDSTAustralia(SetLabelTable& t, const LabelContext& ctx) {
  ClockChanges c = dstAustralia(ctx.year);
  appendOn(t, 0, c.back, "DST(Au) ends");
  appendOn(t, 0, c.forward, "DST(Au) begins");
}

void setDSTNewZealand(SetLabelTable& t, const LabelContext& ctx) {
  ClockChanges c = dstNewZealand(ctx.year);
  appendOn(t, 0, c.back, "NZ -1h");
  appendOn(t, 0, c.forward, "NZ +1h");
}

}  // namespace dw
