/*
 * Holds the rules that tie a calendar type to what the wizard offers: its category and style,
 * usable options, and the rows of the picture and day-label grids. Everything is computed from the
 * arguments, the type tables and the locale, without touching the open calendar. For the December
 * type, both grids share one test of the Advent period, so they show the same dates. The year and
 * single-line checks at the end clean typed text before it is used.
 */
#include "wizard/WizardStyles.h"

#include <QDate>
#include <QRegularExpression>

#include "base/DateRules.h"
#include "document/CalendarTypes.h"
#include "platform/LocaleText.h"

namespace dw {

// Built at the first call and kept, so the returned reference stays valid. The category order must
// match the indexes returned by wizardCategoryOf.
const QVector<WizardCategory>& wizardCategories() {
  static const QVector<WizardCategory> categories = {
      {"Month Calendar",
       {{"3 Month Illustrated [1]", 1},
        {"Strip Calendar [2]", 2},
        {"Month Planner [3]", 3},
        {"Month Planner with minicalendars [17]", 17},
        {"Illustrated Month Planner [4]", 4},
        {"Illustrated Month Planner with minicalendars [16]", 16},
        {"Picture Calendar [9]", 9},
        {"Right to Left [8]", 8},
        {"Itemised Organiser [20]", 20},
        {"3 Month Illustrated Type B [24]", 24},
        {"Illustrated Single Strip [25]", 25},
        {"Single Strip with minical [27]", 27},
        {"Line Calendar [28]", 28}}},
      {"Duplex Month Calendar", {{"Illustrated [15]", 15}, {"Illustrated with minicalendars [21]", 21}}},
      {"Year Planner",
       {{"Grid [0]", 0},
        {"12 month [7]", 7},
        {"Pocket [6]", 6},
        {"4 year [5]", 5},
        {"Illustrated [10]", 10},
        {"Illustrated Vertical Months [22]", 22},
        {"Saturday week by week [13]", 13},
        {"Week by week [14]", 14},
        {"2 x 6 Central Picture [23]", 23},
        {"2 x 6 Column with Picture [26]", 26}}},
      {"Week Planner", {{"Illustrated [11]", 11}, {"Strip [12]", 12}, {"Line [29]", 29}}},
      {"Special Calendar", {{"Advent [19]", 19}, {"Maternity [18]", 18}}},
  };
  return categories;
}

// The order of the tests matters where a type meets several of them; the first match wins.
int wizardCategoryOf(int type) {
  if (isDuplexType(type)) return 1;
  if (isSpecialPlannerType(type)) return 4;
  if (isSinglePageType(type)) return 2;
  if (isWeekPlannerType(type)) return 3;
  return 0;
}

WizardOptionsEnabled wizardOptionsEnabled(int type) {
  WizardOptionsEnabled e;
  const bool planner = isSinglePageType(type) || isSpecialPlannerType(type);
  const bool december = calendarTypeInfo(type).pages == PageModel::December;
  e.sunStart = offers(type, kLabelsWeekStartOption);
  e.moon = offers(type, kMoonOption);
  // Easter never falls on a calendar of December alone (Advent).
  e.easter = !december;
  e.pesach = calendarTypeInfo(type).wizardPesach;
  e.daylightSaving = !planner;
  // Calendars that are not planners have week numbers in any case; a planner has them only when
  // its type offers them.
  e.weekNumbers = offers(type, kWeekNumbersOption) || !planner;
  e.bilingual = supportsBilingual(type);
  return e;
}

namespace {

// The first Sunday of Advent: the Sunday before 4 December.
QDate firstSundayOfAdvent(int year) {
  const QDate d(year, 12, 4);
  // Qt counts Monday as 1 and Sunday as 7, so a Sunday steps back a full week: in 2022, 4 December
  // is a Sunday and gives 27 November; in 2023 it is a Monday and gives 3 December.
  return d.addDays(-d.dayOfWeek());
}

// Whether the date (27 November to 25 December) lies in the year's Advent period.
bool inAdvent(int year, int month, int day) {
  const QDate date(year, month, day);
  // Only the start is tested; callers pass no date after 25 December.
  return date >= firstSundayOfAdvent(year);
}

}  // namespace

std::array<WizardPageRow, kWizardPictureRows> wizardPageRows(int type, int year, bool ansi) {
  std::array<WizardPageRow, kWizardPictureRows> rows;
  // Translates the grid's row numbers, which start at 1, into array positions. Rows that are never
  // assigned stay unnamed and hidden.
  auto row = [&rows](int r) -> WizardPageRow& { return rows[std::size_t(r - 1)]; };
  if (isSinglePageType(type)) {
    // One picture serves the whole planner.
    row(2) = {QStringLiteral(" - "), true};
    return rows;
  }
  row(1) = {QStringLiteral("Front Page"), true};
  if (isWeekPlannerType(type)) {
    // Row 2 is week 1 and row 54 is week 53, which fills the grid exactly.
    for (int r = 2; r <= 54; ++r) row(r) = {QStringLiteral("Week ") + QString::number(r - 1), true};
  } else if (calendarTypeInfo(type).pages == PageModel::December) {
    auto dayName = [ansi](int month, int day) {
      return ansi ? getUserMonthName(month, true) + u' ' + QString::number(day) : QString::number(day);
    };
    for (int r = 2; r <= 26; ++r) row(r) = {dayName(12, r - 1), inAdvent(year, 12, r - 1)};
    row(27) = {QStringLiteral("Background Image"), true};
    // The November days follow the background row and keep the same offset: row 28 is 27 November.
    // In 2023 these four rows are hidden, as are 1 and 2 December.
    for (int r = 28; r <= 31; ++r) row(r) = {dayName(11, r - 1), inAdvent(year, 11, r - 1)};
  } else {
    for (int m = 1; m <= 12; ++m)
      row(m + 1) = {ansi ? getUserMonthName(m, false) : QStringLiteral("M") + QString::number(m), true};
  }
  return rows;
}

std::array<bool, kWizardDayRows> wizardDayRowsShown(int type, int year) {
  std::array<bool, kWizardDayRows> shown{};
  const bool advent = calendarTypeInfo(type).pages == PageModel::December;
  for (int m = 1; m <= 12; ++m) {
    for (int d = 1; d <= 31; ++d) {
      // Days the month lacks stay hidden: row index 59, 29 February, shows only in leap years.
      // This test also keeps impossible dates out of the Advent check.
      bool on = d <= daysInMonth(m, year);
      if (on && advent) on = ((m == 11 && d >= 27) || (m == 12 && d <= 25)) && inAdvent(year, m, d);
      shown[std::size_t((m - 1) * 31 + d - 1)] = on;
    }
  }
  return shown;
}

QString wizardDayRowDate(int row) {
  return getUserMonthName(row / 31 + 1, true) + u' ' + QString::number(row % 31 + 1);
}

std::optional<int> wizardYear(const QString& text) {
  const QString t = text.trimmed();
  // Four characters at most keep the conversion far from overflow. The digit test then refuses
  // signs and non-ASCII digits, so "+999" fails here and "0999" fails the range.
  if (t.isEmpty() || t.size() > 4) return std::nullopt;
  for (QChar c : t)
    if (c < u'0' || c > u'9') return std::nullopt;
  const int y = t.toInt();
  if (y < 1582 || y > 9999) return std::nullopt;
  return y;
}

QString firstLineOf(const QString& text) {
  // Either CR or LF ends the line, so no stray CR remains from a CR LF pair. A text that begins
  // with a line break gives an empty field.
  const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  return end < 0 ? text : text.left(end);
}

}  // namespace dw
