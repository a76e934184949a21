// Reading a calendar-sized INI file key by key, as a calendar load does.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/IniFile.h"

static void BM_GetIniThreeThousandKeys(benchmark::State& state) {
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/bench.cld");
  QByteArray text = "[Daywright]\r\n";
  // Line i = 7 reads "DayLabel 7=Label number 7"; the key spelling must match the one the timed
  // loop builds.
  for (int i = 0; i < 3000; ++i) text += "DayLabel " + QByteArray::number(i) + "=Label number " + QByteArray::number(i) + "\r\n";
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(text);
  // Closing flushes the buffered text, so the lookups by path find the whole file.
  f.close();
  for (auto _ : state) {
    // One iteration is 3000 lookups, so the reported time is per pass, with the building of the
    // key strings included.
    for (int i = 0; i < 3000; ++i)
      benchmark::DoNotOptimize(dw::getINI(QStringLiteral("Daywright"), QStringLiteral("DayLabel ") + QString::number(i), path));
  }
}
BENCHMARK(BM_GetIniThreeThousandKeys)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
