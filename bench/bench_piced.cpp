// The picture editor's effect engine over a 2048 x 2048 picture, the largest the
// editor takes: colour balance with all factors 1.0, once through the whole
// engine (pixel arrays read, routine, written back) and once the routine's
// per-pixel loop alone; and opening a JPEG of that size in the editor.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "piced/DibEngine.h"
#include "piced/PicEdFiles.h"
#include "piced/PicEdState.h"

namespace {

QImage photo() {
  QImage img(2048, 2048, QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) line[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
  }
  return img;
}

void BM_EngineColCorr2048(benchmark::State& state) {
  dw::PicEdState ed;
  ed.PictHidden = photo();
  dw::getUndo(ed, false);
  for (auto _ : state) {
    dw::DoDIBRoutine(ed, QStringLiteral("ColCorr"), ed.PictHidden, ed.PicUndo[0], 0.0f, true);
    benchmark::DoNotOptimize(ed.PictHidden.constBits());
  }
}
BENCHMARK(BM_EngineColCorr2048)->Unit(benchmark::kMillisecond);

void BM_ColCorrLoop2048(benchmark::State& state) {
  dw::PicEdState ed;
  dw::cDIBSection src, dest;
  src.CreateFromPicture(photo());
  dest.Create(src.Width(), src.Height());
  dw::DIBRoutineArgs args{dest, src, 3 * src.Width() - 1, src.Height() - 1, false, 0.0f, true, ed};
  for (auto _ : state) {
    dw::DoColCorr(args);
    benchmark::DoNotOptimize(dest.DIBSectionBitsPtr());
  }
}
BENCHMARK(BM_ColCorrLoop2048)->Unit(benchmark::kMillisecond);

void BM_OpenJpeg2048(benchmark::State& state) {
  static QTemporaryDir dir;
  const QString file = dir.path() + QStringLiteral("/photo.jpg");
  if (!QFile::exists(file)) photo().save(file, "JPG", 90);
  dw::PicEdState ed;
  for (auto _ : state) {
    if (!dw::openPictureFile(ed, file)) state.SkipWithError("the picture did not open");
    benchmark::DoNotOptimize(ed.PictHidden.constBits());
  }
}
BENCHMARK(BM_OpenJpeg2048)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
