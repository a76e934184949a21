/*
 * Steps through a month's rows and prints what stands in them. drawDayRows sets cursor and font,
 * hands the day to the caller's row function and lets drawRowLine close the row; the feast marks
 * and labels are helpers for such a function. They all share the target's cursor and font, so each
 * step starts from what the previous one left.
 */
#include "templates/DayRows.h"

#include "base/DateRules.h"
#include "calendar/DayLabels.h"
#include "calendar/FeastNames.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "page/PageFonts.h"

namespace dw {

void drawFeastMarksAtRight(DrawTarget& target, VbDate date, const MonthMarks& marks, double rightEdge) {
  const bool easter = marks.easterOn && marks.easter == date;
  const QString easterName = easter ? getEasterName(doc().LanguageLCID[0], false) : QString();
  if (easter) {
    target.CurrentX = rightEdge - getTextWidthAPI(target, easterName);
    APIPrint(target, easterName, true);
  }
  if (marks.pesachOn && marks.pesach == date) {
    const QString word = pesachMark();
    // Measuring both words together leaves room for the name: with a word of 300, a blank of 50
    // and a name of 400, printing starts 750 left of the edge.
    target.CurrentX =
        rightEdge - getTextWidthAPI(target, easter ? word + QStringLiteral(" ") + easterName : word);
    target.Print(word + QStringLiteral(" "), true);
  }
}

void drawRowLabels(DrawTarget& target, int yearOffset, int month, int day, const RowLabelStyle& style) {
  const Document& d = doc();
  const QString& user = d.DayLabel(yearOffset, month, day);
  const bool hidden = hidesSetLabels(user) || !style.setLabels;
  const double left = target.CurrentX;
  std::optional<TextClipScope> inRow;
  // The clip lasts until the function returns, so it cuts the user's label as well.
  if (!style.clip.isEmpty()) inRow.emplace(target, style.clip);
  bool drawn = false;
  for (int slot = 0; slot < (style.secondLanguage ? 2 : 1); ++slot) {
    const QString& label = SetLabel(slot, month, day);
    if (label.isEmpty() || hidden) continue;
    SetElementFont(target, kFontDayLabel);
    if (slot == 1) target.Font.Charset = d.LanguageCharSet[1];
    APIPrint(target, QString(label).replace(kLabelSeparator, QStringLiteral(". ")) + style.setLabelEnd, true);
    drawn = true;
  }
  // Only a set label that was really printed pushes the user's label down; otherwise that label
  // stays on the row's own line.
  if (drawn && style.userBelow) target.CurrentY += target.TextHeight(QStringLiteral("Wy"));
  if (user.isEmpty()) return;
  SetElementFont(target, kFontDayLabel);
  if (style.userBelow) target.CurrentX = left;
  // A lone CR or LF (a label typed elsewhere) breaks the line just the same.
  APIPrint(target, shownUserLabelLine(user, style.userLimit, style.userLineBreak, true) + style.userEnd, true);
}

void drawDayRows(DrawTarget& target, int year, int month, double top, double rowH, double x, double lineLeft,
                 double lineRight, const std::function<void(int, VbDate, int)>& row) {
  for (int day = 1, n = daysInMonth(month, year); day <= n; ++day) {
    const VbDate date = dateSerial(year, month, day);
    // Worked out from top for each day, so cursor moves made by row do not add up down the page.
    target.CurrentY = top + rowH * (day - 1);
    target.CurrentX = x;
    setDayFont(target, date);
    row(day, date, weekdayIndex(date));
    // row may have switched fonts, as drawRowLabels does, and the rule takes its distance and
    // colour from the day's font.
    setDayFont(target, date);
    drawRowLine(target, lineLeft, lineRight);
  }
}

void drawRowLine(DrawTarget& target, double x1, double x2) {
  if (menus().mnuLayoutNoGrid.checked) return;
  const double y = target.CurrentY + target.TextHeight(QStringLiteral("1"));
  target.Line(x1, y, x2, y, target.ForeColor);
}

}  // namespace dw
