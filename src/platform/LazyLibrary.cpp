#include "platform/LazyLibrary.h"

#include <dlfcn.h>

namespace dw {

namespace {
void* openLibrary(const char* soname) { return dlopen(soname, RTLD_NOW | RTLD_LOCAL); }
}  // namespace

void LazyLibrary::preload() {
  std::lock_guard lock(mutex_);
  if (opened_ || opening_.valid()) return;
  opening_ = std::async(std::launch::async, openLibrary, soname_);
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
