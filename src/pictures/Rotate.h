#pragma once
// Quarter turns of pixel grids, worked in square tiles so that the rows read
// across a tile stay in the cache. The grids are rows of 3- or 4-byte pixels
// with any row stride; both the bitmaps of the picture editor and the packed
// DIBs of the export turn through this one routine.
#include <QtGlobal>

namespace dw {

template <typename Byte>
struct PixelGridOf {
  Byte* bits = nullptr;
  int stride = 0;  // bytes from one stored row to the next
  int width = 0;   // pixels
  int height = 0;  // rows
};
using PixelGrid = PixelGridOf<uchar>;
using ConstPixelGrid = PixelGridOf<const uchar>;

// Writes the quarter turn of src into dst, which must be src.height pixels
// wide and src.width rows high. Rows are taken as stored: with rows stored
// bottom-up (DIBs), turnRight true turns the picture clockwise on the screen,
// which is destination (x, y) = source (lastRow - y, x) for the pixel in
// column x of stored row y; false is the counter-clockwise turn. With rows
// stored top-down the same flag turns the other way. bytesPerPixel is 3 or 4.
// Only the destination rows rowBegin up to (not including) rowEnd are
// written; rowEnd -1 is the last row.
void rotateQuarterGrid(const ConstPixelGrid& src, const PixelGrid& dst, int bytesPerPixel, bool turnRight,
                       int rowBegin = 0, int rowEnd = -1);

}  // namespace dw
