#pragma once
// Label contexts and table builds shared by the label-set tests.
#include <QStringList>

#include "calendar/DayLabels.h"

namespace dw::test {

// A calendar of the year (type 4, a month calendar, unless given) in the
// given languages; bilingual when a second locale is given.
inline LabelContext labelContext(int year, int lcid0 = 2057, int lcid1 = 0, int type = 4) {
  LabelContext c;
  c.year = year;
  c.calendarType = type;
  c.language[0].lcid = lcid0;
  c.language[1].lcid = lcid1;
  c.bilingual = lcid1 != 0;
  c.env.systemLcid = 2057;
  return c;
}

inline SetLabelTable buildLabels(const LabelContext& ctx, const MenuState& m, QStringList* failures = nullptr) {
  SetLabelTable t;
  const QStringList f = buildSetLabels(t, ctx, m);
  if (failures) *failures = f;
  return t;
}

}  // namespace dw::test
