#pragma once
// What the wizard's first stage offers: the categories and styles (one style
// a calendar type), the other options a type can use, and the rows of the
// picture grid and the day-label grid that a type and a year show.
#include <QString>
#include <QVector>
#include <array>
#include <optional>

namespace dw {

struct WizardStyle {
  const char* text;  // "3 Month Illustrated [1]"
  int type;
};
struct WizardCategory {
  const char* text;  // "Month Calendar"
  QVector<WizardStyle> styles;
};
// The five categories in list order; every type 0-29 is one style of one.
const QVector<WizardCategory>& wizardCategories();
// The category index whose styles hold the type (the first rule that matches:
// duplex, special, year planner, week planner, else the month calendars).
int wizardCategoryOf(int type);

// Which options of the "other options" stage and the bilingual choice the
// type can use.
struct WizardOptionsEnabled {
  bool sunStart = true, moon = true, easter = true, pesach = true;
  bool daylightSaving = true, weekNumbers = true, bilingual = true;
};
WizardOptionsEnabled wizardOptionsEnabled(int type);

// Page grid rows 1-54 (entry r - 1 of the pictures): the page name and
// whether the row is shown, for the type in the year. ansi: the system's
// character set is ANSI, so month names are spelt out.
constexpr int kWizardPictureRows = 54;
struct WizardPageRow {
  QString name;
  bool shown = false;
};
std::array<WizardPageRow, kWizardPictureRows> wizardPageRows(int type, int year, bool ansi);

// The day-label grid: one row a month and day (row index (month - 1) * 31 +
// day - 1), shown when the date is offered for the type in the year.
constexpr int kWizardDayRows = 372;
std::array<bool, kWizardDayRows> wizardDayRowsShown(int type, int year);
// The date text of a day-label row: "Jan 1" in the user's locale.
QString wizardDayRowDate(int row);

// The year typed into the year box: a whole number 1582-9999 (blanks around
// it allowed); nothing for any other text.
std::optional<int> wizardYear(const QString& text);

// A single-line field (a picture's path or caption) from a text that may hold
// several lines: its first line.
QString firstLineOf(const QString& text);

}  // namespace dw
