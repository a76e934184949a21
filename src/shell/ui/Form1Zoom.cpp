// Zoom entries, fit modes, zoom reduction and scrolling of the page view.
#include <QKeyEvent>
#include <QScrollBar>

#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/MsgBox.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PagePicture.h"

namespace dw {

void Form1::mnuPerCent_Click(int index) {
  if (index < 0 || index >= kZoomEntryCount) return;
  MenuState& m = menus();
  if (index != kZoomCustom && m.mnuPerCent[index].checked) {
    syncMenus();
    return;
  }
  checkOnly(m.mnuPerCent, index);
  m.mnuPageHeight.checked = false;
  m.mnuPageWidth.checked = false;
  VScroll1->show();
  HScroll1->show();
  if (index == kZoomCustom) {
    const auto answer = inputBox(QStringLiteral("Enter a number between 50 and 300"), QStringLiteral("Custom Zoom"),
                                 QString::number(qRound(view().zoomFactor * 100)));
    if (answer)
      if (auto z = parseCustomZoom(*answer)) view().zoomFactor = *z;
  } else {
    view().zoomFactor = zoomOfEntry(index);
  }
  syncMenus();
  DragEnd();
  drawCalendar(true);
}

void Form1::setFitMode(bool toHeight) {
  MenuState& m = menus();
  MenuItem& fit = toHeight ? m.mnuPageHeight : m.mnuPageWidth;
  MenuItem& other = toHeight ? m.mnuPageWidth : m.mnuPageHeight;
  if (fit.checked) {
    syncMenus();
    return;
  }
  other.checked = false;
  checkOnly(m.mnuPerCent, -1);
  fit.checked = true;
  syncMenus();
  DragEnd();
  drawCalendar(true);
}

void Form1::mnuPageHeight_Click() { setFitMode(true); }
void Form1::mnuPageWidth_Click() { setFitMode(false); }

void Form1::resetFactor(float value) {
  if (value == view().zoomFactor) return;
  mnuPerCent_Click(resetFactorEntry(value));
}

bool Form1::reduceZoom() {
  const int entry = reduceZoomEntry(view().zoomFactor);
  if (entry < 0) return false;
  mnuPerCent_Click(entry);
  return true;
}

void Form1::placePictures() {
  auto put = [this](PagePicture* pic, const Rect2& r) {
    pic->setGeometry(int(std::lround(r.left / px_)), int(std::lround(r.top / py_)), pic->image.width(),
                     pic->image.height());
  };
  put(Pic1, geometry_.pic1);
  if (geometry_.pic2Visible) put(Pic2, geometry_.pic2);
}

void Form1::VScroll1_Change() {
  applyVScroll(viewInput(), geometry_, VScroll1->value());
  placePictures();
}

void Form1::HScroll1_Change() {
  applyHScroll(viewInput(), geometry_, HScroll1->value());
  placePictures();
}

bool Form1::formKeyDown(int key) {
  auto step = [](QScrollBar* bar, int delta) {
    const int v = bar->value() + delta;
    if (v >= bar->minimum() && v <= bar->maximum()) bar->setValue(v);
  };
  switch (key) {
    case Qt::Key_PageDown: VScroll1->setValue(VScroll1->maximum()); return false;
    case Qt::Key_PageUp: VScroll1->setValue(VScroll1->minimum()); return false;
    case Qt::Key_Down: step(VScroll1, 100); return true;
    case Qt::Key_Up: step(VScroll1, -100); return true;
    case Qt::Key_Left: step(HScroll1, -100); return true;
    case Qt::Key_Right: step(HScroll1, 100); return true;
    case Qt::Key_Escape:
      DragEnd();
      return true;
  }
  return false;
}

void Form1::keyPressEvent(QKeyEvent* event) {
  if (formKeyDown(event->key())) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace dw
