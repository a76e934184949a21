#pragma once
// Runs a call that might wait on a FIFO so that a hang fails the test instead
// of blocking it: the call runs on a thread of its own; when it has not ended
// within the time, the FIFO is opened for writing and closed again until it
// ends, which lets a reader waiting in open(2) or read(2) go on.
#include <QFile>
#include <QString>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <unistd.h>

namespace dw::test {

// True when the call ended by itself within the time.
inline bool endsWithoutWaiting(const QString& fifo, const std::function<void()>& call, int seconds = 10) {
  std::future<void> done = std::async(std::launch::async, call);
  if (done.wait_for(std::chrono::seconds(seconds)) == std::future_status::ready) {
    done.get();
    return true;
  }
  const QByteArray name = QFile::encodeName(fifo);
  while (done.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
  }
  done.get();
  return false;
}

}  // namespace dw::test
