#include "export/PagesAhead.h"

#include <algorithm>
#include <atomic>

#include "document/Document.h"
#include "templates/TemplateDispatch.h"

namespace dw {

namespace {
std::atomic<int> g_threads{0};
}  // namespace

int pageThreads(bool pictures) {
  if (const int set = g_threads.load()) return set;
  // As measured on 13- and 54-page exports: pages with pictures of their own
  // are drawn fastest on one thread, their pictures decoded side by side in
  // the background meanwhile; each further drawing thread first sets up the
  // fonts it draws with (Qt does that one thread at a time) and holds
  // pictures of its own. Pages without pictures are drawn fastest on two.
  return pictures ? 1 : std::clamp(int(std::thread::hardware_concurrency()), 1, 2);
}

void setPageThreads(int threads) { g_threads = std::max(0, threads); }

DrawingState::DrawingState() {
  settleTemplateDefaults(doc());
}

QList<MessageRequest> DrawingState::drawHere(const std::function<void()>& draw) const {
  MessageCollector collector;
  draw();
  return collector.take();
}

}  // namespace dw
