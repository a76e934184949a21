#include "piced/EffectRows.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "piced/DibEngine.h"

namespace dw {
namespace {

std::atomic<int> threadSetting{0};

// Below this many bytes in a band a thread costs more than it saves.
constexpr long kBandBytes = 128 * 1024;

// Threads kept waiting between effects, so that an effect of a millisecond or
// two does not spend its time starting threads. The caller takes part: it
// does band 0 and then whatever bands are left.
class BandPool {
 public:
  ~BandPool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  void run(int bands, const std::function<void(int)>& band) {
    std::lock_guard one(running_);  // one effect at a time
    uint64_t generation;
    {
      std::lock_guard lock(mutex_);
      job_ = &band;
      next_ = 1;
      total_ = bands;
      pending_ = bands - 1;
      generation = ++generation_;
      try {
        while (int(threads_.size()) < bands - 1) threads_.emplace_back([this] { work(); });
      } catch (const std::exception&) {
        // No more threads: those there and the caller share the bands.
      }
    }
    wake_.notify_all();
    std::exception_ptr failure;
    try {
      band(0);
    } catch (...) {
      failure = std::current_exception();
    }
    for (int i; (i = take(generation)) >= 0;) finish(band, i);
    // Every band is done before the job goes out of scope, even after a failure.
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return pending_ == 0; });
    job_ = nullptr;
    if (!failure) failure = std::exchange(failure_, nullptr);
    failure_ = nullptr;
    if (failure) std::rethrow_exception(failure);
  }

 private:
  // The next band of the effect of that generation; -1 when none is left or
  // that effect is over (a thread that woke late never runs a later one's job
  // through the earlier one's pointer).
  int take(uint64_t generation) {
    std::lock_guard lock(mutex_);
    return generation == generation_ && next_ < total_ ? next_++ : -1;
  }

  void finish(const std::function<void(int)>& band, int i) {
    std::exception_ptr failure;
    try {
      band(i);
    } catch (...) {
      failure = std::current_exception();
    }
    std::lock_guard lock(mutex_);
    if (failure && !failure_) failure_ = failure;
    if (--pending_ == 0) done_.notify_all();
  }

  void work() {
    uint64_t seen = 0;
    for (;;) {
      const std::function<void(int)>* job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || (generation_ != seen && next_ < total_); });
        if (stopping_) return;
        seen = generation_;
        job = job_;
      }
      for (int i; (i = take(seen)) >= 0;) finish(*job, i);
    }
  }

  std::mutex running_, mutex_;
  std::condition_variable wake_, done_;
  std::vector<std::thread> threads_;
  const std::function<void(int)>* job_ = nullptr;
  std::exception_ptr failure_;  // the first band that failed on a pool thread
  int next_ = 0, total_ = 0, pending_ = 0;
  uint64_t generation_ = 0;
  bool stopping_ = false;
};

BandPool& pool() {
  static BandPool p;
  return p;
}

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
  const std::function<void(int)> band = [&](int i) {
    const int from = first + int(long(rows) * i / bands), to = first + int(long(rows) * (i + 1) / bands);
    for (int y = from; y < to; ++y) {
      rowFn(y);
      const int n = done.fetch_add(1, std::memory_order_relaxed) + 1;
      // Only the calling thread touches the progress bar.
      if (i == 0) args.rowDone(n - 1, rows - 1);
    }
  };
  if (bands == 1)
    band(0);
  else
    pool().run(bands, band);
  args.rowDone(rows - 1, rows - 1);
}

}  // namespace dw
