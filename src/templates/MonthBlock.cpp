#include "templates/MonthBlock.h"

#include <algorithm>

#include "base/DateRules.h"
#include "base/VbConv.h"
#include "calendar/MoonPhases.h"
#include "document/Document.h"
#include "document/LanguageTexts.h"
#include "language/LanguageServices.h"
#include "page/MonthNames.h"
#include "page/PageFonts.h"
#include "platform/CharSets.h"

namespace dw {

int yearPlannerAbbrevLen() {
  const QString allow = getLanguageText(doc().LanguageSection[0], QStringLiteral("AllowDNAbbrev"));
  return allow.compare(QLatin1String("0"), Qt::CaseInsensitive) == 0 ? 127 : 1;
}

MonthBlockStyle MonthBlockStyle::planner(bool bilingual) {
  MonthBlockStyle s;
  s.abbrevLen = yearPlannerAbbrevLen();
  s.bilingual = bilingual;
  return s;
}

QString yearPlannerDayInitial(int column, int slot, int abbrevLen) {
  const QString s = DayInitial(column, true, slot);
  // Right-to-left initials are in logical order: their first characters.
  return isCJKCharSet(doc().LanguageCharSet[std::size_t(slot)]) ? s : s.left(abbrevLen);
}

void drawMonthBlock(DrawTarget& target, double left, double top, double width, double weekRowH, int year,
                    int month, const MonthBlockStyle& style, const MonthMarks& marks) {
  const Document& d = doc();
  const double pitch = style.pitch > 0 ? style.pitch : width / 9;
  const QString jan = QStringLiteral("Jan");
  auto centredName = [&](int slot) {
    const QString name = style.fullName ? GetMonth(month, slot) : GetMonthAbbrev(month, slot, true);
    fitTextWidth(target, name, style.nameFitWidth);
    target.CurrentX = left + width / 2 - getTextWidthAPI(target, name) / 2;
    APIPrint(target, name, true);
  };
  auto secondLanguage = [&] {
    target.Font.Charset = d.LanguageCharSet[1];
    target.Font.Size = target.Font.Size * style.secondRowScale;
  };
  // A name that does not fit half the block gives way to its abbreviation.
  auto shortName = [&](int slot) {
    const QString name = GetMonth(month, slot);
    const QString measured =
        style.abbreviateMarginBefore ? style.abbreviateMargin + name : name + style.abbreviateMargin;
    const double w = getTextWidthAPI(target, measured);
    const bool tooWide = style.abbreviateAtLimit ? w >= style.abbreviateLimit : w > style.abbreviateLimit;
    return tooWide ? GetMonthAbbrev(month, slot, true) : name;
  };

  SetElementFont(target, kFontHeadings);
  // The rows are moved on week by week from where the initials end.
  const MonthGrid grid = MonthGrid::of(year, month, left + 1.5 * pitch, 0, pitch, weekRowH);
  target.CurrentY = top;
  if (style.bilingual && style.namesOnOneLine) {
    target.CurrentX = left + style.nameInset;
    APIPrint(target, shortName(0), true);
    SetElementFont(target, kFontHeadings);
    target.Font.Charset = d.LanguageCharSet[1];
    const QString second = shortName(1);
    target.CurrentX = left + width - getTextWidthAPI(target, second) - style.nameInset;
    APIPrint(target, second, true);
  } else {
    centredName(0);
    if (style.bilingual) {
      target.CurrentY += style.nameStep > 0 ? style.nameStep : target.TextHeight(jan);
      SetElementFont(target, kFontHeadings);
      secondLanguage();
      centredName(1);
    }
  }
  if (!style.stepInNameFont) SetElementFont(target, kFontHeadings);
  if (style.nameStepJan > 0)
    target.CurrentY += style.nameStepJan * target.TextHeight(jan);
  else
    target.CurrentY += style.nameStep > 0 ? style.nameStep : target.TextHeight(jan) * (style.bilingual ? 1 : 1.2);
  SetElementFont(target, kFontHeadings);
  if (style.headingSize > 0) target.Font.Size = style.headingSize;
  // The seven weekday columns are the second to the eighth ninth.
  weekdayHeadings(target, {left + pitch}, pitch, style.bilingual, style.secondRowScale, false,
                  [&](int c, int lang) { return yearPlannerDayInitial(c, lang, style.abbrevLen); });
  target.Print();

  // Number-only cells centred on their column's point, Easter circled and
  // Pesach underlined.
  DayCellStyle cell = DayCellStyle::numberOnly(DayCellStyle::Number::OnLeft);
  cell.marks = DayCellStyle::Marks::Symbols;
  cell.moon = style.moons;
  double rowY = target.CurrentY;
  for (int day = 1, days = daysInMonth(month, year); day <= days; ++day) {
    drawDayCell(target, cell, grid.cellLeft(day), rowY, pitch, weekRowH, year, month, day, 0, false, marks);
    if (grid.endsWeek(day)) rowY += weekRowH;
  }
}

void drawMonthBlock(DrawTarget& target, int year, int month, int step, bool bilingual, double factor, double left,
                    double top, double width, double height) {
  const Document& d = doc();
  const int pageMonth = month;
  int y = year;
  if (step < 0) {
    if (pageMonth == 1 && y <= 1583) return;
    month = pageMonth == 1 ? 12 : pageMonth - 1;
    if (pageMonth == 1) --y;
  } else {
    if (pageMonth == 12 && y >= 9999) return;
    month = pageMonth == 12 ? 1 : pageMonth + 1;
    if (pageMonth == 12) ++y;
  }
  const double colW = vbRoundHalfEven(width / 8), rowH = vbRoundHalfEven(height / 10);
  // The 4-point floor applies to the size on paper; the zoom the target's
  // fonts carry follows, so the screen shows the printed size at every zoom.
  const double size =
      std::max(4.0, std::max(d.ElementFont[std::size_t(kFontWeekday)].Size, 4) * factor) * target.fontZoom();
  SetElementFont(target, kFontTitle);
  target.Font.Size = size;
  const MonthGrid grid = MonthGrid::of(y, month, left, 0, colW, rowH);

  target.CurrentY = top + rowH;
  if (!bilingual) {
    const QString name = GetMonth(month, 0);
    fitTextWidth(target, name, int(7 * colW));
    target.CurrentX = left + width / 2 - getTextWidthAPI(target, name) / 2;
    APIPrint(target, name, true);
  } else {
    QString n0 = GetMonth(month, 0), n1 = GetMonth(month, 1);
    if (getTextWidthAPI(target, n0 + QStringLiteral("  ") + n1) > 7 * colW) {
      n0 = GetMonthAbbrev(month, 0, true);
      n1 = GetMonthAbbrev(month, 1, true);
    }
    target.CurrentX = left + colW / 2;
    APIPrint(target, n0, true);
    target.Font.Charset = d.LanguageCharSet[1];
    target.CurrentX = left + width - colW / 2 - getTextWidthAPI(target, n1);
    APIPrint(target, n1, true);
  }

  target.CurrentY += rowH;
  SetElementFont(target, kFontHeadings);
  target.Font.Size = size;
  auto initials = [&](int slot) {
    for (int i = 0; i < 7; ++i) {
      const QString t = yearPlannerDayInitial(i, slot, 1);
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
    setDayFont(target, dateSerial(y, month, day), true);
    const QString num = QString::number(day);
    target.CurrentX = left + colW * (grid.weekday(day) + 1) - target.TextWidth(num) / 2;
    target.Print(num, true);
    if (grid.endsWeek(day)) target.CurrentY += rowH;
  }
}

}  // namespace dw
