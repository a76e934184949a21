// Building the character map's table of the Japanese character set (code page
// 932), as opening the map does (target: the map opens within 300 ms), in
// both orders.
#include <benchmark/benchmark.h>

#include "language/CharTable.h"
#include "platform/CharSets.h"

static void BM_JapaneseTableUnicodeOrder(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(dw::buildCharTable(dw::kJapaneseCharSet, false));
}
BENCHMARK(BM_JapaneseTableUnicodeOrder)->Unit(benchmark::kMillisecond);

static void BM_JapaneseTableByteOrder(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(dw::buildCharTable(dw::kJapaneseCharSet, true));
}
BENCHMARK(BM_JapaneseTableByteOrder)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
