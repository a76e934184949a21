// Redraw of the shown page at 100 % zoom on the screen image, as every option
// change and every drag ends: the one-page year planner with every label on.
#include <benchmark/benchmark.h>

#include <QImage>

#include "../tests/templates/TemplateFixture.h"
#include "templates/TemplateDispatch.h"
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

// The strip, line and column calendars as the redraw draws them: the March page with every day-label set on (both Christian
// forms, Orthodox, Islamic, Jewish, every national set, week numbers,
// daylight saving, moon phases), the labels rebuilt, no picture.
static void BM_StripLineColumn_EveryLabelSet_Screen100(benchmark::State& state) {
  dw::test::setUpCalendar(2027);
  dw::test::everyLabelOn();
  dw::MenuState& mn = dw::menus();
  for (auto& item : mn.mnuDLChristian) item.checked = true;
  mn.mnuDLOrthodox.checked = mn.mnuDLIslamic.checked = mn.mnuDLJewish.checked = true;
  for (auto& item : mn.mnuDLNationalEvents) item.checked = true;
  mn.mnuDLdaylightsaving[0].checked = true;
  dw::doc().CalenderType = int(state.range(0));
  dw::view().PageIndex = 3;
  const double W = dw::printer().widthTwips(), H = dw::printer().heightTwips();
  QImage img(dw::ImageTarget::imageSize(W, H, 1.0), QImage::Format_RGB32);
  for (auto _ : state) {
    dw::ImageTarget t(&img, W, H, 1.0);
    t.clear();
    dw::drawShownPage(t, nullptr, false);
    t.finish();
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_StripLineColumn_EveryLabelSet_Screen100)
    ->Arg(2)->Arg(28)->Arg(25)->Arg(27)
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

DAYWRIGHT_GUI_BENCHMARK_MAIN()
