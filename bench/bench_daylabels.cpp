// The set-label table of one year with every label set switched on, as the
// redraw builds it before every page, and the moon phases of one year.
#include <benchmark/benchmark.h>

#include "calendar/DayLabels.h"
#include "calendar/MoonPhases.h"
#include "document/Document.h"

namespace {
void switchOnEverySet() {
  dw::MenuState& m = dw::menus();
  for (auto& i : m.mnuDLWeekNos) i.checked = true;
  for (auto& i : m.mnuDLdaylightsaving) i.checked = true;
  for (auto& i : m.mnuDLChristian) i.checked = true;
  m.mnuDLOrthodox.checked = m.mnuDLIslamic.checked = m.mnuDLJewish.checked = true;
  for (auto& i : m.mnuDLNationalEvents) i.checked = true;
  m.mnuLanguageBilingual.checked = true;
}
}  // namespace

static void BM_BuildAddLabelsEverySetBilingual(benchmark::State& state) {
  dw::doc().reset();
  dw::doc().Year = 2026;
  dw::doc().LanguageLCID = {2057, 1031};
  switchOnEverySet();
  for (auto _ : state) {
    dw::BuildAddLabels(dw::doc().Year);
    benchmark::DoNotOptimize(dw::SetLabel(0, 12, 25));
  }
}
BENCHMARK(BM_BuildAddLabelsEverySetBilingual)->Unit(benchmark::kMicrosecond);

static void BM_CalcMoonPhases(benchmark::State& state) {
  dw::doc().Year = 2026;
  for (auto _ : state) {
    dw::calcMoonPhases(dw::doc().Year);
    benchmark::DoNotOptimize(dw::MoonPhase(1, 3));
  }
}
BENCHMARK(BM_CalcMoonPhases)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
