#include "pictures/Rotate.h"

#include <algorithm>
#include <cstring>

namespace dw {
namespace {

// Pixels: small enough that a tile's source rows stay in the L1 cache even at
// power-of-two strides, where they fall into the same cache sets.
constexpr int kTile = 16;

template <int Bpp>
void turnTiles(const ConstPixelGrid& src, const PixelGrid& dst, bool turnRight, int rowBegin, int rowEnd) {
  const int dw = dst.width, dh = dst.height;
  for (int ty = rowBegin; ty < rowEnd; ty += kTile) {
    const int yEnd = std::min(ty + kTile, rowEnd);
    for (int tx = 0; tx < dw; tx += kTile) {
      const int xEnd = std::min(tx + kTile, dw);
      for (int y = ty; y < yEnd; ++y) {
        uchar* d = dst.bits + qsizetype(y) * dst.stride + qsizetype(tx) * Bpp;
        // Right: source column dh - 1 - y, rows x; left: source column y, rows dw - 1 - x.
        const int column = turnRight ? dh - 1 - y : y;
        const uchar* s = src.bits + qsizetype(column) * Bpp;
        const qsizetype step = turnRight ? src.stride : -qsizetype(src.stride);
        const uchar* p = s + qsizetype(turnRight ? tx : dw - 1 - tx) * src.stride;
        for (int x = tx; x < xEnd; ++x, d += Bpp, p += step) std::memcpy(d, p, Bpp);
      }
    }
  }
}

}  // namespace

void rotateQuarterGrid(const ConstPixelGrid& src, const PixelGrid& dst, int bytesPerPixel, bool turnRight,
                       int rowBegin, int rowEnd) {
  if (!src.bits || !dst.bits || dst.width != src.height || dst.height != src.width) return;
  if (rowEnd < 0 || rowEnd > dst.height) rowEnd = dst.height;
  rowBegin = std::max(rowBegin, 0);
  if (bytesPerPixel == 4)
    turnTiles<4>(src, dst, turnRight, rowBegin, rowEnd);
  else
    turnTiles<3>(src, dst, turnRight, rowBegin, rowEnd);
}

}  // namespace dw
