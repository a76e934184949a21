// The overview of a 13-page month calendar (type 1, every label on): the time
// until the window is shown, and until every thumbnail is drawn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "../tests/templates/TemplateFixture.h"
#include "GuiBenchMain.h"
#include "document/Document.h"
#include "wizard/ui/FrmOverview.h"

static void BM_Overview_Type1(benchmark::State& state) {
  dw::test::setUpCalendar(2027);
  dw::test::everyLabelOn();
  dw::doc().CalenderType = 1;
  dw::view().PageIndex = 1;
  double shownMs = 0, drawnMs = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    dw::FrmOverview overview(nullptr, 1, QImage());
    overview.resize(1600, 1000);
    overview.show();
    QApplication::processEvents();
    shownMs += clock.nsecsElapsed() / 1e6;
    while (!overview.finishedDrawing()) QApplication::processEvents();
    drawnMs += clock.nsecsElapsed() / 1e6;
  }
  state.counters["shown_ms"] = benchmark::Counter(shownMs / state.iterations());
  state.counters["all_drawn_ms"] = benchmark::Counter(drawnMs / state.iterations());
}
BENCHMARK(BM_Overview_Type1)->Unit(benchmark::kMillisecond)->Iterations(10);

DAYWRIGHT_BENCHMARK_MAIN_WITH(QApplication)
