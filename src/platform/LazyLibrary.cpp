#include "platform/LazyLibrary.h"

#include <dlfcn.h>
#include <sched.h>

namespace dw {

namespace {
void* openLibrary(const char* soname) { return dlopen(soname, RTLD_NOW | RTLD_LOCAL); }
}  // namespace

void leaveProcessor(int cpu) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (cpu < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  if (!CPU_ISSET(cpu, &allowed) || CPU_COUNT(&allowed) < 2) return;
  CPU_CLR(cpu, &allowed);
  sched_setaffinity(0, sizeof allowed, &allowed);
}

void LazyLibrary::preload() {
  std::lock_guard lock(mutex_);
  if (opened_ || opening_.valid()) return;
  // A new thread often starts on its maker's processor and then shares it
  // with the start for a whole time slice; the library loads beside it.
  opening_ = std::async(std::launch::async, [soname = soname_, cpu = sched_getcpu()] {
    leaveProcessor(cpu);
    return openLibrary(soname);
  });
}

void* LazyLibrary::handle() {
  std::lock_guard lock(mutex_);
  if (!opened_) {
    handle_ = opening_.valid() ? opening_.get() : openLibrary(soname_);
    opened_ = true;
  }
  return handle_;
}

void* LazyLibrary::symbol(const char* name) {
  void* library = handle();
  return library ? dlsym(library, name) : nullptr;
}

}  // namespace dw
