/*
 * Builds, reads and writes bitmaps held in one byte block. An image becomes a block either
 * directly as 24-bit rows or by way of the quantiser, whose indexes are then bit-packed or
 * run-length coded; toImage goes the other way. The header bytes inside the block are the only
 * record of size, depth and coding, so the accessors read them afresh on each call and the place
 * of table and pixels follows from the depth. The file functions put a 14-byte file header in
 * front of these parts.
 */
#include "pictures/Dib.h"

#include <QtEndian>
#include <cstring>

#include "base/SafeFile.h"
#include "pictures/DibPalette.h"

namespace dw {

namespace {

uint32_t rd32(const uchar* p) { return qFromLittleEndian<uint32_t>(p); }
uint16_t rd16(const uchar* p) { return qFromLittleEndian<uint16_t>(p); }
void wr32(uchar* p, uint32_t v) { qToLittleEndian<uint32_t>(v, p); }
void wr16(uchar* p, uint16_t v) { qToLittleEndian<uint16_t>(v, p); }

// Depths without a table give 0, which puts the pixels straight after the 40-byte header.
int entriesFor(int bitCount) { return bitCount == 1 ? 2 : bitCount == 4 ? 16 : bitCount == 8 ? 256 : 0; }

// The depth a requested bit count maps to.
int mapDepth(int bits) {
  // Takes the next storable depth up, with 24 as the ceiling: 2 gives 4, 5 gives 8, and both 16
  // and 32 give 24.
  if (bits <= 1) return 1;
  if (bits <= 4) return 4;
  if (bits <= 8) return 8;
  return 24;
}

// The block starts zeroed and only the fields that matter are set. The colours-used field stays 0,
// which in a palette bitmap stands for the full table of its depth, so the table is always
// reserved whole. Callers fill in table and pixels.
QByteArray makeBlock(int width, int height, int bitCount, int compression, qsizetype dataSize) {
  const int entries = entriesFor(bitCount);
  QByteArray block(40 + 4 * entries + dataSize, '\0');
  auto* h = reinterpret_cast<uchar*>(block.data());
  wr32(h, 40);
  wr32(h + 4, uint32_t(width));
  wr32(h + 8, uint32_t(height));
  wr16(h + 12, 1);
  wr16(h + 14, uint16_t(bitCount));
  wr32(h + 16, uint32_t(compression));
  wr32(h + 20, uint32_t(dataSize));
  return block;
}

}  // namespace

// At 10 x 2 pixels and 24 bits a row of 30 bytes is padded to 32, so the data takes 64 bytes and
// the block 104.
PackedDib::PackedDib(int width, int height, int bitCount)
    : block_(makeBlock(width, height, bitCount, kBiRgb, qsizetype(stride(width, bitCount)) * height)) {}

PackedDib::PackedDib(QByteArray block) : block_(std::move(block)) {}

// A block too short for a header reads as 0 in this and the following accessors, instead of being
// read past its end.
int PackedDib::width() const { return block_.size() >= 40 ? int(rd32(header() + 4)) : 0; }
int PackedDib::height() const { return block_.size() >= 40 ? int(rd32(header() + 8)) : 0; }
int PackedDib::bitCount() const { return block_.size() >= 40 ? rd16(header() + 14) : 0; }
int PackedDib::compression() const { return block_.size() >= 40 ? int(rd32(header() + 16)) : 0; }
uint32_t PackedDib::sizeImage() const { return block_.size() >= 40 ? rd32(header() + 20) : 0; }
int PackedDib::colourEntries() const { return entriesFor(bitCount()); }

bool PackedDib::valid() const {
  if (block_.size() < 40 || rd32(header()) != 40) return false;
  const int w = width(), h = height(), bits = bitCount(), comp = compression();
  // Negative heights, which mark top-down bitmaps, are refused because row() and toImage count
  // from the bottom. The limit of 1048576 a side also keeps width times bits within an int in
  // stride().
  if (w <= 0 || h <= 0 || w > 1 << 20 || h > 1 << 20) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return false;
  // RLE8 goes only with 8 bits and RLE4 only with 4; any other coding but plain is refused.
  if (comp == kBiRle8 ? bits != 8 : comp == kBiRle4 ? bits != 4 : comp != kBiRgb) return false;
  const qsizetype need = 40 + 4 * qsizetype(colourEntries()) + qsizetype(sizeImage());
  if (block_.size() < need) return false;
  // Plain data must state its size. The 0 that bitmap files may carry in this field fails here,
  // since toImage reads whole rows on the strength of this check.
  if (comp == kBiRgb && qsizetype(sizeImage()) < qsizetype(stride()) * h) return false;
  return true;
}

QImage PackedDib::toImage() const {
  if (!valid()) return {};
  const int w = width(), h = height(), depth = bitCount();
  QImage img(w, h, QImage::Format_RGB32);
  if (img.isNull()) return {};
  if (depth == 24) {
    for (int y = 0; y < h; ++y) {
      // Stored rows run bottom-up and image rows top-down, so image row 0 comes from memory row h
      // - 1.
      const uchar* src = row(h - 1 - y);
      QRgb* dst = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < w; ++x, src += 3) dst[x] = qRgb(src[2], src[1], src[0]);
    }
    return img;
  }
  QRgb table[256];
  for (int i = 0; i < 256; ++i) table[i] = qRgb(0, 0, 0);
  for (int i = 0; i < colourEntries(); ++i) {
    const uchar* e = colourTable() + 4 * i;
    table[i] = qRgb(e[2], e[1], e[0]);
  }
  // Palette pictures are first unpacked to one byte per pixel, still bottom-up, so that plain and
  // RLE data share the colour lookup below. Pixels that RLE data skips keep index 0.
  std::vector<uchar> indexes(size_t(w) * h, 0);
  if (compression() != kBiRgb) {
    if (!decodeRle(bits(), sizeImage(), compression(), w, h, indexes.data(), w)) return {};
  } else {
    for (int y = 0; y < h; ++y) {
      const uchar* src = row(y);
      uchar* dst = indexes.data() + size_t(y) * w;
      for (int x = 0; x < w; ++x) {
        // The leftmost pixel sits in the highest bits: pixel 0 is the upper half of byte 0 at 4
        // bits, and bit 7 of it at 1 bit.
        if (depth == 8) dst[x] = src[x];
        else if (depth == 4) dst[x] = (x & 1) ? (src[x / 2] & 15) : (src[x / 2] >> 4);
        else dst[x] = (src[x / 8] >> (7 - (x & 7))) & 1;
      }
    }
  }
  for (int y = 0; y < h; ++y) {
    const uchar* src = indexes.data() + size_t(h - 1 - y) * w;
    QRgb* dst = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) dst[x] = table[src[x]];
  }
  return img;
}

void packRowBgr(const QRgb* src, uchar* dst, int width) {
  // Four pixels (blue, green, red, unused in memory) make three words of
  // blue-green-red bytes.
  int x = 0;
  // Writes exactly 3 * width bytes and leaves the row padding alone. Ten pixels go as two groups
  // of four, then two single ones in the byte loop.
  for (; x + 4 <= width; x += 4, dst += 12) {
    const uint32_t p0 = src[x], p1 = src[x + 1], p2 = src[x + 2], p3 = src[x + 3];
    // With p0 = 0xFF112233 and p1 = 0xFF445566 the first word is 0x66112233, in memory 33 22 11
    // 66: all of pixel 0, then the blue of pixel 1. The masks and shifts drop each pixel's top
    // byte.
    const uint32_t words[3] = {qToLittleEndian((p0 & 0xFFFFFFu) | (p1 << 24)),
                               qToLittleEndian(((p1 >> 8) & 0xFFFFu) | (p2 << 16)),
                               qToLittleEndian(((p2 >> 16) & 0xFFu) | (p3 << 8))};
    std::memcpy(dst, words, 12);
  }
  for (; x < width; ++x, dst += 3) {
    dst[0] = uchar(qBlue(src[x]));
    dst[1] = uchar(qGreen(src[x]));
    dst[2] = uchar(qRed(src[x]));
  }
}

DibHandle dibFromImage(const QImage& image) {
  if (image.isNull()) return nullptr;
  // Both formats hold the 32-bit pixels packRowBgr expects; the alpha of ARGB32 is simply dropped.
  QImage img = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                   ? image
                   : image.convertToFormat(QImage::Format_RGB32);
  const int w = img.width(), h = img.height();
  auto dib = std::make_unique<PackedDib>(w, h, 24);
  for (int y = 0; y < h; ++y)
    packRowBgr(reinterpret_cast<const QRgb*>(img.constScanLine(y)), dib->row(h - 1 - y), w);
  return dib;
}

DibHandle GetDIBFromPictureBox(const QImage& picture, int& bitCount, bool compress) {
  if (picture.isNull()) return nullptr;
  // The picture's own depth goes through mapDepth too, so a 32-bit image ends up at 24 and leaves
  // by the direct path without a palette.
  if (bitCount < 1) bitCount = picture.depth();
  bitCount = mapDepth(bitCount);
  if (bitCount == 24) return dibFromImage(picture);

  const int w = picture.width(), h = picture.height();
  // Asking for at most 2, 16 or 256 colours makes each index fit the chosen depth.
  QuantisedImage q = quantiseImage(picture, 1 << bitCount);
  // Index rows bottom-up, as the DIB stores them.
  QByteArray bottomUp(qsizetype(w) * h, '\0');
  for (int y = 0; y < h; ++y)
    std::memcpy(bottomUp.data() + qsizetype(y) * w, q.indexes.constData() + qsizetype(h - 1 - y) * w, size_t(w));
  const auto* idx = reinterpret_cast<const uchar*>(bottomUp.constData());

  DibHandle dib;
  // The length of RLE data is known only after coding and can exceed that of plain rows, so the
  // block is made to measure afterwards. At 1 bit `compress` has no effect.
  if (compress && (bitCount == 4 || bitCount == 8)) {
    QByteArray rle = bitCount == 8 ? encodeRle8(idx, w, h) : encodeRle4(idx, w, h);
    dib = std::make_unique<PackedDib>(makeBlock(w, h, bitCount, bitCount == 8 ? kBiRle8 : kBiRle4, rle.size()));
    std::memcpy(dib->bits(), rle.constData(), size_t(rle.size()));
  } else {
    dib = std::make_unique<PackedDib>(w, h, bitCount);
    for (int y = 0; y < h; ++y) {
      uchar* dst = dib->row(y);
      const uchar* src = idx + qsizetype(y) * w;
      for (int x = 0; x < w; ++x) {
        // The block starts zeroed, so narrower pixels can be OR-ed into place: at 4 bits a left
        // pixel 3 and a right pixel 10 give the byte 0x3A.
        if (bitCount == 8) dst[x] = src[x];
        else if (bitCount == 4) dst[x / 2] |= uchar((x & 1) ? src[x] : src[x] << 4);
        else dst[x / 8] |= uchar((src[x] & 1) << (7 - (x & 7)));
      }
    }
  }
  // The palette may be shorter than the table; the entries left over stay black.
  for (int i = 0; i < q.palette.size(); ++i) {
    uchar* e = dib->colourTable() + 4 * i;
    e[0] = uchar(qBlue(q.palette[i]));
    e[1] = uchar(qGreen(q.palette[i]));
    e[2] = uchar(qRed(q.palette[i]));
    e[3] = 0;
  }
  return dib;
}

namespace {

// `size` is the length of the whole file and `offBits` the place of its first pixel byte; the
// reserved bytes between them stay 0.
QByteArray fileHeader(uint32_t offBits, uint32_t size) {
  QByteArray fh(14, '\0');
  auto* p = reinterpret_cast<uchar*>(fh.data());
  wr16(p, 0x4D42);
  wr32(p + 2, size);
  wr32(p + 10, offBits);
  return fh;
}

}  // namespace

int writeFileReplacing(const QString& fileName, const QByteArray& bytes, QString* error) {
  SafeFile f(fileName);
  if (!f.open()) {
    if (error) *error = f.errorString();
    return -2;
  }
  // commit() runs only after a successful write, and a failure of either gives the same -4.
  if (f.write(bytes) && f.commit()) return 0;
  if (error) *error = f.errorString();
  return -4;
}

QString withReason(const QString& caption, const QString& reason) {
  return reason.isEmpty() ? caption : caption + QStringLiteral("\r\n") + reason;
}

QByteArray bmpFileBytes(const PackedDib& dib) {
  const uint32_t off = 14 + 40 + 4 * uint32_t(dib.colourEntries());
  const uint32_t data = dib.sizeImage();
  QByteArray out = fileHeader(off, off + data);
  // Header, table and data lie next to each other in the block, so one copy takes them all. It
  // ends after sizeImage bytes and leaves out whatever follows; the block must be valid, as the
  // lengths come from its header.
  out.append(dib.block().constData(), qsizetype(off - 14 + data));
  return out;
}

bool saveDIBToFile(const QImage& picture, const QString& fileName, int bitCount, bool compress) {
  // The call replaces bitCount with the depth really used, and the table length below goes by
  // that: 32 passed in has become 24.
  DibHandle dib = GetDIBFromPictureBox(picture, bitCount, compress);
  if (!dib) return false;
  // At 24 bits the file carries a table of 256 zero entries all the same.
  const int entries = bitCount == 24 ? 256 : dib->colourEntries();
  const uint32_t off = 14 + 40 + 4 * uint32_t(entries);
  QByteArray out = fileHeader(off, off + dib->sizeImage());
  out.append(reinterpret_cast<const char*>(dib->header()), 40);
  if (bitCount == 24) out.append(QByteArray(1024, '\0'));
  else out.append(reinterpret_cast<const char*>(dib->colourTable()), 4 * entries);
  out.append(reinterpret_cast<const char*>(dib->bits()), qsizetype(dib->sizeImage()));
  return writeFileReplacing(fileName, out) == 0;
}

// --- RLE ---------------------------------------------------------------------

namespace {

// Length of the run of equal pixels at x (at most 255).
int runAt(const uchar* line, int x, int width) {
  // Needs x < width. A lone pixel counts as a run of 1, and 255 is the most a count byte can hold.
  int n = 1;
  while (x + n < width && n < 255 && line[x + n] == line[x]) ++n;
  return n;
}

// Length of literal pixels from x: up to where a run of three starts (at most 255).
int literalAt(const uchar* line, int x, int width) {
  int n = 0;
  while (x + n < width && n < 255) {
    int j = x + n;
    // A pair does not end the literal: kept inside it costs no more than a run of its own, while
    // breaking off could need a new literal header.
    if (j + 2 < width && line[j] == line[j + 1] && line[j] == line[j + 2]) break;
    ++n;
  }
  return n;
}

// Scans for both codings, while `run` and `literal` write the bytes of each. At 8 bits the row 5 5
// 5 7 8 9 becomes 03 05, then 00 03 07 08 09 00, then the line end 00 00.
template <typename EmitRun, typename EmitLiteral>
QByteArray encodeRle(const uchar* indexes, int width, int height, EmitRun run, EmitLiteral literal) {
  QByteArray out;
  out.reserve(qsizetype(width) * height / 2 + 2 * height + 2);
  for (int y = 0; y < height; ++y) {
    const uchar* line = indexes + qsizetype(y) * width;
    int x = 0;
    while (x < width) {
      int n = runAt(line, x, width);
      if (n >= 2) {
        run(out, line[x], n);
        x += n;
        continue;
      }
      // The pixel at x differs from the next one or is the last, so the literal holds at least one
      // pixel and the loop moves on.
      n = literalAt(line, x, width);
      // Literals of 1 or 2 pixels cannot be written: after a zero byte the values 1 and 2 mean end
      // of bitmap and a move. Such pixels go out as runs of one.
      if (n >= 3) {
        literal(out, line + x, n);
      } else {
        for (int i = 0; i < n; ++i) run(out, line[x + i], 1);
      }
      x += n;
    }
    out.append('\0');
    out.append('\0');  // end of line
  }
  out.append('\0');
  out.append('\1');  // end of bitmap
  return out;
}

}  // namespace

QByteArray encodeRle8(const uchar* indexes, int width, int height) {
  return encodeRle(
      indexes, width, height,
      [](QByteArray& out, uchar v, int n) {
        out.append(char(n));
        out.append(char(v));
      },
      [](QByteArray& out, const uchar* p, int n) {
        out.append('\0');
        out.append(char(n));
        out.append(reinterpret_cast<const char*>(p), n);
        // Literals are padded to an even number of bytes, and decodeRle skips the same pad.
        if (n & 1) out.append('\0');
      });
}

QByteArray encodeRle4(const uchar* indexes, int width, int height) {
  return encodeRle(
      indexes, width, height,
      [](QByteArray& out, uchar v, int n) {
        out.append(char(n));
        // A run alternates between the two halves of its byte, so a single colour has to fill
        // both.
        out.append(char(((v & 15) << 4) | (v & 15)));
      },
      [](QByteArray& out, const uchar* p, int n) {
        out.append('\0');
        out.append(char(n));
        // Five pixels take 3 bytes, the last lower half being 0, and one pad byte follows to make
        // the length even.
        const int bytes = (n + 1) / 2;
        for (int i = 0; i < bytes; ++i) {
          uchar hi = p[2 * i] & 15, lo = 2 * i + 1 < n ? p[2 * i + 1] & 15 : 0;
          out.append(char((hi << 4) | lo));
        }
        if (bytes & 1) out.append('\0');
      });
}

bool decodeRle(const uchar* data, qsizetype size, int compression, int width, int height, uchar* out,
               int outStride) {
  const bool four = compression == kBiRle4;
  int x = 0, y = 0;
  qsizetype i = 0;
  // All writes to `out` pass through this bounds test. Pixels beyond the row's end are dropped,
  // not carried over to the next row.
  auto put = [&](uchar v) {
    if (x < width && y < height) out[qsizetype(y) * outStride + x] = v;
    ++x;
  };
  while (i + 1 < size) {
    const uchar a = data[i], b = data[i + 1];
    i += 2;
    if (a > 0) {
      for (int k = 0; k < a; ++k) put(four ? ((k & 1) ? (b & 15) : (b >> 4)) : b);
    } else if (b == 0) {
      x = 0;
      ++y;
    } else if (b == 1) {
      return true;
    } else if (b == 2) {
      // A move takes two more bytes, columns to the right and rows up. The pixels passed over keep
      // what the caller had put in `out`.
      if (i + 1 >= size) return false;
      x += data[i];
      y += data[i + 1];
      i += 2;
    } else {
      const int n = b;
      const qsizetype bytes = four ? (n + 1) / 2 : n;
      if (i + bytes > size) return false;
      for (int k = 0; k < n; ++k) put(four ? ((k & 1) ? (data[i + k / 2] & 15) : (data[i + k / 2] >> 4)) : data[i + k]);
      // The pad byte was not demanded by the size check, so data ending right after an odd literal
      // still decodes; i then passes `size` and the loop stops.
      i += bytes + (bytes & 1);
    }
    // The encoders end the last row with a line mark as well, which brings y to height, so only a
    // larger y counts as broken.
    if (y > height) return false;
  }
  // Data that stops without its end mark still gives the rows decoded so far.
  return true;
}

}  // namespace dw
