/*
 * Draws whole years on one page: four small years in quarters, one year as twelve month blocks, or
 * one year as 53 week rows. The drawing is cut into steps that run in list order and share local
 * variables captured by reference, so a step may rely only on values that an earlier one has
 * measured. First come the title height and the cell sizes, then the title and the promotion,
 * which can take height from the rows, and last the days. Month blocks are handed to
 * drawMonthBlock with a position, a cell size and the marks of that month; the week rows go
 * through the callbacks of WeekRows::walk.
 */
#include "templates/OpenYearPlanners.h"

#include <QLocale>
#include <QStringList>

#include "base/DateRules.h"
#include "base/VbConv.h"
#include "calendar/FeastNames.h"
#include "calendar/MoonPhases.h"
#include "document/Document.h"
#include "document/PageRequest.h"
#include "document/MenuState.h"
#include "document/Properties.h"
#include "language/LanguageServices.h"
#include "page/MonthNames.h"
#include "page/PageFonts.h"
#include "page/PageLogos.h"
#include "page/PageSteps.h"
#include "platform/LocaleIds.h"
#include "templates/MonthBlock.h"
#include "templates/PageFrame.h"

namespace dw {

namespace {

int rounded(double v) { return int(vbRoundHalfEven(v)); }

// The promotion with its bars turned into blanks, the same text drawPromotionLine prints. It is
// used here for measuring, so that the height taken from the rows is that of the line drawn.
QString promotionLine() { return promotionText().replace(QStringLiteral("||"), QStringLiteral(" ")); }

// The week-beginning dates of type 13 in the first language's date format:
// United States month first, the other English ones day first, every other
// language year first.
QString weekStartText(VbDate date, int lcid) {
  const QDate q = toQDate(date);
  QChar sep = u'/';  // the user's date separator, where the short date format has one
  // The first character of the system's short format that is no letter, blank or quote becomes the
  // separator: "dd.MM.yyyy" gives the full stop. If there is none, the slash stays.
  for (QChar c : QLocale::system().dateFormat(QLocale::ShortFormat))
    if (!c.isLetter() && !c.isSpace() && c != u'\'') {
      sep = c;
      break;
    }
  // Two digits with a leading zero; the remainder cuts a year down to its last two, so 7 gives
  // "07" and 2024 gives "24".
  auto two = [](int n) { return QString::number(n % 100).rightJustified(2, u'0'); };
  if (lcid == 1033) return two(q.month()) + sep + two(q.day()) + sep + two(q.year());
  if (lcid == 2057 || lcid == 3081 || lcid == 4105) return two(q.day()) + sep + two(q.month()) + sep + two(q.year());
  // An lcid of 0, which the caller passes when the language has no id of its own, also ends up
  // here.
  return formatIsoDate(date);
}

// The quarters of types 5 and 6: four small year calendars, each under its
// year title and the promotion line; consecutive gives each quarter the next
// year.
void drawFourYears(DrawTarget& target, bool consecutive, int style) {
  const Document& d = doc();
  const auto& M = d.Margin;
  YearPlannerPage page;
  int abbrevLen = 1;
  double quarterLeft[2] = {}, quarterTop[2] = {};
  int colW = 0, monthRowH = 0, dayRowH = 0;

  runPageSteps(target, pageErrorTitle(style), {
    [&] {
      page = YearPlannerPage::current();
      abbrevLen = yearPlannerAbbrevLen();
      quarterLeft[0] = M[0];
      quarterLeft[1] = rounded(M[0] + page.PW / 2);
      quarterTop[0] = M[1];
      quarterTop[1] = rounded(M[1] + page.PH / 2);
      // Both halves give up a left and a right margin, and the rest is shared by six month
      // columns. With paper 12000 wide and margins of 600, colW is 1600: the left quarter runs
      // from 600 to 5400, the right one from 6600 to 11400.
      colW = rounded((page.PW - 2.0 * M[0] - 2.0 * M[2]) / 6.0);
      SetElementFont(target, kFontTitle);
      // Eight month rows stand above one another on the page, four in each quarter. The four title
      // lines taken off are two for each of the two rows of quarters: the title and the blank line
      // after it.
      monthRowH = rounded((page.PH - 2.0 * M[1] - 2.0 * M[3] - 4 * target.TextHeight(QStringLiteral("2002"))) / 8);
      SetElementFont(target, kFontHeadings);
      dayRowH = rounded((monthRowH - target.TextHeight(QStringLiteral("\r\n\r\n"))) / 6);
    },
    [&] {
      MonthBlockStyle blocks;
      blocks.fullName = false;
      blocks.moons = false;
      blocks.abbrevLen = abbrevLen;
      for (int c = 0; c <= 1; ++c) {
        for (int r = 0; r <= 1; ++r) {
          // Quarters count across and then down: from 2024, consecutive years put 2024 and 2025 at
          // the top, 2026 and 2027 below.
          const int q = c + 2 * r;
          const int year = consecutive ? d.Year + q : d.Year;
          if (year > 9999) continue;
          const double centre = quarterLeft[c] + 1.5 * colW;
          SetElementFont(target, kFontTitle);
          const QString title = formatYearText(year).trimmed();
          target.CurrentX = centre - getTextWidthAPI(target, title) / 2;
          target.CurrentY = quarterTop[r];
          target.Print(title);
          double rowH = monthRowH;
          if (menus().mnuPromotionInclude.checked) {
            drawPromotionLine(target, centre, target.CurrentY);
            // Four month rows each give up a quarter of the promotion's height, so together they
            // make room for that one line: a height of 200 takes 50 from each row.
            rowH = monthRowH - target.TextHeight(promotionLine()) / 4;
            target.Print();
          }
          SetElementFont(target, kFontTitle);
          target.Print();
          // The height really used by title, promotion and blank line is read back from CurrentY,
          // so the first month row starts under whatever was printed.
          const double h = target.CurrentY - quarterTop[r];
          // On paper too small for day rows the quarter keeps its title and gets no month blocks.
          if (dayRowH <= 0) continue;
          for (int m = 0; m <= 11; ++m) {
            MonthMarks marks = MonthMarks::of(year, m + 1);
            // The Pesach mark is switched off in these small blocks whatever MonthMarks::of
            // returned; the Easter setting stays as it came.
            marks.pesachOn = false;
            drawMonthBlock(target, quarterLeft[c] + (m % 3) * colW, quarterTop[r] + h + (m / 3) * rowH, colW,
                           dayRowH, year, m + 1, blocks, marks);
          }
        }
      }
      SetElementFont(target, kFontHeadings);
      target.Print();
    },
  });
}

}  // namespace

void T07YP2(DrawTarget& target, bool bilingual) {
  const auto& M = doc().Margin;
  const YearPlannerPage page = YearPlannerPage::current();
  MonthBlockStyle blocks;
  int blockW = 0, blockH = 0, weekRowH = 0;
  double titleLineH = 0, titleBandH = 0;

  runYearPlannerSteps(target, 7, {
    [&] {
      blocks = MonthBlockStyle::planner(bilingual);
      target.CurrentY = M[1];
      SetElementFont(target, kFontTitle);
      blockW = rounded(page.W / 3.0);
      // Two title lines are reserved, for the title and the blank line under it. With a height of
      // 16800, margins of 600 and a title line of 600 a block gets (16800 - 1200 - 1200) / 4 =
      // 3600.
      blockH = rounded((page.PH - M[1] - M[3] - 2 * target.TextHeight(QStringLiteral("2002"))) / 4);
      titleLineH = target.TextHeight(QStringLiteral("Wy"));
      blocks.nameFitWidth = blockW;
    },
    [&] {
      const QString title = formatYearText(doc().Year).trimmed();
      drawTitle(target, title);
      target.Print(title);
    },
    [&] {
      if (!menus().mnuPromotionInclude.checked) return;
      drawPromotionLine(target, M[0] + 1.5 * blockW, target.CurrentY);
      // This must come before weekRowH is worked out from blockH. The four block rows share the
      // loss: a promotion 240 high turns 3600 into 3540.
      blockH = rounded(blockH - target.TextHeight(promotionLine()) / 4);
      target.Print();
    },
    [&] {
      SetElementFont(target, kFontTitle);
      target.Print();
      titleBandH = target.CurrentY - M[1];
      SetElementFont(target, kFontHeadings);
      // Two heading lines come off the block and the rest is divided into rows, more of them when
      // bilingual: 3000 with lines of 200 gives 433, or 325 bilingual.
      weekRowH = rounded((blockH - 2 * target.TextHeight(QStringLiteral("Wy"))) / (bilingual ? 8.0 : 6.0));
    },
    [&] {
      if (weekRowH <= 0) return;
      for (int k = 0; k <= 11; ++k)
        drawMonthBlock(target, M[0] + double(blockW) * (k % 3), M[1] + titleBandH + double(blockH) * (k / 3),
                       blockW, weekRowH, doc().Year, k + 1, blocks, MonthMarks::of(doc().Year, k + 1));
    },
    [&] { drawExtraText(target, 1, M[1] + titleLineH); },
  });
}

void T13YPWeek(DrawTarget& target, bool weekBeginning) {
  const Document& d = doc();
  const MenuState& mn = menus();
  const auto& M = d.Margin;
  const int weekRule = drawnPage().weekRule();
  const bool iso = weekRule != 1;
  // Added to the week rule in the weekday headings, modulo 7. Under rule 1 the numbered planner
  // gets (k + 6 + 1) % 7, which is k itself, and the week-beginning one (k + 5 + 1) % 7, the day
  // before it.
  const int dayOffset = weekBeginning ? 5 : (weekRule == 1 ? 6 : 0);
  const int lcid = d.LanguageLCID[0] ? d.LanguageLCID[0] : (d.LanguageSection[0] == 0 ? userDefaultLCID() : 0);
  YearPlannerPage page;
  double lineH = 0;
  int rowH = 0, cellW = 0;
  VbDate first = 0;
  const VbDate easter = getEaster(d.Year), pesach = getPesach(d.Year);
  const VbDate lastDay = dateSerial(9999, 12, 31);

  runYearPlannerSteps(target, 13, {
    [&] {
      page = YearPlannerPage::current();
      // The title line is left open, because the next step passes CurrentX, the end of the title
      // and its blank, as the promotion's left limit.
      drawTitleAtMargins(target, formatYearText(d.Year).trimmed() + QStringLiteral(" "), true);
      lineH = target.TextHeight(QStringLiteral("2000"));
    },
    // The promotion on the title line, centred on the paper unless the
    // title reaches past that.
    [&] {
      if (!mn.mnuPromotionInclude.checked) return;
      drawPromotionLine(target, page.PW / 2, M[1], target.CurrentX);
      // The target still has the promotion font here, set by drawPromotionLine, so the band grows
      // to the taller of the two texts.
      lineH = std::max(lineH, target.TextHeight(promotionLine()));
    },
    [&] {
      // One heading row and 53 week rows make 54; across, the label, seven days and the months
      // make nine columns.
      rowH = rounded((page.PH - M[1] - M[3] - lineH) / 54);
      cellW = rounded(page.W / 9.0);
      templateDrawSetup(target);
    },
    [&] {
      target.CurrentY = M[1] + lineH;
      target.CurrentX = M[0];
      SetElementFont(target, kFontWeekday);
      target.Print(weekBeginning ? QStringLiteral("w/b") : iso ? QStringLiteral("ISO 8601") : QStringLiteral("American"),
                   true);
      SetElementFont(target, kFontHeadings);
      weekdayHeadings(target, {M[0] + double(cellW)}, cellW, false, 1, false, [&](int k, int lang) {
        return QStringLiteral(" ") + DayInitial((k + dayOffset + weekRule) % 7, false, lang);
      }, false);
    },
    [&] {
      if (weekBeginning) {
        // Finds the first Saturday of the year, then steps back a week unless that is 1 January,
        // so that the first row contains 1 January. In 2024 that day is a Monday, weekday 2: 8 - 2
        // gives 6 January, less seven days 30 December 2023.
        first = dateSerial(d.Year, 1, 8 - vbWeekday(dateSerial(d.Year, 1, 1), vbSunday));
        if (first != dateSerial(d.Year, 1, 1)) first -= 7;
      } else {
        first = getWeek1(d.Year, iso);
      }
    },
    [&] {
      double y = 0;
      // No week that runs past 31 December 9999.
      const WeekRows weeks{first, 53, lastDay, true};
      weeks.walk([&](int r, VbDate s) {
        // Set at the start of a row and read by the day callback for its cells; the 1 added to r
        // skips the heading row.
        y = M[1] + lineH + double(r + 1) * rowH;
        target.CurrentY = y;
        target.CurrentX = M[0];
        if (weekBeginning) {
          SetElementFont(target, kFontWeekday);
          target.Print(weekStartText(s, lcid), true);
        } else {
          SetElementFont(target, kFontHeadings);
          target.Print(QStringLiteral(" ") + QString::number(getWeekNumber(s, iso)), true);
        }
      }, [&](int, int k, VbDate t) {
        // The first and last rows can hold days of a neighbouring year, so year, month and slot
        // are taken from the day itself and not from d.Year.
        const int m = vbMonth(t), day = vbDay(t), slot = yearSlotOf(t);
        const double x = M[0] + double(k + 1) * cellW;
        // The marks are those of the calendar year's Easter and Pesach.
        const MonthMarks marks{easter, pesach, mn.mnuEasterMark.checked, mn.mnuPesachMark.checked};
        // The last row's shade ends on the bottom margin, whatever the rounding of rowH.
        drawDayCell(target, DayCellStyle::flow(), x, y, cellW, std::min(double(rowH), page.PH - M[3] - y),
                    vbYear(t), m, day, slot, false, marks);
      }, [&](int, VbDate s) {
        target.CurrentX = M[0] + 8.0 * cellW;
        SetElementFont(target, kFontHeadings);
        // Compares the months of the first and last day of the week: one from 28 January to 3
        // February is labelled with both, one within a month with that month alone.
        const int fm = vbMonth(s), lm = vbMonth(s + 6);
        QString months = QStringLiteral("  ") + GetMonthAbbrev(fm, 0, true);
        if (fm != lm) months += QStringLiteral(" / ") + GetMonthAbbrev(lm, 0, true);
        APIPrint(target, months, true);
      });
    },
    // The day cells of all 53 rows, whatever the year draws.
    [&] {
      target.DrawStyle = 0;
      target.FillStyle = 1;
      GridLines grid{M[0] + double(cellW), M[1] + lineH + rowH, double(cellW), double(rowH), 7, 53};
      // Right and bottom are taken from the paper edges, not from multiples of the rounded cell
      // sizes, since over 53 rows the rounding could add up to 26 twips. One cellW stays free on
      // the right for the months.
      grid.right = page.PW - M[2] - cellW;
      grid.bottom = page.PH - M[3];
      drawGridLines(target, grid);
    },
    [&] { drawExtraText(target, 1, M[1]); },
  });
}

void T06PYP(DrawTarget& target) { drawFourYears(target, false, 6); }

void T05PYP4(DrawTarget& target) { drawFourYears(target, true, 5); }

}  // namespace dw
