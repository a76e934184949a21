// The picture editor's area fill over a 2048 x 2048 picture (the largest the
// editor takes): a picture of one colour, filled whole, and the worst case of a
// span fill, a serpentine of one-pixel vertical corridors, where every span is
// one pixel long and the whole picture is one path.
#include <benchmark/benchmark.h>

#include <QImage>

#include "piced/AreaFill.h"
#include "piced/DrawingTools.h"

namespace {

constexpr int kSide = 2048;

QImage uniform() {
  QImage img(kSide, kSide, QImage::Format_RGB32);
  img.fill(Qt::white);
  return img;
}

QImage serpentine() {
  QImage img = uniform();
  for (int x = 1; x < kSide; x += 2) {
    for (int y = 0; y < kSide; ++y) img.setPixel(x, y, qRgb(0, 0, 0));
    img.setPixel(x, (x / 2) % 2 ? 0 : kSide - 1, qRgb(255, 255, 255));  // the gap at alternate ends
  }
  return img;
}

void fillBench(benchmark::State& state, const QImage& start) {
  uint32_t colour = 0x0000FFu;
  QImage img = start;
  for (auto _ : state) {
    // Each pass fills with the other colour, so the whole area is walked again.
    const QRect r = dw::areaFill(img, QPoint(0, 0), colour, dw::kFillSolid);
    benchmark::DoNotOptimize(r);
    state.PauseTiming();
    img = start;
    state.ResumeTiming();
    colour ^= 0x00FF00u;
  }
}

void BM_AreaFillUniform2048(benchmark::State& state) { fillBench(state, uniform()); }
BENCHMARK(BM_AreaFillUniform2048)->Unit(benchmark::kMillisecond);

void BM_AreaFillSerpentine2048(benchmark::State& state) {
  const QImage maze = serpentine();
  fillBench(state, maze);
}
BENCHMARK(BM_AreaFillSerpentine2048)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
