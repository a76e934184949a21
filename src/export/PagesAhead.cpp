#include "export/PagesAhead.h"

#include <algorithm>
#include <atomic>

namespace dw {

namespace {
std::atomic<int> g_threads{0};
}  // namespace

int pageThreads() {
  if (const int set = g_threads.load()) return set;
  return std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
}

void setPageThreads(int threads) { g_threads = std::max(0, threads); }

}  // namespace dw
