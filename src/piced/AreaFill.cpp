#include "piced/AreaFill.h"

#include <algorithm>
#include <vector>

#include "piced/DrawingTools.h"

namespace dw {

QRect areaFill(QImage& picture, QPoint at, uint32_t fillColour, int fillStyle) {
  if (picture.isNull() || !picture.rect().contains(at)) return {};
  if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
    picture = picture.convertToFormat(QImage::Format_RGB32);
  const int w = picture.width(), h = picture.height();
  const qsizetype stride = picture.bytesPerLine() / 4;
  QRgb* bits = reinterpret_cast<QRgb*>(picture.bits());
  const QRgb target = bits[at.y() * stride + at.x()];
  const QRgb paint = pixelOf(fillColour) | (target & 0xFF000000u);

  // The area is marked first and painted after, so a brush that leaves pixels
  // of the target colour (a hatch, or the same colour) cannot make the walk
  // come back to them.
  std::vector<uint8_t> seen(size_t(w) * size_t(h), 0);
  auto matches = [&](int x, int y) {
    return !seen[size_t(y) * w + x] && bits[y * stride + x] == target;
  };
  struct Seed {
    int x, y;
  };
  std::vector<Seed> stack;
  stack.push_back({at.x(), at.y()});
  int minX = at.x(), maxX = at.x(), minY = at.y(), maxY = at.y();

  // Looks along row y from x0 to x1 for runs of the area not yet seen and
  // pushes one seed per run.
  auto scanRow = [&](int y, int x0, int x1) {
    if (y < 0 || y >= h) return;
    bool inRun = false;
    for (int x = x0; x <= x1; ++x) {
      const bool m = matches(x, y);
      if (m && !inRun) stack.push_back({x, y});
      inRun = m;
    }
  };

  while (!stack.empty()) {
    const Seed s = stack.back();
    stack.pop_back();
    if (!matches(s.x, s.y)) continue;
    int l = s.x, r = s.x;
    while (l > 0 && matches(l - 1, s.y)) --l;
    while (r + 1 < w && matches(r + 1, s.y)) ++r;
    std::fill(seen.begin() + qsizetype(s.y) * w + l, seen.begin() + qsizetype(s.y) * w + r + 1, uint8_t(1));
    minX = std::min(minX, l);
    maxX = std::max(maxX, r);
    minY = std::min(minY, s.y);
    maxY = std::max(maxY, s.y);
    scanRow(s.y - 1, l, r);
    scanRow(s.y + 1, l, r);
  }

  for (int y = minY; y <= maxY; ++y) {
    const uint8_t* mark = seen.data() + size_t(y) * w;
    QRgb* line = bits + y * stride;
    for (int x = minX; x <= maxX; ++x)
      if (mark[x] && brushCovers(fillStyle, x, y)) line[x] = paint;
  }
  return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

}  // namespace dw
