#include "shell/ui/PagePicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace dw {

PagePicture::PagePicture(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  Shape = new QFrame(this);
  Shape->setObjectName(name == QLatin1String("Pic2") ? QStringLiteral("Shape2") : QStringLiteral("Shape1"));
  Shape->setFrameShape(QFrame::Box);
  Shape->setStyleSheet(QStringLiteral("QFrame { border: 1px dashed #808080; background: transparent; }"));
  Shape->setAttribute(Qt::WA_TransparentForMouseEvents);
  Shape->hide();
}

bool PagePicture::resetImage(int widthPx, int heightPx) {
  widthPx = std::max(widthPx, 1);
  heightPx = std::max(heightPx, 1);
  if (image.width() != widthPx || image.height() != heightPx) {
    image = QImage();
    image = QImage(widthPx, heightPx, QImage::Format_RGB32);
    if (image.isNull()) return false;
  }
  image.fill(Qt::white);
  return true;
}

void PagePicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (image.isNull()) {
    p.fillRect(rect(), Qt::white);
    return;
  }
  p.drawImage(QPoint(0, 0), image);
  if (image.width() < width() || image.height() < height()) {
    p.fillRect(image.width(), 0, width() - image.width(), height(), Qt::white);
    p.fillRect(0, image.height(), image.width(), height() - image.height(), Qt::white);
  }
}

void PagePicture::mousePressEvent(QMouseEvent* event) { emit mousePressed(event); }
void PagePicture::mouseDoubleClickEvent(QMouseEvent* event) { emit doubleClicked(event); }

}  // namespace dw
