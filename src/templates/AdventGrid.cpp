/*
 * Lays out and draws a week grid that ends on Christmas Day. placeAdventGrid moves the LabCalArea
 * marker first and derives columns and rows from it; drawAdventGrid then has WeekRows call back
 * with the dates, prints the numbers and adds candles through drawCandle. Text heights depend on
 * the font set just before them, so the font calls and the measurements must keep their order.
 */
#include "templates/AdventGrid.h"

#include "base/VbConv.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "page/PageElements.h"
#include "page/PageFonts.h"
#include "platform/Printer.h"
#include "templates/TemplateKit.h"

namespace dw {

VbDate adventStart(int year) {
  const VbDate christmas = dateSerial(year, 12, 25);
  // With Monday as 1 and Sunday as 7, a Monday Christmas goes back 22 days to 3 December and a
  // Sunday one 28 days to 27 November.
  return christmas - 21 - vbWeekday(christmas, vbMonday);
}

void drawCandle(DrawTarget& target, double x, double y, double cellWidth, double lineHeight) {
  const uint32_t body = target.ForeColor;
  const int fillStyle = target.FillStyle;
  const uint32_t fillColor = target.FillColor;
  target.Line(x + 0.3 * cellWidth, y + 0.45 * lineHeight, x + 0.7 * cellWidth, y + 0.95 * lineHeight, body,
              LineMode::BoxFill);
  target.Line(x + 0.5 * cellWidth, y + 0.35 * lineHeight, x + 0.5 * cellWidth, y + 0.45 * lineHeight, body);
  target.FillStyle = 0;
  target.FillColor = 0x0080FF;  // orange flame
  // Centre 0.25 and radius 0.1 put the foot of the flame at 0.35, where the wick begins.
  target.Circle(x + 0.5 * cellWidth, y + 0.25 * lineHeight, 0.1 * lineHeight, 0x0080FF);
  target.FillStyle = fillStyle;
  target.FillColor = fillColor;
}

AdventLayout placeAdventGrid(DrawTarget& target, double areaWidth, int headingLines) {
  const Document& d = doc();
  const auto& M = d.Margin;
  const double W = printer().widthTwips(), H = printer().heightTwips();
  ElementMarker& cal = pageElements().LabCalArea;

  SetElementFont(target, kFontTitle);
  QRectF r;
  if (storedRectTwips(d.CalLeft, d.CalTop, d.CalWidth, d.CalHeight, W, H, &r)) {
    cal.Move(r.left(), r.top(), r.width(), r.height());
  } else {
    const double t = target.TextHeight(QStringLiteral("Wy"));
    cal.Move(M[0], float(M[1] + t), areaWidth, float(0.9 * ((H - M[3] - M[1]) - t)));
  }
  AdventLayout a;
  a.colW = vbRoundHalfEven(cal.Width / 7);

  SetElementFont(target, kFontHeadings);
  const double band = vbRoundHalfEven(headingLines * target.TextHeight(QStringLiteral("Wy")));
  a.gridTop = vbRoundHalfEven(cal.Top + band);
  a.gridH = vbRoundHalfEven(cal.Height - band);

  a.christmas = dateSerial(d.Year, 12, 25);
  // Four rows hold 28 days from the first Sunday; a Sunday Christmas is the 29th day and needs a
  // fifth.
  a.rows = vbWeekday(a.christmas, vbMonday) == 7 ? 5 : 4;
  a.rowH = vbRoundHalfEven(a.gridH / a.rows);
  a.start = adventStart(d.Year);
  return a;
}

void drawAdventGrid(DrawTarget& target, double areaWidth) {
  const AdventLayout a = placeAdventGrid(target, areaWidth, IsBilingual() ? 3 : 2);
  const ElementMarker& cal = pageElements().LabCalArea;
  const double colW = a.colW, gridTop = a.gridTop, rowH = a.rowH;
  target.DrawStyle = 0;
  target.FillStyle = 1;
  const uint32_t grey = 0x7F7F7F;

  WeekRows{a.start, a.rows, a.christmas}.walk(nullptr, [&](int row, int c, VbDate date) {
    SetElementFont(target, kFontHeadings);
    const int day = vbDay(date);
    setDayFont(target, date);
    const double x = cal.Left + c * colW, y = gridTop + row * rowH;
    target.Line(x + 0.1 * colW, y + 0.5 * rowH, 0.8 * colW, 0, grey, LineMode::Line, false, true);
    target.Line(x + 0.1 * colW, y + rowH, 0.8 * colW, 0, grey, LineMode::Line, false, true);
    target.Line(x + 0.9 * colW, y + 0.5 * rowH, 0, 0.5 * rowH, grey, LineMode::Line, false, true);
    const QString num = QString::number(day);
    target.CurrentX = x + 0.5 * colW - target.TextWidth(num) / 2;
    target.CurrentY = y + 0.75 * rowH - target.TextHeight(num) / 2;
    APIPrint(target, num, true);
    // Ends the line, which moves CurrentY below the number; the candles take their top from there.
    target.Print();
    // A fifth row holds only Christmas Day itself, which is no Advent Sunday and gets no candles.
    if (c == 0 && row < 4) {
      // The candles stand on the line below the day number.
      const double lh = target.lineHeight(), cw = 0.6 * lh, cy = target.CurrentY;
      // Centres the row + 1 candles: in row 2, three of them take 1.8 lh, so the first starts 0.9
      // lh left of the middle.
      const double cx = x + 0.5 * colW - cw * (row + 1) / 2;
      for (int k = 0; k <= row; ++k) drawCandle(target, cx + k * cw, cy, cw, lh);
    }
  });
}

}  // namespace dw
