/*
 * Passes redraws and zoom steps on to the document host, and keeps the margins clear of the
 * printer's unprintable border. The message functions read the document's margins as they are, so
 * they show the raised values only after checkMargins has run.
 */
#include "document/Redraw.h"

#include <cmath>

#include "base/VbConv.h"
#include "document/Document.h"
#include "document/DocumentHost.h"
#include "document/MenuState.h"
#include "document/PrinterServices.h"
#include "platform/Printer.h"

namespace dw {

void drawCalendar(bool fullRedraw) { documentHost().drawCalendar(fullRedraw); }

bool reduceZoom() { return documentHost().reduceZoom(); }

bool checkMargins() {
  const PrinterModel& p = printer();
  // Without a resolution 600 dpi is assumed, which also keeps the next division from failing.
  const double dpi = p.resolutionDpi > 0 ? p.resolutionDpi : 600;
  const double tx = 1440.0 / dpi, ty = tx;
  PrinterOffsets& o = printerOffsets();
  o.PhysicalOffsetX = int(std::lround(p.offsetLeft / tx));
  o.PhysicalOffsetY = int(std::lround(p.offsetTop / ty));
  const int ox = o.PhysicalOffsetX, oy = o.PhysicalOffsetY;
  const double PW = p.widthTwips(), PH = p.heightTwips();
  const double AW = PW - p.offsetLeft - p.offsetRight, AH = PH - p.offsetTop - p.offsetBottom;
  // The least margins in the order left, top, right, bottom. With 240 twips of border on each side
  // at 600 dpi, a pixel is 2.4 twips and ox is 100: left is 2.4 * 110 = 264, right is 480 - 2.4 *
  // 90 = 264.
  const double least[4] = {
      vbRoundHalfEven(tx * (ox + 10)),
      vbRoundHalfEven(ty * (oy + 10)),
      vbRoundHalfEven(PW - AW - tx * (ox - 10)),
      vbRoundHalfEven(PH - AH - ty * (oy - 10)),
  };
  auto& m = doc().Margin;
  bool raised = false;
  for (int i = 0; i < 4; ++i) {
    if (m[i] < least[i]) {
      m[i] = int(least[i]);
      raised = true;
    }
  }
  // In landscape the bottom margin must also reach the least right margin.
  if (menus().mnuLandscape.checked && m[3] < least[2]) {
    m[3] = int(least[2]);
    raised = true;
  }
  return raised;
}

QString formatMarginMm(int twips) {
  QString s = QString::number(twips / 56.7, 'f', 1);
  if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
  else if (s.startsWith(QLatin1String("-0."))) s.remove(1, 1);
  if (s == QLatin1String("-.0")) s = QStringLiteral(".0");
  return s;
}

QString marginMessageTitle() { return QStringLiteral("Invalid Margins [") + printer().deviceName + u']'; }

QString marginMessageText() {
  static const char* labels[4] = {"Left: ", "Top: ", "Right: ", "Bottom: "};
  QString text = QStringLiteral("Invalid margins readjusted...\r\r");
  for (int i = 0; i < 4; ++i)
    text += QLatin1String(labels[i]) + u'\t' + formatMarginMm(doc().Margin[i]) + QStringLiteral("mm\r");
  return text + u'\r';
}

}  // namespace dw
