/*
 * Turns the scanner's top-down RGB lines into a packed DIB with bottom-up BGR rows, adding the
 * palette that 1-bit and 8-bit pictures need.
 */
#include "pictures/ScanPicture.h"

#include <QtEndian>
#include <cstring>

namespace dw {

DibHandle dibFromScan(const ScannedImage& scan) {
  // Widened before multiplying, so a large scan does not overflow int; a buffer shorter than its
  // lines gives null.
  if (scan.isNull() || scan.data.size() < qsizetype(scan.bytesPerLine) * scan.height) return nullptr;
  const int bits = scan.bitsPerPixel();
  if (bits != 1 && bits != 8 && bits != 24) {
    QByteArray block(40, '\0');
    auto* h = reinterpret_cast<uchar*>(block.data());
    qToLittleEndian<uint32_t>(40, h);
    qToLittleEndian<uint32_t>(uint32_t(scan.width), h + 4);
    qToLittleEndian<uint32_t>(uint32_t(scan.height), h + 8);
    qToLittleEndian<uint16_t>(1, h + 12);
    qToLittleEndian<uint16_t>(uint16_t(bits), h + 14);
    return std::make_unique<PackedDib>(block);
  }
  auto dib = std::make_unique<PackedDib>(scan.width, scan.height, bits);
  uchar* table = dib->colourTable();
  if (bits == 1) {
    std::memset(table, 0xff, 3);  // 0 white, 1 black, as line art sends them
  } else if (bits == 8) {
    for (int i = 0; i < 256; ++i) std::memset(table + 4 * i, i, 3);
  }
  // Ten 1-bit pixels need (10 + 7) / 8 = 2 bytes, while DIB rows are padded to 4; the smaller
  // count is copied.
  const int rowBytes = std::min(dib->stride(), (scan.width * bits + 7) / 8);
  for (int y = 0; y < scan.height; ++y) {
    const auto* src = reinterpret_cast<const uchar*>(scan.data.constData()) + qsizetype(y) * scan.bytesPerLine;
    uchar* dst = dib->row(scan.height - 1 - y);
    if (bits == 24) {
      for (int x = 0; x < scan.width; ++x, src += 3, dst += 3) {
        dst[0] = src[2];
        dst[1] = src[1];
        dst[2] = src[0];
      }
    } else {
      std::memcpy(dst, src, size_t(rowBytes));
    }
  }
  return dib;
}

}  // namespace dw
