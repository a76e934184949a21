/*
 * Draws the neighbouring month of the page shown from top to bottom: title, one or two lines of
 * weekday initials, then the days. The target's CurrentX and CurrentY carry the position, and each
 * part sets its element font first and the common size after it.
 */
#include "page/MiniCalendar.h"

#include <algorithm>

#include "base/DateRules.h"
#include "base/VbConv.h"
#include "base/VbDate.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "language/LanguageServices.h"
#include "page/MonthNames.h"
#include "page/PageFonts.h"
#include "platform/CharSets.h"

namespace dw {

namespace {

// The weekday initial of a mini column: the whole text for the double-byte
// scripts, otherwise its first character.
QString miniInitial(int column, int slot) {
  const QString t = DayInitial(column, true, slot);
  return isCJKCharSet(doc().LanguageCharSet[std::size_t(slot)]) ? t : t.left(1);
}

}  // namespace

void MiniCal(DrawTarget& target, bool bilingual, bool next, double factor, double left, double top, double width,
             double height, int yearOffset) {
  const Document& d = doc();
  const int pageMonth = view().PageIndex;
  int y = d.Year + yearOffset;
  int month;
  if (!next) {
    // Tested before the year is stepped back: January 1583 would lead to December 1582.
    if (pageMonth == 1 && y <= 1583) return;
    month = pageMonth == 1 ? 12 : pageMonth - 1;
    if (pageMonth == 1) --y;
  } else {
    if (pageMonth == 12 && y >= 9999) return;
    month = pageMonth == 12 ? 1 : pageMonth + 1;
    if (pageMonth == 12) ++y;
  }
  // Seven columns are centred on the first to seventh eighth of the width, which leaves half a
  // column free at either side.
  const double colW = vbRoundHalfEven(width / 8), rowH = vbRoundHalfEven(height / 10);
  // The 4-point floor applies to the size on paper; the zoom the target's
  // fonts carry follows, so the screen shows the printed size at every zoom.
  const double size =
      std::max(4.0, std::max(d.ElementFont[std::size_t(kFontWeekday)].Size, 4) * factor) * target.fontZoom();
  SetElementFont(target, kFontTitle);
  // Has to follow SetElementFont, which sets a size of its own.
  target.Font.Size = size;
  // Counts the cells before day 1, Monday first; the American layout starts on Sunday and so adds
  // one. A month starting on Wednesday gives 2, or 3 in the American layout.
  const int offset = vbWeekday(dateSerial(y, month, 1), vbMonday) - 1 + (menus().mnuAmerican.checked ? 1 : 0);

  target.CurrentY = top + rowH;
  if (!bilingual) {
    const QString name = GetMonth(month, 0);
    fitTextWidth(target, name, int(7 * colW));
    target.CurrentX = left + width / 2 - getTextWidthAPI(target, name) / 2;
    APIPrint(target, name, true);
  } else {
    QString n0 = GetMonth(month, 0), n1 = GetMonth(month, 1);
    // Both full names must fit on one line with a gap between them, otherwise both are shortened.
    if (getTextWidthAPI(target, n0 + QStringLiteral("  ") + n1) > 7 * colW) {
      n0 = GetMonthAbbrev(month, 0, true);
      n1 = GetMonthAbbrev(month, 1, true);
    }
    target.CurrentX = left + colW / 2;
    APIPrint(target, n0, true);
    // The character set changes before n1 is measured, so the right alignment uses the font n1 is
    // drawn in.
    target.Font.Charset = d.LanguageCharSet[1];
    target.CurrentX = left + width - colW / 2 - getTextWidthAPI(target, n1);
    APIPrint(target, n1, true);
  }

  target.CurrentY += rowH;
  SetElementFont(target, kFontHeadings);
  target.Font.Size = size;
  auto initials = [&](int slot) {
    for (int i = 0; i < 7; ++i) {
      const QString t = miniInitial(i, slot);
      target.CurrentX = left + colW * (i + 1) - getTextWidthAPI(target, t) / 2;
      APIPrint(target, t, true);
    }
  };
  initials(0);
  if (bilingual) {
    target.CurrentY += rowH;
    target.Font.Charset = d.LanguageCharSet[1];
    target.Font.Size = target.Font.Size * 0.8;
    initials(1);
  }

  target.CurrentY += rowH;
  SetElementFont(target, kFontWeekday);
  target.Font.Size = size;
  for (int day = 1, n = daysInMonth(month, y); day <= n; ++day) {
    // The font can differ from day to day, so it is set before the number is measured for
    // centring.
    setDayFont(target, dateSerial(y, month, day), true);
    const QString num = QString::number(day);
    // With offset 2, day 1 gives 9 % 7 + 1 = 3, the third column. An offset of 7 gives column 1,
    // the same as 0.
    target.CurrentX = left + colW * ((offset + day + 6) % 7 + 1) - target.TextWidth(num) / 2;
    target.Print(num, true);
    // Moves down after the seventh column: with offset 2 that is after days 5, 12, 19 and 26.
    if ((offset + day) % 7 == 0) target.CurrentY += rowH;
  }
}

}  // namespace dw
