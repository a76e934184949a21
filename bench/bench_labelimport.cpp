// Importing a day-label file from the command line: 500,000 lines over the
// year, and 20,000 / 40,000 / 80,000 labels on one day (the time must grow
// with the lines, not with their square). Reports the peak memory of the run.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include "base/App.h"
#include "document/Document.h"
#include "shell/CommandLine.h"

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

}  // namespace

BENCHMARK(BM_ImportDayLabels)
    ->Args({20000, 1})
    ->Args({40000, 1})
    ->Args({80000, 1})
    ->Args({500000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK_MAIN();
