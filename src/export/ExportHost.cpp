#include "export/ExportHost.h"

#include "base/DateRules.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "document/Redraw.h"
#include "document/Zoom.h"
#include "page/PageSteps.h"

namespace dw {

void ExportHost::resetFactor(float factor) {
  if (factor == view().zoomFactor) return;
  mnuPerCent_Click(resetFactorEntry(factor));
}

bool ExportHost::pageLeftOut(int) const { return false; }
bool ExportHost::multiMonthToolbarVisible() const { return false; }
bool ExportHost::pageLeftOutExt(int) const { return false; }
void ExportHost::drawCalendar() { dw::drawCalendar(true); }
void ExportHost::showYear(int year) {
  Document& d = doc();
  d.Year = year;
  d.EasterDate = getEaster(year);
  d.PesachDate = getPesach(year);
  drawCalendar();
}
int ExportHost::drawFailures() const { return pageStepFailures(); }

PaintedPagesHost::PaintedPagesHost(PageDrawer drawer, int startPage) : drawer_(std::move(drawer)), page_(startPage) {}

void PaintedPagesHost::drawCalendar() {
  ++draws_;
  pic1_ = QImage();
  pic2_ = QImage();
  if (drawer_) drawer_(page_, view().zoomFactor, pic1_, pic2_);
}

void PaintedPagesHost::mnuGTMonth_Click(int index) {
  page_ = index;
  drawCalendar();
}

void PaintedPagesHost::setZoomEntry(int index) {
  if (index < 0 || index > 5) return;
  view().zoomFactor = zoomOfEntry(index);
  checkOnly(menus().mnuPerCent, index);
  menus().mnuPageHeight.checked = false;
  menus().mnuPageWidth.checked = false;
}

void PaintedPagesHost::mnuPerCent_Click(int index) {
  if (index < 0 || index > 5) return;
  setZoomEntry(index);
  drawCalendar();
}

}  // namespace dw
