// Redraw of the shown page at 100 % zoom on the screen image, as every option
// change and every drag ends: the one-page year planner with every label on.
#include <benchmark/benchmark.h>

#include <QImage>

#include "../tests/templates/TemplateFixture.h"
#include "templates/YearPlanner.h"
#include "GuiBenchMain.h"

static void BM_T00YP1_EveryLabel_Screen100(benchmark::State& state) {
  dw::test::setUpCalendar(2027);
  dw::test::everyLabelOn();
  const double W = dw::printer().widthTwips(), H = dw::printer().heightTwips();
  QImage img(dw::ImageTarget::imageSize(W, H, 1.0), QImage::Format_RGB32);
  for (auto _ : state) {
    dw::ImageTarget t(&img, W, H, 1.0);
    t.clear();
    dw::T00YP1(t, false);
    t.finish();
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_T00YP1_EveryLabel_Screen100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_T00YP1_EveryLabel_Recording(benchmark::State& state) {
  dw::test::setUpCalendar(2027);
  dw::test::everyLabelOn();
  for (auto _ : state) {
    auto t = dw::RecordingTarget::screen(dw::printer().widthTwips(), dw::printer().heightTwips(), 1.0);
    dw::T00YP1(t, false);
    benchmark::DoNotOptimize(t.records.size());
  }
}
BENCHMARK(BM_T00YP1_EveryLabel_Recording)->Unit(benchmark::kMillisecond);

DAYWRIGHT_GUI_BENCHMARK_MAIN()
