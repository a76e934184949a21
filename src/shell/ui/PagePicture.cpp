/*
 * Holds the widgets of the page view: a picture that paints a ready-made page image, mouse areas
 * that pass their events on as signals, and an overlay for the rubber band. None of them acts on
 * the calendar; whoever connects to the signals decides what a press or click means. The page is
 * drawn into the picture's image from outside, and painting only copies it to the screen.
 */
#include "shell/ui/PagePicture.h"

#include <QMouseEvent>
#include <QPainter>

#include "canvas/PageImage.h"

namespace dw {

PagePicture::PagePicture(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  // Qt no longer clears the background, so paintEvent has to cover every pixel itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  Shape = new QFrame(this);
  Shape->setObjectName(name == QLatin1String("Pic2") ? QStringLiteral("Shape2") : QStringLiteral("Shape1"));
  Shape->setFrameShape(QFrame::Box);
  Shape->setStyleSheet(QStringLiteral("QFrame { border: 1px dashed #808080; background: transparent; }"));
  // Presses on the frame reach the picture beneath it.
  Shape->setAttribute(Qt::WA_TransparentForMouseEvents);
  Shape->hide();
}

// Sizes below 1 are raised to 1. An image that already fits keeps its old pixels, so a blank page
// needs clearImage. On false the image is null and paints as plain white.
bool PagePicture::resetImage(int widthPx, int heightPx) {
  widthPx = std::max(widthPx, 1);
  heightPx = std::max(heightPx, 1);
  if (image.width() != widthPx || image.height() != heightPx) {
    // Lets go of the old page first, so that two large images need not exist at once.
    image = QImage();
    bool white = false;
    image = newPageImage(widthPx, heightPx, QImage::Format_RGB32, &white);
    if (image.isNull()) return false;
    if (!white) image.fill(Qt::white);
  }
  return true;
}

void PagePicture::clearImage() {
  // A page handed on (to an export still coding it) keeps its pixels: this
  // picture takes fresh memory instead of copying them only to paint over them.
  // A kept picture comes white already.
  if (!image.isNull() && !image.isDetached()) {
    bool white = false;
    image = newPageImage(image.width(), image.height(), image.format(), &white);
    if (white) return;
  }
  image.fill(Qt::white);
}

void PagePicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (image.isNull()) {
    p.fillRect(rect(), Qt::white);
    return;
  }
  p.drawImage(QPoint(0, 0), image);
  // A 300 x 400 image in a 320 x 420 widget leaves a 20 x 420 strip on the right and a 300 x 20
  // strip below.
  if (image.width() < width() || image.height() < height()) {
    p.fillRect(image.width(), 0, width() - image.width(), height(), Qt::white);
    p.fillRect(0, image.height(), image.width(), height() - image.height(), Qt::white);
  }
}

void PagePicture::mousePressEvent(QMouseEvent* event) {
  leftPressed_ = event->button() == Qt::LeftButton;
  emit mousePressed(event);
}

void PagePicture::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs the left button pressed and released inside the picture. The second press of a
  // double click arrives as a double-click event and does not set leftPressed_, so its release
  // emits no further click.
  const bool click = leftPressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  leftPressed_ = false;
  if (click) emit clicked();
}

void PagePicture::mouseDoubleClickEvent(QMouseEvent* event) { emit doubleClicked(event); }

PageMouseArea::PageMouseArea(const QString& name, bool handle, QWidget* parent) : QWidget(parent), handle_(handle) {
  setObjectName(name);
  hide();
}

// Without handle_ nothing is painted, yet the area still receives the mouse when shown.
void PageMouseArea::paintEvent(QPaintEvent*) {
  if (!handle_) return;
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
}

void PageMouseArea::mousePressEvent(QMouseEvent* event) { emit pressed(event); }
void PageMouseArea::mouseMoveEvent(QMouseEvent* event) { emit moved(event); }
void PageMouseArea::mouseReleaseEvent(QMouseEvent* event) { emit released(event); }
void PageMouseArea::mouseDoubleClickEvent(QMouseEvent* event) { emit doubleClicked(event); }

BandOverlay::BandOverlay(QWidget* window) : QWidget(window) {
  setObjectName(QStringLiteral("RubberBand"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

// The overlay is fitted to its parent each time, so the band is in the parent's coordinates and
// follows a resized window. update() is needed because show() does nothing on a visible widget.
void BandOverlay::showBand(const QRect& r) {
  band_ = r;
  setGeometry(parentWidget()->rect());
  raise();
  show();
  update();
}

void BandOverlay::hideBand() {
  band_ = QRect();
  hide();
}

void BandOverlay::paintEvent(QPaintEvent*) {
  // The band from (Left, Top) to (Right, Bottom), whichever way round.
  const QRect r = QRect(band_.topLeft(), band_.bottomRight()).normalized();
  QPainter p(this);
  p.setBrush(Qt::NoBrush);
  // White goes under the black dashes so that the band stands out on dark and light pages alike.
  QPen white(Qt::white, 2);
  p.setPen(white);
  p.drawRect(r);
  QPen black(Qt::black, 2, Qt::DashLine);
  p.setPen(black);
  p.drawRect(r);
}

}  // namespace dw
