/*
 * Draws shapes, lines, airbrush spray and clone strokes on the master picture, and moves or
 * resizes an object's rectangle by keyboard. Each drawing function returns a rectangle enclosing
 * what it may have changed, cut to the picture, or an empty one when it gave up early. Shapes and
 * lines paint through beginMasterPainting, the airbrush writes pixels itself and checks the clip
 * region, and the clone removes the clip mask. brushCovers alone decides which pixels a fill style
 * covers, for hatch tiles and for the area fill.
 */
#include "piced/DrawingTools.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "piced/PicEdState.h"

namespace dw {

namespace {

// Halves go to the even neighbour in the default rounding mode: 0.5 gives 0, 1.5 and 2.5 both give
// 2.
int roundEven(double v) { return int(std::nearbyint(v)); }

QColor colourOf(uint32_t c) { return QColor(int(c & 255), int((c >> 8) & 255), int((c >> 16) & 255)); }

// The 8 x 8 tile of a hatch style: the colour on covered pixels, transparent elsewhere.
QImage hatchTile(int fillStyle, uint32_t colour) {
  QImage tile(8, 8, QImage::Format_ARGB32);
  tile.fill(Qt::transparent);
  // Uses the rule of the area fill, so with the painter's brush origin at 0,0 both kinds of fill
  // show the hatch in the same position.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (brushCovers(fillStyle, x, y)) tile.setPixel(x, y, pixelOf(colour));
  return tile;
}

QRect clipped(const PicEdState& ed, const QRect& r) { return r.intersected(ed.PictHidden.rect()); }

}  // namespace

// Drops the alpha; pixelOf, the way back, sets it to 255.
uint32_t colourValueOf(QRgb p) { return uint32_t(qRed(p)) | uint32_t(qGreen(p)) << 8 | uint32_t(qBlue(p)) << 16; }

QRgb pixelOf(uint32_t c) { return qRgb(int(c & 255), int((c >> 8) & 255), int((c >> 16) & 255)); }

bool brushCovers(int fillStyle, int x, int y) {
  // The mask repeats the pattern every 8 pixels and also brings a negative x - y into 0 to 7: 2 -
  // 5 = -3 gives 5.
  const int h = y & 7, v = x & 7, up = (x + y) & 7, down = (x - y) & 7;
  switch (fillStyle) {
    case kFillSolid: return true;
    case kFillHorizontal: return h == 0;
    case kFillVertical: return v == 0;
    // Covers (0,7), (1,6), (2,5) and so on, which climbs to the right because y grows downwards.
    case kFillUpDiagonal: return up == 7;
    case kFillDownDiagonal: return down == 0;
    case kFillCross: return h == 0 || v == 0;
    case kFillDiagonalCross: return up == 7 || down == 0;
    default: return false;
  }
}

QBrush fillBrush(int fillStyle, uint32_t colour) {
  if (fillStyle == kFillSolid) return QBrush(colourOf(colour));
  // An unknown style gives no brush, in line with brushCovers, so the shape is drawn as an outline
  // only.
  if (fillStyle < kFillHorizontal || fillStyle > kFillDiagonalCross) return Qt::NoBrush;
  return QBrush(hatchTile(fillStyle, colour));
}

QRect shapeCorners(const QRectF& s, int d) {
  // Pulls the corners in by half the pen so that the outline stays within the shape. Left 10,
  // width 20 and a pen of 1 give 10.5 and 29.5, rounded to 10 and 30; drawShape then takes off 1
  // and draws columns 10 to 29.
  const double h = d / 2.0;
  return QRect(QPoint(roundEven(s.left() + h), roundEven(s.top() + h)),
               QPoint(roundEven(s.left() + s.width() - h), roundEven(s.top() + s.height() - h)));
}

QRect drawShape(PicEdState& ed, const QRectF& shape, bool ellipse) {
  QPainter p;
  if (!beginMasterPainting(ed, p)) return {};
  const int d = std::max(1, ed.drawWidth);
  const QRect c = shapeCorners(shape, d);
  // QRect's right() and bottom() are the corner values handed over; the
  // outline runs on the last column and row inside them.
  const int l = c.left(), t = c.top(), r = c.right() - 1, b = c.bottom() - 1;
  if (r < l || b < t) return {};
  // lo lies outside the outline and hi inside it, so an even pen has its extra pixel inside: a
  // width of 4 gives 1 + 1 + 2.
  const int lo = (d - 1) / 2, hi = d / 2;  // the pen's extent either side of the outline
  const QColor pen = colourOf(ed.foreColour);
  const QBrush brush = fillBrush(ed.masterFillStyle, ed.fillColour);
  if (!ellipse) {
    // Filled only when at least one pixel lies between the edges, and before the bands, so that a
    // thick pen covers the rim of the fill.
    if (brush.style() != Qt::NoBrush && r - l > 1 && b - t > 1) p.fillRect(QRect(QPoint(l + 1, t + 1), QPoint(r - 1, b - 1)), brush);
    auto band = [&](int x0, int y0, int x1, int y1) { p.fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), pen); };
    band(l - lo, t - lo, r + lo, t + hi);  // top
    band(l - lo, b - hi, r + lo, b + lo);  // bottom
    band(l - lo, t - lo, l + hi, b + lo);  // left
    band(r - hi, t - lo, r + lo, b + lo);  // right
  } else {
    // The outline's centre line runs through the middles of the outermost pixels.
    const QRectF e(l + 0.5, t + 0.5, r - l, b - t);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (brush.style() != Qt::NoBrush) {
      p.setPen(Qt::NoPen);
      p.setBrush(brush);
      p.drawEllipse(e);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pen, d));
    p.drawEllipse(e);
  }
  // One pixel of margin beyond the pen on each side.
  return clipped(ed, QRect(QPoint(l - lo - 1, t - lo - 1), QPoint(r + lo + 1, b + lo + 1)));
}

QRect drawLine(PicEdState& ed, QPointF from, QPointF to) {
  QPainter p;
  if (!beginMasterPainting(ed, p)) return {};
  const int d = std::max(1, ed.drawWidth);
  const QPoint a(roundEven(from.x()), roundEven(from.y())), b(roundEven(to.x()), roundEven(to.y()));
  p.setRenderHint(QPainter::Antialiasing, false);
  if (d == 1) {
    // The last pixel stays undrawn; the next segment starts on it.
    p.setPen(QPen(colourOf(ed.foreColour), 0, Qt::SolidLine, Qt::FlatCap));
    // At width 1 a step that rounds to a single pixel is skipped; a wider pen is drawn even then.
    if (a != b) p.drawLine(a, b);
  } else {
    p.setPen(QPen(colourOf(ed.foreColour), d, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
  }
  // Half the pen plus two spare pixels: a width of 5 gives a margin of 4.
  const int m = d / 2 + 2;
  return clipped(ed, QRect(a, b).normalized().adjusted(-m, -m, m, m));
}

QRect airBrush(PicEdState& ed, float x, float y, int r, float p, std::mt19937& gen) {
  if (ed.PictHidden.isNull()) return {};
  const QRect box(QPoint(roundEven(x - r), roundEven(y - r)), QPoint(roundEven(x + r), roundEven(y + r)));
  // The corners of the elliptic region are exclusive on the right and bottom.
  const QRegion circle(QRect(box.topLeft(), box.bottomRight() - QPoint(1, 1)), QRegion::Ellipse);
  const float cx = float(roundEven(x + 0.5f)), cy = float(roundEven(y + 0.5f));
  const QRgb c = pixelOf(ed.foreColour);
  std::uniform_real_distribution<float> dist(0.0f, 1.0f);
  const QRect picture = ed.PictHidden.rect();
  for (int py = roundEven(cy - r); py <= roundEven(cy + r); ++py)
    for (int px = roundEven(cx - r); px <= roundEven(cx + r); ++px) {
      // Taken before the position tests, so the generator advances once per pixel of the square,
      // wherever that lies. A p of 0.25 paints about a quarter of the circle, a p of 0 nothing.
      if (dist(gen) >= p) continue;
      const QPoint at(px, py);
      if (!picture.contains(at) || !circle.contains(at)) continue;
      // No painter is involved here, so the selection's clip has to be tested by hand.
      if (ed.clipSavedState != 0 && !ed.clipRegion.contains(at)) continue;
      reinterpret_cast<QRgb*>(ed.PictHidden.scanLine(py))[px] = c;
    }
  return clipped(ed, box.adjusted(-1, -1, 1, 1));
}

QRect cloneStroke(PicEdState& ed, const QRectF& source, const QRectF& dest, float x, float y) {
  if (ed.PictHidden.isNull()) return {};
  // A selection's clip mask never limits the clone, and it ends here.
  if (ed.clipSavedState != 0) removeClipmask(ed);
  const float r = float(source.width()) / 2.0f;
  const QRect region(QPoint(roundEven(x - r), roundEven(y - r)), QPoint(roundEven(x + r), roundEven(y + r)));
  // Shifts the source by the distance of x from the middle of dest, in the opposite direction.
  // With source left 100, width 20 and dest left 50, x = 60 gives sx = 100 and x = 62 gives 98.
  const int sx = roundEven(source.left() + r - x + dest.left()), sy = roundEven(source.top() + r - y + dest.top());
  const int w = roundEven(source.width()), h = roundEven(source.height());
  if (w <= 0 || h <= 0) return {};
  const QImage patch = ed.PictHidden.copy(sx, sy, w, h);  // taken before anything is written
  QPainter p(&ed.PictHidden);
  // The patch is a rectangle; this clip makes the stroke round.
  p.setClipRegion(QRegion(QRect(region.topLeft(), region.bottomRight() - QPoint(1, 1)), QRegion::Ellipse));
  p.setCompositionMode(QPainter::CompositionMode_Source);
  // Parts of the source outside the picture are not copied.
  const QRect inside = QRect(sx, sy, w, h).intersected(ed.PictHidden.rect());
  const QPoint to(roundEven(dest.left()), roundEven(dest.top()));
  // With sx = -5 the drawing starts 5 pixels further right and skips the patch's first 5 columns,
  // which QImage::copy filled with zero pixels.
  if (!inside.isEmpty())
    p.drawImage(to + (inside.topLeft() - QPoint(sx, sy)), patch, QRect(inside.topLeft() - QPoint(sx, sy), inside.size()));
  p.end();
  return clipped(ed, QRect(to, QSize(w, h)).united(region).adjusted(-1, -1, 1, 1));
}

// True means the key was recognised, even when the object is at its limit and stays put; false
// leaves the key to the caller.
bool nudgeObject(QRectF& o, int key, bool shift, bool resizable, float W, float H) {
  const bool resize = shift && resizable;
  switch (key) {
    // moveLeft keeps the size, where setLeft would change the width. Shift makes no difference to
    // Home and Page Up.
    case Qt::Key_Home: o.moveLeft(0); return true;
    case Qt::Key_End:
      // With W = 100, an object at 30 is stretched to a width of 70, or, at a width of 20, moved
      // to 80.
      if (resize) o.setWidth(W - o.left());
      else o.moveLeft(W - o.width());
      return true;
    case Qt::Key_PageUp: o.moveTop(0); return true;
    case Qt::Key_PageDown:
      if (resize) o.setHeight(H - o.top());
      else o.moveTop(H - o.height());
      return true;
    case Qt::Key_Left:
      if (resize) {
        // Shrinking moves the right edge and stops at a width of 3.
        if (o.width() > 3) o.setWidth(o.width() - 1);
      } else if (o.left() > 0) {
        o.moveLeft(o.left() - 1);
      }
      return true;
    case Qt::Key_Right:
      if (resize) {
        if (o.left() + o.width() < W) o.setWidth(o.width() + 1);
      } else if (o.left() < W - o.width()) {
        o.moveLeft(o.left() + 1);
      }
      return true;
    case Qt::Key_Up:
      if (resize) {
        if (o.height() > 3) o.setHeight(o.height() - 1);
      } else if (o.top() > 0) {
        o.moveTop(o.top() - 1);
      }
      return true;
    case Qt::Key_Down:
      if (resize) {
        if (o.top() + o.height() < H) o.setHeight(o.height() + 1);
      } else if (o.top() < H - o.height()) {
        o.moveTop(o.top() + 1);
      }
      return true;
    default: return false;
  }
}

}  // namespace dw
