#pragma once
// The set-label table: the computed labels of the switched-on label sets
// (feasts, holidays, daylight saving, week numbers) for one displayed year,
// per language slot, month and day. It is rebuilt before every page drawn and
// never stored.
#include <QString>
#include <QStringList>

#include "base/VbDate.h"
#include "calendar/FeastNames.h"
#include "document/MenuState.h"

namespace dw {

// Separator written after every label while the table is built.
inline const QString kLabelSeparator = QStringLiteral(" / ");

class SetLabelTable {
 public:
  // Entry of slot 0..1, month 1..12, day 1..31; an empty text outside.
  const QString& at(int slot, int month, int day) const;

  void clear();
  // Appends text + " / " to the entry (the sets that add without the
  // duplicate test). Indexes outside the table raise error 9.
  void append(int slot, int month, int day, const QString& text);
  // AddSetEvent: with noDuplicate, the label is left out when either
  // slot's entry of that day already contains the text (letter case
  // ignored); otherwise appended as above.
  void addSetEvent(int slot, int month, int day, const QString& text, bool noDuplicate);
  // The same on the month and day of a date.
  void append(int slot, VbDate date, const QString& text) { append(slot, vbMonth(date), vbDay(date), text); }
  void addSetEvent(int slot, VbDate date, const QString& text, bool noDuplicate) {
    addSetEvent(slot, vbMonth(date), vbDay(date), text, noDuplicate);
  }
  // Removes the last separator of every entry (a second call changes nothing).
  void trim();

  bool operator==(const SetLabelTable& o) const;

 private:
  QString entries_[2][12][31];
};

// One language slot of the calendar.
struct LabelLanguage {
  int lcid = 0;     // platform locale identifier, 0 for none
  int section = 0;  // custom-language section of "Languages.ini", 0 for built-in
  int charSet = 0;
};

// Everything a label set reads: the displayed year and the calendar's settings.
struct LabelContext {
  int year = 2000;       // displayed year: calendar year + year offset
  int calendarType = 1;  // calendar type number 0..29
  LabelLanguage language[2];
  bool bilingual = false;
  bool easterMark = false;  // "Mark Easter" is checked: no Easter label
  bool pesachMark = false;  // "Mark Pesach" is checked: no Pesach label
  LanguageEnv env;          // feast-name lookups (custom languages, default locale)

  // The slot's language identifier: its locale, else its custom-language
  // number, else the user's default locale.
  int languageId(int slot) const;
};

// The national sets in the order the table runs them, with their menu index
// (mnuDLNationalEvents).
struct NationalSet {
  int menuIndex;
  const char* caption;
  void (*run)(SetLabelTable&, const LabelContext&);
};
const NationalSet* nationalSets(int* count);

// Either item of the Western Christian set is checked.
inline bool christianChecked(const MenuState& m) { return m.mnuDLChristian[0].checked || m.mnuDLChristian[1].checked; }

// getSetLabels: runs the sets whose day-label menu items are checked, in
// their fixed order, into the table. A set that fails is skipped and the
// others still run; the failures are returned as "Error N<CR LF>description"
// texts, in order.
QStringList getSetLabels(SetLabelTable& table, const LabelContext& ctx, const MenuState& menu);
// Clears, fills and trims the table (nothing for a year above 9999, where
// the date rules end). Failures as above.
QStringList buildSetLabels(SetLabelTable& table, const LabelContext& ctx, const MenuState& menu);

// A user day label holding "--" hides the set labels of its date; the label
// itself is drawn with every "--" removed.
inline bool hidesSetLabels(const QString& userLabel) { return userLabel.contains(QStringLiteral("--")); }
inline QString shownUserLabel(const QString& userLabel) {
  return QString(userLabel).remove(QStringLiteral("--"));
}
// The shown label on one line of at most maxChars characters (-1: all), each
// CR LF replaced by lineBreak, and with loneBreaks each lone CR or LF too.
// Reads only as far into the label as those characters need, so a label of
// millions of lines costs no more than a short one.
QString shownUserLabelLine(const QString& userLabel, qsizetype maxChars, const QString& lineBreak = QStringLiteral(" "),
                           bool loneBreaks = false);

// ---- The program-wide table of the open calendar ----

// SetLabel: the table the templates read.
SetLabelTable& setLabels();
inline const QString& SetLabel(int slot, int month, int day) { return setLabels().at(slot, month, day); }

// BuildAddLabels: rebuilds SetLabel for the year (the year of the page drawn)
// of the open calendar from the checked items of the day-label menu. A failing set is
// reported in one message (not again while the same failure repeats); the
// other sets are still built and every entry is finished.
void BuildAddLabels(int year);
// The label context of the open calendar in the year.
LabelContext currentLabelContext(int year);
// Forgets the last reported failure (tests, a new calendar).
void resetBuildErrorReport();

}  // namespace dw
