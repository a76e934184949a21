// ThreadSanitizer build only. Qt starts programs with clone(CLONE_VM |
// CLONE_VFORK), and this sanitizer runtime (LLVM 14) fails a check of its own
// in the child of such a clone. The program and the tests are linked with this
// clone, glibc's own, in place of the sanitizer's: the child only sets up and
// executes the program, while the parent waits.
#define _GNU_SOURCE
#include <sched.h>
#include <stdarg.h>
#include <sys/types.h>

extern int __clone(int (*fn)(void*), void* stack, int flags, void* arg, ...);

int clone(int (*fn)(void*), void* stack, int flags, void* arg, ...) {
  // The optional arguments, passed on as they came (glibc reads those the
  // flags ask for only).
  va_list rest;
  va_start(rest, arg);
  pid_t* parentTid = va_arg(rest, pid_t*);
  void* tls = va_arg(rest, void*);
  pid_t* childTid = va_arg(rest, pid_t*);
  va_end(rest);
  return __clone(fn, stack, flags, arg, parentTid, tls, childTid);
}
