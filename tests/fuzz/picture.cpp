// The path from a picture file to a page: the checks, then the reader that
// the file's header or name picks (Qt's readers, or the metafile reader), and
// the picture the page is drawn with. The first byte picks the name.
#include "FuzzSupport.h"
#include "pictures/PictureLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  dw::fuzz::ensureApp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 256 * 1024) return 0;
  static const char* const kNames[] = {"p.bmp", "p.jpg", "p.png", "p.gif", "p.tif", "p.wmf", "p.emf", "p"};
  const QString path = dw::fuzz::writeInput(QLatin1String(kNames[data[0] % 8]), dw::fuzz::bytes(data + 1, size - 1));

  const dw::PictureReadResult r = dw::readPictureFile(path);
  if (r.result.value_or(false)) {
    FUZZ_CHECK(!r.image.isNull());
    FUZZ_CHECK(r.image.format() == QImage::Format_RGB32 || r.image.format() == QImage::Format_ARGB32_Premultiplied);
  } else {
    FUZZ_CHECK(!r.message.isEmpty());
  }
  return 0;
}
