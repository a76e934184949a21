// Importing a day-label file from the command line: 500,000 lines over the
// year, and 20,000 / 40,000 / 80,000 labels on one day (the time must grow
// with the lines, not with their square). Reports the peak memory of the run.
// And the day-label editor's import of an event file of 10,000 records
// followed by the redraw of the month page that shows them.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include "../tests/templates/TemplateFixture.h"
#include "GuiBenchMain.h"
#include "base/App.h"
#include "calendar/EventFiles.h"
#include "document/Document.h"
#include "shell/CommandLine.h"
#include "templates/TemplateDispatch.h"

namespace {

QString writeLabels(const QTemporaryDir& dir, qint64 lines, bool oneDay) {
  const QString path = dir.path() + QStringLiteral("/labels-%1-%2.txt").arg(lines).arg(oneDay);
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  QByteArray chunk;
  for (qint64 i = 0; i < lines; ++i) {
    const int month = oneDay ? 3 : int(i % 12) + 1, day = oneDay ? 15 : int(i / 12 % 28) + 1;
    chunk += QByteArray::number(month) + "||" + QByteArray::number(day) + "||Label " + QByteArray::number(i) +
             "||second line\r\n";
    if (chunk.size() > (1 << 20)) {
      f.write(chunk);
      chunk.clear();
    }
  }
  f.write(chunk);
  return path;
}

void BM_ImportDayLabels(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = writeLabels(dir, state.range(0), state.range(1) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    dw::doc().reset();
    state.ResumeTiming();
    benchmark::DoNotOptimize(dw::importDayLabelFile(path));
  }
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
  state.counters["lines"] = double(state.range(0));
}

void BM_EditorImport10000AndRedraw(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = writeLabels(dir, 10000, false);
  dw::test::setUpCalendar(2027);
  dw::doc().CalenderType = 1;
  dw::view().PageIndex = 3;
  const double W = dw::printer().widthTwips(), H = dw::printer().heightTwips();
  QImage img(dw::ImageTarget::imageSize(W, H, 1.0), QImage::Format_RGB32);
  for (auto _ : state) {
    dw::YearTable<QString> labels;
    dw::FileProblem problem = dw::FileProblem::None;
    const dw::EventImport imported = dw::importEventFile(path, labels, 0, false, problem);
    dw::doc().DayLabel = labels;
    dw::ImageTarget t(&img, W, H, 1.0);
    t.clear();
    dw::drawShownPage(t, nullptr);
    t.finish();
    benchmark::DoNotOptimize(imported.count);
  }
}
BENCHMARK(BM_EditorImport10000AndRedraw)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK(BM_ImportDayLabels)
    ->Args({20000, 1})
    ->Args({40000, 1})
    ->Args({80000, 1})
    ->Args({500000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

DAYWRIGHT_GUI_BENCHMARK_MAIN()
