// The calendar creation wizard on a month calendar with every label on: the
// time until its first stage is shown, the slowest move to the next stage,
// and the slowest style choice (its preview drawn by the template).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>

#include "../tests/templates/TemplateFixture.h"
#include "GuiBenchMain.h"
#include "document/Document.h"
#include "wizard/ui/FrmWizard.h"

namespace {
void setUp() {
  dw::test::setUpCalendar(2027);
  dw::test::everyLabelOn();
  dw::doc().CalenderType = 1;
}
double msSince(const QElapsedTimer& clock) { return clock.nsecsElapsed() / 1e6; }
}  // namespace

static void BM_WizardOpen(benchmark::State& state) {
  setUp();
  double shown = 0, slowestStage = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    dw::FrmWizard wizard;
    wizard.show();
    QApplication::processEvents();
    shown += msSince(clock);
    while (wizard.NextButton->isEnabled()) {
      clock.restart();
      wizard.NextButton->click();
      QApplication::processEvents();
      slowestStage = std::max(slowestStage, msSince(clock));
    }
  }
  state.counters["first_stage_ms"] = benchmark::Counter(shown / state.iterations());
  state.counters["slowest_next_ms"] = benchmark::Counter(slowestStage);
}
BENCHMARK(BM_WizardOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_WizardStyleChoice(benchmark::State& state) {
  setUp();
  double slowest = 0;
  for (auto _ : state) {
    dw::FrmWizard wizard;
    wizard.show();
    for (int type = 0; type < dw::kCalendarTypes; ++type) {
      QElapsedTimer clock;
      clock.start();
      wizard.chooseType(type);
      QApplication::processEvents();
      slowest = std::max(slowest, msSince(clock));
    }
  }
  state.counters["slowest_style_ms"] = benchmark::Counter(slowest);
}
BENCHMARK(BM_WizardStyleChoice)->Unit(benchmark::kMillisecond)->Iterations(3);

DAYWRIGHT_BENCHMARK_MAIN_WITH(QApplication)
