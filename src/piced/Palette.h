#pragma once
// The editor's strip of 32 colour cells without its window: the built-in
// palettes, the colours kept in the settings, and palette files (1 x 1 pixel
// 8-bit Windows bitmaps whose colour table's first 32 entries are the cells).
// Colours are 0x00BBGGRR values (red in the low byte).
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace dw {

constexpr int kPaletteCells = 32;
using PaletteColours = std::array<uint32_t, kPaletteCells>;

// The largest file the palette reader takes (an 8-bit bitmap of the largest
// picture the editor holds fits with room to spare).
constexpr qint64 kPaletteFileLimit = qint64(32) << 20;

// Colour i (0-15) of the standard 16-colour table.
uint32_t standardColour(int i);
// The strip at the window's load: standard colours 0-15, then random colours
// from the generator seeded with seed.
PaletteColours initialPalette(uint32_t seed);
// The Load submenu: 0 "VGA+", 1 "GrayScale", 2 "Last Used"; stored colours
// come from the settings ("Colours"/"0"-"31", a missing key is black).
PaletteColours builtInPalette(int index, const PaletteColours& current);
// Stores the cells in the settings.
void storePaletteColours(const PaletteColours& colours);

// The 1082 bytes of a palette file of the cells.
QByteArray paletteFileBytes(const PaletteColours& colours);
// Reads the cells from the bytes of a bitmap file: the colour table that
// follows the info header (of any size) of a bitmap of 8 bits or fewer, or
// the four-byte groups after the info header of a deeper one; table bytes past
// the end of the file, and cells past the table, read as black. False (with
// the reason in *error) for a file that is not a Windows bitmap or too short
// to hold its headers; the colours are then unchanged.
bool parsePaletteFile(const QByteArray& bytes, PaletteColours& colours, QString* error);

// Reads a palette file; false with the reason (missing, too large, not a bitmap).
bool readPaletteFile(const QString& path, PaletteColours& colours, QString* error);
// Writes a palette file through SafeFile; false with the reason.
bool writePaletteFile(const QString& path, const PaletteColours& colours, QString* error);

// The file dialogs' filter and their start folder (the base data folder's "Palettes").
QString paletteFileFilter();
QString paletteFolder();

}  // namespace dw
