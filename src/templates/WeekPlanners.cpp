#include "templates/WeekPlanners.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "base/DateRules.h"
#include "base/VbConv.h"
#include "calendar/DayLabels.h"
#include "calendar/MoonPhases.h"
#include "document/Document.h"
#include "document/PageRequest.h"
#include "document/MenuState.h"
#include "language/LanguageServices.h"
#include "page/MonthNames.h"
#include "page/PageElements.h"
#include "page/PageFonts.h"
#include "page/PageLogos.h"
#include "page/PageSteps.h"
#include "platform/Printer.h"
#include "templates/PageFrame.h"
#include "templates/TemplateKit.h"

namespace dw {

namespace {

// The page's week: the request's (within 1..53, on the two-week page its odd week).
WeekPage shownWeek() {
  const PageRequest& page = drawnPage();
  return weekPageOf(page.year, page.week, !page.americanWeeks);
}

// The Easter and Pesach marks of the week: of the months its days lie in.
MonthMarks weekMarks(const WeekPage& wk) {
  MonthMarks marks = MonthMarks::of(doc().Year, vbMonth(wk.day(0)));
  const MonthMarks last = MonthMarks::of(doc().Year, vbMonth(wk.day(6)));
  marks.easterOn = marks.easterOn || last.easterOn;
  marks.pesachOn = marks.pesachOn || last.pesachOn;
  return marks;
}

// LabCalArea on the stored calendar block or on the default one; a stored
// block kept within width of the left margin (the left half on a two-week page).
void placeWeekBlock(const QRectF& fallback, double width) {
  const auto& M = doc().Margin;
  placeCalendarBlock(fallback, QRectF(M[0], M[1], width, printer().heightTwips() - M[1] - M[3]));
}

// The height of a day row: a seventh of the block, rounded, but never so
// that the seventh row would end below the block.
double dayRowHeight(double blockHeight) {
  const double h = vbRoundHalfEven(blockHeight / 7);
  return 7 * h > blockHeight ? std::floor(blockHeight / 7) : h;
}

// A line under each of the seven day rows of the block, again dx further
// right when dx is not 0; none with "No Grid Lines".
void drawDayRowLines(DrawTarget& target, double rowH, double dx) {
  const ElementMarker& cal = pageElements().LabCalArea;
  GridLines lines{cal.Left, cal.Top, vbRoundHalfEven(cal.Width), rowH, 1, 8};
  lines.outline = false;
  drawGridLines(target, lines);
  lines.left += dx;
  if (dx != 0) drawGridLines(target, lines);
}

// The column of the day numbers: the widest name in either day font and a
// blank, so that neither a bolder weekend font nor a long name reaches its number.
double dayNumberColumn(DrawTarget& target) {
  return widestDrawnDayName(target, 0, {kFontWeekend, kFontWeekday}, QStringLiteral(" "));
}

struct CornerWidths {
  double number = 0, rule = 0;
};

// The week number right-aligned at right on line y in element font 1, and
// the name of the week rule one line under it in 6-point type.
CornerWidths drawWeekCorner(DrawTarget& target, double right, double y, int number) {
  CornerWidths w;
  const QString text = QString::number(number);
  const QString rule = !drawnPage().americanWeeks ? QStringLiteral(" (ISO 8601)") : QStringLiteral(" (American)");
  SetElementFont(target, kFontHeadings);
  w.number = getTextWidthAPI(target, text);
  target.CurrentY = y;
  target.CurrentX = right - w.number;
  APIPrint(target, text, true);
  target.Print();
  // 6 points on paper; on the screen at the zoom, as every other size.
  target.Font.Size = 6 * target.fontZoom();
  w.rule = getTextWidthAPI(target, rule);
  target.CurrentX = right - w.rule;
  APIPrint(target, rule, true);
  return w;
}

// A day row of a week page from left: the weekday's short name, the number
// dayColumn right of left with its moon, the month's name, the labels on one
// line (the user's label under the set labels) and the Easter and Pesach
// marks; bilingual with the second language's name and month under the
// first's. A day of another year shows its year after the month's name and
// only its own user label.
DayCellStyle weekRow(double left, double dayColumn, bool bilingual) {
  DayCellStyle st = DayCellStyle::dayRow();
  DayCellStyle::Row& r = st.row;
  r.number = left + dayColumn;
  r.secondBelow = true;
  r.monthName = true;
  r.month.at = left + dayColumn;
  r.labels.at = left;
  r.otherYearPlain = true;
  r.marksLast = true;
  r.labelStyle.secondLanguage = bilingual;
  r.labelStyle.setLabelEnd = QStringLiteral(". ");
  r.labelStyle.userLineBreak = QStringLiteral(". ");
  r.labelStyle.userBelow = true;
  return st;
}

// The seven day rows of the week from rowY, rowH apart, drawn by style: the
// marks end at the block's right edge, the first row's corner width in from it.
void drawWeekRows(DrawTarget& target, DayCellStyle& style, const WeekPage& wk, double left, double rowY,
                  double rowH, double corner, bool bilingual) {
  const ElementMarker& cal = pageElements().LabCalArea;
  const MonthMarks marks = weekMarks(wk);
  for (int r = 0; r < 7; ++r) {
    style.row.marksRight = left + vbRoundHalfEven(cal.Width) - (r == 0 ? corner : 0);
    // The day's labels are fitted into the block left of the marks.
    style.row.labelStyle.box = QRectF(left, cal.Top, style.row.marksRight - left, cal.Height);
    const VbDate date = wk.day(r);
    drawDayCell(target, style, left, rowY, 0, rowH, vbYear(date), vbMonth(date), vbDay(date),
                vbYear(date) - doc().Year, bilingual, marks);
    rowY += rowH;
  }
}

// The month of the week's first day, and " / " and that of its last day when
// the week spans two months.
QString weekMonths(const WeekPage& wk, int lang) {
  const int m0 = vbMonth(wk.day(0)), m6 = vbMonth(wk.day(6));
  QString text = GetMonth(m0, lang);
  if (m6 != m0) text += QStringLiteral(" / ") + GetMonth(m6, lang);
  return text;
}

// The height of the week's caption in element font 4 (0 without a caption).
double captionHeight(DrawTarget& target, int slot, const QString& sample = QString()) {
  const QString& caption = doc().PictureCaption[std::size_t(slot)];
  if (caption.isEmpty()) return 0;
  SetElementFont(target, kFontCaption);
  return vbRoundHalfEven(target.TextHeight(sample.isEmpty() ? caption : sample));
}

// A page of one week: the week, the page's measures and what the first
// steps of weekHeadSteps measure.
struct WeekPageHead {
  WeekPage wk;
  YearPlannerPage page;
  double titleH = 0, promH = 0, capH = 0;
};

// The steps a page of one week starts with: the title line's height (with
// headingLines, bilingual, at least 1.8 lines of the headings font), the
// promotion block at the foot, the caption's height and the line set-up.
std::vector<std::function<void()>> weekHeadSteps(DrawTarget& target, WeekPageHead& h, bool headingLines) {
  return {
    [&target, &h, headingLines] {
      h.titleH = elementLineHeight(target, kFontTitle);
      if (headingLines) {
        SetElementFont(target, kFontHeadings);
        h.titleH = std::max(h.titleH, vbRoundHalfEven(1.8 * target.TextHeight(QStringLiteral("Wy"))));
      }
    },
    [&target, &h] { h.promH = drawPromotionBlock(target); },
    [&target, &h] { h.capH = captionHeight(target, h.wk.page); },
    [&target] { templateDrawSetup(target); },
  };
}

}  // namespace

void T29WP(DrawTarget& target, bool bilingual) {
  const auto& M = doc().Margin;
  WeekPageHead h{shownWeek(), YearPlannerPage::current()};
  if (!h.wk.drawn) return;
  const double PW = h.page.PW, W = h.page.W, contentH = vbRoundHalfEven(h.page.PH - M[1] - M[3]);
  ElementMarker& cal = pageElements().LabCalArea;
  double picH = 0, bandTop = 0;
  std::vector<std::function<void()>> steps = weekHeadSteps(target, h, bilingual);

  steps.insert(steps.end(), {
    [&] {
      picH = vbRoundHalfEven(0.8 * contentH - h.capH - h.promH - h.titleH);
      bandTop = M[1] + h.titleH + 0.2 * contentH;
    },
    // The picture band under the day band: the picture at the band's height,
    // centred across the page, or at the full width, centred in the band.
    [&] {
      drawSlotPicture(
          target, h.wk.page, QRectF(M[0], bandTop, W, picH),
          [&](double iw, double ih) {
            const double width = picH * iw / ih;
            if (width <= W) return QRectF(M[0] + W / 2 - width / 2, bandTop, width, picH);
            const double height = W * ih / iw;
            return QRectF(M[0], bandTop + picH / 2 - height / 2, W, height);
          },
          0, false);
    },
    [&] { drawLogoGraphics(target, 0, kLogoBottomRight); },
    // The header line: week number, month names centred, year at the right.
    [&] {
      SetElementFont(target, kFontTitle);
      const int titleLimit = int(vbRoundHalfEven(W - 2 * getTextWidthAPI(target, QStringLiteral("2004*"))));
      target.CurrentY = M[1];
      target.CurrentX = M[0];
      APIPrint(target, QString::number(h.wk.number), true);
      const QString yearText = formatYearText(h.wk.numberYear);
      target.CurrentX = PW - M[2] - getTextWidthAPI(target, yearText);
      APIPrint(target, yearText, true);
      SetElementFont(target, kFontHeadings);
      auto centred = [&](const QString& text) {
        fitTextWidth(target, text, titleLimit);
        target.CurrentX = M[0] + W / 2 - getTextWidthAPI(target, text) / 2;
        APIPrint(target, text, true);
      };
      centred(weekMonths(h.wk, 0));
      if (bilingual) {
        target.Print();
        secondLanguageFont(target);
        centred(weekMonths(h.wk, 1));
      }
    },
    [&] { placeWeekBlock(QRectF(M[0], M[1] + h.titleH, W, 0.2 * contentH), W); },
    [&] {
      const double colW = vbRoundHalfEven(cal.Width / 8);
      // The week's columns mark no feasts.
      const DayCellStyle style = DayCellStyle::weekColumn();
      for (int i = 1; i <= 7; ++i) {
        const VbDate date = h.wk.day(i - 1);
        drawDayCell(target, style, cal.Left + i * colW, cal.Top, colW, cal.Height, vbYear(date), vbMonth(date),
                    vbDay(date), vbYear(date) - doc().Year, bilingual, MonthMarks{});
      }
    },
    [&] { drawExtraText(target, h.wk.page, M[1] + h.titleH); },
  });
  runPageSteps(target, pageErrorTitle(29), steps);
}

void T11WeekPlanner(DrawTarget& target, bool bilingual) {
  WeekPageHead h{shownWeek(), YearPlannerPage::current()};
  if (!h.wk.drawn) return;
  const auto& M = doc().Margin;
  double pictureTop = 0, rowH = 0;
  const double PH = h.page.PH, usableW = h.page.W, pictureH = vbRoundHalfEven(PH - M[1] - M[3]) / 3;
  ElementMarker& cal = pageElements().LabCalArea;
  std::vector<std::function<void()>> steps = weekHeadSteps(target, h, false);

  steps.insert(steps.end(), {
    [&] { pictureTop = pictureTopUnderText(target, {h.wk.page}, M[1] + h.titleH, 0.5 * h.titleH); },
    [&] { drawPagePicture(target, h.wk.page, pictureTop); },
    [&] { drawLogoGraphics(target, 0, kLogoTopRight); },
    // The year; the next year on a last page that is week 1 of the next year.
    [&] { drawYearTitle(target, h.wk.numberYear); },
    [&] {
      const double top = pictureTop + pictureH + 2 * h.capH;
      placeWeekBlock(QRectF(M[0], top, usableW, PH - M[3] - top - h.promH), usableW);
      rowH = dayRowHeight(cal.Height);
      drawDayRowLines(target, rowH, 0);
    },
    [&] {
      const double dayColumn = dayNumberColumn(target);
      SetElementFont(target, kFontWeekend);
      setDayFont(target, h.wk.day(0));
      DayCellStyle st = weekRow(cal.Left, dayColumn, bilingual);
      st.row.month.gap = QStringLiteral("88  ");
      st.row.labelLine = DayCellStyle::Row::LabelLine::Second;
      st.row.otherYearGap = QStringLiteral(" 2004");
      double rowY = vbRoundHalfEven(cal.Top + target.TextHeight(QStringLiteral("W")) / 4);
      // The labels of a bilingual row start right of the longer of the week's month names.
      QString name = GetMonth(vbMonth(h.wk.day(0)), 0);
      const QString later = GetMonth(vbMonth(h.wk.day(7)), 0);
      if (later.size() > name.size()) name = later;
      st.row.bilingualLabels = vbRoundHalfEven(
          cal.Left + dayColumn + getTextWidthAPI(target, QStringLiteral("88 *") + name + QStringLiteral(" ")));
      const CornerWidths corner = drawWeekCorner(target, cal.Left + cal.Width, rowY, h.wk.number);
      drawWeekRows(target, st, h.wk, cal.Left, rowY, rowH, corner.rule, bilingual);
    },
    [&] { drawExtraText(target, h.wk.page, M[1] + h.titleH); },
  });
  runPageSteps(target, pageErrorTitle(11), steps);
}

void T12WeekPlannerStrip(DrawTarget& target, bool bilingual) {
  const Document& d = doc();
  const auto& M = d.Margin;
  const WeekPage weeks[2] = {shownWeek(), weekPageOf(d.Year, drawnPage().week + 1, !drawnPage().americanWeeks)};
  if (!weeks[0].drawn) return;
  // Week 53 alone, and in 9999 a last week whose next one would run past the year's end.
  const int halves = weeks[0].page < 53 && weeks[1].drawn ? 2 : 1;
  const YearPlannerPage page = YearPlannerPage::current();
  const double PH = page.PH, dxRight = page.PW / 2, halfW = vbRoundHalfEven(dxRight - M[0] - M[2]);
  const double pictureH = vbRoundHalfEven(vbRoundHalfEven(PH - M[1] - M[3]) / 5);
  ElementMarker& cal = pageElements().LabCalArea;
  double titleH = 0, promH = 0, capH = 0, pictureTop = 0, rowH = 0;

  runPageSteps(target, pageErrorTitle(12), {
    [&] { titleH = elementLineHeight(target, kFontTitle); },
    [&] { promH = drawPromotionBlock(target, dxRight, halves == 2); },
    [&] {
      capH = captionHeight(target, weeks[0].page, QStringLiteral("Wy"));
      if (capH == 0 && halves == 2) capH = captionHeight(target, weeks[1].page, QStringLiteral("Wy"));
    },
    [&] {
      templateDrawSetup(target);
      pictureTop = halves == 2 ? pictureTopUnderText(target, {weeks[0].page, weeks[1].page}, M[1] + titleH, 0.5 * titleH)
                               : pictureTopUnderText(target, {weeks[0].page}, M[1] + titleH, 0.5 * titleH);
    },
    // Each half's picture at the band's height centred in its half, or at the
    // half's width at the top of the band.
    [&] {
      for (int i = 0; i < halves; ++i) {
        const double left = M[0] + i * dxRight, centre = left + halfW / 2;
        drawSlotPicture(
            target, weeks[i].page, QRectF(left, pictureTop, halfW, pictureH),
            [&](double iw, double ih) {
              const double width = iw * pictureH / ih;
              if (width <= halfW) return QRectF(centre - width / 2, pictureTop, width, pictureH);
              return QRectF(left, pictureTop, halfW, halfW * ih / iw);
            },
            i);
      }
    },
    [&] {
      drawLogoGraphics(target, 0, kLogoBottomRight);
      if (halves == 2) drawLogoGraphics(target, 1, kLogoBottomRight);
    },
    // The year over each half, placed by the title alignment within the left half.
    [&] {
      SetElementFont(target, kFontTitle);
      const QString title = formatYearText(weeks[0].numberYear);
      const double w = getTextWidthAPI(target, title);
      const double x = alignedLeft(menus().mnuTitleAlignH, M[0], halfW, w);
      pageElements().LabTitle.Move(x, M[1], w, target.TextHeight(title));
      target.CurrentY = M[1];
      for (int i = 0; i < halves; ++i) {
        target.CurrentX = x + i * dxRight;
        APIPrint(target, title, true);
      }
    },
    [&] {
      const double top = pictureTop + pictureH + 2 * capH;
      placeWeekBlock(QRectF(M[0], top, halfW, PH - M[3] - top - promH), halfW);
      rowH = dayRowHeight(cal.Height);
      drawDayRowLines(target, rowH, halves == 2 ? dxRight : 0);
    },
    [&] {
      const double dayColumn = dayNumberColumn(target);
      // Both weeks' rows and corners start on the same line, measured in the weekend font.
      SetElementFont(target, kFontWeekend);
      const double rowY = vbRoundHalfEven(cal.Top + target.TextHeight(QStringLiteral("W")) / 4);
      for (int i = 0; i < halves; ++i) {
        const double x0 = cal.Left + i * dxRight;
        const CornerWidths corner = drawWeekCorner(target, x0 + cal.Width, rowY, weeks[i].number);
        DayCellStyle st = weekRow(x0, dayColumn, bilingual);
        st.row.month.gap = QStringLiteral("88 *");
        st.row.monthFit = 0.6 * cal.Width;
        st.row.labelLine = DayCellStyle::Row::LabelLine::UnderNames;
        st.row.labelStyle.userEnd = QStringLiteral(". ");
        drawWeekRows(target, st, weeks[i], x0, rowY, rowH, corner.number, bilingual);
      }
    },
    [&] {
      for (int i = 0; i < halves; ++i) drawExtraText(target, weeks[i].page, M[1] + titleH, i, halfW);
    },
  });
}

}  // namespace dw
