/*
 * Keeps one shared printer set-up and turns paper codes into sizes and back through QPageSize's
 * tables. printer() hands out a mutable reference, so the set-up is edited in place. Paper sizes
 * are looked up in portrait form; widthTwips() and heightTwips() work the page out afresh at each
 * call and apply the orientation last.
 */
#include "platform/Printer.h"

#include <QLocale>
#include <QSizeF>
#include <cmath>
#include <utility>

namespace dw {

namespace {
PrinterModel makeVirtual() {
  PrinterModel p;
  p.deviceName = QStringLiteral("Daywright PDF");
  p.port = QStringLiteral("PDF:");
  p.isVirtual = true;
  p.paperSize = defaultPaperForLocale();
  p.orientation = kPortrait;
  return p;
}
}  // namespace

PrinterModel& printer() {
  static PrinterModel p = makeVirtual();
  // A live PrinterScope wins over the shared set-up, so resetPrinter() then resets only the scoped
  // one.
  PrinterModel* scoped = PrinterScope::current();
  return scoped ? *scoped : p;
}

void resetPrinter() { printer() = makeVirtual(); }

int defaultPaperForLocale() {
  QLocale::Territory t = QLocale::system().territory();
  return (t == QLocale::UnitedStates || t == QLocale::Canada) ? kPaperLetter : kPaperA4;
}

// Leaves both outputs untouched on failure, which paperTwips needs for its fallback; either
// pointer may be null. Letter, defined as 8.5 x 11 inches, gives 12240 x 15840.
bool paperSizeTwips(int windowsCode, double* width, double* height) {
  QPageSize::PageSizeId id = QPageSize::id(windowsCode);
  if (id == QPageSize::Custom && windowsCode != 0) return false;
  if (id == QPageSize::Custom) return false;
  QSizeF mm = QPageSize::size(id, QPageSize::Millimeter);
  QSizeF pt = QPageSize::size(id, QPageSize::Point);
  // Exact definitions: sizes given in inches convert through points, metric through millimetres.
  QPageSize::Unit unit = QPageSize::definitionUnits(id);
  double w, h;
  if (unit == QPageSize::Millimeter) {
    w = mm.width() * 1440.0 / 25.4;
    h = mm.height() * 1440.0 / 25.4;
  } else {
    QSizeF def = QPageSize::definitionSize(id);
    if (unit == QPageSize::Inch) { w = def.width() * 1440.0; h = def.height() * 1440.0; }
    else { w = pt.width() * 20.0; h = pt.height() * 20.0; }
  }
  if (width) *width = std::round(w);
  if (height) *height = std::round(h);
  return true;
}

QString paperSizeName(int windowsCode) {
  QPageSize::PageSizeId id = QPageSize::id(windowsCode);
  if (id == QPageSize::Custom) return QString();
  return QPageSize::name(id);
}

QString paperSizeKey(int windowsCode) {
  QPageSize::PageSizeId id = QPageSize::id(windowsCode);
  if (id == QPageSize::Custom) return QString();
  return QPageSize::key(id);
}

int paperCodeForSize(double widthMm, double heightMm) {
  if (widthMm <= 0 || heightMm <= 0) return 0;
  // The match compares width with width, so 297 x 210 is turned to 210 x 297 first and finds A4,
  // code 9.
  if (widthMm > heightMm) std::swap(widthMm, heightMm);
  QPageSize::PageSizeId id = QPageSize::id(QSizeF(widthMm, heightMm), QPageSize::Millimeter, QPageSize::FuzzyMatch);
  if (id == QPageSize::Custom) return 0;
  QSizeF def = QPageSize::size(id, QPageSize::Millimeter);
  if (std::abs(def.width() - widthMm) > 1.0 || std::abs(def.height() - heightMm) > 1.0) return 0;
  int code = QPageSize::windowsId(id);
  return code >= 256 ? 0 : code;  // 256: a size Windows has no code for
}

namespace {
// Tries the standard size, then the queue's custom size, and otherwise keeps A4 (210 x 297 mm).
void paperTwips(const PrinterModel& p, double* w, double* h) {
  *w = 11906;
  *h = 16838;
  if (!paperSizeTwips(p.paperSize, w, h) && p.customWidthTwips > 0 && p.customHeightTwips > 0) {
    *w = p.customWidthTwips;
    *h = p.customHeightTwips;
  }
}
}  // namespace

// In landscape the portrait height becomes the width: A4 is then 16838 wide.
double PrinterModel::widthTwips() const {
  double w, h;
  paperTwips(*this, &w, &h);
  return orientation == kLandscape ? h : w;
}

double PrinterModel::heightTwips() const {
  double w, h;
  paperTwips(*this, &w, &h);
  return orientation == kLandscape ? w : h;
}

}  // namespace dw
