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

QList<MessageRequest> DrawingState::drawHere(const std::function<void()>& draw) const {
  MessageCollector collector;
  setLabels() = labels_;
  moonPhases() = moons_;
  pageElements() = marks_;
  draw();
  return collector.take();
}

}  // namespace dw
