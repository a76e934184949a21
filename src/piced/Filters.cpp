#include "piced/Filters.h"

#include <algorithm>
#include <cstdint>

#include "piced/EffectRows.h"

namespace dw {
namespace {

enum class Kind { Smooth, Sharpen, Unsharp, Emboss, LineEdge };

// One byte's neighbourhood on an edge of the picture: a neighbour that does not
// exist reads 0 and has its flag clear.
struct Around {
  int c, l, r, b, a, bl, br, al, ar;
  bool hl, hr, hb, ha;
};

int clampByte(int v) { return std::clamp(v, 0, 255); }

int smoothOf(const Around& n) {
  const int count = n.hl + n.hr + n.hb + n.ha;
  return (n.c + n.l + n.r + n.b + n.a) / (1 + count);
}

// A byte on an edge (or anywhere: the flags say which neighbours exist).
int edgeByte(Kind kind, const Around& n) {
  const bool inside = n.hl && n.hr && n.hb && n.ha;
  switch (kind) {
    case Kind::Smooth:
      return smoothOf(n);
    case Kind::Sharpen: {
      const int count = n.hl + n.hr + n.hb + n.ha;
      return clampByte((9 * n.c - (n.l + n.r + n.b + n.a)) / (9 - count));
    }
    case Kind::Unsharp:
      return inside ? clampByte(2 * n.c - smoothOf(n)) : smoothOf(n);
    case Kind::Emboss:
      return inside ? clampByte(n.bl - n.ar + 128) : 128;
    case Kind::LineEdge: {
      // Weights as seen on the screen: row above +1 +1 +1, same row +1 centre -1, row below +1 -1 -1;
      // a diagonal exists where both its row and its column do.
      const bool hal = n.ha && n.hl, har = n.ha && n.hr, hbl = n.hb && n.hl, hbr = n.hb && n.hr;
      const int weights = hal + n.ha + har + n.hl - n.hr + hbl - n.hb - hbr;
      const int s = n.al + n.a + n.ar + n.l - n.r + n.bl - n.b - n.br - weights * n.c;
      return clampByte(255 - s);
    }
  }
  return n.c;
}

// The inner columns of an inner row, where every neighbour exists: the same
// arithmetic as edgeByte in 16 bits, in a loop the compiler vectorises.
template <Kind K>
void innerRun(uint8_t* __restrict d, const uint8_t* __restrict s, const uint8_t* __restrict below,
              const uint8_t* __restrict above, int from, int to) {
  for (int x = from; x <= to; ++x) {
    const int16_t c = s[x], l = s[x - 3], r = s[x + 3], b = below[x], a = above[x];
    int16_t v;
    if constexpr (K == Kind::Smooth) {
      v = int16_t(uint16_t(c + l + r + b + a) / 5);
    } else if constexpr (K == Kind::Sharpen) {
      v = int16_t(int16_t(9 * c - l - r - b - a) / 5);
    } else if constexpr (K == Kind::Unsharp) {
      v = int16_t(2 * c - int16_t(uint16_t(c + l + r + b + a) / 5));
    } else if constexpr (K == Kind::Emboss) {
      v = int16_t(below[x - 3] - above[x + 3] + 128);
    } else {
      const int16_t al = above[x - 3], ar = above[x + 3], bl = below[x - 3], br = below[x + 3];
      v = int16_t(255 - (al + a + ar + l - 2 * c - r + bl - b - br));
    }
    d[x] = uint8_t(std::clamp<int16_t>(v, 0, 255));
  }
}

template <Kind K>
void neighbourhood(DIBRoutineArgs& a) {
  const int width = (a.lastColumn + 1) / 3;
  if (width < 2 || a.lastRow < 1) throw PicEdError(9, QStringLiteral("Subscript out of range"));
  const int last = a.lastColumn, lastRow = a.lastRow;
  forEachRow(a, 0, lastRow, last + 1, [&](int y) {
    const uint8_t* s = a.srcBytes.ScanLine(y);
    const uint8_t* below = y > 0 ? a.srcBytes.ScanLine(y - 1) : nullptr;
    const uint8_t* above = y < lastRow ? a.srcBytes.ScanLine(y + 1) : nullptr;
    uint8_t* d = a.destBytes.ScanLine(y);
    auto edge = [&](int x) {
      Around n{};
      n.hl = x >= 3;
      n.hr = x + 3 <= last;
      n.hb = below != nullptr;
      n.ha = above != nullptr;
      n.c = s[x];
      if (n.hl) n.l = s[x - 3];
      if (n.hr) n.r = s[x + 3];
      if (n.hb) {
        n.b = below[x];
        if (n.hl) n.bl = below[x - 3];
        if (n.hr) n.br = below[x + 3];
      }
      if (n.ha) {
        n.a = above[x];
        if (n.hl) n.al = above[x - 3];
        if (n.hr) n.ar = above[x + 3];
      }
      d[x] = uint8_t(edgeByte(K, n));
    };
    if (!below || !above) {
      for (int x = 0; x <= last; ++x) edge(x);
      return;
    }
    for (int x = 0; x < 3; ++x) edge(x);
    innerRun<K>(d, s, below, above, 3, last - 3);
    for (int x = last - 2; x <= last; ++x) edge(x);
  });
}

// acc + v / 2^K rounded to nearest with halves to even, the whole sum: with
// q = acc + (v >> K), adding 2^(K-1) - 1 and q's lowest bit before the shift
// turns a half up exactly when q is odd. No comparisons, so the loop vectorises.
template <int K>
inline int16_t addRounded(int16_t acc, int16_t v) {
  const int16_t odd = int16_t((acc + (v >> K)) & 1);
  return int16_t(acc + ((v + ((1 << (K - 1)) - 1) + odd) >> K));
}

// One row of the motion blur over bytes from..to; step is +3 (to the right) or -3 (to the left).
template <int Step>
void blurRun(uint8_t* __restrict d, const uint8_t* __restrict s, int from, int to) {
  for (int i = from; i <= to; ++i) {
    const int16_t c = s[i];
    // The centre with weight 1 + 2^-8, then the eight pixels with 1/2 .. 1/256.
    int16_t acc = addRounded<8>(c, c);
    acc = addRounded<1>(acc, s[i + Step]);
    acc = addRounded<2>(acc, s[i + 2 * Step]);
    acc = addRounded<3>(acc, s[i + 3 * Step]);
    acc = addRounded<4>(acc, s[i + 4 * Step]);
    acc = addRounded<5>(acc, s[i + 5 * Step]);
    acc = addRounded<6>(acc, s[i + 6 * Step]);
    acc = addRounded<7>(acc, s[i + 7 * Step]);
    acc = addRounded<8>(acc, s[i + 8 * Step]);
    const int16_t out = addRounded<1>(0, acc);  // round(acc / 2)
    d[i] = uint8_t(std::min<int16_t>(out, 255));
  }
}

}  // namespace

void DoSmooth(DIBRoutineArgs& a) { neighbourhood<Kind::Smooth>(a); }
void DoSharpen(DIBRoutineArgs& a) { neighbourhood<Kind::Sharpen>(a); }
void DoUnsharp(DIBRoutineArgs& a) { neighbourhood<Kind::Unsharp>(a); }
void DoEmboss(DIBRoutineArgs& a) { neighbourhood<Kind::Emboss>(a); }
void DoLineEdge(DIBRoutineArgs& a) { neighbourhood<Kind::LineEdge>(a); }

void DoMotionBlur(DIBRoutineArgs& a) {
  const bool leftward = a.flag;
  const int last = std::min(a.lastColumn, a.destBytes.BytesPerScanLine() - 1);
  // Pixel starts x: right 0 .. last - 26, left 24 .. last - 2, stepping by 3; each covers bytes x .. x + 2.
  int from = 0, to = -1;
  if (leftward) {
    if (last - 2 >= 24) {
      from = 24;
      to = 24 + (last - 2 - 24) / 3 * 3 + 2;
    }
  } else if (last - 26 >= 0) {
    to = (last - 26) / 3 * 3 + 2;
  }
  forEachRow(a, 0, a.lastRow, to - from + 1, [&](int y) {
    if (to < from) return;
    if (leftward)
      blurRun<-3>(a.destBytes.ScanLine(y), a.srcBytes.ScanLine(y), from, to);
    else
      blurRun<3>(a.destBytes.ScanLine(y), a.srcBytes.ScanLine(y), from, to);
  });
}

}  // namespace dw
