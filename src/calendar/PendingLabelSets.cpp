// Label sets whose tables are not built yet. Each adds nothing, so a
// switched-on item shows no labels rather than wrong ones.
#include "calendar/LabelSets.h"

namespace dw {

// TODO(setIslamicFeasts): Islamic feasts and months.
void setIslamicFeasts(SetLabelTable&, const LabelContext&, int) {}
// TODO(setJewishFeasts): Jewish feasts and months.
void setJewishFeasts(SetLabelTable&, const LabelContext&, int) {}
// TODO(setUSHolidays, setCanadianHolidays, setMexicanHolidays): North American sets.
void setUSHolidays(SetLabelTable&, const LabelContext&) {}
void setCanadianHolidays(SetLabelTable&, const LabelContext&) {}
void setMexicanHolidays(SetLabelTable&, const LabelContext&) {}
// TODO(setGermanHolidays, setDutchHolidays, setFrenchHolidays, setSpanishHolidays): Western European sets.
void setGermanHolidays(SetLabelTable&, const LabelContext&) {}
void setDutchHolidays(SetLabelTable&, const LabelContext&) {}
void setFrenchHolidays(SetLabelTable&, const LabelContext&) {}
void setSpanishHolidays(SetLabelTable&, const LabelContext&) {}
// TODO(setDanishHolidays, setIcelandicHolidays, setNorwegianHolidays): Nordic sets.
void setDanishHolidays(SetLabelTable&, const LabelContext&) {}
void setIcelandicHolidays(SetLabelTable&, const LabelContext&) {}
void setNorwegianHolidays(SetLabelTable&, const LabelContext&) {}

}  // namespace dw
