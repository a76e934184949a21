#pragma once
// A page picture of the main window (Pic1, Pic2): shows an off-screen page
// image that the redraw paints; the widget itself never draws the page.
// Shape is the printable-area frame placed on it.
#include <QFrame>
#include <QImage>
#include <QWidget>

namespace dw {

class PagePicture : public QWidget {
  Q_OBJECT
 public:
  explicit PagePicture(const QString& name, QWidget* parent);

  // The page image the templates draw on (Format_RGB32).
  QImage image;
  // Frame marking the printable area (Shape1 on Pic1, Shape2 on Pic2).
  QFrame* Shape = nullptr;

  // Makes the image match the widget's size and clears it to white; false
  // when the image cannot be allocated.
  bool resetImage(int widthPx, int heightPx);

 signals:
  void mousePressed(QMouseEvent* event);
  void doubleClicked(QMouseEvent* event);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace dw
