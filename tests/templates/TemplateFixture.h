#pragma once
// A calendar set up as a user would have it for the page tests: A4 portrait,
// half-inch margins, Arial element fonts, English, and helpers to find the
// day numbers in a recording.
#include <QString>
#include <QVector>

#include "base/App.h"
#include "calendar/MoonPhases.h"
#include "canvas/DrawTarget.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "page/PageElements.h"
#include "pictures/PictureCache.h"
#include "platform/Printer.h"

namespace dw::test {

inline void setUpCalendar(int year) {
  doc().reset();
  menus().reset();
  view().reset();
  pageElements().reset();
  pictureCache().clear();
  resetPrinter();
  printer().paperSize = kPaperA4;
  app().PrintingInProgress = false;
  Document& d = doc();
  d.CalenderType = 0;
  d.Year = year;
  d.Margin = {720, 720, 720, 720};
  d.BorderStyle = 1;
  d.BorderColor = 0x808080;
  d.ShadeColour = 0xE0E0E0;
  d.HighlightColour = {0x0000FF, 0xFF0000};
  d.LanguageLCID = {1033, 1033};
  d.LanguageCharSet = {0, 0};
  const int sizes[kFontElements] = {28, 9, 10, 10, 8, 5, 30, 12, 10, 10};
  for (int i = 0; i < kFontElements; ++i) {
    d.ElementFont[i].Name = "Arial";
    d.ElementFont[i].Size = sizes[i];
    d.ElementFont[i].Color = 0;
  }
  d.ElementFont[kFontTitle].Bold = true;
  d.ElementFont[kFontWeekend].Color = 0x0000C0;
  d.ElementFont[kFontWeekend].Bold = true;
  d.ElementFont[kFontDayLabel].Color = 0x606060;
  menus().mnuTitleAlignH[1].checked = true;
  menus().mnuExtraTextJustifyH[1].checked = true;
  menus().mnuYearFormat[0].checked = true;
}

// Switches on every label the year planner draws.
inline void everyLabelOn() {
  Document& d = doc();
  MenuState& mn = menus();
  mn.mnuEasterMark.checked = true;
  mn.mnuPesachMark.checked = true;
  mn.mnuPromotionInclude.checked = true;
  mn.mnuDLMoon.checked = true;
  calcMoonPhases(doc().Year);  // as the redraw does before it draws
  mn.mnuDLWeekNos[0].checked = true;
  d.DayLabel(0, 1, 1) = "New Year";
  d.DayLabel(0, 3, 17) = "St Patrick";
  d.DayLabel(0, 5, 14) = "Birthday\r\nParty\r\nCake\r\nFourth";
  d.DayLabel(0, 7, 4) = "Sum--mer";
  d.DayLabel(0, 12, 24) = "Eve";
  d.DayHighlight(0, 2, 14) = kHighlight1 | kHighlight2;
  d.DayHighlight(0, 6, 21) = kHighlight2;
  d.DayHighlight(0, 8, 2) = kHighlightShaded;
  d.DayHighlight(0, 12, 25) = kHighlight1 | kHighlightShaded;
  d.ExtraText[1] = "Holiday planner of the Smith family\r\nSchool terms in blue";
  // The extra text in the title band, right of the promotion.
  d.TxTLeft[1] = 640;
  d.TxTTop[1] = 44;
  d.TxTWidth[1] = 330;
  d.TxTHeight[1] = 30;
}

inline bool isDayNumber(const DrawRecord& r) {
  if (r.type != DrawRecord::Text || r.viaApi || r.text.isEmpty() || r.text.size() > 2) return false;
  for (QChar c : r.text)
    if (!c.isDigit()) return false;
  return true;
}

inline QVector<DrawRecord> dayNumbers(const RecordingTarget& t) {
  QVector<DrawRecord> out;
  for (const DrawRecord& r : t.records)
    if (isDayNumber(r)) out.push_back(r);
  return out;
}

// Day numbers of the small calendars (under 6 points) or of the main grid.
inline QVector<DrawRecord> dayNumbersOfSize(const RecordingTarget& t, bool small) {
  QVector<DrawRecord> out;
  for (const DrawRecord& r : dayNumbers(t))
    if ((r.font.Size < 6) == small) out.push_back(r);
  return out;
}

}  // namespace dw::test
