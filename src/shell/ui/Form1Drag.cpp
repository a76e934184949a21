// Selecting, moving and resizing the page elements with the mouse: the mouse
// areas over the markers, the handles, the rubber band and the capture, and
// the mouse handlers of the markers and the page pictures.
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <cmath>

#include "canvas/DrawTarget.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "export/Clipboard.h"
#include "page/PageElements.h"
#include "platform/MsgBox.h"
#include "platform/StepRunner.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PagePicture.h"

namespace dw {

namespace {

// Page twips to pixels of a page picture at the zoom.
int toPx(double twips) { return int(std::lround(twips * view().zoomFactor / kScreenTwipsPerPixel)); }

// Handles on opposite sides of the element are four numbers apart and share a cursor, so n % 4
// serves both: handle 6 gives 2, the same shape as handle 2.
Qt::CursorShape handleCursor(int n) {
  switch (n % 4) {
    case 0: return Qt::SizeFDiagCursor;  // 0, 4: north-west to south-east
    case 1: return Qt::SizeVerCursor;    // 1, 5
    case 2: return Qt::SizeBDiagCursor;  // 2, 6: north-east to south-west
    default: return Qt::SizeHorCursor;   // 3, 7
  }
}

bool weekPlanner() { return isWeekPlannerType(doc().CalenderType); }

// The range is tested before the index is used, because callers pass sums such as CurrentWeek + 1
// that can run past the last slot. A slot outside the range counts as one without a file.
bool hasFile(const SlotArray<QString>& files, int slot) {
  return slot >= 0 && slot < kPageSlots && !files[std::size_t(slot)].isEmpty();
}

}  // namespace

// Creates one mouse area per element and connects it to the handlers below. It appends to
// markerAreas_ and to the handle lists, so it must run once, after Pic1 and Pic2 exist. Sibling
// widgets stack in the order they are created, which is why the order of the table matters.
void Form1::buildMarkerAreas() {
  // Back to front: larger blocks below the smaller ones that lie on them.
  const ElementRef order[] = {
      {ElementKind::CalArea, 0}, {ElementKind::Picture, 0}, {ElementKind::Picture, 1}, {ElementKind::Title, 0},
      {ElementKind::Text, 0},    {ElementKind::Text, 1},    {ElementKind::Logo, 0},    {ElementKind::Logo, 1},
      {ElementKind::Promotion, 0}, {ElementKind::DuplexPicture, 0},
  };
  for (const ElementRef& e : order) {
    // The area is a child of the page picture its element lies on, so placeMarkerAreas can give
    // its geometry in that picture's own pixels.
    auto* area = new PageMouseArea(markerName(e.kind, e.index), false, e.onPicturePage() ? Pic2 : Pic1);
    connect(area, &PageMouseArea::pressed, this, [this, e](QMouseEvent* ev) { markerPressed(e, ev); });
    connect(area, &PageMouseArea::moved, this,
            [this](QMouseEvent* ev) { Form_MouseMove(ev->globalPosition().toPoint(), ev->modifiers()); });
    connect(area, &PageMouseArea::released, this, [this](QMouseEvent* ev) { Form_MouseUp(ev->button()); });
    // The duplex picture opens the same chooser as picture 0. The calendar area and the promotion
    // have no double-click command.
    connect(area, &PageMouseArea::doubleClicked, this, [this, e](QMouseEvent*) {
      switch (e.kind) {
        case ElementKind::Picture: PicLab_DblClick(e.index); break;
        case ElementKind::DuplexPicture: PicLab_DblClick(0); break;
        case ElementKind::Title: LabTitle_DblClick(); break;
        case ElementKind::Text: LabText_DblClick(e.index); break;
        case ElementKind::Logo: LogoPicLab_DblClick(e.index); break;
        case ElementKind::CalArea:
        case ElementKind::Promotion: break;
      }
    });
    markerAreas_.append({e, area});
  }
  // A click on either page picture drops the selection; a right press on Pic1
  // offers the front page's menu.
  for (PagePicture* pic : {Pic1, Pic2}) connect(pic, &PagePicture::clicked, this, [this] { Pic1_Click(); });
  connect(Pic1, &PagePicture::mousePressed, this, [this](QMouseEvent* ev) { Pic1_MouseDown(ev->button()); });
  // The band belongs to the window and not to a page picture, so syncDragView converts its screen
  // coordinates with the window's mapFromGlobal.
  RubberBand = new BandOverlay(this);
  // Handle 0 of each set belongs to the design; initHandles adds the others.
  for (int set = 0; set < 2; ++set) {
    auto* h = new PageMouseArea(set == 0 ? QStringLiteral("picHandle0") : QStringLiteral("picHandle2_0"), true,
                                set == 0 ? Pic1 : Pic2);
    (set == 0 ? picHandle : picHandle2).append(h);
  }
}

// Returns null for an element that has no area; startDrag tests for that before it raises the
// area.
PageMouseArea* Form1::markerArea(ElementRef element) const {
  for (const auto& [e, area] : markerAreas_)
    if (e == element) return area;
  return nullptr;
}

// Brings both sets up to eight handles and connects them, then clears the selected element. It can
// run again: handles that exist are kept, and the "wired" property marks those already set up.
void Form1::initHandles() {
  for (int set = 0; set < 2; ++set) {
    QList<PageMouseArea*>& handles = set == 0 ? picHandle : picHandle2;
    PagePicture* pic = set == 0 ? Pic1 : Pic2;
    for (int n = 0; n < 8; ++n) {
      if (n >= handles.size()) {
        const QString name = set == 0 ? QStringLiteral("picHandle%1").arg(n) : QStringLiteral("picHandle2_%1").arg(n);
        handles.append(new PageMouseArea(name, true, pic));
      }
      PageMouseArea* h = handles[n];
      // Without this test a second run would connect the signals again, and one press would then
      // start the resize twice.
      if (h->property("wired").toBool()) continue;
      h->setProperty("wired", true);
      h->resize(ElementDrag::kHandlePx, ElementDrag::kHandlePx);
      h->setCursor(handleCursor(n));
      h->raise();
      connect(h, &PageMouseArea::pressed, this, [this, n](QMouseEvent* ev) {
        eventCursor_ = ev->globalPosition().toPoint();
        picHandle_MouseDown(n);
        eventCursor_.reset();
      });
      connect(h, &PageMouseArea::moved, this,
              [this](QMouseEvent* ev) { Form_MouseMove(ev->globalPosition().toPoint(), ev->modifiers()); });
      connect(h, &PageMouseArea::released, this, [this](QMouseEvent* ev) { Form_MouseUp(ev->button()); });
    }
  }
  elementDrag().dragElement.reset();
}

// Puts each mouse area over its marker at the current zoom. It has to run again after a marker or
// the zoom changes, since the areas keep fixed pixel rectangles.
void Form1::placeMarkerAreas() {
  for (const auto& [e, area] : markerAreas_) {
    const ElementMarker& m = e.marker();
    // Both edges are rounded and the size is their difference, so markers that share an edge in
    // twips also meet in pixels. With edges at 10.4 and 20.7 pixels the area runs from 10 to 21
    // and is 11 wide; rounding the width of 10.3 by itself would give 10 and leave a gap.
    const QRect r(toPx(m.Left), toPx(m.Top), toPx(m.Left + m.Width) - toPx(m.Left),
                  toPx(m.Top + m.Height) - toPx(m.Top));
    area->setGeometry(r);
    // A marker that is invisible, disabled or rounded down to nothing gets no area, so a press
    // there reaches whatever lies beneath.
    area->setVisible(m.Visible && m.Enabled && r.width() > 0 && r.height() > 0);
  }
}

// Describes the element's page to ElementDrag: its place on the screen and the page twips that one
// pixel covers. That scale is the inverse of toPx; at zoom 0.5 a pixel covers twice as many twips
// as at zoom 1.
DragView Form1::dragView(ElementRef element) const {
  PagePicture* pic = element.onPicturePage() ? Pic2 : Pic1;
  DragView v;
  // The zoom is a divisor below, so zero or a negative value is replaced by 1.
  v.zoom = view().zoomFactor > 0 ? view().zoomFactor : 1;
  v.twipsPerPixelX = v.twipsPerPixelY = kScreenTwipsPerPixel;
  v.page.originPx = pic->mapToGlobal(QPoint(0, 0));
  v.page.unitsPerPixelX = v.page.unitsPerPixelY = kScreenTwipsPerPixel / v.zoom;
  v.pageScreenRect = QRect(v.page.originPx, pic->size());
  v.windowScreenRect = QRect(mapToGlobal(QPoint(0, 0)), size());
  return v;
}

// Copies the state of ElementDrag to the widgets: handles, rubber band and mouse capture.
// ElementDrag itself touches none of these here, so the methods below call this after they have
// changed its state.
void Form1::syncDragView() {
  const ElementDrag& d = elementDrag();
  const bool second = d.dragElement && d.dragElement->onPicturePage();
  for (int set = 0; set < 2; ++set) {
    // Only the set on the page of the selected element is shown; the other set is hidden in the
    // same pass. With no element selected, second is false and the first set is the one
    // considered.
    const bool show = d.handlesShown && (set == 1) == second;
    const QList<PageMouseArea*>& handles = set == 0 ? picHandle : picHandle2;
    for (int n = 0; n < handles.size(); ++n) {
      PageMouseArea* h = handles[n];
      if (show) {
        const QPointF p = d.handlePos[std::size_t(n)];
        h->move(toPx(p.x()), toPx(p.y()));
        h->raise();
      }
      h->setVisible(show);
    }
  }
  if (d.bandShown)
    RubberBand->showBand(QRect(mapFromGlobal(QPoint(d.band.Left, d.band.Top)),
                               mapFromGlobal(QPoint(d.band.Right, d.band.Bottom))));
  else
    RubberBand->hideBand();
  // The wanted capture is compared with the real grabber, so repeated calls neither grab twice nor
  // release a grab held by another widget. While the window holds the grab, moves and releases
  // arrive in its own mouseMoveEvent and mouseReleaseEvent, also from outside the marker. Tracking
  // reports moves even when no button is held.
  if (d.captured && mouseGrabber() != this) {
    setMouseTracking(true);
    grabMouse();
  } else if (!d.captured && mouseGrabber() == this) {
    releaseMouse();
    setMouseTracking(false);
  }
}

// Takes the position of the press being handled, if there is one, because the cursor may have
// moved on since. Starts from a menu have no such position and use the present cursor.
void Form1::startDrag(ElementRef element) {
  elementDrag().startDrag(element, eventCursor_ ? *eventCursor_ : QCursor::pos(), dragView(element));
  // The area is raised before syncDragView, which raises the handles it shows. In the other order
  // the area would cover its own handles and take their presses.
  if (PageMouseArea* area = markerArea(element)) area->raise();
  syncDragView();
}

void Form1::DragEnd() {
  elementDrag().DragEnd();
  syncDragView();
}

void Form1::positionHandles(bool show) {
  elementDrag().positionHandles(show);
  syncDragView();
}

void Form1::Pic1_Click() { DragEnd(); }

// Only the right button acts here; a left click drops the selection through the clicked signal and
// Pic1_Click.
void Form1::Pic1_MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  DragEnd();
  if (view().PageIndex == 0) popupMenu(QStringLiteral("mnuFrontPage"));
}

void Form1::picHandle_MouseDown(int index) {
  ElementDrag& d = elementDrag();
  // Without a selected element there is no page to build the view from, so a press on a handle
  // does nothing.
  if (!d.dragElement) return;
  d.startResize(index, dragView(*d.dragElement));
  syncDragView();
}

void Form1::Form_MouseMove(QPoint cursor, Qt::KeyboardModifiers modifiers) {
  if (elementDrag().mouseMove(cursor, modifiers & Qt::ShiftModifier)) syncDragView();
}

// When mouseUp returns false nothing is redrawn. Otherwise the handles, the band and the capture
// are brought up to date first, and the page is drawn after that.
void Form1::Form_MouseUp(Qt::MouseButton button) {
  if (!elementDrag().mouseUp(button == Qt::LeftButton)) return;
  syncDragView();
  drawCalendar(false);
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
  Form_MouseMove(event->globalPosition().toPoint(), event->modifiers());
  QMainWindow::mouseMoveEvent(event);
}

void Form1::mouseReleaseEvent(QMouseEvent* event) {
  Form_MouseUp(event->button());
  QMainWindow::mouseReleaseEvent(event);
}

// Keeps the position of the press in eventCursor_ while the handler runs, so startDrag can read
// it, and clears it afterwards so that a later start from the menu does not use an old position.
void Form1::markerPressed(ElementRef e, QMouseEvent* event) {
  eventCursor_ = event->globalPosition().toPoint();
  const Qt::MouseButton b = event->button();
  switch (e.kind) {
    case ElementKind::CalArea: LabCalArea_MouseDown(b); break;
    case ElementKind::Title: LabTitle_MouseDown(b); break;
    case ElementKind::Text: LabText_MouseDown(e.index, b); break;
    case ElementKind::Picture: PicLab_MouseDown(e.index, b); break;
    case ElementKind::Logo: LogoPicLab_MouseDown(e.index, b); break;
    case ElementKind::Promotion: LabProm_MouseDown(b); break;
    case ElementKind::DuplexPicture: DuplexPicLab_MouseDown(b); break;
  }
  eventCursor_.reset();
}

// exec returns only when the menu has closed. The callers rely on this: they change the page or
// week before the call and put it back after it.
void Form1::popupMenu(const QString& name) {
  QMenu* m = menu(name);
  if (!m || m->actions().isEmpty()) return;
  m->exec(QCursor::pos());
}

void Form1::PicLab_MouseDown(int index, Qt::MouseButton button) {
  const int i = index == 1 ? 1 : 0;
  const Document& d = doc();
  View& v = view();
  const int type = d.CalenderType;
  const bool week = weekPlanner();
  // The second marker stands for CurrentWeek + 1, so at week 53 it has no week to act on and the
  // press is ignored.
  if (i == 1 && week && v.CurrentWeek >= 53) return;
  try {
    if (button == Qt::LeftButton) {
      const ElementRef pic{ElementKind::Picture, i};
      // The slot of the page is tried first, then on a week planner the slot of the week, then for
      // December types their one fixed slot, which does not count on page 0. If none of the first
      // two holds a file and the type is not a December one, the press drops the selection.
      if (hasFile(d.Picture, getPageSlot() + i)) startDrag(pic);
      else if (week && hasFile(d.Picture, v.CurrentWeek + i)) startDrag(pic);
      else if (calendarTypeInfo(type).pages == PageModel::December) {
        if (hasFile(d.Picture, kDecemberPictureSlot) && v.PageIndex != 0) startDrag(pic);
      } else {
        DragEnd();
      }
    } else if (button == Qt::RightButton) {
      DragEnd();
      // The second half of a strip page: the menu acts on its period.
      const PageModel pages = calendarTypeInfo(type).pages;
      // On a strip showing pages 3 and 4, a right press on the second picture makes PageIndex 4
      // while the menu is open; backToOddPeriod then returns it to 3.
      if (i == 1) (pages == PageModel::TwoWeeks ? v.CurrentWeek : v.PageIndex) += 1;
      popupMenu(QStringLiteral("mnuPictureS"));
      backToOddPeriod();
    }
  } catch (const VbError& e) {
    msgBox(QStringLiteral("Error Number: ") + QString::number(e.number) + QStringLiteral("\r\n") + e.description,
           vbExclamation, QStringLiteral("Error clicking picture"));
  }
}

// Steps an even month or week of a strip page back to the odd one that starts the strip: 12
// becomes 11, while 11 and the front page 0 stay. The result tells the caller whether anything
// changed, and so whether a redraw is due.
bool Form1::backToOddPeriod() {
  View& v = view();
  const PageModel pages = calendarTypeInfo(doc().CalenderType).pages;
  if (pages == PageModel::TwoMonths && v.PageIndex >= 2 && v.PageIndex <= 12 && v.PageIndex % 2 == 0) {
    --v.PageIndex;
    return true;
  }
  if (pages == PageModel::TwoWeeks && v.CurrentWeek >= 2 && v.CurrentWeek % 2 == 0) {
    --v.CurrentWeek;
    return true;
  }
  return false;
}

void Form1::PicLab_DblClick(int index) {
  // The first press of the double click may already have selected the picture, so the selection is
  // dropped before the chooser opens.
  DragEnd();
  if (index == 1 && weekPlanner() && view().CurrentWeek >= 53) return;
  // The chooser of the second marker acts on the strip page's second period.
  if (index == 1) (calendarTypeInfo(doc().CalenderType).pages == PageModel::TwoWeeks ? view().CurrentWeek : view().PageIndex) += 1;
  mnuPicture_Click();
}

// A right press is handed to picture 0, so both pages offer the same picture menu.
void Form1::DuplexPicLab_MouseDown(Qt::MouseButton button) {
  if (button == Qt::LeftButton) {
    if (!hasFile(doc().Picture, getPageSlot())) DragEnd();
    else if (isDuplexType()) startDrag({ElementKind::DuplexPicture, 0});
  } else if (button == Qt::RightButton) {
    PicLab_MouseDown(0, Qt::RightButton);
  }
}

void Form1::LabCalArea_MouseDown(Qt::MouseButton button) {
  if (button == Qt::LeftButton) startDrag({ElementKind::CalArea, 0});
}

// The title can be dragged on the front page only; on other pages a left press has no effect, and
// a right press offers the alignment menu.
void Form1::LabTitle_MouseDown(Qt::MouseButton button) {
  const bool front = view().PageIndex == 0;
  if (button == Qt::LeftButton) {
    if (front) startDrag({ElementKind::Title, 0});
  } else if (button == Qt::RightButton) {
    DragEnd();
    popupMenu(front || view().PageIndex < 1 ? QStringLiteral("mnuFPTitle") : QStringLiteral("mnuTitleAlign"));
  }
}

void Form1::LabText_MouseDown(int index, Qt::MouseButton button) {
  const int i = index == 1 ? 1 : 0;
  // At week 53 the second text would belong to week 54 and is refused, while the first one still
  // works: 0 + 53 is below the limit.
  if (i + view().CurrentWeek >= 54) return;
  if (button == Qt::LeftButton) {
    startDrag({ElementKind::Text, i});
  } else if (button == Qt::RightButton) {
    DragEnd();
    popupMenu(view().PageIndex != 0 ? QStringLiteral("mnuExtraText") : QStringLiteral("mnuFPText"));
  }
}

void Form1::LabProm_MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  DragEnd();
  popupMenu(QStringLiteral("mnuPromAlign"));
}

void Form1::LogoPicLab_MouseDown(int index, Qt::MouseButton button) {
  const int i = index == 1 ? 1 : 0;
  const Document& d = doc();
  const bool week = weekPlanner();
  if (i == 1 && week && view().CurrentWeek >= 53) return;
  try {
    if (button == Qt::LeftButton) {
      if (hasFile(d.LogoPicture, getPageSlot() + i) || (week && hasFile(d.LogoPicture, view().CurrentWeek + i)))
        startDrag({ElementKind::Logo, i});
      else
        DragEnd();
    } else if (button == Qt::RightButton) {
      DragEnd();
      // The popup acts on the half of a strip page that was clicked; then the
      // page shown is again the one that starts with the odd period.
      const PageModel pages = calendarTypeInfo(d.CalenderType).pages;
      View& v = view();
      // The index itself is added, so a press on the first logo leaves the period as it is and
      // only the second one moves it on.
      if (pages == PageModel::TwoMonths) v.PageIndex += i;
      else if (pages == PageModel::TwoWeeks) v.CurrentWeek += i;
      popupMenu(QStringLiteral("mnuPopup2"));
      if (backToOddPeriod()) drawCalendar(true);
    }
  } catch (const VbError& e) {
    msgBox(QStringLiteral("Error Number: ") + QString::number(e.number) + QStringLiteral("\r\n") + e.description,
           vbExclamation, QStringLiteral("Error clicking picture"));
  }
}

void Form1::LabTitle_DblClick() {
  if (view().PageIndex == 0) mnuFPTitleEdit_Click();
}

void Form1::LabText_DblClick(int index) {
  if (view().PageIndex != 0) mnuExtraTextEdit_Click(index);
  else mnuFPTextEdit_Click();
}

void Form1::LogoPicLab_DblClick(int) { showLogoWindow(); }

// Selects an element from the menu through the same left-press handlers as the mouse, so the same
// conditions on files, weeks and pages hold.
void Form1::mnuEditSelect_Click(int index) {
  // The dw:: is needed: without it the name would mean this member and not the free function.
  switch (dw::mnuEditSelect_Click(index)) {
    case EditPress::DuplexPicLab: DuplexPicLab_MouseDown(Qt::LeftButton); break;
    case EditPress::PicLab0: PicLab_MouseDown(0, Qt::LeftButton); break;
    case EditPress::PicLab1: PicLab_MouseDown(1, Qt::LeftButton); break;
    case EditPress::LabCalArea: LabCalArea_MouseDown(Qt::LeftButton); break;
    case EditPress::LabText0: LabText_MouseDown(0, Qt::LeftButton); break;
    case EditPress::LabText1: LabText_MouseDown(1, Qt::LeftButton); break;
    case EditPress::LabTitle: LabTitle_MouseDown(Qt::LeftButton); break;
    case EditPress::LogoPicLab0: LogoPicLab_MouseDown(0, Qt::LeftButton); break;
    case EditPress::LogoPicLab1: LogoPicLab_MouseDown(1, Qt::LeftButton); break;
    case EditPress::None: break;
  }
  // No button is held after a menu command, so no release would follow; it is passed on here to
  // end the drag that the press began.
  Form_MouseUp(Qt::LeftButton);
}

}  // namespace dw
