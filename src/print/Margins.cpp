/*
 * Converts margins between twips and the millimetre text of the dialog, and checks them against
 * the page and the placed elements. marginsProblem only reports, while resetElementsOutsideMargins
 * changes the open document. Margin arrays run left, top, right, bottom.
 */
#include "print/Margins.h"

#include <cmath>

#include "base/VbConv.h"
#include "document/Document.h"

namespace dw {

QString marginMmText(int twips) {
  QString t = QString::number(twips / kTwipsPerMm, 'f', 1);
  if (t.startsWith(QStringLiteral("0."))) t.remove(0, 1);
  // -28 twips gives "-0.5" and then "-.5".
  if (t.startsWith(QStringLiteral("-0."))) t.remove(1, 1);
  return t;
}

double marginMmValue(const QString& text) {
  // Only digits and points reach the boxes; read the leading number.
  QString number;
  bool point = false;
  for (QChar c : text) {
    if (c.isDigit()) {
      number += c;
    } else if (c == u'.' && !point) {
      point = true;
      number += c;
    } else {
      break;
    }
  }
  return vbVal(number);
}

namespace {
// The element lies outside the margins (positions in thousandths of the page).
bool outside(int left, int top, int width, int height, const std::array<double, 4>& m, double W, double H) {
  const double w = W * width / 1000.0, h = H * height / 1000.0;
  const double x = W * left / 1000.0, y = H * top / 1000.0;
  const double xr = W * (left + width) / 1000.0, yb = H * (top + height) / 1000.0;
  // On a page 12000 wide with a left margin of 720, left 60 gives x = 720 and is inside; 59 gives
  // 708 and is outside.
  return w > W - m[0] - m[2] || h > H - m[1] - m[3] || x < m[0] || y < m[1] || xr > W - m[2] || yb > H - m[3];
}
}  // namespace

bool resetElementsOutsideMargins(const std::array<double, 4>& m, double W, double H) {
  Document& d = doc();
  bool reset = false;
  for (int p = 1; p <= 12; ++p) {
    if (d.PicWidth[p] <= 0 || d.PicHeight[p] <= 0) continue;
    if (outside(d.PicLeft[p], d.PicTop[p], d.PicWidth[p], d.PicHeight[p], m, W, H)) {
      // Width 0 alone marks the default place; the height stays, and a later call skips the slot.
      d.PicWidth[p] = 0;
      reset = true;
    }
  }
  if (d.CalWidth > 0 && d.CalHeight > 0 && outside(d.CalLeft, d.CalTop, d.CalWidth, d.CalHeight, m, W, H)) {
    d.CalWidth = 0;
    reset = true;
  }
  return reset;
}

QString marginsProblem(const std::array<double, 4>& m, double W, double H) {
  // The upper limit is tested on the rounded value, so 32767.4 passes; the lower one is tested
  // unrounded.
  for (double v : m)
    if (vbRoundHalfEven(v) > 32767 || v < 0)
      return QStringLiteral("A margin can be at most %1 mm.").arg(marginMmText(32767));
  // Margins that exactly fill the page are refused too, as no room would be left.
  if (m[0] + m[2] >= W || m[1] + m[3] >= H)
    return QStringLiteral("These margins leave no room on the page: left and right together must be less than "
                          "%1 mm, top and bottom together less than %2 mm.")
        .arg(marginMmText(int(W)), marginMmText(int(H)));
  return QString();
}

}  // namespace dw
