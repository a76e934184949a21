/*
 * Turns the palette's cells into settings entries or bitmap bytes and back. storePaletteColours
 * writes the decimal text that storedColour later reads for builtInPalette. paletteFileBytes and
 * parsePaletteFile work on bytes in memory, while writePaletteFile and readPaletteFile add the
 * disk access around them. Between calls, state is kept only in the settings and on disk.
 */
#include "piced/Palette.h"

#include <QDir>
#include <QtEndian>
#include <cmath>
#include <random>

#include "base/App.h"
#include "base/SafeFile.h"
#include "pictures/Dib.h"
#include "platform/SettingsStore.h"

namespace dw {

namespace {

constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

constexpr uint32_t kStandard[16] = {
    rgb(0, 0, 0),     rgb(0, 0, 128),     rgb(0, 128, 0),   rgb(0, 128, 128), rgb(128, 0, 0),   rgb(128, 0, 128),
    rgb(128, 128, 0), rgb(192, 192, 192), rgb(128, 128, 128), rgb(0, 0, 255), rgb(0, 255, 0),   rgb(0, 255, 255),
    rgb(255, 0, 0),   rgb(255, 0, 255),   rgb(255, 255, 0), rgb(255, 255, 255)};

constexpr int kFileHeader = 14;

// Text that is not a whole number gives black, like a missing key. The mask keeps 24 bits, so a
// stored -1 reads as 0xFFFFFF.
uint32_t storedColour(int i) {
  const QString v = getSetting(QStringLiteral("Colours"), QString::number(i));
  bool ok = false;
  const qlonglong n = v.trimmed().toLongLong(&ok);
  return ok ? uint32_t(n) & 0xFFFFFFu : 0u;
}

// Gives 0 instead of reading past the end; `at` must not be negative.
uint32_t le32(const QByteArray& b, qsizetype at) {
  return at + 4 <= b.size() ? qFromLittleEndian<uint32_t>(b.constData() + at) : 0u;
}
uint16_t le16(const QByteArray& b, qsizetype at) {
  return at + 2 <= b.size() ? qFromLittleEndian<uint16_t>(b.constData() + at) : 0u;
}
// A byte of the file; bytes past its end count as 0.
uint32_t byteAt(const QByteArray& b, qsizetype at) { return at >= 0 && at < b.size() ? uchar(b[at]) : 0u; }

}  // namespace

// The mask wraps any index into the table: 16 gives colour 0 and -1 gives colour 15.
uint32_t standardColour(int i) { return kStandard[i & 15]; }

PaletteColours initialPalette(uint32_t seed) {
  PaletteColours c{};
  std::mt19937 gen(seed);
  std::uniform_real_distribution<float> dist(0.0f, 1.0f);
  // The generator advances only for cells 16 and up. The product is at most 16777215 (0xFFFFFF),
  // so every 24-bit colour fits.
  for (int i = 0; i < kPaletteCells; ++i)
    c[i] = i < 16 ? kStandard[i] : uint32_t(std::nearbyint(double(dist(gen)) * 16777215.0)) & 0xFFFFFFu;
  return c;
}

PaletteColours builtInPalette(int index, const PaletteColours& current) {
  PaletteColours c = current;
  for (int i = 0; i < kPaletteCells; ++i) {
    switch (index) {
      case 0: c[i] = i < 16 ? kStandard[i] : storedColour(i); break;
      case 1: {
        // Greys rise in steps of 8 from 7 (i = 0) to 255 (i = 31), so no cell is pure black.
        const uint32_t g = uint32_t(8 * (i + 1) - 1);
        c[i] = rgb(g, g, g);
        break;
      }
      case 2: c[i] = storedColour(i); break;
      // An unknown index leaves the copy of `current` as it is.
      default: break;
    }
  }
  return c;
}

void storePaletteColours(const PaletteColours& colours) {
  for (int i = 0; i < kPaletteCells; ++i)
    saveSetting(QStringLiteral("Colours"), QString::number(i), QString::number(colours[i]));
}

QByteArray paletteFileBytes(const PaletteColours& colours) {
  PackedDib dib(1, 1, 8);
  uchar* table = dib.colourTable();
  for (int i = 0; i < kPaletteCells; ++i) {
    table[4 * i] = uchar(colours[i] >> 16);     // blue
    table[4 * i + 1] = uchar(colours[i] >> 8);  // green
    table[4 * i + 2] = uchar(colours[i]);       // red
  }
  dib.row(0)[0] = 0xFF;
  return bmpFileBytes(dib);
}

bool parsePaletteFile(const QByteArray& bytes, PaletteColours& colours, QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  // The four extra bytes guarantee that the header size itself can be read.
  if (bytes.size() < kFileHeader + 4 || bytes[0] != 'B' || bytes[1] != 'M')
    return fail(QStringLiteral("The file is not a Windows bitmap."));
  const uint32_t infoSize = le32(bytes, kFileHeader);
  // A core header (12 bytes) has 3-byte table entries; the others 4.
  const bool core = infoSize == 12;
  if (!core && (infoSize < 40 || infoSize > 1024)) return fail(QStringLiteral("The file is not a Windows bitmap."));
  if (bytes.size() < kFileHeader + qsizetype(infoSize)) return fail(QStringLiteral("The bitmap file is truncated."));
  const int bits = core ? le16(bytes, kFileHeader + 10) : le16(bytes, kFileHeader + 14);
  const qsizetype table = kFileHeader + infoSize;
  const int entrySize = core ? 3 : 4;
  // Deeper bitmaps keep this count of 32, since the branch below handles only 1 to 8 bits.
  int entries = kPaletteCells;
  if (bits >= 1 && bits <= 8) {
    const uint32_t used = core ? 0 : le32(bytes, kFileHeader + 32);
    const uint32_t full = 1u << bits;
    // A used count of 0, or one not below the full table, means the full table. With 4 bits and
    // used = 0 there are 16 entries, so cells 16 to 31 become black.
    entries = int(used != 0 && used < full ? used : full);
  }
  for (int i = 0; i < kPaletteCells; ++i) {
    if (i >= entries) {
      colours[i] = 0;
      continue;
    }
    // Entries are stored blue, green, red. With a 40-byte header the table starts at 54 and cell 2
    // at 62; with a core header they are at 26 and 32.
    const qsizetype at = table + qsizetype(i) * entrySize;
    colours[i] = rgb(byteAt(bytes, at + 2), byteAt(bytes, at + 1), byteAt(bytes, at));
  }
  return true;
}

bool readPaletteFile(const QString& path, PaletteColours& colours, QString* error) {
  QByteArray bytes;
  const FileProblem p = readRegularFile(path, kPaletteFileLimit, bytes);
  if (p != FileProblem::None) {
    if (error) *error = fileProblemText(p);
    return false;
  }
  return parsePaletteFile(bytes, colours, error);
}

bool writePaletteFile(const QString& path, const PaletteColours& colours, QString* error) {
  // writeFileReplacing reports success as 0, which becomes true here.
  return writeFileReplacing(path, paletteFileBytes(colours), error) == 0;
}

QString paletteFileFilter() {
  return QStringLiteral("Palette Files (*.dib)|*.dib|Any Windows Bitmap File (*.dib *.bmp *.rle)|*.dib;*.bmp;*.rle");
}

QString paletteFolder() { return QDir(app().BaseFolder).filePath(QStringLiteral("Palettes")); }

}  // namespace dw
