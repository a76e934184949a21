// Packed DIB blocks (header, colour table, pixels, RLE4/RLE8 data) as the
// program hands them on, and the RLE decoder on its own.
#include <vector>

#include "FuzzSupport.h"
#include "pictures/Dib.h"
#include "pictures/PictureLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return 0;
  dw::PackedDib dib(dw::fuzz::bytes(data, size));
  if (dib.valid()) {
    // Blocks are made from pictures that passed the size checks: no more
    // pixels than the largest picture the program holds.
    if (qint64(dib.width()) * dib.height() <= dw::kPictureAdviceLimit / 128) {
      const QImage img = dib.toImage();
      if (!img.isNull()) {
        FUZZ_CHECK(img.width() == dib.width() && img.height() == dib.height());
        // What comes back out of a picture is a well-formed block again.
        const dw::DibHandle again = dw::dibFromImage(img);
        FUZZ_CHECK(again && again->valid());
        (void)dw::bmpFileBytes(*again);
      }
    }
  }
  // The decoder alone, into rows of a small picture whose size the data picks.
  if (size >= 3) {
    const int compression = data[0] & 1 ? dw::kBiRle4 : dw::kBiRle8;
    const int width = 1 + data[1] % 64, height = 1 + data[2] % 64;
    std::vector<uchar> out(size_t(width) * height);
    (void)dw::decodeRle(data + 3, qsizetype(size - 3), compression, width, height, out.data(), width);
  }
  return 0;
}
