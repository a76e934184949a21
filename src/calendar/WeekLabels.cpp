// Week labels on the first day of every week: ISO weeks on Mondays, American
// weeks on Sundays, or the weeks of the UK tax year from 6 April.
#include "base/DateRules.h"
#include "calendar/LabelSets.h"
#include "document/CalendarTypes.h"

namespace dw {

void setWeekLabels(SetLabelTable& t, const LabelContext& ctx, int mode) {
  const int T = ctx.calendarType;
  if (isSinglePageType(T) || isWeekPlannerType(T) || isSpecialPlannerType(T)) return;
  const int Y = ctx.year;
  const VbDate jan1 = dateSerial(Y, 1, 1);
  const VbDate end = dateSerial(Y, 12, 31);

  // The first day of every week page that starts within the year.
  auto eachWeekStart = [&](bool iso, auto label) {
    for (int w = 1;; ++w) {
      const VbDate d = weekPageStart(Y, w, iso);
      if (d > end) break;
      if (d >= jan1) t.append(0, d, label(getWeekNumber(d, iso)));
    }
  };
  if (mode == 1) {
    eachWeekStart(false, [](int w) { return w == 1 ? QStringLiteral("Week 1 ") : QStringLiteral("Week %1").arg(w); });
    return;
  }
  if (mode == 2) {
    for (VbDate d = dateSerial(Y - 1, 4, 6), n = 1; d <= dateSerial(Y, 4, 5); d += 7, ++n)
      if (d >= jan1) t.append(0, d, QStringLiteral("UKIR T%1").arg(int(n)));
    for (VbDate d = dateSerial(Y, 4, 6), n = 1; d <= end; d += 7, ++n)
      t.append(0, d, QStringLiteral("UKIR T%1").arg(int(n)));
    return;
  }
  eachWeekStart(true, [](int w) { return QStringLiteral("Week %1").arg(w, 2, 10, QLatin1Char('0')); });
}

}  // namespace dw
