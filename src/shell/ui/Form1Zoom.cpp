// Zoom entries, fit modes, zoom reduction and scrolling of the page view.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QScrollBar>
#include <QVariant>
#include <algorithm>

#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/MsgBox.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PagePicture.h"

namespace dw {

// An index outside the zoom entries is ignored. The percentage entries and the two fit modes
// exclude each other, so a real change clears both fit checks before the page is drawn again.
void Form1::mnuPerCent_Click(int index) {
  if (index < 0 || index >= kZoomEntryCount) return;
  MenuState& m = menus();
  // The entry already in force needs no redraw, only the menus put in step. The custom entry is
  // let through even when checked, as it may be given another number.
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
    // The box opens with the present factor as a percentage, so 1.25 shows as 125. A cancelled
    // box, or text that gives no number, leaves the factor alone.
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

// Both fit commands share this: the chosen mode is checked, the other mode and the percentages are
// unchecked. zoomFactor is not touched here.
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

// Going through the menu handler keeps the checks and the drawing in step with the factor.
void Form1::resetFactor(float value) {
  if (value == view().zoomFactor) return;
  mnuPerCent_Click(resetFactorEntry(value));
}

// A negative entry means there is nothing lower to go to: the view stays as it is and the caller
// gets false.
bool Form1::reduceZoom() {
  const int entry = reduceZoomEntry(view().zoomFactor);
  if (entry < 0) return false;
  mnuPerCent_Click(entry);
  return true;
}

// Positions are divided by px_ and py_ and rounded to whole pixels: a left of 300 with px_ at 15
// lands on 20. The size comes from the image itself, and Pic2 is left where it is while not
// visible.
void Form1::placePictures() {
  auto put = [this](PagePicture* pic, const Rect2& r) {
    pic->setGeometry(int(std::lround(r.left / px_)), int(std::lround(r.top / py_)), pic->image.width(),
                     pic->image.height());
  };
  put(Pic1, geometry_.pic1);
  if (geometry_.pic2Visible) put(Pic2, geometry_.pic2);
}

namespace {
// A bar that was never given the property counts as running forwards.
bool runsBackwards(const QScrollBar* bar) { return bar->property("dwBackwards").toBool(); }
}  // namespace

// Qt's bars need their minimum below their maximum, so a range that runs down is stored negated: 0
// to -500 at -200 becomes 0 to 500 at 200. The property must be set before setScrollValue, which
// reads it to choose the sign.
void Form1::setScrollRange(QScrollBar* bar, const ScrollRange& range) {
  const bool backwards = range.max < range.min;
  bar->setProperty("dwBackwards", backwards);
  if (backwards)
    bar->setRange(-range.min, -range.max);
  else
    bar->setRange(range.min, range.max);
  setScrollValue(bar, range.value);
}

// Undoes the negation, so the 0 to 500 bar at 200 reads as 0 to -500 at -200 again. Other code
// should use this and not the bar's own value.
ScrollRange Form1::scrollRange(const QScrollBar* bar) {
  if (runsBackwards(bar)) return {-bar->minimum(), -bar->maximum(), -bar->value()};
  return {bar->minimum(), bar->maximum(), bar->value()};
}

int Form1::scrollValue(const QScrollBar* bar) { return scrollRange(bar).value; }

void Form1::setScrollValue(QScrollBar* bar, int value) { bar->setValue(runsBackwards(bar) ? -value : value); }

// Scrolling only moves the finished pictures: the geometry is updated first, then placePictures
// applies it, with no redraw.
void Form1::VScroll1_Change() {
  applyVScroll(viewInput(), geometry_, scrollValue(VScroll1));
  placePictures();
}

void Form1::HScroll1_Change() {
  applyHScroll(viewInput(), geometry_, scrollValue(HScroll1));
  placePictures();
}

// True means the key is used up. Page Up and Page Down scroll but return false, so keyPressEvent
// still hands them to the base class.
bool Form1::formKeyDown(int key) {
  // A step past either end of the range is ignored.
  auto step = [](QScrollBar* bar, int delta) {
    const ScrollRange r = scrollRange(bar);
    const int v = r.value + delta;
    // The ends are put in order first, as a backwards range has its max below its min. In 0 to
    // 250, a step of 100 from 200 gives 300 and the bar stays at 200.
    if (v >= std::min(r.min, r.max) && v <= std::max(r.min, r.max)) setScrollValue(bar, v);
  };
  switch (key) {
    case Qt::Key_PageDown: setScrollValue(VScroll1, scrollRange(VScroll1).max); return false;
    case Qt::Key_PageUp: setScrollValue(VScroll1, scrollRange(VScroll1).min); return false;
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

void Form1::wheelEvent(QWheelEvent* event) {
  if (VScroll1->isVisible() && VScroll1->isEnabled()) {
    // The event is rebuilt because its position must be in the bar's coordinates. The bar's answer
    // is copied back, so a wheel turn it did not accept can travel on.
    QWheelEvent forwarded(VScroll1->mapFromGlobal(event->globalPosition()), event->globalPosition(),
                          event->pixelDelta(), event->angleDelta(), event->buttons(), event->modifiers(),
                          event->phase(), event->inverted(), event->source());
    QCoreApplication::sendEvent(VScroll1, &forwarded);
    event->setAccepted(forwarded.isAccepted());
    return;
  }
  QMainWindow::wheelEvent(event);
}

void Form1::keyPressEvent(QKeyEvent* event) {
  if (formKeyDown(event->key())) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace dw
