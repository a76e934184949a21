// The picture editor's turns and flips of a 2048 x 2048 picture, the largest
// the editor takes: each menu command whole (undo snapshot, pixel arrays,
// routine, written back), and the turning routines alone: the tiled quarter
// turn behind the editor and the export, and the any-angle turn by 30 degrees.
// bench/transforms-side-by-side.sh sets them beside the image tool's -rotate.
#include <benchmark/benchmark.h>

#include <cmath>

#include "../tests/piced/PicEdImages.h"
#include "GuiBenchMain.h"
#include "piced/PicEdState.h"
#include "piced/Transforms.h"
#include "pictures/Dib.h"
#include "pictures/Imaging.h"

namespace {

constexpr int kSide = 2048;

template <typename Command>
void runCommand(benchmark::State& state, Command command) {
  dw::PicEdState ed;
  ed.PictHidden = dw::test::pattern(kSide, kSide);
  for (auto _ : state) {
    command(ed);
    benchmark::DoNotOptimize(ed.PictHidden.constBits());
  }
}

void BM_CommandRotate90(benchmark::State& s) { runCommand(s, [](auto& ed) { dw::mnuTransformRotateSetAngle_Click(ed, 0); }); }
void BM_CommandRotate180(benchmark::State& s) { runCommand(s, [](auto& ed) { dw::mnuTransformRotateSetAngle_Click(ed, 1); }); }
void BM_CommandRotate270(benchmark::State& s) { runCommand(s, [](auto& ed) { dw::mnuTransformRotateSetAngle_Click(ed, 2); }); }
void BM_CommandFlipHorizontally(benchmark::State& s) { runCommand(s, dw::mnuTransformFlipHoriz_Click); }
void BM_CommandFlipVertically(benchmark::State& s) { runCommand(s, dw::mnuTransformVert_Click); }
void BM_CommandRotateOther30(benchmark::State& s) {
  dw::PicEdState ed;
  const QImage picture = dw::test::pattern(kSide, kSide);
  for (auto _ : s) {
    ed.PictHidden = picture;  // the picture grows with every turn otherwise
    dw::rotateByAnswer(ed, QStringLiteral("30"));
    benchmark::DoNotOptimize(ed.PictHidden.constBits());
  }
}
BENCHMARK(BM_CommandRotate90)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandRotate180)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandRotate270)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandFlipHorizontally)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandFlipVertically)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandRotateOther30)->Unit(benchmark::kMillisecond);

void BM_DibRotate90(benchmark::State& state) {
  dw::DibHandle dib = dw::dibFromImage(dw::test::pattern(kSide, kSide));
  for (auto _ : state) benchmark::DoNotOptimize(dw::DIB_Rotate90(dib.get(), 1));
}
BENCHMARK(BM_DibRotate90)->Unit(benchmark::kMillisecond);

void BM_RoutineRotateAny30(benchmark::State& state) {
  dw::PicEdState ed;
  dw::cDIBSection src, dest;
  src.CreateFromPicture(dw::test::pattern(kSide, kSide));
  const float r = float(-30.0 * 3.14159265359 / 180.0);
  const int side = int(std::lround(kSide * (std::cos(-r) + std::sin(-r))));
  dest.Create(side, side);
  dw::DIBRoutineArgs args{dest, src, 3 * side - 1, side - 1, false, r, false, ed};
  for (auto _ : state) {
    dw::DoRotateAny(args);
    benchmark::DoNotOptimize(dest.DIBSectionBitsPtr());
  }
}
BENCHMARK(BM_RoutineRotateAny30)->Unit(benchmark::kMillisecond);

}  // namespace

DAYWRIGHT_GUI_BENCHMARK_MAIN();
