#pragma once
// Packed device-independent bitmaps: the form in which pages and pictures are
// handed to the writers. One block holds a 40-byte BITMAPINFOHEADER, the
// colour table (2, 16 or 256 entries at 1, 4, 8 bits, none at 24) and the
// pixel data, all little-endian, rows bottom-up and padded to 4 bytes; 24-bit
// pixels are blue, green, red. 4- and 8-bit data may be RLE4/RLE8 coded.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

namespace dw {

constexpr int kBiRgb = 0;
constexpr int kBiRle8 = 1;
constexpr int kBiRle4 = 2;

class PackedDib {
 public:
  // An uncompressed DIB of the size and depth (1, 4, 8 or 24), pixels zero.
  PackedDib(int width, int height, int bitCount);
  // Takes a block as it stands (header, table, data); valid() tells whether it holds together.
  explicit PackedDib(QByteArray block);

  bool valid() const;
  int width() const;
  int height() const;
  int bitCount() const;
  int compression() const;
  uint32_t sizeImage() const;
  // Entries in the colour table: 2, 16, 256, or 0 at 24 bits.
  int colourEntries() const;
  // Bytes of one uncompressed row: width x bits rounded up to 32 bits.
  int stride() const { return stride(width(), bitCount()); }
  static int stride(int width, int bitCount) { return ((width * bitCount + 31) / 32) * 4; }

  const QByteArray& block() const { return block_; }
  uchar* header() { return reinterpret_cast<uchar*>(block_.data()); }
  const uchar* header() const { return reinterpret_cast<const uchar*>(block_.constData()); }
  uchar* colourTable() { return header() + 40; }
  const uchar* colourTable() const { return header() + 40; }
  uchar* bits() { return colourTable() + 4 * colourEntries(); }
  const uchar* bits() const { return colourTable() + 4 * colourEntries(); }
  // Row y counted in memory order (0 = bottom row of the picture); uncompressed only.
  uchar* row(int y) { return bits() + qsizetype(y) * stride(); }
  const uchar* row(int y) const { return bits() + qsizetype(y) * stride(); }

  // The picture as an image (palette and RLE data decoded); null when the block is broken.
  QImage toImage() const;

 private:
  QByteArray block_;
};

// A DIB "handle": null means none. Whoever holds it owns the bitmap.
using DibHandle = std::unique_ptr<PackedDib>;

// A packed DIB of what is drawn in the picture. bitCount in: the depth wanted,
// 0 or less for the picture's own depth; out: the depth used (1, 4, 8 or 24).
// compress asks for RLE at 4 and 8 bits. Palette depths get their colours from
// the program's quantiser. Null when the picture is null.
DibHandle GetDIBFromPictureBox(const QImage& picture, int& bitCount, bool compress);
// A 24-bit DIB of the image.
DibHandle dibFromImage(const QImage& image);
// One row of RGB32 pixels as 24-bit blue-green-red bytes.
void packRowBgr(const QRgb* src, uchar* dst, int width);

// Writes a Windows bitmap file of the picture: file header, info header, a
// colour table (at 24 bits 256 zero entries, so the pixels start at 1078),
// then the pixels. An existing file is replaced only once the new one is
// complete; every write is checked. False when the picture is null or the file
// cannot be written.
bool saveDIBToFile(const QImage& picture, const QString& fileName, int bitCount, bool compress);

// Writes the bytes as the file; an existing file is replaced only once the new
// one is complete (it keeps the old file's permissions). 0 when written, -2
// when the file cannot be created (or is not a regular file), -4 when a write
// fails; *error (when given) then holds the reason.
int writeFileReplacing(const QString& fileName, const QByteArray& bytes, QString* error = nullptr);
// A failed write's caption with the reason the system gave on a line of its
// own, when there is one ("DIB_WriteToPng error -4\r\nNo space left on device.").
QString withReason(const QString& caption, const QString& reason);

// The file bytes of a DIB as a plain bitmap file (54 + table bytes before the pixels).
QByteArray bmpFileBytes(const PackedDib& dib);

// RLE coding of bottom-up index rows (one byte per pixel, width per row).
QByteArray encodeRle8(const uchar* indexes, int width, int height);
QByteArray encodeRle4(const uchar* indexes, int width, int height);
// Decoding into uncompressed rows of the given depth; false on broken data.
bool decodeRle(const uchar* data, qsizetype size, int compression, int width, int height, uchar* out,
               int outStride);

}  // namespace dw
