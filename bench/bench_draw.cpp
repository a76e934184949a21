// Redraw of the shown page at 100 % zoom on the screen image, as every option
// change and every drag ends: the one-page year planner with every label on,
// and the pages of other types with every day-label set on.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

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

// A page of the type with every day-label set on (both Christian forms,
// Orthodox, Islamic, Jewish, every national set, week numbers, daylight
// saving, moon phases); the redraw rebuilds the labels each time.
static void everyDayLabelSetOn(int type, int page) {
  dw::test::setUpCalendar(2027);
  dw::test::everyLabelOn();
  dw::MenuState& mn = dw::menus();
  for (auto& item : mn.mnuDLChristian) item.checked = true;
  mn.mnuDLOrthodox.checked = mn.mnuDLIslamic.checked = mn.mnuDLJewish.checked = true;
  for (auto& item : mn.mnuDLNationalEvents) item.checked = true;
  mn.mnuDLdaylightsaving[0].checked = true;
  dw::doc().CalenderType = type;
  dw::view().PageIndex = page;
}

// The shown page redrawn at 100 % on the screen image, as the redraw draws it.
static void redrawShownPage(benchmark::State& state) {
  const double W = dw::printer().widthTwips(), H = dw::printer().heightTwips();
  QImage img(dw::ImageTarget::imageSize(W, H, 1.0), QImage::Format_RGB32);
  for (auto _ : state) {
    dw::ImageTarget t(&img, W, H, 1.0);
    t.clear();
    dw::drawShownPage(t, nullptr);
    t.finish();
    benchmark::DoNotOptimize(img.constBits());
  }
}

// The strip, line and column calendars as the redraw draws them: the March
// page, no picture.
static void BM_StripLineColumn_EveryLabelSet_Screen100(benchmark::State& state) {
  everyDayLabelSetOn(int(state.range(0)), 3);
  redrawShownPage(state);
}
BENCHMARK(BM_StripLineColumn_EveryLabelSet_Screen100)
    ->Arg(2)->Arg(28)->Arg(25)->Arg(27)
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The week planners: week 14 (the turn of March and April), no picture.
static void BM_WeekPlanners_EveryLabelSet_Screen100(benchmark::State& state) {
  everyDayLabelSetOn(int(state.range(0)), 1);
  dw::view().CurrentWeek = 14;
  redrawShownPage(state);
}
BENCHMARK(BM_WeekPlanners_EveryLabelSet_Screen100)
    ->Arg(11)->Arg(12)->Arg(29)
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A photograph-like JPEG of 3:2 shape and about the megapixels, written once.
static QString photograph(int megapixels) {
  static QTemporaryDir dir;
  const QString p = dir.path() + QStringLiteral("/photo%1.jpg").arg(megapixels);
  if (QFile::exists(p)) return p;
  const int w = megapixels == 24 ? 6000 : 4800, h = w * 2 / 3;
  QImage img(w, h, QImage::Format_RGB32);
  uint32_t seed = 4711;
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      const int grain = int(seed >> 28);
      line[x] = qRgb((x / 20 + grain) & 255, (y / 16 + grain) & 255, ((x + y) / 36 + grain * 2) & 255);
    }
  }
  img.save(p, "JPEG", 90);
  return p;
}

// The month planners' April page, with four writing columns on type 20; with
// a picture (15 or 24 megapixels) the page is drawn once before the timing,
// so the picture comes from the cache. The loader holds pictures of up to 16
// megapixels: the 24-megapixel page is drawn as without one (told once).
static void BM_MonthPlanner_EveryLabelSet_Screen100(benchmark::State& state) {
  const int megapixels = int(state.range(1));
  everyDayLabelSetOn(int(state.range(0)), 4);
  dw::Document& d = dw::doc();
  d.NumCols = 4;
  d.ColHeaders = "Work;Home;Sport;Notes";
  dw::menus().mnuGraphics.checked = true;
  if (megapixels) d.Picture[4] = photograph(megapixels);
  const double W = dw::printer().widthTwips(), H = dw::printer().heightTwips();
  QImage img(dw::ImageTarget::imageSize(W, H, 1.0), QImage::Format_RGB32);
  auto draw = [&] {
    dw::ImageTarget t(&img, W, H, 1.0);
    t.clear();
    dw::drawShownPage(t, nullptr);
    t.finish();
  };
  if (megapixels) draw();
  for (auto _ : state) {
    draw();
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_MonthPlanner_EveryLabelSet_Screen100)
    ->ArgsProduct({{4, 16, 20, 24}, {0, 16, 24}})
    ->ArgNames({"type", "megapixels"})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The year planners, the obstetric planner (EDD 1 September 2004) and the
// Advent planner (its page 12), no picture.
static void BM_YearPlanners_EveryLabelSet_Screen100(benchmark::State& state) {
  const int type = int(state.range(0));
  everyDayLabelSetOn(type, type == 19 ? 12 : 1);
  dw::doc().EDD = dw::dateSerial(2004, 9, 1);
  redrawShownPage(state);
}
BENCHMARK(BM_YearPlanners_EveryLabelSet_Screen100)
    ->Arg(5)->Arg(6)->Arg(7)->Arg(13)->Arg(14)->Arg(18)->Arg(19)
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The illustrated year planners, without a picture and with a 16-megapixel
// photograph (the most the loader holds) drawn once before the timing, so
// that it comes from the cache.
static void BM_IllustratedYearPlanners_EveryLabelSet_Screen100(benchmark::State& state) {
  const int megapixels = int(state.range(1));
  everyDayLabelSetOn(int(state.range(0)), 1);
  dw::menus().mnuGraphics.checked = true;
  if (megapixels) dw::doc().Picture[1] = photograph(megapixels);
  if (megapixels) {
    const double W = dw::printer().widthTwips(), H = dw::printer().heightTwips();
    QImage img(dw::ImageTarget::imageSize(W, H, 1.0), QImage::Format_RGB32);
    dw::ImageTarget t(&img, W, H, 1.0);
    dw::drawShownPage(t, nullptr);
  }
  redrawShownPage(state);
}
BENCHMARK(BM_IllustratedYearPlanners_EveryLabelSet_Screen100)
    ->ArgsProduct({{10, 22, 23, 26}, {0, 16}})
    ->ArgNames({"type", "megapixels"})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

DAYWRIGHT_GUI_BENCHMARK_MAIN()
