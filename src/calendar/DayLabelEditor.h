#pragma once
// The day-label editor's working state: private copies of the user's labels,
// highlights and highlight colours, the limits the calendar type can print,
// and the commands of the editor. OK writes the copies back.
#include <QString>
#include <cstdint>

#include "document/Document.h"

namespace dw {

// The number of parts of a text split at every CR LF; 0 for the empty text.
int countLabelLines(const QString& text);

class DayLabelEditor {
 public:
  // Copies the open calendar's tables; the limits come from its type.
  DayLabelEditor();

  int maxLength() const { return maxLength_; }  // characters, a CR LF counting two
  int maxRows() const { return fiveRows_ ? 5 : 3; }
  const QString& note() const { return note_; }
  // Year planners print no user labels: only dates and highlights are edited.
  bool labelsEditable() const { return labelsEditable_; }

  // The date being edited.
  void choose(int yearOffset, int month, int day);
  int yearOffset() const { return k_; }
  int month() const { return month_; }
  int day() const { return day_; }

  const QString& label() const { return labels_(k_, month_, day_); }
  const QString& label(int k, int m, int d) const { return labels_(k, m, d); }
  std::uint8_t highlight(int k, int m, int d) const { return highlights_(k, m, d); }
  // Whether Enter may start another row of the label being typed.
  bool mayAddRow(const QString& typed) const { return countLabelLines(typed) < maxRows(); }
  // The label of the chosen date as typed (lines joined by CR LF): rows past
  // the maximum are cut off from the end, then the text to the maximum length
  // (never between CR and LF). Returns what is kept.
  QString setTyped(const QString& typed);

  // The highlight choice of the chosen date: 0 none, 1 colour 1, 2 colour 2.
  int highlightChoice() const;
  void setHighlightChoice(int choice);
  uint32_t colour(int i) const { return colours_[i]; }
  void setColour(int i, uint32_t colour) { colours_[i] = colour; }

  // "&Leading Blank Line": a CR LF before every label of the three years.
  void addLeadingBlankLines();
  // "&Julian Dates for this year": "j d/m/yy" after the label of every date of
  // the chosen year, the date in the Julian calendar.
  void addJulianDates();
  void clearLabels();
  void clearHighlights();

  YearTable<QString>& labels() { return labels_; }

  // OK: the tables and colours back into the open calendar, marked changed.
  void apply() const;

 private:
  YearTable<QString> labels_;
  YearTable<std::uint8_t> highlights_;
  uint32_t colours_[2] = {0, 0};
  int maxLength_ = 40;
  bool fiveRows_ = false;
  bool labelsEditable_ = true;
  QString note_;
  int k_ = 0, month_ = 1, day_ = 1;
};

}  // namespace dw
