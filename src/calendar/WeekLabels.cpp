// Week labels on the first day of every week: ISO weeks on Mondays, American
// weeks on Sundays, or the weeks of the UK tax year from 6 April.
#include "base/DateRules.h"
#include "calendar/LabelSets.h"
#include "document/CalendarTypes.h"

namespace dw {

int taxWeekStarting(VbDate date, int year) {
  const VbDate april6 = dateSerial(year, 4, 6);
  const VbDate base = date >= april6 ? april6 : dateSerial(year - 1, 4, 6);
  const long n = long(vbDateValue(date) - vbDateValue(base));
  return n >= 0 && n % 7 == 0 ? int(n / 7 + 1) : 0;
}

QString shortWeekLabel(VbDate date, int year, int mode, QString* centredAs) {
  auto two = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
  QString label;
  const int wd = vbWeekday(date, vbSunday);
  if (mode == 0 && wd == 2) {
    label = QStringLiteral("w") + two(getWeekNumber(date, true));
    if (label == QLatin1String("w53") && getWeekNumber(date + 7, true) == 2) label = QStringLiteral("w01");
  } else if (mode == 1 && wd == 1) {
    // A December Sunday whose week holds the next 1 January starts week 1 of
    // the next year: that first week shows as "w01", the others without a
    // leading zero.
    const int week = getWeekNumber(date, false);
    label = week == 1 && vbMonth(date) == 12 ? QStringLiteral("w01") : QStringLiteral("w") + QString::number(week);
  } else if (mode == 2) {
    if (const int n = taxWeekStarting(date, year)) {
      if (centredAs) *centredAs = QStringLiteral("T00");
      return QStringLiteral("T") + two(n);
    }
  }
  if (centredAs) *centredAs = label;
  return label;
}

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
    for (VbDate d = jan1; d <= end; d += 1)
      if (const int n = taxWeekStarting(d, Y)) t.append(0, d, QStringLiteral("UKIR T%1").arg(n));
    return;
  }
  eachWeekStart(true, [](int w) { return QStringLiteral("Week %1").arg(w, 2, 10, QLatin1Char('0')); });
}

}  // namespace dw
