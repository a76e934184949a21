/*
 * Paints the overflow arrow in memory: standardIcon answers the two extension-button requests
 * itself, with one extensionArrow pixmap per size, and hands other requests to QProxyStyle.
 * Nothing is kept between calls, so an icon has the palette and direction of the moment it was
 * asked for.
 */
#include "shell/ui/StartStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStyleOption>
#include <QWidget>

namespace dw {

namespace {

// Two chevrons pointing along the bar's overflow: right (or left, right to
// left) for a horizontal bar, down for a vertical one.
QPixmap extensionArrow(int side, bool vertical, bool rightToLeft, const QColor& colour) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour, std::max(1.0, side / 10.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath path;
  const double s = side;
  for (double start : {0.22, 0.5}) {
    path.moveTo(start * s, 0.25 * s);
    path.lineTo((start + 0.22) * s, 0.5 * s);
    path.lineTo(start * s, 0.75 * s);
  }
  QTransform turn;
  // The rotation acts first, then the shift by s brings the result back inside the pixmap: (x, y)
  // becomes (s - y, x). The mirrored case gives (s - x, y).
  if (vertical) turn.translate(s, 0).rotate(90);
  else if (rightToLeft) turn.translate(s, 0).scale(-1, 1);
  p.drawPath(turn.map(path));
  return pixmap;
}

}  // namespace

QIcon StartStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
    return QProxyStyle::standardIcon(icon, option, widget);
  // Both pointers may be null, so the application's direction is the last resort.
  const bool rightToLeft = (option ? option->direction : widget ? widget->layoutDirection()
                                                                : QGuiApplication::layoutDirection()) ==
                           Qt::RightToLeft;
  const QColor colour = (widget ? widget->palette() : QGuiApplication::palette()).color(QPalette::ButtonText);
  QIcon result;
  for (int side : {8, 16, 32})
    result.addPixmap(extensionArrow(side, icon == SP_ToolBarVerticalExtensionButton, rightToLeft, colour));
  return result;
}

// QApplication takes ownership of the style.
void installStartStyle() { QApplication::setStyle(new StartStyle); }

}  // namespace dw
