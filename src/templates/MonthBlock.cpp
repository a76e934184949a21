#include "templates/MonthBlock.h"

#include "base/DateRules.h"
#include "calendar/MoonPhases.h"
#include "document/Document.h"
#include "document/LanguageTexts.h"
#include "language/LanguageServices.h"
#include "page/MonthNames.h"
#include "page/PageFonts.h"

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
  switch (doc().LanguageCharSet[std::size_t(slot)]) {
    case 128: case 129: case 134: case 136:
      return s;
    default:
      // Right-to-left initials are in logical order: their first characters.
      return s.left(abbrevLen);
  }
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
  DayCellStyle cell;
  cell.shading = false;
  cell.wholeLeft = false;
  cell.number = DayCellStyle::Number::OnLeft;
  cell.numberDrop = 0;
  cell.marks = DayCellStyle::Marks::Symbols;
  cell.moon = style.moons;
  cell.labels = false;
  double rowY = target.CurrentY;
  for (int day = 1, days = daysInMonth(month, year); day <= days; ++day) {
    drawDayCell(target, cell, grid.cellLeft(day), rowY, pitch, weekRowH, year, month, day, 0, false, marks);
    if (grid.endsWeek(day)) rowY += weekRowH;
  }
}

}  // namespace dw
