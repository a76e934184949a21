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

MonthBlockStyle MonthBlockStyle::besidePage(DrawTarget& target, bool bilingual, double factor, double width,
                                            double rowH) {
  MonthBlockStyle s;
  s.bilingual = bilingual;
  s.moons = false;
  s.nameFont = kFontTitle;
  // The 4-point floor applies to the size on paper; the zoom the target's
  // fonts carry follows, so the screen shows the printed size at every zoom.
  s.size = std::max(4.0, std::max(doc().ElementFont[std::size_t(kFontWeekday)].Size, 4) * factor) * target.fontZoom();
  // Eight whole columns: the weekdays centred on the lines between them.
  s.pitch = vbRoundHalfEven(width / 8);
  s.firstColumn = 0.5;
  s.nameRows = 1;
  s.nameFitWidth = int(7 * s.pitch);
  s.nameStep = rowH;
  s.rowStep = rowH;
  s.namesOnOneLine = true;
  s.nameInset = s.pitch / 2;
  s.abbreviateBoth = true;
  s.abbreviateMargin = QStringLiteral("  ");
  s.abbreviateLimit = 7 * s.pitch;
  s.abbreviateAtLimit = false;
  return s;
}

void drawMonthBlock(DrawTarget& target, double left, double top, double width, double weekRowH, int year,
                    int month, const MonthBlockStyle& style, const MonthMarks& marks) {
  const Document& d = doc();
  const double pitch = style.pitch > 0 ? style.pitch : width / 9;
  const QString jan = QStringLiteral("Jan");
  auto setFont = [&](int element) {
    SetElementFont(target, element);
    if (style.size > 0) target.Font.Size = style.size;
  };
  // Texts larger than their column or row (a narrow block, large fonts) are
  // set smaller, to no less than 60 %, so that neighbours keep a tenth of
  // their font apart.
  auto fitScale = [&](double room, double extent) {
    return std::clamp(room / (extent + 0.1 * target.fontTwips()), 0.6, 1.0);
  };
  auto pitchScale = [&](const QString& widest) { return fitScale(pitch, getTextWidthAPI(target, widest)); };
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
  auto tooWide = [&](const QString& measured) {
    const double w = getTextWidthAPI(target, measured);
    return style.abbreviateAtLimit ? w >= style.abbreviateLimit : w > style.abbreviateLimit;
  };
  // A name that does not fit gives way to its abbreviation.
  auto shortName = [&](int slot) {
    const QString name = GetMonth(month, slot);
    const QString measured =
        style.abbreviateMarginBefore ? style.abbreviateMargin + name : name + style.abbreviateMargin;
    return tooWide(measured) ? GetMonthAbbrev(month, slot, true) : name;
  };

  setFont(style.nameFont);
  // The rows are moved on week by week from where the initials end; the
  // numbers are centred in the weekday columns.
  const MonthGrid grid = MonthGrid::of(year, month, left + (style.firstColumn + 0.5) * pitch, 0, pitch, weekRowH);
  target.CurrentY = top + style.nameRows * weekRowH;
  if (style.bilingual && style.namesOnOneLine) {
    QString first = GetMonth(month, 0), second = GetMonth(month, 1);
    const bool both = style.abbreviateBoth && tooWide(first + style.abbreviateMargin + second);
    if (both) {
      first = GetMonthAbbrev(month, 0, true);
      second = GetMonthAbbrev(month, 1, true);
    }
    target.CurrentX = left + style.nameInset;
    APIPrint(target, style.abbreviateBoth ? first : shortName(0), true);
    setFont(style.nameFont);
    target.Font.Charset = d.LanguageCharSet[1];
    if (!style.abbreviateBoth) second = shortName(1);
    target.CurrentX = left + width - getTextWidthAPI(target, second) - style.nameInset;
    APIPrint(target, second, true);
  } else {
    centredName(0);
    if (style.bilingual) {
      target.CurrentY += style.nameStep > 0 ? style.nameStep : target.TextHeight(jan);
      setFont(style.nameFont);
      secondLanguage();
      centredName(1);
    }
  }
  if (!style.stepInNameFont) setFont(kFontHeadings);
  if (style.nameStepJan > 0)
    target.CurrentY += style.nameStepJan * target.TextHeight(jan);
  else
    target.CurrentY += style.nameStep > 0 ? style.nameStep : target.TextHeight(jan) * (style.bilingual ? 1 : 1.2);
  setFont(kFontHeadings);
  if (style.headingSize > 0) target.Font.Size = style.headingSize;
  {
    double scale = 1;
    for (int c = 0; c < 7; ++c) scale = std::min(scale, pitchScale(yearPlannerDayInitial(c, 0, style.abbrevLen)));
    target.Font.Size *= scale;
  }
  // The next line: a line of the font, or rowStep down.
  auto nextRow = [&] {
    if (style.rowStep > 0)
      target.CurrentY += style.rowStep;
    else
      target.Print();
  };
  auto initials = [&](int slot) {
    weekdayHeadings(target, {left + style.firstColumn * pitch}, pitch, false, 1, false,
                    [&](int c, int) { return yearPlannerDayInitial(c, slot, style.abbrevLen); });
  };
  initials(0);
  if (style.bilingual) {
    nextRow();
    secondLanguage();
    initials(1);
    target.Font.Charset = d.LanguageCharSet[0];
  }
  nextRow();

  // Number-only cells centred on their column's point, Easter circled and
  // Pesach underlined, the moon between the numbers; at the block's own size
  // when it has one.
  DayCellStyle cell = DayCellStyle::numberOnly(DayCellStyle::Number::OnLeft);
  cell.marks = DayCellStyle::Marks::Symbols;
  cell.moon = style.moons;
  cell.moonAmongNumbers = true;
  cell.keepSize = style.size > 0;
  // Numbers too wide for their column or too tall for their week row are all
  // set at one smaller size.
  double numberScale = 1, numberSize = 0;
  for (int element : {kFontWeekday, kFontWeekend}) {
    setFont(element);
    const DrawTarget::TextExtent digits = target.textExtent(QStringLiteral("00"));
    numberScale = std::min({numberScale, pitchScale(QStringLiteral("00")),
                            fitScale(weekRowH, digits.inkBottom - digits.inkTop)});
    numberSize = std::max(numberSize, target.Font.Size);
  }
  if (numberScale < 1) cell.keepSize = true;
  if (cell.keepSize) {
    setFont(kFontWeekday);
    target.Font.Size = numberSize * numberScale;
  }
  double rowY = target.CurrentY;
  for (int day = 1, days = daysInMonth(month, year); day <= days; ++day) {
    drawDayCell(target, cell, grid.cellLeft(day), rowY, pitch, weekRowH, year, month, day, 0, false, marks);
    if (grid.endsWeek(day)) rowY += weekRowH;
  }
}

void drawMonthBlock(DrawTarget& target, int year, int month, int step, bool bilingual, double factor, double left,
                    double top, double width, double height) {
  if (step < 0 ? month == 1 && year <= 1583 : month == 12 && year >= 9999) return;
  const int y = step < 0 ? (month == 1 ? year - 1 : year) : (month == 12 ? year + 1 : year);
  const int m = step < 0 ? (month == 1 ? 12 : month - 1) : (month == 12 ? 1 : month + 1);
  const double rowH = vbRoundHalfEven(height / 10);
  drawMonthBlock(target, left, top, width, rowH, y, m, MonthBlockStyle::besidePage(target, bilingual, factor, width, rowH),
                 MonthMarks{});
}

}  // namespace dw
