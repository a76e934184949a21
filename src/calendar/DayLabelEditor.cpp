/*
 * Edits private copies of the document's day labels, highlight bytes and two highlight colours.
 * The constructor takes the copies and derives row and length limits from the calendar type,
 * choose() selects the cell by year offset, month and day, and setTyped() and the highlight choice
 * methods act on that cell. The document changes only when apply() writes the copies back, so
 * without that call the edits are lost.
 */
#include "calendar/DayLabelEditor.h"

#include <algorithm>
#include <iterator>

#include "base/DateRules.h"
#include "base/VbDate.h"
#include "document/CalendarTypes.h"

namespace dw {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// What a type's day cells print of a user's label, and the note that says so.
struct LabelLimit {
  int length;
  const char* note;
};
LabelLimit labelLimit(UserLabelForm form) {
  switch (form) {
    case UserLabelForm::ThreeByThree: return {13, "Text limited to 3 rows of 3 characters"};
    case UserLabelForm::Line20:
      return {20, "Text limited to 20 characters in 3 rows or less\r\nRows will be combined to form a single row."};
    case UserLabelForm::Line40:
      return {40, "Text limited to 40 characters in 3 rows or less\r\nRows will be combined to form a single row."};
    case UserLabelForm::Rows3Long:
    case UserLabelForm::Rows5: return {260, "Text limited to 260 characters in 5 rows or less"};
    case UserLabelForm::None:
    case UserLabelForm::Rows3:
    case UserLabelForm::Columns: break;
  }
  return {40, "Text limited to 40 characters in 3 rows or less"};
}

// Length with a CR LF counting two characters, as stored.
int storedLength(const QString& s) { return int(s.size()); }

}  // namespace

// Only CR LF separates lines, and a trailing CR LF opens one more line, so "a" followed by CR LF
// counts 2.
int countLabelLines(const QString& text) { return text.isEmpty() ? 0 : int(text.count(kCrLf)) + 1; }

DayLabelEditor::DayLabelEditor() {
  const Document& d = doc();
  const int type = d.CalenderType;
  labels_ = d.DayLabel;
  highlights_ = d.DayHighlight;
  colours_[0] = uint32_t(d.HighlightColour[0]);
  colours_[1] = uint32_t(d.HighlightColour[1]);
  const UserLabelForm form = calendarTypeInfo(type).userLabels;
  fiveRows_ = form == UserLabelForm::Rows5 || form == UserLabelForm::Columns;
  labelsEditable_ = form != UserLabelForm::None;
  const LabelLimit limit = labelLimit(form);
  maxLength_ = limit.length;
  note_ = QString::fromLatin1(limit.note);
  // Type 20 writes a label into each of its columns.
  if (form == UserLabelForm::Columns) {
    // A negative NumCols counts as 0, which makes the limit 0 and lets setTyped store only empty
    // text.
    const int columns = std::max(0, d.NumCols);
    maxLength_ = 20 * columns;
    note_ = QStringLiteral("Text limited to 18 characters for each of ") + QString::number(columns) +
            QStringLiteral(" columns\r\nUse semicolon (;) to separate columns\r\neg Alan;Bill;Caroline");
  }
  k_ = std::clamp(view().YearOffset, -1, 1);
  month_ = std::clamp(view().PageIndex, 1, 12);
}

void DayLabelEditor::choose(int yearOffset, int month, int day) {
  k_ = std::clamp(yearOffset, -1, 1);
  month_ = std::clamp(month, 1, 12);
  // 31 is allowed whatever the month, as the arrays keep 31 days for each.
  day_ = std::clamp(day, 1, 31);
}

QString DayLabelEditor::setTyped(const QString& typed) {
  QString text = typed;
  while (countLabelLines(text) > maxRows()) text.truncate(text.lastIndexOf(kCrLf));
  // Rows are cut first, then characters. With a limit of 40, a line break at positions 40 and 41
  // would leave a lone CR, which is removed too.
  if (storedLength(text) > maxLength_) {
    text.truncate(maxLength_);
    // Never half a line break.
    if (text.endsWith(u'\r')) text.chop(1);
  }
  labels_(k_, month_, day_) = text;
  return text;
}

int DayLabelEditor::highlightChoice() const {
  const std::uint8_t h = highlights_(k_, month_, day_);
  // If both bits are set, the first highlight wins.
  if (h & kHighlight1) return 1;
  if (h & kHighlight2) return 2;
  return 0;
}

void DayLabelEditor::setHighlightChoice(int choice) {
  std::uint8_t& h = highlights_(k_, month_, day_);
  // The masks 253, 254 and 252 clear the bit of value 2, the bit of value 1 and both, so choosing
  // one highlight drops the other while the upper six bits are kept.
  if (choice == 1)
    h = std::uint8_t((h & 253) | kHighlight1);
  else if (choice == 2)
    h = std::uint8_t((h & 254) | kHighlight2);
  else
    h = std::uint8_t(h & 252);
}

// Covers all three years, unlike addJulianDates, which fills only the chosen one.
void DayLabelEditor::addLeadingBlankLines() {
  for (int k = -1; k <= 1; ++k)
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= 31; ++d) labels_(k, m, d).prepend(kCrLf);
}

void DayLabelEditor::addJulianDates() {
  const int year = doc().Year + k_;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= daysInMonth(m, year); ++d) {
      int jy = 0, jm = 0, jd = 0;
      gregorianToJulian(dateSerial(year, m, d), jy, jm, jd);
      if (jy == 0 || jm == 0 || jd == 0) continue;
      // For 1 January 2024 this appends "j 19/12/23" to the label already there.
      labels_(k_, m, d) += QStringLiteral("j %1/%2/%3").arg(jd).arg(jm).arg(jy % 100);
    }
}

void DayLabelEditor::clearLabels() { labels_.fill(QString()); }

void DayLabelEditor::clearHighlights() { highlights_.fill(0); }

void DayLabelEditor::apply() const {
  // Asks doc() again instead of remembering the one from the constructor, so the copies go into
  // whichever document it returns now.
  Document& d = doc();
  d.DayLabel = labels_;
  d.DayHighlight = highlights_;
  d.HighlightColour[0] = int(colours_[0]);
  d.HighlightColour[1] = int(colours_[1]);
  d.DocumentChanged = true;
}

}  // namespace dw
