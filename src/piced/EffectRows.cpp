#include "piced/EffectRows.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "piced/DibEngine.h"

namespace dw {
namespace {

std::atomic<int> threadSetting{0};

// Below this many bytes in a band a thread costs more than it saves.
constexpr long kBandBytes = 128 * 1024;

}  // namespace

void setEffectThreads(int threads) { threadSetting = std::max(0, threads); }

int effectThreads() {
  const int set = threadSetting;
  if (set > 0) return set;
  return std::max(1, int(std::thread::hardware_concurrency()));
}

void forEachRow(const DIBRoutineArgs& args, int first, int last, int rowBytes, const std::function<void(int)>& rowFn) {
  const int rows = last - first + 1;
  if (rows <= 0) return;
  const long total = long(rows) * std::max(1, rowBytes);
  const int bands = int(std::clamp<long>(total / kBandBytes, 1, std::min(effectThreads(), rows)));
  std::atomic<int> done{0};
  auto band = [&](int i) {
    const int from = first + int(long(rows) * i / bands), to = first + int(long(rows) * (i + 1) / bands);
    for (int y = from; y < to; ++y) {
      rowFn(y);
      const int n = done.fetch_add(1, std::memory_order_relaxed) + 1;
      if (i == 0) args.rowDone(n - 1, rows - 1);
    }
  };
  std::vector<std::thread> workers;
  int started = 1;
  try {
    workers.reserve(size_t(bands - 1));
    for (; started < bands; ++started) workers.emplace_back(band, started);
  } catch (const std::exception&) {
    // No more threads: the calling thread does the bands left over.
  }
  band(0);
  for (int i = started; i < bands; ++i) band(i);
  for (std::thread& w : workers) w.join();
  args.rowDone(rows - 1, rows - 1);
}

}  // namespace dw
