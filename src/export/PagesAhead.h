#pragma once
// Pages drawn on several threads ahead of the one that writes them: each
// page is drawn on a thread of its own from its own request, and handed over
// in page order. At most `window` pages are drawn or waiting ahead of the one
// the writer takes, so the memory held is that of the pages in flight, not of
// the whole document.
#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/MsgBox.h"

namespace dw {

// What an export's drawing threads start from, set on the program's thread
// before they start: the values the calendar's template draws with where the
// calendar holds none stored in it (settleTemplateDefaults: the pages only
// read the calendar). A page builds its set labels, moon phases and marks on
// the thread that draws it.
class DrawingState {
 public:
  DrawingState();
  // Runs draw on this thread, the messages it would show collected: they are
  // returned, for the program's thread to tell.
  QList<MessageRequest> drawHere(const std::function<void()>& draw) const;
};

// The threads that draw an export's pages: one when pages have pictures of
// their own (decoded in the background meanwhile), else one a core, at most
// 2 (or the count set with setPageThreads).
int pageThreads(bool pictures);
// 0: by the cores again.
void setPageThreads(int threads);

template <class Page>
class PagesAhead {
 public:
  // draw(i) draws page i (0..count-1). With one thread the pages are drawn on
  // the writer's own thread as it takes them.
  PagesAhead(int count, int threads, int window, std::function<Page(int)> draw)
      : count_(count), window_(std::max(1, window)), draw_(std::move(draw)) {
    if (threads > 1)
      for (int t = 0; t < threads && t < count; ++t) workers_.emplace_back([this] { work(); });
  }
  ~PagesAhead() { stop(); }
  PagesAhead(const PagesAhead&) = delete;
  PagesAhead& operator=(const PagesAhead&) = delete;

  // Page i, the pages taken in order; what its drawing threw is thrown here.
  Page take(int i) {
    if (workers_.empty()) return draw_(i);
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return done_.count(i) > 0; });
    Drawn drawn = std::move(done_.at(i));
    done_.erase(i);
    taken_ = i + 1;
    changed_.notify_all();
    lock.unlock();
    if (drawn.error) std::rethrow_exception(drawn.error);
    return std::move(drawn.page);
  }

  // No page is begun any more; returns when the pages being drawn are done.
  void stop() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    changed_.notify_all();
    for (std::thread& t : workers_)
      if (t.joinable()) t.join();
  }

 private:
  struct Drawn {
    Page page{};
    std::exception_ptr error;
  };

  void work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return stopped_ || next_ >= count_ || next_ < taken_ + window_; });
      if (stopped_ || next_ >= count_) return;
      const int i = next_++;
      lock.unlock();
      Drawn drawn;
      try {
        drawn.page = draw_(i);
      } catch (...) {
        drawn.error = std::current_exception();
      }
      lock.lock();
      done_.emplace(i, std::move(drawn));
      changed_.notify_all();
    }
  }

  const int count_, window_;
  std::function<Page(int)> draw_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int next_ = 0, taken_ = 0;
  bool stopped_ = false;
  std::map<int, Drawn> done_;
  std::vector<std::thread> workers_;
};

}  // namespace dw
