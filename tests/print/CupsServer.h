#pragma once
// A private print server for the tests: cupsd in a temporary folder, on a
// unix socket (and a loopback port for ipptool), with PDF queues that write
// their jobs into files. The code under test reaches it through CUPS_SERVER.
#include <QByteArray>
#include <QString>

namespace dw::test {

class CupsServer {
 public:
  // The server of this test program, started on first use; nullptr (with
  // the reason in skipReason()) where cupsd cannot run here.
  static CupsServer* instance();
  static QString skipReason();

  // Adds a queue printing into out/<name>.pdf with the given PPD (the generic
  // PDF printer by default); the first queue added is the default one.
  bool addQueue(const QString& name, const QString& ppd = QString());
  // Adds a queue that sends its jobs on to another address (not a file).
  bool addForwardingQueue(const QString& name, const QString& userInfo, const QString& ppd);
  int port() const { return port_; }
  QString outputFile(const QString& queue) const;
  // Waits until the job has completed and its file is written; false on timeout.
  bool waitForJob(int jobId, const QString& queue);
  // Job attributes as ipptool prints them ("copies (integer) = 2" lines).
  QString jobAttributes(const QString& queue, int jobId) const;
  // Number of jobs the server has seen for the queue, any state.
  int jobCount(const QString& queue) const;
  void stop();

 private:
  CupsServer() = default;
  bool start();
  bool addQueueWithDevice(const QString& name, const QString& device, const QString& ppd);
  QString root_;
  int port_ = 0;
  qint64 pid_ = 0;
};

// While it lives, the code under test finds no print server at all.
class NoPrintServer {
 public:
  NoPrintServer();
  ~NoPrintServer();

 private:
  QByteArray saved_;
};

}  // namespace dw::test
