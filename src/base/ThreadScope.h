#pragma once
// A program-wide object seen through another one on one thread: while a
// ThreadScope<T> lives, ThreadScope<T>::current() on its thread is the object
// it was given (the innermost one when scopes nest), and nullptr outside any.
// The accessors of the program-wide objects (the open calendar, its printer
// set-up, the page being drawn ...) return it when set, so that a drawing of
// another calendar or page reads and writes its own and two threads each
// their own.
namespace dw {

template <class T>
class ThreadScope {
 public:
  explicit ThreadScope(T& object) : previous_(slot()) { slot() = &object; }
  ~ThreadScope() { slot() = previous_; }
  ThreadScope(const ThreadScope&) = delete;
  ThreadScope& operator=(const ThreadScope&) = delete;

  static T* current() { return slot(); }

 private:
  static T*& slot() {
    thread_local T* object = nullptr;
    return object;
  }
  T* previous_;
};

}  // namespace dw
