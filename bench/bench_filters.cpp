// The picture editor's filters and tone effects on a 2048 x 2048 photograph,
// the largest picture the editor takes: each effect routine over the pixel
// arrays on one thread and on every core, and the smoothing once through the
// whole engine (arrays read, routine, written back). The photograph is the
// file named by DW_BENCH_PHOTO (bench/filters-side-by-side.sh makes one), or
// else a picture of smooth shading and fine detail made here. With
// DW_BENCH_OUT set to a folder, the four 3 x 3 filters' results (through the
// engine) are first written there as smooth.png, sharpen.png, emboss.png and
// lineedge.png, for comparison with other tools.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>

#include "piced/DibEngine.h"
#include "piced/EffectRows.h"
#include "piced/Filters.h"
#include "piced/PicEdState.h"
#include "piced/ToneEffects.h"

namespace {

const QImage& photo() {
  static const QImage img = [] {
    QImage file(QString::fromLocal8Bit(qgetenv("DW_BENCH_PHOTO")));
    if (!file.isNull()) return file.convertToFormat(QImage::Format_RGB32);
    QImage made(2048, 2048, QImage::Format_RGB32);
    for (int y = 0; y < made.height(); ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(made.scanLine(y));
      for (int x = 0; x < made.width(); ++x) {
        const int shade = int(127 + 100 * std::sin(x / 150.0) * std::cos(y / 110.0));
        const int grain = int((unsigned(x * 2654435761u ^ y * 40503u) >> 13) & 31);
        line[x] = qRgb(std::clamp(shade + grain, 0, 255), (x + y) / 16 & 255, std::clamp(255 - shade + grain, 0, 255));
      }
    }
    return made;
  }();
  return img;
}

using Routine = void (*)(dw::DIBRoutineArgs&);

// state.range(0): threads (0 = every core).
void runRoutine(benchmark::State& state, Routine routine, bool storedBytes, bool flag) {
  dw::setEffectThreads(int(state.range(0)));
  dw::PicEdState ed;
  dw::CalculateTableBright(ed, 1.2f, 0.95f);
  dw::cDIBSection src, dest;
  src.CreateFromPicture(photo());
  dest.CreateFromPicture(photo());
  const int lastColumn = storedBytes ? src.BytesPerScanLine() - 1 : 3 * src.Width() - 1;
  dw::DIBRoutineArgs args{dest, src, lastColumn, src.Height() - 1, flag, 0.0f, false, ed};
  for (auto _ : state) {
    routine(args);
    benchmark::DoNotOptimize(dest.DIBSectionBitsPtr());
  }
  dw::setEffectThreads(0);
}

#define DW_ROUTINE_BENCH(name, routine, stored, flag)                                                      \
  void BM_##name(benchmark::State& state) { runRoutine(state, routine, stored, flag); }                   \
  BENCHMARK(BM_##name)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

DW_ROUTINE_BENCH(Smooth, dw::DoSmooth, false, false)
DW_ROUTINE_BENCH(Sharpen, dw::DoSharpen, false, false)
DW_ROUTINE_BENCH(Emboss, dw::DoEmboss, false, false)
DW_ROUTINE_BENCH(LineEdge, dw::DoLineEdge, false, false)
DW_ROUTINE_BENCH(Unsharp, dw::DoUnsharp, false, false)
DW_ROUTINE_BENCH(RightMotionBlur, dw::DoMotionBlur, true, false)
DW_ROUTINE_BENCH(LeftMotionBlur, dw::DoMotionBlur, true, true)
DW_ROUTINE_BENCH(Grey, dw::DoGray, true, false)
DW_ROUTINE_BENCH(Sepia, dw::DoSepia, true, false)
DW_ROUTINE_BENCH(DimContrast, dw::DoDimContrast, true, false)
DW_ROUTINE_BENCH(Fade, dw::DoFade, false, false)
DW_ROUTINE_BENCH(ColourBalance, dw::DoColCorr, false, false)
DW_ROUTINE_BENCH(SoftVignette, dw::DoFadeProgressive, false, false)

// The menu command's engine call: the master read into arrays, smoothed, written back.
void BM_EngineSmooth(benchmark::State& state) {
  dw::setEffectThreads(int(state.range(0)));
  dw::PicEdState ed;
  ed.PictHidden = photo();
  dw::getUndo(ed, false);
  for (auto _ : state) {
    dw::DoDIBRoutine(ed, QStringLiteral("&Smooth"), ed.PictHidden, ed.PicUndo[0], 0.0f, false);
    benchmark::DoNotOptimize(ed.PictHidden.constBits());
  }
  dw::setEffectThreads(0);
}
BENCHMARK(BM_EngineSmooth)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void writeResults(const QString& folder) {
  const char* const effects[][2] = {
      {"&Smooth", "smooth"}, {"S&harpen", "sharpen"}, {"Em&boss", "emboss"}, {"Line &Edge", "lineedge"}};
  for (const auto& e : effects) {
    dw::PicEdState ed;
    ed.PictHidden = photo();
    dw::applyEffectToMaster(ed, QLatin1String(e[0]));
    ed.PictHidden.save(folder + u'/' + QLatin1String(e[1]) + QStringLiteral(".png"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const QString out = QString::fromLocal8Bit(qgetenv("DW_BENCH_OUT"));
  if (!out.isEmpty()) writeResults(out);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
