#include "templates/YearPlanner.h"

#include <QStringList>

#include "base/VbConv.h"
#include "base/DateRules.h"
#include "calendar/FeastNames.h"
#include "calendar/MoonPhases.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "page/MonthNames.h"
#include "page/PageFonts.h"
#include "page/PageLogos.h"
#include "page/PageSteps.h"
#include "language/LanguageServices.h"
#include "templates/YearPlannerFrame.h"

namespace dw {

namespace {

QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

// The week label of a day cell by the first checked week-number item, or "".
QString weekLabel(VbDate date, int year, double* centreWidthOf, DrawTarget& target) {
  const auto& wk = menus().mnuDLWeekNos;
  const int wd = vbWeekday(date, vbSunday);
  if (wk[0].checked) {
    if (wd != 2) return QString();
    QString label = QStringLiteral("w") + twoDigits(getWeekNumber(date, true));
    if (label == QLatin1String("w53") && getWeekNumber(date + 7, true) == 2) label = QStringLiteral("w01");
    *centreWidthOf = target.TextWidth(label);
    return label;
  }
  if (wk[1].checked) {
    if (wd != 1) return QString();
    // A December Sunday whose week holds the next 1 January starts week 1 of
    // the next year: that first week shows as "w01", the others without a
    // leading zero.
    const int week = getWeekNumber(date, false);
    const QString label =
        week == 1 && vbMonth(date) == 12 ? QStringLiteral("w01") : QStringLiteral("w") + QString::number(week);
    *centreWidthOf = target.TextWidth(label);
    return label;
  }
  if (wk[2].checked) {
    const VbDate april6 = dateSerial(year, 4, 6);
    const VbDate base = date >= april6 ? april6 : dateSerial(year - 1, 4, 6);
    const long n = long(vbDateValue(date) - vbDateValue(base));
    if (n % 7 != 0) return QString();
    *centreWidthOf = target.TextWidth(QStringLiteral("T00"));
    return QStringLiteral("T") + twoDigits(int(n / 7 + 1));
  }
  return QString();
}

}  // namespace

void T00YP1(DrawTarget& target, bool bilingual) {
  const Document& d = doc();
  const MenuState& mn = menus();
  const auto& M = d.Margin;
  const int year = d.Year;
  YearPlannerPage page;
  int easterDay = 0, easterMonth = 0, pesachDay = 0, pesachMonth = 0;
  double headerY = 0, rowsTop = 0, gridLeft = 0;
  int rowH = 0, colW = 0;
  const int weekRule = mn.mnuAmerican.checked ? 1 : 0;

  runPageSteps(target, pageErrorTitle(0), {
    [&] {
      page = YearPlannerPage::current();
      if (mn.mnuEasterMark.checked) easterDayMonth(&easterDay, &easterMonth);
    },
    [&] { drawLogoGraphicsOfSlot(target, 0, 3, true, 1); },
    [&] {
      if (mn.mnuPesachMark.checked) pesachDayMonth(&pesachDay, &pesachMonth);
    },
    // Promotion centred on the paper, title at the top-left margin.
    [&] { drawPromotionLine(target, page.PW / 2, M[1]); },
    [&] {
      SetElementFont(target, kFontTitle);
      target.CurrentX = M[0];
      target.CurrentY = M[1];
      target.Print(formatYearText(year).trimmed(), true);
    },
    [&] {
      SetElementFont(target, kFontTitle);
      target.Print();
      headerY = target.CurrentY;
    },
    [&] {
      SetElementFont(target, kFontHeadings);
      target.Print();
      rowsTop = target.CurrentY;
      if (bilingual) rowsTop += target.TextHeight(QStringLiteral("Wy"));
    },
    [&] { rowH = int(vbRoundHalfEven((page.PH - rowsTop - M[3]) / 12)); },
    // Month names; the widest decides where the grid starts.
    [&] {
      SetElementFont(target, kFontHeadings);
      gridLeft = 0;
      for (int m = 1; m <= 12; ++m) {
        target.CurrentY = rowsTop + double(rowH) * (m - 1);
        target.CurrentX = M[0];
        APIPrint(target, GetMonthAbbrev(m, 0, true), true);
        target.Print(QStringLiteral(" "), true);
        gridLeft = std::max(gridLeft, target.CurrentX);
        if (bilingual) {
          target.Print();
          target.Font.Charset = d.LanguageCharSet[1];
          target.CurrentX = M[0];
          APIPrint(target, GetMonthAbbrev(m, 1, true), true);
          target.Print(QStringLiteral(" "), true);
          gridLeft = std::max(gridLeft, target.CurrentX);
          SetElementFont(target, kFontHeadings);
        }
      }
    },
    [&] { colW = int(vbRoundHalfEven((page.PW - gridLeft - M[2]) / 37)); },
    // Weekday headings over the 37 columns.
    [&] {
      SetElementFont(target, kFontHeadings);
      target.CurrentY = headerY;
      for (int c = 0; c <= 36; ++c) {
        const double x = gridLeft + double(c) * colW;
        const QString s = DayInitial(c, true, 0);
        target.CurrentX = x + (colW - target.TextWidth(s)) / 2;
        APIPrint(target, s, true);
        if (bilingual) {
          target.Print();
          target.Font.Charset = d.LanguageCharSet[1];
          const QString s2 = DayInitial(c, true, 1);
          target.CurrentX = x + (colW - target.TextWidth(s2)) / 2;
          APIPrint(target, s2, true);
          SetElementFont(target, kFontHeadings);
        }
        target.CurrentY = headerY;
      }
    },
    [&] { templateDrawSetup(target); },
    // The month rows.
    [&] {
      double rowTop = rowsTop;
      for (int m = 1; m <= 12; ++m) {
        target.CurrentY = rowTop;
        const int firstCol = vbWeekday(dateSerial(year, m, 1), vbMonday) + weekRule;
        const bool easterHere = mn.mnuEasterMark.checked && m == easterMonth;
        const bool pesachHere = mn.mnuPesachMark.checked && m == pesachMonth;
        const int days = daysInMonth(m, year);
        for (int day = 1; day <= days; ++day) {
          const VbDate date = dateSerial(year, m, day);
          const QString t = QString::number(day);
          const int k = day - 2 + firstCol - (firstCol == 8 ? 7 : 0);
          const double x = gridLeft + double(k) * colW;
          target.CurrentX = x;
          target.CurrentY = rowTop;
          if (d.DayHighlight(0, m, day) & kHighlightShaded) addShading(target, x, rowTop, colW, rowH);
          setDayFont(target, date);
          const double fifth = target.TextHeight(QStringLiteral("1")) / 5;
          target.CurrentX = x + (colW - target.TextWidth(t)) / 2;
          target.CurrentY = rowTop + fifth;
          target.Print(t, true);
          DoMoons(target, m, day);
          setDayFont(target, date);
          target.CurrentY = rowTop + target.TextHeight(QStringLiteral("Wy"));
          if (easterHere && day == easterDay) {
            target.CurrentY = rowTop + target.TextHeight(t) + fifth;
            const QString e = getEasterName(d.LanguageLCID[0], false);
            target.CurrentX = x + (colW - getTextWidthAPI(target, e)) / 2;
            APIPrint(target, e, true);
            target.CurrentY += target.TextHeight(QStringLiteral("Wy"));
          }
          if (pesachHere && day == pesachDay) {
            target.CurrentY = rowTop + target.TextHeight(t) + fifth;
            // The Hebrew letter pe for Hebrew calendars.
            const QString mark = d.LanguageCharSet[0] == 177 ? QStringLiteral("\u05E4") : QStringLiteral("P");
            target.CurrentX = x + (colW - target.TextWidth(mark)) / 2;
            target.Print(mark);
          }
          SetElementFont(target, kFontDayLabel);
          double labelWidth = 0;
          const QString wl = weekLabel(date, year, &labelWidth, target);
          if (!wl.isEmpty()) {
            target.CurrentX = x + (colW - labelWidth) / 2;
            APIPrint(target, wl, true);
            target.CurrentY += target.TextHeight(QStringLiteral("Wy"));
          }
          QString label = d.DayLabel(0, m, day);
          if (!label.isEmpty()) {
            label.remove(QStringLiteral("--"));
            const QStringList lines = label.split(QStringLiteral("\r\n"));
            for (int i = 0; i < lines.size() && i < 3; ++i) {
              const QString s = lines[i].left(3);
              target.CurrentX = x + (colW - getTextWidthAPI(target, s)) / 2;
              APIPrint(target, s, true);
              target.CurrentY += target.TextHeight(QStringLiteral("Wy"));
            }
          }
          target.CurrentY = rowTop;
        }
        rowTop += rowH;
      }
    },
    [&] { drawExtraText(target, 1, M[1]); },
    // The grid: outline, 36 inner columns and 11 inner rows.
    [&] {
      if (mn.mnuLayoutNoGrid.checked) return;
      target.DrawStyle = 0;
      target.FillStyle = 1;
      const uint32_t colour = uint32_t(d.BorderColor) & 0xFFFFFF;
      const double right = page.PW - M[2], bottom = page.PH - M[3];
      target.Line(gridLeft, rowsTop, right, bottom, colour, LineMode::Box);
      for (int i = 1; i <= 36; ++i) target.Line(gridLeft + double(i) * colW, rowsTop, gridLeft + double(i) * colW, bottom, colour);
      for (int i = 1; i <= 11; ++i) target.Line(gridLeft, rowsTop + double(i) * rowH, right, rowsTop + double(i) * rowH, colour);
    },
  });
}

}  // namespace dw
