// The checks made on a picture file before it is read: the TIFF header test,
// the TIFF directory's size, the pixel count from BMP, GIF, PNG, JPEG and TIFF
// headers (the JPEG one through the JPEG library's header reading) and the
// size refusal. The first byte picks the file name's extension.
#include <limits>

#include "FuzzSupport.h"
#include "pictures/JpegFile.h"
#include "pictures/PictureLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 64 * 1024) return 0;
  static const char* const kNames[] = {"p.tif", "p.bmp", "p.jpg", "p.png", "p.gif", "p.dat"};
  const QString path = dw::fuzz::writeInput(QLatin1String(kNames[data[0] % 6]), dw::fuzz::bytes(data + 1, size - 1));

  const bool tiff = dw::isValidTiffFile(path);
  long long w = -1, h = -1;
  const bool sized = dw::getTiffDimensions(path, w, h);
  FUZZ_CHECK(!sized || tiff);
  FUZZ_CHECK(sized ? (w > 0 && h > 0) : (w == 0 || h == 0));
  const long long pixels = dw::getImagePixelCount(path);
  FUZZ_CHECK(pixels >= 0);
  if (tiff && sized) {
    const bool beyond = h > std::numeric_limits<long long>::max() / w;
    FUZZ_CHECK(pixels == (beyond ? std::numeric_limits<long long>::max() : w * h));
  }
  (void)dw::checkImageSize(path);
  int jw = 0, jh = 0;
  if (size > 3 && data[1] == 0xFF && data[2] == 0xD8) (void)dw::getJPGSize(path, jw, jh);
  return 0;
}
