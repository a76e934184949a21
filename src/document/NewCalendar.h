#pragma once
// New calendars from a template, and the default font sizes of a calendar type.
#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/Printer.h"

namespace dw {

// Turns the open calendar into a new, unsaved calendar of the type, keeping
// Year, the languages, the day labels and the day-label switches. A type above
// 29 becomes 1 (also in the caller's variable). With retainColours the
// highlight, font and page colours stay.
void OpenTemplate(int& type, bool retainColours);

// A calendar as a value: its document, menus, view and printer set-up.
struct CalendarValue {
  Document doc;
  MenuState menus;
  View view;
  PrinterModel printer;
};
// A new calendar of the type as OpenTemplate makes it from the open calendar,
// without the open calendar's pictures, built into a value: the open
// calendar, its printer set-up and the main window are left as they are.
CalendarValue newCalendarValue(int type);

// Makes what a drawing on this thread reads of the calendar (doc(), menus(),
// view(), printer()) the value while it lives.
class CalendarValueScope {
 public:
  explicit CalendarValueScope(CalendarValue& calendar)
      : calendar_(calendar.doc, &calendar.menus, &calendar.view), printer_(calendar.printer) {}

 private:
  CalendarScope calendar_;
  PrinterScope printer_;
};

// The front-page text a new calendar starts with. While a calendar's text is
// still this placeholder it is shown in the window only: printing, export and
// publishing leave it out.
const QString& frontTextPlaceholder();

// Gives the ten element fonts the default sizes of the calendar type, scaled
// to the printer's paper (0.7 for the East Asian character sets), at least 6.
void setDefaultFontSizes();

// File > "Calendar Creation &Wizard": shows the new-calendar wizard.
void mnuFileWizard_Click();

}  // namespace dw
