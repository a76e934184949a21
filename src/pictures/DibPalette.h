#pragma once
// The program's one colour quantiser, used wherever a picture must be reduced
// to a palette (1-, 4- and 8-bit bitmaps, GIF files). Deterministic: the same
// picture always gives the same palette and indexes. A picture with no more
// colours than allowed keeps its exact colours; otherwise median cut on a
// 15-bit histogram picks the palette (or a fixed palette is given) and each
// pixel takes the nearest entry.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

namespace dw {

struct QuantisedImage {
  QList<QRgb> palette;  // at most maxColours entries
  QByteArray indexes;   // one byte per pixel, rows top-down, width bytes per row
  int width = 0;
  int height = 0;
};

// fixedPalette, when given, is the palette to map to (maxColours is then its
// size): each pixel takes its nearest entry.
QuantisedImage quantiseImage(const QImage& image, int maxColours, const QList<QRgb>& fixedPalette = {});

}  // namespace dw
