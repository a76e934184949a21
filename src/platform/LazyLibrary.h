#pragma once
// A shared library opened when one of its functions is first called rather
// than at start: a start that never uses it does not load it, nor the
// libraries it pulls in. Each function the program uses is defined, under its
// own name, with DW_FORWARD or DW_FORWARD_VOID and forwards to the library's;
// without the library it gives the value that stands for the library's own
// failure.
#include <future>
#include <mutex>

namespace dw {

class LazyLibrary {
 public:
  explicit LazyLibrary(const char* soname) : soname_(soname) {}
  LazyLibrary(const LazyLibrary&) = delete;
  LazyLibrary& operator=(const LazyLibrary&) = delete;

  // Starts opening the library on a thread of its own, so that its first
  // function call finds it loaded. Does nothing once it is open or opening.
  void preload();
  // The library's function of this name; null when the library or the
  // function is missing. Opens the library on the first call.
  void* symbol(const char* name);

 private:
  void* handle();

  const char* soname_;
  std::mutex mutex_;
  bool opened_ = false;
  void* handle_ = nullptr;
  std::future<void*> opening_;
};

// Moves the calling thread off processor cpu, to any other it may run on;
// does nothing where it may run on no other.
void leaveProcessor(int cpu);

}  // namespace dw

// R name(params) forwards args to the library's function of that name, or
// returns failed without the library. library is an expression giving its
// LazyLibrary.
#define DW_FORWARD(library, R, name, failed, params, args)                                    \
  extern "C" R name params {                                                                  \
    static const auto forward = reinterpret_cast<decltype(&::name)>((library).symbol(#name)); \
    if (!forward) return failed;                                                              \
    return forward args;                                                                      \
  }
#define DW_FORWARD_VOID(library, name, params, args)                                          \
  extern "C" void name params {                                                               \
    static const auto forward = reinterpret_cast<decltype(&::name)>((library).symbol(#name)); \
    if (forward) forward args;                                                                \
  }
