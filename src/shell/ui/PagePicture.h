#pragma once
// A page picture of the main window (Pic1, Pic2): shows an off-screen page
// image that the redraw paints; the widget itself never draws the page.
// Shape is the printable-area frame placed on it. On it lie the mouse areas
// of the page elements and the eight resize handles; the rubber band of a
// drag is drawn by BandOverlay above the whole window.
#include <QFrame>
#include <QImage>
#include <QWidget>
#include <memory>

namespace dw {

class PagePainting;

class PagePicture : public QWidget {
  Q_OBJECT
 public:
  explicit PagePicture(const QString& name, QWidget* parent);

  // The page image the templates draw on (Format_RGB32).
  QImage image;
  // Frame marking the printable area (Shape1 on Pic1, Shape2 on Pic2).
  QFrame* Shape = nullptr;

  // Makes the image match the widget's size (a new image is white; the redraw
  // clears an image it keeps before it draws); false when the image cannot be
  // allocated.
  bool resetImage(int widthPx, int heightPx);
  // Clears the image to white.
  void clearImage();

 signals:
  void mousePressed(QMouseEvent* event);
  void doubleClicked(QMouseEvent* event);
  // The left button was pressed and released on the page itself.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool leftPressed_ = false;
};

// A mouse area over the page: transparent over a page element (its marker),
// or a small black square as a resize handle. It reports the mouse and
// draws nothing else.
class PageMouseArea : public QWidget {
  Q_OBJECT
 public:
  PageMouseArea(const QString& name, bool handle, QWidget* parent);

 signals:
  void pressed(QMouseEvent* event);
  void moved(QMouseEvent* event);
  void released(QMouseEvent* event);
  void doubleClicked(QMouseEvent* event);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool handle_;
};

// The rubber band of a drag: a rectangle two pixels wide in black and white
// dashes, readable on any page, over everything in the window. It takes no
// mouse input.
class BandOverlay : public QWidget {
  Q_OBJECT
 public:
  explicit BandOverlay(QWidget* window);
  // Shows the band at r (window coordinates; left/top/right/bottom may be
  // inside out), or hides it.
  void showBand(const QRect& r);
  void hideBand();
  QRect band() const { return band_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect band_;
};

}  // namespace dw
