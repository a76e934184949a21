/*
 * Checks pictures on their way into packed bitmap blocks, bitmap files and bitmap sections, and
 * back out again. Each test builds a small picture whose result can be worked out by hand, then
 * compares raw bytes, pixels or sizes with numbers written in the test. Files are also read by
 * outside tools, so that a mistake shared by the program's own writer and reader would still show.
 * Row padding and bottom-up row order run through nearly all the expected numbers.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QtEndian>

#include "ImagingTestUtil.h"
#include "TestEnv.h"
#include "pictures/Dib.h"
#include "pictures/DibPalette.h"
#include "pictures/DibSection.h"

using namespace dw;
using namespace dw::test;

namespace {

// Neither helper checks the length, so the offset plus the width of the number must lie within the
// array. Any alignment will do.
uint32_t u32(const QByteArray& b, int at) { return qFromLittleEndian<uint32_t>(b.constData() + at); }
uint16_t u16(const QByteArray& b, int at) { return qFromLittleEndian<uint16_t>(b.constData() + at); }

}  // namespace

TEST(PackedDib, TwentyFourBitLayoutIsBottomUpBgrWithPaddedRows) {
  QImage img(3, 2, QImage::Format_RGB32);
  img.fill(Qt::white);
  img.setPixel(0, 0, qRgb(10, 20, 30));  // top-left
  img.setPixel(2, 1, qRgb(40, 50, 60));  // bottom-right
  // The depth goes in as a request and comes back as the depth used, so it has to be a variable
  // and be set anew before a call.
  int bits = 24;
  DibHandle dib = GetDIBFromPictureBox(img, bits, true);
  ASSERT_TRUE(dib);
  EXPECT_EQ(bits, 24);
  const QByteArray& b = dib->block();
  // The header fields by offset: 0 header size, 4 width, 8 height, 12 planes, 14 bits per pixel,
  // 16 compression, 20 image size. A positive height means the bottom row comes first.
  EXPECT_EQ(u32(b, 0), 40u);
  EXPECT_EQ(int(u32(b, 4)), 3);
  EXPECT_EQ(int(u32(b, 8)), 2);
  EXPECT_EQ(u16(b, 12), 1);
  EXPECT_EQ(u16(b, 14), 24);
  EXPECT_EQ(u32(b, 16), 0u);  // compress has no effect at 24 bits
  // Three pixels take 9 bytes, and rows are padded to a multiple of four, hence 12.
  EXPECT_EQ(u32(b, 20), 24u);  // two rows of 12 bytes
  EXPECT_EQ(b.size(), 40 + 24);  // no colour table at 24 bits
  // With no colour table the pixels follow the 40-byte header directly. The third pixel of a row
  // starts at byte 6, and the second row at byte 12, not 9.
  const auto* px = reinterpret_cast<const uchar*>(b.constData() + 40);
  // Row 0 in memory is the bottom row: its last pixel is (40, 50, 60) as B, G, R.
  EXPECT_EQ(px[6], 60);
  EXPECT_EQ(px[7], 50);
  EXPECT_EQ(px[8], 40);
  // Row 1 is the top row.
  EXPECT_EQ(px[12], 30);
  EXPECT_EQ(px[13], 20);
  EXPECT_EQ(px[14], 10);
  EXPECT_EQ(dib->toImage(), img);
}

TEST(PackedDib, RequestedDepthMapsToDibDepths) {
  QImage img(5, 3, QImage::Format_RGB32);
  img.fill(Qt::red);
  // For a width of 5: 24 bits need 15 bytes, padded to 16; 8 bits need 5, padded to 8; 4 bits need
  // 3 and 1 bit needs 1, both padded to 4. Requests from 2 to 4 round up to 4, from 5 to 8 up to
  // 8, and 0, 16 and 32 become 24.
  struct Case {
    int in, out, rowBytes;
  } cases[] = {{0, 24, 16}, {16, 24, 16}, {32, 24, 16}, {1, 1, 4}, {2, 4, 4}, {3, 4, 4}, {4, 4, 4},
               {5, 8, 8},   {7, 8, 8},    {8, 8, 8}};
  for (const Case& c : cases) {
    int bits = c.in;
    DibHandle dib = GetDIBFromPictureBox(img, bits, false);
    ASSERT_TRUE(dib);
    EXPECT_EQ(bits, c.out) << c.in;
    EXPECT_EQ(dib->stride(), c.rowBytes) << c.in;
    // The table has its full size for the depth even though this picture holds a single colour.
    EXPECT_EQ(dib->colourEntries(), c.out == 1 ? 2 : c.out == 4 ? 16 : c.out == 8 ? 256 : 0);
  }
  int bits = 24;
  EXPECT_FALSE(GetDIBFromPictureBox(QImage(), bits, true));
  // One pixel wide: rows of 4 bytes at 24 bits and at 1 bit.
  EXPECT_EQ(PackedDib::stride(1, 24), 4);
  EXPECT_EQ(PackedDib::stride(1, 1), 4);
}

TEST(DibFile, TwentyFourBitFileCarriesZeroTableAndReadsBack) {
  QImage img(7, 5, QImage::Format_RGB32);
  img.fill(qRgb(200, 100, 50));
  img.setPixel(1, 2, qRgb(1, 2, 3));
  const QString dir = freshFolder(QStringLiteral("dib24"));
  const QString path = dir + QStringLiteral("/page.bmp");
  // An existing longer file is replaced, not appended to.
  writeBytes(path, QByteArray(100000, 'x'));
  ASSERT_TRUE(saveDIBToFile(img, path, 24, true));
  QByteArray f = readAll(path);
  // Seven pixels take 21 bytes, padded to 24, so five rows make 120 bytes and the whole file 1198.
  const uint32_t sizeImage = 5 * 24;
  EXPECT_EQ(f.left(2), QByteArray("BM"));
  // 1078 is 14 bytes of file header, 40 of info header and 256 table entries of 4 bytes. The
  // packed block has no table at this depth but the file does, so a reader must follow this offset
  // rather than expect pixels at byte 54.
  EXPECT_EQ(u32(f, 10), 1078u);
  EXPECT_EQ(u32(f, 2), 1078u + sizeImage);
  EXPECT_EQ(f.size(), int(1078 + sizeImage));
  EXPECT_EQ(f.mid(54, 1024), QByteArray(1024, '\0'));
  EXPECT_EQ(identify(path, QStringLiteral("%w %h")), QStringLiteral("7 5"));
  EXPECT_EQ(pixelOf(path, 1, 2), QStringLiteral("srgb(1,2,3)"));
  EXPECT_FALSE(saveDIBToFile(QImage(), dir + QStringLiteral("/none.bmp"), 24, false));
  EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/none.bmp")));
  EXPECT_FALSE(saveDIBToFile(img, dir + QStringLiteral("/missing/x.bmp"), 24, false));
}

TEST(DibFile, RleFilesDecodeToTheSamePixelsInAnOutsideReader) {
  // Runs, single pixels and literal stretches, on odd widths.
  QImage img(37, 9, QImage::Format_RGB32);
  // Columns 0 to 11 are one long run per row, columns 12 to 24 change at every pixel, and from 25
  // on the colour changes every third pixel.
  const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255), qRgb(255, 255, 0), qRgb(0, 0, 0)};
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      img.setPixel(x, y, x < 12 ? colours[y % 5] : x < 25 ? colours[(x + y) % 5] : colours[(x / 3) % 5]);
  const QString dir = freshFolder(QStringLiteral("rle"));
  QImage reference = img.convertToFormat(QImage::Format_RGB888);
  ASSERT_TRUE(reference.save(dir + QStringLiteral("/ref.png")));
  // The pixel offset is 54 plus four bytes per table entry: 1024 for 256 colours, 64 for 16, 8 for
  // two. One bit stays uncompressed although compression is requested.
  struct Case {
    int bits, compression, offBits;
  } cases[] = {{8, 1, 1078}, {4, 2, 118}, {1, 0, 62}};
  for (const Case& c : cases) {
    const QString path = dir + QStringLiteral("/p%1.bmp").arg(c.bits);
    // Five colours cannot survive at one bit, so a black and white picture takes over. It replaces
    // both the picture and the reference file, which is why this case must stay last.
    if (c.bits == 1) {
      QImage bw(img.size(), QImage::Format_RGB32);
      bw.fill(Qt::white);
      // The temporary painter ends with this statement, so the drawing is finished before the
      // picture is copied.
      QPainter(&bw).fillRect(3, 2, 10, 4, Qt::black);
      img = bw;
      ASSERT_TRUE(bw.convertToFormat(QImage::Format_RGB888).save(dir + QStringLiteral("/ref.png")));
    }
    ASSERT_TRUE(saveDIBToFile(img, path, c.bits, true)) << c.bits;
    QByteArray f = readAll(path);
    EXPECT_EQ(u16(f, 14 + 14), c.bits);
    EXPECT_EQ(int(u32(f, 14 + 16)), c.compression) << c.bits;
    EXPECT_EQ(int(u32(f, 10)), c.offBits);
    // The compressed length cannot be worked out from the dimensions, so the size field is held
    // against the real length.
    EXPECT_EQ(f.size(), int(u32(f, 2)));
    EXPECT_EQ(compareAE(path, dir + QStringLiteral("/ref.png")), QStringLiteral("0")) << c.bits;
    // Our own reader agrees.
    PackedDib back(f.mid(14));
    // Without its 14-byte file header the file is a packed block again.
    EXPECT_EQ(back.toImage(), img.convertToFormat(QImage::Format_RGB32)) << c.bits;
  }
}

TEST(DibPalette, QuantiserIsDeterministicAndKeepsFewColoursExact) {
  QImage grad(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) grad.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
  // All 4096 pixels differ in colour, so the palette must really be reduced. Two runs on the same
  // picture have to agree exactly.
  QuantisedImage a = quantiseImage(grad, 256), b = quantiseImage(grad, 256);
  EXPECT_EQ(a.palette, b.palette);
  EXPECT_EQ(a.indexes, b.indexes);
  EXPECT_LE(a.palette.size(), 256);
  EXPECT_GT(a.palette.size(), 200);
  QuantisedImage two = quantiseImage(grad, 2);
  EXPECT_EQ(two.palette.size(), 2);
  QImage few(3, 1, QImage::Format_RGB32);
  few.setPixel(0, 0, qRgb(9, 8, 7));
  few.setPixel(1, 0, qRgb(1, 2, 3));
  few.setPixel(2, 0, qRgb(9, 8, 7));
  QuantisedImage q = quantiseImage(few, 16);
  // The third pixel repeats the first, so only two entries are needed.
  ASSERT_EQ(q.palette.size(), 2);
  // The cast keeps an index above 127 from turning negative.
  EXPECT_EQ(q.palette[uchar(q.indexes[0])], qRgb(9, 8, 7));
  EXPECT_EQ(q.palette[uchar(q.indexes[1])], qRgb(1, 2, 3));
}

TEST(DibSection, ScanLinesAndEmptyObject) {
  cDIBSection d;
  // Three bytes per pixel, rounded up to a multiple of four: width 3 gives 9, so 12; width 5 gives
  // 15, so 16. The same object is created again in each round.
  for (auto [w, bytes] : {std::pair{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}}) {
    ASSERT_TRUE(d.Create(w, 2));
    EXPECT_EQ(d.BytesPerScanLine(), bytes) << w;
  }
  d.ClearUp();
  // Clearing an object that is already empty must do no harm.
  d.ClearUp();
  EXPECT_TRUE(d.isEmpty());
  EXPECT_EQ(d.DIBSectionBitsPtr(), nullptr);
  EXPECT_FALSE(d.Create(0, 5));
  d.CreateFromPicture(QImage());
  EXPECT_TRUE(d.isEmpty());
}

TEST(DibSection, ResampleFollowsTheBilinearRule) {
  QImage src(3, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) src.setPixel(x, y, qRgb(x * 100, y * 100, x * 10 + y));
  cDIBSection d;
  d.CreateFromPicture(src);
  // Same size: an unchanged copy.
  auto same = d.Resample(3, 3);
  ASSERT_TRUE(same);
  EXPECT_EQ(same->toImage(), src);
  // 3x3 to 2x2: scale 1, so target (1, 1) is source (1, 1). Rows are taken
  // in memory order (bottom-up), which keeps the picture upright.
  auto half = d.Resample(2, 2);
  ASSERT_TRUE(half);
  QImage h = half->toImage();
  // Memory row 0 of both is the bottom row: target bottom-left = source bottom-left.
  EXPECT_EQ(h.pixel(0, 1), src.pixel(0, 2));
  // Target memory row 1 is the top row of two, and source memory row 1 is the middle row of three.
  EXPECT_EQ(h.pixel(1, 0), src.pixel(1, 1));

  // 2x2 up to 4x4: scale 0.25; column 2 lies halfway between columns 0 and 1.
  QImage two(2, 2, QImage::Format_RGB32);
  two.fill(qRgb(0, 0, 0));
  two.setPixel(1, 0, qRgb(101, 201, 51));
  // Both rows are equal, so blending between rows changes nothing and only the horizontal weight
  // is tested.
  two.setPixel(1, 1, qRgb(101, 201, 51));
  cDIBSection s2;
  s2.CreateFromPicture(two);
  auto up = s2.Resample(4, 4);
  ASSERT_TRUE(up);
  // 0.5 x 101 = 50.5 -> 50 (halves to even), 100.5 -> 100, 25.5 -> 26.
  EXPECT_EQ(up->toImage().pixel(2, 3), qRgb(50, 100, 26));

  // A one-pixel source stays inside its pixel.
  QImage one(1, 1, QImage::Format_RGB32);
  one.setPixel(0, 0, qRgb(7, 77, 177));
  cDIBSection s1;
  s1.CreateFromPicture(one);
  // The height comes first: this asks for 3 rows of 4 columns. The scale is 0 here, so every
  // target pixel falls on source pixel 0.
  auto big = s1.Resample(3, 4);
  ASSERT_TRUE(big);
  QImage b = big->toImage();
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(b.pixel(x, y), qRgb(7, 77, 177));
}

TEST(DibSection, RandomColourLeavesBlueZeroAndPaddingAlone) {
  cDIBSection d;
  ASSERT_TRUE(d.Create(5, 4));  // 15 bytes of pixels in a 16-byte row
  // A known filler shows afterwards which bytes were written.
  std::memset(d.DIBSectionBitsPtr(), 0xAB, size_t(d.BytesPerScanLine()) * 4);
  d.RandomiseBits(false);
  const uchar* p = d.DIBSectionBitsPtr();
  bool someGreen = false;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(p[y * 16 + 3 * x], 0);
      // A random byte may happen to equal the filler, so one changed green byte among the twenty
      // is enough.
      someGreen |= p[y * 16 + 3 * x + 1] != 0xAB;
    }
    EXPECT_EQ(p[y * 16 + 15], 0xAB);
  }
  EXPECT_TRUE(someGreen);
  // In this mode the three channels of a pixel get the same value, giving greys.
  d.RandomiseBits(true);
  for (int x = 0; x < 5; ++x) {
    EXPECT_EQ(p[3 * x], p[3 * x + 1]);
    EXPECT_EQ(p[3 * x], p[3 * x + 2]);
  }
}

TEST(DibSectionCopies, OnlyTheOverlapOfBothPicturesIsCopiedInEitherDirection) {
  QImage src(7, 4, QImage::Format_RGB32);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 7; ++x) src.setPixel(x, y, qRgb(x * 30, y * 60, 5 + x + y));
  const QRgb zero = qRgb(0, 0, 0);
  // The offsets name the source pixel that lands at the top left of the 5 x 3 section. At (6, 3) a
  // single pixel overlaps; at 9 and -8 none does, and the result stays black.
  struct Case {
    int left, top;
  } cases[] = {{0, 0}, {-2, 1}, {3, -1}, {6, 3}, {9, 0}, {-8, 0}};
  for (const Case& c : cases) {
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(5, 3));
    dib.LoadPictureBlt(src, c.left, c.top);
    const QImage got = dib.toImage();
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) {
        const int sx = c.left + x, sy = c.top + y;
        const bool on = sx >= 0 && sx < 7 && sy >= 0 && sy < 4;
        ASSERT_EQ(got.pixel(x, y), on ? src.pixel(sx, sy) : zero) << c.left << "," << c.top << " at " << x << "," << y;
      }
    // Back into a picture at an offset: only what lands inside is written.
    QImage target(4, 4, QImage::Format_RGB32);
    target.fill(qRgb(1, 2, 3));
    // The source starts at column 1, and the two -1 sizes take everything up to the section's
    // edge. With left 3 the target starts at column 1, so target (1, 1) gets section pixel (1, 0).
    dib.PaintPicture(target, c.left / 2, 1, -1, -1, 1, 0);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        const int dx = x - c.left / 2 + 1, dy = y - 1;
        const bool on = dx >= 1 && dx < 5 && dy >= 0 && dy < 3;
        ASSERT_EQ(target.pixel(x, y), on ? got.pixel(dx, dy) : qRgb(1, 2, 3)) << c.left << " at " << x << "," << y;
      }
  }
}
