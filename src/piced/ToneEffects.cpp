#include "piced/ToneEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "piced/EffectRows.h"
#include "piced/PicEdState.h"

namespace dw {
namespace {

// Round to nearest, halves to even, for |v| < 2^22: adding and taking away
// 1.5 x 2^23 leaves the float rounded in the default rounding mode, and the
// loops that use it stay vectorisable.
inline float roundEven(float v) { return (v + 12582912.0f) - 12582912.0f; }

// round((76 R + 150 G + 29 B) / 255): the sum over 255 never falls on a half.
inline int greyOf(int b, int g, int r) { return (76 * r + 150 * g + 29 * b + 127) / 255; }

// The whole pixels of a row that lastColumn reaches: a stored-bytes routine
// never reads a pixel that runs past the row's end into the next row.
int pixelsOf(const DIBRoutineArgs& a) { return std::min((a.lastColumn + 1) / 3, a.destBytes.Width()); }

// One row of grey or sepia: g through a table per output byte (blue, green, red).
void greyRun(uchar* __restrict d, const uchar* __restrict s, int pixels, const uchar (&__restrict table)[3][256]) {
  for (int p = 0; p < pixels; ++p, s += 3, d += 3) {
    const int g = greyOf(s[0], s[1], s[2]);
    d[0] = table[0][g];
    d[1] = table[1][g];
    d[2] = table[2][g];
  }
}

void greyThrough(DIBRoutineArgs& a, const uchar (&table)[3][256]) {
  const int pixels = pixelsOf(a);
  forEachRow(a, 0, a.lastRow, 3 * pixels,
             [&](int y) { greyRun(a.destBytes.ScanLine(y), a.srcBytes.ScanLine(y), pixels, table); });
}

// One row through a byte table, eight bytes to a word.
void tableRun(uchar* __restrict d, const uchar* __restrict s, int bytes, const uchar* __restrict table) {
  int x = 0;
  for (; x + 8 <= bytes; x += 8) {
    uint64_t in, out = 0;
    std::memcpy(&in, s + x, 8);
    for (int k = 0; k < 8; ++k) out |= uint64_t(table[(in >> (8 * k)) & 255]) << (8 * k);
    std::memcpy(d + x, &out, 8);
  }
  for (; x < bytes; ++x) d[x] = table[s[x]];
}

void fadeRun(uchar* __restrict d, const uchar* __restrict s, int bytes) {
  for (int x = 0; x < bytes; ++x) {
    // (v + 255) / 2 is a half when the sum is odd: that half goes to the even neighbour.
    const unsigned sum = s[x] + 255u, half = sum >> 1;
    d[x] = uchar(half + (sum & half & 1u));
  }
}

// Bytes from..to of a vignette row: dx = (x kx - bx - cx) / ex, dy^2 given.
void vignetteRun(uchar* __restrict d, const uchar* __restrict s, int from, int to, int kx, int bx, float cx, float ex,
                 float dy2) {
  for (int x = from; x <= to; ++x) {
    const float dx = (float(x * kx - bx) - cx) / ex;
    const float q = std::sqrt(dx * dx + dy2);
    const float dist = q < 1.0f ? q : 1.0f;
    d[x] = uchar(int(roundEven((1.0f - dist) * float(s[x]) + dist * 255.0f)));
  }
}

}  // namespace

void DoGray(DIBRoutineArgs& a) {
  uchar table[3][256];
  for (int g = 0; g < 256; ++g) table[0][g] = table[1][g] = table[2][g] = uchar(g);
  greyThrough(a, table);
}

void DoSepia(DIBRoutineArgs& a) {
  uchar table[3][256];
  for (int g = 0; g < 256; ++g) {
    table[0][g] = uchar(std::min(255.0f, std::nearbyint(float(g) * 0.88f)));
    table[1][g] = uchar(g);
    table[2][g] = uchar(std::min(255.0f, std::nearbyint(float(g) * 1.26f)));
  }
  greyThrough(a, table);
}

void DoFade(DIBRoutineArgs& a) {
  const int bytes = a.lastColumn + 1;
  forEachRow(a, 0, a.lastRow, bytes, [&](int y) {
    const uchar* s = a.srcBytes.ScanLine(y);
    uchar* d = a.destBytes.ScanLine(y);
    fadeRun(d, s, bytes);
  });
}

void DoDimContrast(DIBRoutineArgs& a) {
  const int bytes = std::min(a.lastColumn + 1, a.destBytes.BytesPerScanLine());
  const uchar* table = a.editor.table_bright;
  forEachRow(a, 0, a.lastRow, bytes,
             [&](int y) { tableRun(a.destBytes.ScanLine(y), a.srcBytes.ScanLine(y), bytes, table); });
}

void DoFadeProgressive(DIBRoutineArgs& a) {
  // dx = (x * kx - bx - cx) / ex for byte column x, dy = (line - ty) / ey.
  int firstRow = 0, lastRowDone = a.lastRow, firstByte = 0, lastByte = a.lastColumn, kx = 2, bx = a.lastColumn;
  float cx = 0.0f, ex = float(a.lastColumn);
  int topLine = 0;
  float ey = 1.0f;
  const bool bySelection = a.editor.selection.visible;
  if (bySelection) {
    // The ellipse inscribed in the selection; rows and columns clipped to the picture.
    const SelectRect& s = a.editor.selection;
    const int lines = a.lastRow + 1;
    const int top = std::clamp(s.top, 0, lines), bottom = std::clamp(s.top + s.height, 0, lines);
    firstRow = a.lastRow - (bottom - 1);
    lastRowDone = a.lastRow - top;
    firstByte = std::max(0, 3 * s.left);
    lastByte = std::min(a.lastColumn, 3 * (s.left + s.width) - 1);
    kx = 1;
    bx = 3 * s.left;
    cx = 1.5f * float(s.width);
    ex = cx;
    ey = float(s.height) / 2.0f;
    topLine = s.top;
    if (s.width <= 0 || s.height <= 0 || firstRow > lastRowDone || firstByte > lastByte) return;
  } else {
    if (a.lastRow == 0 || a.lastColumn <= 0) throw PicEdError(11, QStringLiteral("Division by zero"));
  }
  const int lastRow = a.lastRow;
  forEachRow(a, firstRow, lastRowDone, lastByte - firstByte + 1, [&](int y) {
    // Without a selection dy = (2y - lastRow) / lastRow; with one, the line counts from the top.
    const float dy = bySelection ? (float(lastRow - y - topLine) - ey) / ey : float(2 * y - lastRow) / float(lastRow);
    const float dy2 = dy * dy;
    const uchar* s = a.srcBytes.ScanLine(y);
    uchar* d = a.destBytes.ScanLine(y);
    vignetteRun(d, s, firstByte, lastByte, kx, bx, cx, ex, dy2);
  });
}

void CalculateTableBright(PicEdState& ed, float contrast, float brightness) {
  for (int i = 0; i < 256; ++i) {
    float t = float(i - 127) * contrast + 127.0f;
    t = t * brightness;
    t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 255.0f);
    ed.table_bright[i] = uchar(std::nearbyint(t));
  }
}

void SetScaleRGB(PicEdState& ed, int index, float factor) {
  if (index < 0 || index > 2) throw PicEdError(9, QStringLiteral("Subscript out of range"));
  ed.scaleRGB[index] = factor;
}

}  // namespace dw
