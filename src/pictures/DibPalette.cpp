/*
 * Reduces an image to a palette and one index byte per pixel. If the distinct colours fit the
 * limit they become the palette as they are. Otherwise the pixels are pooled in 32768 buckets,
 * medianCut divides these into boxes whose mean colours form the palette, and each bucket in use
 * is matched once to its nearest entry. A fixed palette skips both the exact attempt and the cut.
 * Ties are settled by position or value, so hash and sort order cannot change the result.
 */
#include "pictures/DibPalette.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <vector>

namespace dw {

namespace {

// Keeps the upper five bits of each channel: red 255, green 128, blue 7 give 31, 16 and 0, and so
// bucket 32256.
inline int bucketOf(QRgb c) { return ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3); }

// The sums take the full 8-bit values, so a mean is finer than the 5-bit steps of the bucket.
struct Bucket {
  uint32_t count = 0;
  uint64_t r = 0, g = 0, b = 0;
};

struct Box {
  std::vector<int> buckets;  // indexes into the histogram
  uint64_t population = 0;
};

// Undoes bucketOf for one channel, 0 being red, 1 green and 2 blue; the result lies between 0 and
// 31.
int channel(int bucket, int ch) { return (bucket >> (10 - 5 * ch)) & 31; }

// The channel with the widest range in the box, and that range.
std::pair<int, int> widest(const Box& box) {
  int best = 0, bestRange = -1;
  for (int ch = 0; ch < 3; ++ch) {
    int lo = 31, hi = 0;
    for (int b : box.buckets) {
      int v = channel(b, ch);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    // The strict comparison lets red win over green, and green over blue, at equal range.
    if (hi - lo > bestRange) {
      bestRange = hi - lo;
      best = ch;
    }
  }
  return {best, bestRange};
}

QList<QRgb> medianCut(const std::vector<Bucket>& hist, int maxColours) {
  Box all;
  for (int i = 0; i < int(hist.size()); ++i)
    if (hist[i].count) {
      all.buckets.push_back(i);
      all.population += hist[i].count;
    }
  std::vector<Box> boxes{std::move(all)};
  while (int(boxes.size()) < maxColours) {
    // Split the most populous box that still spans more than one bucket.
    int pick = -1;
    for (int i = 0; i < int(boxes.size()); ++i)
      if (boxes[i].buckets.size() > 1 && (pick < 0 || boxes[i].population > boxes[pick].population)) pick = i;
    // With no box left to split, the palette stays shorter than maxColours.
    if (pick < 0) break;
    Box& box = boxes[pick];
    int ch = widest(box).first;
    // The bucket number breaks ties, because std::sort leaves equal elements in no set order.
    std::sort(box.buckets.begin(), box.buckets.end(), [&](int a, int b) {
      int va = channel(a, ch), vb = channel(b, ch);
      return va != vb ? va < vb : a < b;
    });
    uint64_t half = box.population / 2, run = 0;
    size_t cut = 0;
    // Moves buckets to the lower part until it holds half the pixels. Counts of 10, 50 and 40 give
    // half = 50; run reaches 10, then 60, so cut is 2. The bound keeps at least one bucket for the
    // upper box.
    while (cut < box.buckets.size() - 1) {
      run += hist[box.buckets[cut]].count;
      ++cut;
      if (run >= half) break;
    }
    Box upper;
    upper.buckets.assign(box.buckets.begin() + qsizetype(cut), box.buckets.end());
    box.buckets.resize(cut);
    box.population = 0;
    for (int b : box.buckets) box.population += hist[b].count;
    for (int b : upper.buckets) upper.population += hist[b].count;
    // push_back may relocate the boxes and leave `box` dangling, so all work on it has to come
    // before.
    boxes.push_back(std::move(upper));
  }
  QList<QRgb> palette;
  for (const Box& box : boxes) {
    uint64_t n = 0, r = 0, g = 0, b = 0;
    for (int i : box.buckets) {
      n += hist[i].count;
      r += hist[i].r;
      g += hist[i].g;
      b += hist[i].b;
    }
    // Adding n / 2 rounds to the nearest value: a sum of 11 over 2 pixels gives 6.
    if (n) palette.append(qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n)));
  }
  return palette;
}

int nearest(const QList<QRgb>& palette, int r, int g, int b) {
  int best = 0;
  long bestDist = -1;
  for (int i = 0; i < palette.size(); ++i) {
    long dr = qRed(palette[i]) - r, dg = qGreen(palette[i]) - g, db = qBlue(palette[i]) - b;
    // Green differences weigh most and blue least. Squares suffice, as only the order counts, and
    // the first of equally near entries wins.
    long d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
    if (bestDist < 0 || d < bestDist) {
      bestDist = d;
      best = i;
    }
  }
  return best;
}

}  // namespace

QuantisedImage quantiseImage(const QImage& source, int maxColours, const QList<QRgb>& fixedPalette) {
  QuantisedImage out;
  // Indexes are stored as single bytes, so neither maxColours nor a fixed palette may go beyond
  // 256.
  if (!fixedPalette.isEmpty()) maxColours = int(fixedPalette.size());
  if (source.isNull() || maxColours < 1) return out;
  QImage img = source.convertToFormat(QImage::Format_RGB32);
  out.width = img.width();
  out.height = img.height();
  out.indexes.resize(qsizetype(out.width) * out.height);

  // Exact colours when they fit.
  QHash<QRgb, int> exact;
  bool fits = fixedPalette.isEmpty();
  for (int y = 0; y < img.height() && fits; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      // The top byte is forced to 255 so that equal colours cannot count as different; the lookup
      // below does the same.
      QRgb c = line[x] | 0xff000000u;
      if (!exact.contains(c)) {
        if (exact.size() >= maxColours) {
          fits = false;
          break;
        }
        exact.insert(c, 0);
      }
    }
  }
  if (fits) {
    QList<QRgb> colours = exact.keys();
    // QHash yields its keys in no set order. Sorting them fixes the palette, and each colour's
    // position then replaces the 0 stored for it.
    std::sort(colours.begin(), colours.end());
    for (int i = 0; i < colours.size(); ++i) exact[colours[i]] = i;
    out.palette = colours;
    for (int y = 0; y < img.height(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      char* dst = out.indexes.data() + qsizetype(y) * out.width;
      for (int x = 0; x < img.width(); ++x) dst[x] = char(exact.value(line[x] | 0xff000000u));
    }
    return out;
  }

  std::vector<Bucket> hist(32768);
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      Bucket& b = hist[bucketOf(line[x])];
      ++b.count;
      b.r += qRed(line[x]);
      b.g += qGreen(line[x]);
      b.b += qBlue(line[x]);
    }
  }
  out.palette = fixedPalette.isEmpty() ? medianCut(hist, maxColours) : fixedPalette;
  // Each bucket maps to the entry nearest its mean colour.
  std::vector<int16_t> map(32768, -1);
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    char* dst = out.indexes.data() + qsizetype(y) * out.width;
    for (int x = 0; x < img.width(); ++x) {
      int k = bucketOf(line[x]);
      if (map[k] < 0) {
        // The count is at least 1, since the pixel at hand went into this bucket, so the divisions
        // hold.
        const Bucket& b = hist[k];
        map[k] = int16_t(nearest(out.palette, int(b.r / b.count), int(b.g / b.count), int(b.b / b.count)));
      }
      dst[x] = char(map[k]);
    }
  }
  return out;
}

}  // namespace dw
