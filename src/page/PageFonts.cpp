/*
 * Sets fonts, colours and line widths on a drawing target from the document's settings, and
 * answers which of them a date gets. Date questions go through yearSlotOf, which picks the year's
 * table, and setDayFont builds on SetElementFont before putting a highlight colour on top. These
 * helpers change the target's current font, colour, fill or position and mostly leave it changed,
 * so callers set the font before they measure or place a text.
 */
#include "page/PageFonts.h"

#include <algorithm>

#include "base/App.h"
#include "base/VbConv.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "page/PageElements.h"
#include "platform/Printer.h"

namespace dw {

namespace {
// One factor per font element, 1.0 until a scope changes it; each thread has its own set.
std::array<double, kFontElements>& elementFontScales() {
  thread_local std::array<double, kFontElements> scales = [] {
    std::array<double, kFontElements> ones;
    ones.fill(1.0);
    return ones;
  }();
  return scales;
}
}  // namespace

// The old factors are copied before any is multiplied. Nested scopes therefore combine: 0.8 and
// then 0.5 on one element gives 0.4. An element listed twice is multiplied twice.
ElementFontScale::ElementFontScale(std::initializer_list<int> elements, double factor)
    : previous_(elementFontScales()) {
  for (int e : elements)
    if (e >= 0 && e < kFontElements) elementFontScales()[std::size_t(e)] *= factor;
}

// Puts back the whole table, not just the listed elements, so scopes must end in reverse order and
// on the thread that began them.
ElementFontScale::~ElementFontScale() { elementFontScales() = previous_; }

void SetElementFont(DrawTarget& target, int element, bool keepSize) {
  if (element < 0 || element >= kFontElements) return;
  const ElementFontRecord& f = doc().ElementFont[std::size_t(element)];
  const double remembered = target.Font.Size;
  if (!f.Name.isEmpty()) target.Font.Name = f.Name;
  target.Font.Charset = doc().LanguageCharSet[0];
  target.ForeColor = uint32_t(f.Color) & 0xFFFFFF;
  target.Font.Italic = f.Italic;
  target.Font.Bold = f.Bold;
  target.Font.Underline = f.Underline;
  if (keepSize) {
    target.Font.Size = remembered;
  } else {
    // The floor comes before zoom and scale, so the result can be below 4: a stored 3 at zoom 1.5
    // and factor 0.5 gives 4 x 1.5 x 0.5 = 3.
    const float s = float(std::max(f.Size, 4)) * float(target.fontZoom());
    const double scale = elementFontScales()[std::size_t(element)];
    target.Font.Size = scale == 1.0 ? s : float(s * scale);
  }
}

void drawFrameBox(DrawTarget& target, double x1, double y1, double x2, double y2) {
  const int fill = target.FillStyle;
  target.Print();
  target.FillStyle = 1;
  // Border Style 1 gives 1.5, rounded to 2; Border Style 2 gives 3.
  target.DrawWidth = int(vbRoundHalfEven(1.5 * doc().BorderStyle));
  target.Line(x1, y1, x2, y2, uint32_t(doc().BorderColor) & 0xFFFFFF, LineMode::Box);
  target.FillStyle = fill;
  target.DrawWidth = doc().BorderStyle;
}

void templateDrawSetup(DrawTarget& target) {
  const int bs = doc().BorderStyle;
  if (target.isPrinter()) {
    target.DrawWidth = bs > 1 ? bs : 1;
  } else {
    const float w = float(bs) * float(target.fontZoom());
    target.DrawWidth = w > 1 ? int(vbRoundHalfEven(w)) : 1;
  }
}

bool isWeekendDay(VbDate date) {
  const int wd = vbWeekday(date, vbSunday);  // 1 Sunday .. 7 Saturday
  // This item is tested first: with both checked, only Saturday is a weekend day.
  if (menus().mnuNoSunday.checked) return wd == 7;
  if (menus().mnuNoSaturday.checked) return wd == 1;
  return wd == 1 || wd == 7;
}

int yearSlotOf(VbDate date) {
  const int slot = vbYear(date) - doc().Year;
  // With Year 2024, a date in 2025 gives 1 and one in 2026 gives 2. Callers must test for 2 before
  // they use the slot in the document's tables.
  return slot < -1 || slot > 1 ? 2 : slot;
}

int dayHighlightOf(VbDate date) {
  const int slot = yearSlotOf(date);
  return slot == 2 ? 0 : doc().DayHighlight(slot, vbMonth(date), vbDay(date));
}

QString userDayLabelOf(VbDate date) {
  const int slot = yearSlotOf(date);
  return slot == 2 ? QString() : doc().DayLabel(slot, vbMonth(date), vbDay(date));
}

void setDayFont(DrawTarget& target, VbDate date, bool keepSize) {
  SetElementFont(target, isWeekendDay(date) ? kFontWeekend : kFontWeekday, keepSize);
  // Has to follow SetElementFont, which sets the colour too. When a date carries both flags, the
  // first highlight wins.
  const int h = dayHighlightOf(date);
  if (h & kHighlight1)
    target.ForeColor = uint32_t(doc().HighlightColour[0]) & 0xFFFFFF;
  else if (h & kHighlight2)
    target.ForeColor = uint32_t(doc().HighlightColour[1]) & 0xFFFFFF;
}

void addShading(DrawTarget& target, double x, double y, double width, double height) {
  const uint32_t shade = uint32_t(doc().ShadeColour) & 0xFFFFFF;
  // White returns before the target is touched; any other shade leaves FillStyle at 0 for the
  // caller.
  if (shade == 0xFFFFFF) return;
  target.FillStyle = 0;
  target.Line(x, y, width, height, shade, LineMode::BoxFill, false, true);
}

int fitTextWidth(DrawTarget& target, const QString& text, int maxWidth) {
  if (maxWidth < 100) return 0;
  int w = int(vbRoundHalfEven(getTextWidthAPI(target, text)));
  if (w > maxWidth) {
    // A text 3000 wide in 12 points with room for 2000 goes to 8 points. The smaller font stays
    // set, and the width is measured again because it need not scale exactly.
    target.Font.Size = float(target.Font.Size * maxWidth / w);
    w = int(vbRoundHalfEven(getTextWidthAPI(target, text)));
  }
  return w;
}

// The title's font and CurrentY must already be set, as both go into the marker. Centring is
// between the margins: page 12000, margins 1000 each and text 2000 give x = 1000 + 5000 - 1000 =
// 5000.
void drawTitle(DrawTarget& target, const QString& text) {
  const double w = getTextWidthAPI(target, text);
  const double W = printer().widthTwips();
  const auto& m = doc().Margin;
  const auto& align = menus().mnuTitleAlignH;
  double x;
  if (align[0].checked)
    x = m[0];
  else if (align[2].checked)
    x = (W - m[2]) - w;
  else
    x = m[0] + (W - m[0] - m[2]) / 2 - w / 2;
  target.CurrentX = x;
  pageElements().LabTitle.Move(target.CurrentX, target.CurrentY, getTextWidthAPI(target, text), target.TextHeight(text));
}

bool IsStripCal() { return isStripType(doc().CalenderType); }

}  // namespace dw
