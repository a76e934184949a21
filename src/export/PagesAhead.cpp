#include "export/PagesAhead.h"

#include <algorithm>
#include <atomic>

namespace dw {

namespace {
std::atomic<int> g_threads{0};
}  // namespace

int pageThreads() {
  if (const int set = g_threads.load()) return set;
  // Two at most for now: each further thread first sets up fonts and page
  // memory of its own, and on a 13- or 54-page export that costs more than
  // its pages save (measured: 2 threads 6 % faster than 1, 8 threads 17 %
  // slower).
  return std::clamp(int(std::thread::hardware_concurrency()), 1, 2);
}

void setPageThreads(int threads) { g_threads = std::max(0, threads); }

QList<MessageRequest> DrawingState::drawHere(const std::function<void()>& draw) const {
  MessageCollector collector;
  setLabels() = labels_;
  moonPhases() = moons_;
  pageElements() = marks_;
  draw();
  return collector.take();
}

}  // namespace dw
