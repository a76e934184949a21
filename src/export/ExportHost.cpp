#include "export/ExportHost.h"

#include "document/Document.h"
#include "document/MenuState.h"

namespace dw {

float zoomOfItem(int index) {
  static const float zooms[] = {2.0f, 1.5f, 1.0f, 0.75f, 0.5f, 3.0f};
  return index >= 0 && index < 6 ? zooms[index] : 1.0f;
}

void ExportHost::resetFactor(float factor) {
  if (factor == view().zoomFactor) return;
  mnuPerCent_Click(factor >= 1.9f ? 0 : factor >= 1.4f ? 1 : factor >= 0.9f ? 2 : factor >= 0.7f ? 3 : 4);
}

bool ExportHost::pageLeftOut(int) const { return false; }
bool ExportHost::multiMonthToolbarVisible() const { return false; }
bool ExportHost::pageLeftOutExt(int) const { return false; }
void ExportHost::drawCalendar() {}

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

void PaintedPagesHost::mnuPerCent_Click(int index) {
  if (index < 0 || index > 5) return;
  view().zoomFactor = zoomOfItem(index);
  checkOnly(menus().mnuPerCent, index);
  menus().mnuPageHeight.checked = false;
  menus().mnuPageWidth.checked = false;
  drawCalendar();
}

}  // namespace dw
