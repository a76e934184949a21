// Palette files, the built-in palettes, the area fill, the shapes' corners and
// the key moves of the tools' objects, without a window.
#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>
#include <cerrno>

#include "../pictures/PictureFiles.h"
#include "ProgramState.h"
#include "base/SafeFile.h"
#include "piced/AreaFill.h"
#include "piced/DrawingTools.h"
#include "piced/Palette.h"

using namespace dw;
using namespace dw::test;

namespace {

// The low byte is 3 x (i + 1), from 3 to 96, so no two cells are alike and a shifted table shows.
// Cell 1 is 0x020406 + 0x4000 = 0x024406; the last is 0x280060, still within 24 bits.
PaletteColours distinctColours() {
  PaletteColours c{};
  for (int i = 0; i < kPaletteCells; ++i) c[i] = uint32_t(0x010203u * uint32_t(i + 1) + 0x4000u * uint32_t(i));
  return c;
}

// Neither reader checks the length, so the size of the array has to be asserted before they are
// used.
uint32_t le32(const QByteArray& b, int at) { return qFromLittleEndian<uint32_t>(b.constData() + at); }
uint16_t le16(const QByteArray& b, int at) { return qFromLittleEndian<uint16_t>(b.constData() + at); }

}  // namespace

TEST(PaletteFile, ThirtyTwoColoursSaveAsTheBitmapLayoutAndReopenIdentically) {
  firstStart();
  const QString folder = freshFolder(QStringLiteral("palettes"));
  const PaletteColours colours = distinctColours();
  QString error;
  const QString path = folder + QStringLiteral("/mine.dib");
  ASSERT_TRUE(writePaletteFile(path, colours, &error)) << error.toStdString();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray b = f.readAll();
  // 14 bytes of file header, 40 of info header, 256 entries of 4 bytes and one row of 4 bytes make
  // 1082. The pixels therefore start at 1078.
  ASSERT_EQ(b.size(), 1082);
  EXPECT_EQ(b.left(2), QByteArray("BM"));
  EXPECT_EQ(le32(b, 2), 1082u);
  EXPECT_EQ(le32(b, 6), 0u);
  EXPECT_EQ(le32(b, 10), 1078u);
  EXPECT_EQ(le32(b, 14), 40u);
  EXPECT_EQ(le32(b, 18), 1u);
  EXPECT_EQ(le32(b, 22), 1u);
  EXPECT_EQ(le16(b, 26), 1);
  EXPECT_EQ(le16(b, 28), 8);
  EXPECT_EQ(le32(b, 30), 0u);
  // A row of one 8-bit pixel is padded to 4 bytes.
  EXPECT_EQ(le32(b, 34), 4u);
  for (int at = 38; at < 54; at += 4) EXPECT_EQ(le32(b, at), 0u) << at;
  // Entry 1 is blue, green, red, 0; entries 32-255 are 0; the pixel is index 255.
  EXPECT_EQ(uchar(b[54 + 4 + 0]), uchar(colours[1] >> 16));
  // A colour value keeps red in its low byte, while the file puts blue first. Cell 1, 0x024406, is
  // therefore stored as 02 44 06 00.
  EXPECT_EQ(uchar(b[54 + 4 + 2]), uchar(colours[1]));
  EXPECT_EQ(uchar(b[54 + 4 + 3]), 0);
  // The 32 colours take 128 of the table's 1024 bytes.
  EXPECT_EQ(b.mid(54 + 128, 1024 - 128), QByteArray(1024 - 128, '\0'));
  // The length is given because the bytes contain zeros, at which a plain string would end.
  EXPECT_EQ(b.mid(1078), QByteArray("\xFF\0\0\0", 4));

  PaletteColours back{};
  ASSERT_TRUE(readPaletteFile(path, back, &error));
  EXPECT_EQ(back, colours);
}

TEST(PaletteFile, OtherBitmapsGiveTheirTablesAndBadFilesAMessage) {
  const PaletteColours before = distinctColours();
  const QByteArray good = paletteFileBytes(before);

  // An 8-bit bitmap painted with 256 colours: the first 32 table entries.
  QImage indexed(16, 16, QImage::Format_Indexed8);
  QList<QRgb> table;
  // The three channels follow different rules, so a swapped channel or a neighbouring entry gives
  // another colour.
  for (int i = 0; i < 256; ++i) table << qRgb(i, 255 - i, i / 2);
  indexed.setColorTable(table);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) indexed.setPixel(x, y, uint(y * 16 + x));
  PaletteColours c{};
  ASSERT_TRUE(parsePaletteFile(encoded(indexed, "BMP"), c, nullptr));
  EXPECT_EQ(c[5], colourValueOf(qRgb(5, 250, 2)));
  EXPECT_EQ(c[31], colourValueOf(qRgb(31, 224, 15)));

  // A larger info header moves the table; a 16-colour table leaves the rest black.
  QByteArray v4 = good.left(14) + QByteArray(108, '\0') + good.mid(54, 64);
  // The size field at byte 14 now says 108, so the table starts at 14 + 108 = 122. The depth at
  // byte 28 becomes 4 bits, which means 16 entries or 64 bytes.
  qToLittleEndian<uint32_t>(108, v4.data() + 14);
  qToLittleEndian<uint16_t>(4, v4.data() + 14 + 14);
  ASSERT_TRUE(parsePaletteFile(v4, c, nullptr));
  EXPECT_EQ(c[15], before[15]);
  // The array still held the previous bitmap's colours, so a zero here means that the unused cells
  // were really cleared.
  EXPECT_EQ(c[16], 0u);

  // A table cut off by the end of the file: what is missing reads as black.
  ASSERT_TRUE(parsePaletteFile(good.left(54 + 4 * 3 + 2), c, nullptr));
  // The 68 bytes hold three whole entries and then only the blue and green of entry 3.
  EXPECT_EQ(c[2], before[2]);
  EXPECT_EQ(c[3], before[3] & 0xFFFF00u);  // its red byte is missing
  EXPECT_EQ(c[4], 0u);

  struct Bad {
    const char* what;
    QByteArray bytes;
  };
  const Bad bad[] = {{"empty", QByteArray()},
                     {"text", QByteArray("Dear diary, today I painted a palette.")},
                     {"header only", good.left(30)},
                     {"info size past the end", [&] {
                        QByteArray b = good;
                        // The table would start close to the largest signed 32-bit number, and
                        // adding its 128 bytes in that type would overflow. The bounds check has
                        // to hold for such sizes too.
                        qToLittleEndian<uint32_t>(0x7FFFFFF0u, b.data() + 14);
                        return b;
                      }()}};
  for (const Bad& b : bad) {
    // The output starts with known colours, because a refused file must leave the caller's palette
    // as it was.
    PaletteColours kept = before;
    QString error;
    EXPECT_FALSE(parsePaletteFile(b.bytes, kept, &error)) << b.what;
    EXPECT_FALSE(error.isEmpty()) << b.what;
    EXPECT_EQ(kept, before) << b.what;
  }

  // A file of 100 MB is refused before it is read; so is a folder.
  const QString folder = freshFolder(QStringLiteral("palette-bad"));
  QFile big(folder + QStringLiteral("/big.dib"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  big.write(good);
  // The file still begins with a valid palette, so only its length can be the reason for refusing
  // it.
  ASSERT_TRUE(big.resize(qint64(100) << 20));
  big.close();
  PaletteColours kept = before;
  QString error;
  EXPECT_FALSE(readPaletteFile(big.fileName(), kept, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(readPaletteFile(folder, kept, &error));
  EXPECT_EQ(kept, before);
}

TEST(PaletteFile, AFailedWriteIsReportedAndLeavesTheOldFile) {
  const QString folder = freshFolder(QStringLiteral("palette-full"));
  const QString path = folder + QStringLiteral("/p.dib");
  ASSERT_TRUE(writePaletteFile(path, distinctColours(), nullptr));
  // Each write now fails as on a full disk. The first file was saved before this, so there is an
  // old one to keep.
  setWriteCallForTests([](int, const void*, size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  });
  QString error;
  const bool written = writePaletteFile(path, PaletteColours{}, &error);
  // The real call is put back before anything is checked, so a failed assertion cannot leave later
  // tests without working writes.
  setWriteCallForTests(nullptr);
  EXPECT_FALSE(written);
  EXPECT_FALSE(error.isEmpty());
  PaletteColours back{};
  ASSERT_TRUE(readPaletteFile(path, back, nullptr));
  EXPECT_EQ(back, distinctColours());
}

TEST(BuiltInPalettes, GreyStepsStandardColoursAndStoredOnes) {
  firstStart();
  // The ends agree with steps of 8: 8 x 1 - 1 = 7 in the first cell and 8 x 32 - 1 = 255 in the
  // last.
  const PaletteColours grey = builtInPalette(1, PaletteColours{});
  EXPECT_EQ(grey[0], 0x070707u);
  EXPECT_EQ(grey[31], 0xFFFFFFu);
  // Nothing stored: "VGA+" gives black in cells 16-31.
  const PaletteColours vga = builtInPalette(0, distinctColours());
  EXPECT_EQ(vga[1], 0x800000u);  // (0, 0, 128): blue in the high byte
  EXPECT_EQ(vga[12], 0x0000FFu);
  EXPECT_EQ(vga[16], 0u);
  // Storing changes the program's state, so the case with nothing stored has to come first. From
  // here palette 2 is the stored one, and palette 0 takes cells 16-31 from it.
  storePaletteColours(distinctColours());
  EXPECT_EQ(builtInPalette(2, PaletteColours{}), distinctColours());
  EXPECT_EQ(builtInPalette(0, PaletteColours{})[20], distinctColours()[20]);
  const PaletteColours start = initialPalette(7);
  EXPECT_EQ(start[9], 0xFF0000u);
  EXPECT_LE(start[31], 0xFFFFFFu);
}

TEST(AreaFill, FillsTheConnectedAreaOfOneColourOnly) {
  // A ring: the inside is not connected to the outside.
  QImage img(40, 30, QImage::Format_RGB32);
  img.fill(Qt::white);
  for (int x = 10; x <= 30; ++x) img.setPixel(x, 5, qRgb(0, 0, 0)), img.setPixel(x, 25, qRgb(0, 0, 0));
  for (int y = 5; y <= 25; ++y) img.setPixel(10, y, qRgb(0, 0, 0)), img.setPixel(30, y, qRgb(0, 0, 0));
  QImage outside = img;
  // The fill colour has red in its low byte, so 0x0000FF is pure red. The result is the bounding
  // rectangle of the filled area, here the whole picture because the area runs round the ring.
  const QRect r = areaFill(outside, QPoint(0, 0), 0x0000FFu, kFillSolid);
  EXPECT_EQ(r, img.rect());
  EXPECT_EQ(outside.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(outside.pixel(39, 29), qRgb(255, 0, 0));
  EXPECT_EQ(outside.pixel(20, 15), qRgb(255, 255, 255));
  EXPECT_EQ(outside.pixel(10, 10), qRgb(0, 0, 0));

  QImage inside = img;
  EXPECT_EQ(areaFill(inside, QPoint(20, 15), 0x00FF00u, kFillSolid), QRect(QPoint(11, 6), QPoint(29, 24)));
  EXPECT_EQ(inside.pixel(11, 6), qRgb(0, 255, 0));
  EXPECT_EQ(inside.pixel(0, 0), qRgb(255, 255, 255));

  // A hatch paints one line in eight and leaves the rest; the same colour changes nothing.
  QImage hatch(16, 16, QImage::Format_RGB32);
  hatch.fill(Qt::white);
  // The lines fall on rows 0 and 8 although the fill starts at (3, 3): the hatch is aligned to the
  // picture, not to the starting point.
  areaFill(hatch, QPoint(3, 3), 0u, kFillHorizontal);
  EXPECT_EQ(hatch.pixel(5, 0), qRgb(0, 0, 0));
  EXPECT_EQ(hatch.pixel(5, 8), qRgb(0, 0, 0));
  EXPECT_EQ(hatch.pixel(5, 1), qRgb(255, 255, 255));
  QImage same = img;
  // Filling white with white leaves every pixel still matching the old colour, so the fill must
  // end without relying on the colour to mark what is done.
  areaFill(same, QPoint(0, 0), 0xFFFFFFu, kFillSolid);
  EXPECT_EQ(same, img);
  // Column 40 is one past the last, and a start outside the picture gives an empty rectangle.
  EXPECT_TRUE(areaFill(same, QPoint(40, 0), 0u, kFillSolid).isEmpty());
}

TEST(AreaFill, AOneLongCorridorMazeNeedsNoRecursion) {
  // A serpentine of 1-pixel corridors: every row a span, joined at alternate ends.
  const int w = 1001, h = 1001;
  QImage maze(w, h, QImage::Format_RGB32);
  maze.fill(Qt::white);
  for (int y = 1; y < h; y += 2) {
    for (int x = 0; x < w; ++x) maze.setPixel(x, y, qRgb(0, 0, 0));
    // Row 1 opens at the right end, row 3 at the left, and so on. The only way down passes through
    // all 501 corridors, about half a million pixels, far too deep for one call per pixel.
    maze.setPixel((y / 2) % 2 ? 0 : w - 1, y, qRgb(255, 255, 255));
  }
  areaFill(maze, QPoint(0, 0), 0x0000FFu, kFillSolid);
  // The last wall, row 999, opens at the left, so this corner is the very end of the path.
  EXPECT_EQ(maze.pixel(w - 1, h - 1), qRgb(255, 0, 0));
  EXPECT_EQ(maze.pixel(5, 1), qRgb(0, 0, 0));
}

TEST(ShapeGeometry, CornersAreInsetByHalfThePenRoundedToEven) {
  // Each edge is moved by half the pen and then rounded, not the half pen itself. With pen 9, 10 +
  // 4.5 = 14.5 gives 14 and 110 - 4.5 = 105.5 gives 106. With pen 3, 1.5 gives 2 and 5.5 gives 6.
  EXPECT_EQ(shapeCorners(QRectF(10, 10, 100, 50), 9), QRect(QPoint(14, 14), QPoint(106, 56)));
  EXPECT_EQ(shapeCorners(QRectF(10, 10, 100, 50), 1), QRect(QPoint(10, 10), QPoint(110, 60)));
  EXPECT_EQ(shapeCorners(QRectF(0, 0, 7, 7), 3), QRect(QPoint(2, 2), QPoint(6, 6)));
}

TEST(ToolKeys, MovesStopAtTheEdgesAndShiftResizesTheSelectionOnly) {
  struct Case {
    int key;
    bool shift, resizable;
    QRectF before, after;
  };
  // In the 100 x 100 area used below, End moves the left edge to 100 - 20 = 80, while Shift+End
  // keeps it at 10 and widens to 90. A 3 x 3 selection shrinks no further, and Shift on an object
  // that cannot be resized moves it.
  const QRectF r(10, 10, 20, 20);
  const Case cases[] = {
      {Qt::Key_Home, false, true, r, QRectF(0, 10, 20, 20)},
      {Qt::Key_End, false, true, r, QRectF(80, 10, 20, 20)},
      {Qt::Key_End, true, true, r, QRectF(10, 10, 90, 20)},
      {Qt::Key_PageDown, false, false, r, QRectF(10, 80, 20, 20)},
      {Qt::Key_Left, true, true, QRectF(10, 10, 3, 3), QRectF(10, 10, 3, 3)},
      {Qt::Key_Left, true, false, r, QRectF(9, 10, 20, 20)},
      {Qt::Key_Right, false, false, QRectF(80, 10, 20, 20), QRectF(80, 10, 20, 20)},
      {Qt::Key_Right, true, true, QRectF(80, 10, 20, 20), QRectF(80, 10, 20, 20)},
      {Qt::Key_Down, true, true, r, QRectF(10, 10, 20, 21)},
      {Qt::Key_Up, false, true, QRectF(10, 0, 20, 20), QRectF(10, 0, 20, 20)},
  };
  for (const Case& c : cases) {
    QRectF o = c.before;
    // The key counts as handled even when the object is already at the edge and does not move.
    EXPECT_TRUE(nudgeObject(o, c.key, c.shift, c.resizable, 100, 100));
    EXPECT_EQ(o, c.after) << c.key << ' ' << c.shift;
  }
  QRectF o = r;
  EXPECT_FALSE(nudgeObject(o, Qt::Key_A, false, true, 100, 100));
}
