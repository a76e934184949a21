#pragma once
// The threads of the thread tests: work started on all of them at once.
#include <latch>
#include <thread>
#include <vector>

namespace dw::test {

constexpr int kThreads = 6;

// Runs work(thread number) on kThreads threads that start together.
template <class Work>
void together(Work work) {
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      work(i);
    });
  for (std::thread& t : threads) t.join();
}

}  // namespace dw::test
