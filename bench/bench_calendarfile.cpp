// Reading a calendar file into a fresh document and building the file again,
// as opening and saving a calendar do (the file already parsed).
#include <benchmark/benchmark.h>

#include <QFile>

#include "document/CalendarFile.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/IniFile.h"

namespace {
dw::IniFile fixture() {
  QFile f(QStringLiteral(DAYWRIGHT_SOURCE_DIR "/tests/fixtures/document/bilingual-cyrillic.cld"));
  f.open(QIODevice::ReadOnly);
  dw::IniFile ini;
  ini.parse(f.readAll());
  return ini;
}
}  // namespace

static void BM_ReadCalendarFile(benchmark::State& state) {
  const dw::IniFile ini = fixture();
  for (auto _ : state) {
    dw::Document d;
    dw::MenuState m;
    dw::PageSetup page;
    benchmark::DoNotOptimize(dw::readCalendarFile(ini, QStringLiteral("/calendars/bench.cld"), d, m, page));
  }
}
BENCHMARK(BM_ReadCalendarFile)->Unit(benchmark::kMicrosecond);

static void BM_BuildCalendarFile(benchmark::State& state) {
  const dw::IniFile ini = fixture();
  dw::Document d;
  dw::MenuState m;
  dw::PageSetup page;
  dw::readCalendarFile(ini, QStringLiteral("/calendars/bench.cld"), d, m, page);
  for (auto _ : state) benchmark::DoNotOptimize(dw::buildCalendarFile(d, m, page).serialize());
}
BENCHMARK(BM_BuildCalendarFile)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
