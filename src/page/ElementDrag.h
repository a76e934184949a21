#pragma once
// Selecting, moving and resizing a page element with the mouse: the drag
// state of the main window, its eight handles, the rubber band and the margin
// fit at the release. The window feeds it cursor positions in screen pixels
// and shows what it holds (band, handles, capture); the marker rectangles and
// the stored positions are those of PageElements.
#include <QPoint>
#include <QRect>
#include <array>
#include <optional>

#include "page/ElementRect.h"
#include "page/PageElements.h"

namespace dw {

// One marker: its element and index (1 only for the second half of a strip page).
struct ElementRef {
  ElementKind kind = ElementKind::CalArea;
  int index = 0;
  bool operator==(const ElementRef& o) const { return kind == o.kind && index == o.index; }
  // Picture markers keep their proportions in a Shift resize.
  bool isPicture() const {
    return kind == ElementKind::Picture || kind == ElementKind::Logo || kind == ElementKind::DuplexPicture;
  }
  // The duplex picture lies on the picture page Pic2, all others on Pic1.
  bool onPicturePage() const { return kind == ElementKind::DuplexPicture; }
  ElementMarker& marker() const { return pageElements().marker(kind, index); }
};

// Where a drag takes place on the screen.
struct DragView {
  // The element's page picture: its client origin and page twips per pixel.
  ScreenMapping page;
  // Screen twips per pixel and the zoom, for the handle sizes.
  double twipsPerPixelX = 15, twipsPerPixelY = 15;
  double zoom = 1;
  // The cursor stays inside the page picture while moving and inside the
  // main window while resizing (screen pixels).
  QRect pageScreenRect, windowScreenRect;
};

enum DragStateValue { kDragIdle = 0, kDragMoving = 1, kDragResizing = 2 };

class ElementDrag {
 public:
  int dragState = kDragIdle;
  std::optional<ElementRef> dragElement;
  int dragHandle = 0;
  CRect dragRect;
  QPoint dragOffset;
  float dragAspect = 0;
  std::array<int, 4> marginThousandths{};

  // What the window shows. The band is in screen pixels; the handles' top-left
  // corners are in page twips of the element's page picture.
  bool bandShown = false;
  CRect band;
  bool handlesShown = false;
  std::array<QPointF, 8> handlePos{};
  // The mouse is captured and the cursor held inside clip.
  bool captured = false;
  QRect clip;

  // Starts moving the element; cursor is where the press was.
  void startDrag(ElementRef element, QPoint cursor, const DragView& view);
  // A press on handle index of the selected element starts a resize.
  void startResize(int handle, const DragView& view);
  // The cursor moved; true when the band changed.
  bool mouseMove(QPoint cursor, bool shift);
  // A button was released; true when it ended a drag: the element then lies
  // inside the margins, its rectangle is stored and the calendar is marked
  // changed (the caller redraws).
  bool mouseUp(bool leftButton);
  // Drops the selection; a drag under way is abandoned (band erased, capture
  // released).
  void DragEnd();
  // Shows the handles around dragRect (twips), or hides them.
  void positionHandles(bool show);
  // Draws the band at dragRect (screen pixels); drawing it twice at the same
  // place erases it.
  void drawXorRect();
  // The margins in thousandths of the page, from the margins and page size.
  void marginsToThousandths();
  // Fits dragRect (twips) inside the margins; tells the user of a failure.
  void ApplyMargins();

  // The handle size in screen pixels.
  static constexpr int kHandlePx = 5;

 private:
  DragView view_;
  CRect startBand_;
  CRect startTwips_;
  void capture(const QRect& area);
  QPoint clamped(QPoint cursor) const;
};

// The main window's one drag state.
ElementDrag& elementDrag();

}  // namespace dw
