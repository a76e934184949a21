/*
 * Runs one private cupsd for the whole test program and answers the tests' questions about its
 * queues and jobs. The first request starts the server, and the outcome is remembered, so a failed
 * start is not repeated and its reason stays readable. Starting writes a configuration into a
 * temporary folder, forks the server and points both libcups and the environment at its socket,
 * which the later queue commands and job queries depend on. A separate guard object swaps that
 * same address for a dead one while it lives. Stopping ends the process before its folder is
 * removed.
 */
#include "CupsServer.h"

#include <cups/cups.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <cstdlib>

namespace dw::test {

namespace {
// Kept outside the object because instance() deletes a server that failed to start, and the reason
// must outlive it.
QString g_skip;
CupsServer* g_server = nullptr;
// Tells "not tried yet" from "tried and failed"; g_server is null in both cases.
bool g_tried = false;

// Binding to port 0 lets the kernel pick an unused loopback port, which getsockname() reads back.
// The socket is closed again so that cupsd can listen there itself. 0 means that either call
// failed.
int freePort() {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  socklen_t len = sizeof a;
  int port = 0;
  if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  ::close(s);
  return port;
}

// A short write counts as a failure. The file is closed on return, so another process can then
// read the text.
bool writeFile(const QString& path, const QByteArray& text) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

void stopAtExit() {
  if (g_server) g_server->stop();
}
}  // namespace

QString CupsServer::skipReason() { return g_skip; }

CupsServer* CupsServer::instance() {
  if (g_tried) return g_server;
  g_tried = true;
  auto* s = new CupsServer;
  if (!s->start()) {
    // A failed start may already have made the folder or forked the process; stop() clears up
    // whichever exists.
    s->stop();
    delete s;
    return nullptr;
  }
  g_server = s;
  std::atexit(stopAtExit);
  return g_server;
}

bool CupsServer::start() {
  const QString cupsd = QStringLiteral("/usr/sbin/cupsd");
  if (!QFileInfo(cupsd).isExecutable()) {
    g_skip = QStringLiteral("cupsd is not installed");
    return false;
  }
  if (::geteuid() != 0) {
    g_skip = QStringLiteral("the private cupsd needs root here (it runs its jobs as lp)");
    return false;
  }
  // Outside the test's 0700 root: the server's lp user must reach it.
  QByteArray tmpl = QDir::tempPath().toLocal8Bit() + "/daywright-cups-XXXXXX";
  // mkdtemp() writes the chosen name over the X's in tmpl and makes the folder with mode 0700,
  // hence the chmod below.
  if (!::mkdtemp(tmpl.data())) {
    g_skip = QStringLiteral("no temporary folder");
    return false;
  }
  root_ = QString::fromLocal8Bit(tmpl);
  ::chmod(tmpl.constData(), 0755);
  for (const char* sub : {"run", "spool", "cache", "state", "log", "out", "tmp", "ppd"})
    QDir().mkpath(root_ + u'/' + QLatin1String(sub));
  port_ = freePort();
  const QByteArray r = root_.toLocal8Bit();
  // Finished jobs must stay in the history, because waitForJob() and jobCount() look them up
  // there.
  const QByteArray conf = "Listen " + r + "/run/cups.sock\nListen 127.0.0.1:" + QByteArray::number(port_) +
                          "\nLogLevel warn\nBrowsing No\nWebInterface No\nMaxJobs 0\nPreserveJobHistory Yes\n"
                          "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                          "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n"
                          "</Policy>\n";
  // FileDevice permits the "file:" devices that addQueue() uses; cupsd refuses them by default.
  const QByteArray files = "ServerRoot " + r + "\nRequestRoot " + r + "/spool\nCacheDir " + r + "/cache\nStateDir " +
                           r + "/state\nTempDir " + r + "/tmp\nAccessLog " + r + "/log/access_log\nErrorLog " + r +
                           "/log/error_log\nPageLog " + r +
                           "/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nFileDevice Yes\n"
                           "User lp\nGroup lp\n";
  if (!writeFile(root_ + QStringLiteral("/cupsd.conf"), conf) ||
      !writeFile(root_ + QStringLiteral("/cups-files.conf"), files)) {
    g_skip = QStringLiteral("cannot write the server's configuration");
    return false;
  }
  QProcess::execute(QStringLiteral("chown"),
                    {QStringLiteral("-R"), QStringLiteral("lp:lp"), root_ + QStringLiteral("/spool"),
                     root_ + QStringLiteral("/cache"), root_ + QStringLiteral("/state"),
                     root_ + QStringLiteral("/out"), root_ + QStringLiteral("/tmp"), root_ + QStringLiteral("/log")});

  const pid_t pid = ::fork();
  // With -f cupsd stays in the foreground, so the forked pid is the server's own and stop() can
  // signal it. _exit() leaves a failed child without running the parent's exit handlers.
  if (pid == 0) {
    ::setpgid(0, 0);
    const QByteArray c = r + "/cupsd.conf", s = r + "/cups-files.conf";
    ::execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", c.constData(), "-s", s.constData(), (char*)nullptr);
    ::_exit(127);
  }
  if (pid < 0) {
    g_skip = QStringLiteral("cannot start cupsd");
    return false;
  }
  pid_ = pid;
  const QByteArray socket = r + "/run/cups.sock";
  ::setenv("CUPS_SERVER", socket.constData(), 1);
  // The environment variable serves child processes such as lpadmin; this call serves the libcups
  // in this process.
  cupsSetServer(socket.constData());

  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 15000) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      // The process is already reaped, so stop() must not signal a number the system may reuse.
      pid_ = 0;
      g_skip = QStringLiteral("cupsd ended at start (see ") + root_ + QStringLiteral("/log/error_log)");
      return false;
    }
    // The socket file alone does not prove that the server answers, so a connection has to succeed
    // as well.
    if (QFileInfo::exists(QString::fromLocal8Bit(socket))) {
      http_t* http = httpConnect2(socket.constData(), 0, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr);
      if (http) {
        httpClose(http);
        return true;
      }
    }
    QThread::msleep(50);
  }
  g_skip = QStringLiteral("cupsd did not answer");
  return false;
}

bool CupsServer::addForwardingQueue(const QString& name, const QString& userInfo, const QString& ppd) {
  // arg() below applies to the last literal alone, so a percent-encoded userInfo such as "a%40b"
  // passes through unchanged.
  const QString user = userInfo.isEmpty() ? QString() : userInfo + u'@';
  return addQueueWithDevice(
      name, QStringLiteral("ipp://") + user + QStringLiteral("127.0.0.1:%1/printers/elsewhere").arg(port_), ppd);
}

bool CupsServer::addQueue(const QString& name, const QString& ppd) {
  return addQueueWithDevice(name, QStringLiteral("file:") + outputFile(name), ppd);
}

// lpadmin -p changes a queue that already exists, so several tests may add the same name. An -E
// after -p enables the queue and lets it accept jobs.
bool CupsServer::addQueueWithDevice(const QString& name, const QString& device, const QString& ppd) {
  const QString model = ppd.isEmpty() ? QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd") : ppd;
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral("/usr/sbin/lpadmin"),
          {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"), device, QStringLiteral("-P"), model});
  if (!p.waitForFinished(20000) || p.exitCode() != 0) {
    qWarning("lpadmin: %s", p.readAll().constData());
    return false;
  }
  // A negative count means that libcups in this process cannot query the server.
  if (jobCount(QString()) < 0) return false;
  cups_dest_t* dests = nullptr;
  int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  bool hasDefault = false;
  for (int i = 0; i < n; ++i) hasDefault = hasDefault || dests[i].is_default;
  cupsFreeDests(n, dests);
  if (!hasDefault) QProcess::execute(QStringLiteral("/usr/sbin/lpadmin"), {QStringLiteral("-d"), name});
  return true;
}

QString CupsServer::outputFile(const QString& queue) const { return root_ + QStringLiteral("/out/") + queue + ".pdf"; }

// An empty name asks for the jobs of all queues; an error comes back as a negative number.
int CupsServer::jobCount(const QString& queue) const {
  cups_job_t* jobs = nullptr;
  int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.isEmpty() ? nullptr : queue.toUtf8().constData(), 0,
                       CUPS_WHICHJOBS_ALL);
  cupsFreeJobs(n, jobs);
  return n;
}

bool CupsServer::waitForJob(int jobId, const QString& queue) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 60000) {
    cups_job_t* jobs = nullptr;
    int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    // A job not listed yet, or a failed query, counts as pending and is asked for again.
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    for (int i = 0; i < n; ++i)
      if (jobs[i].id == jobId) state = jobs[i].state;
    cupsFreeJobs(n, jobs);
    // Canceled, aborted and completed are the last IPP states in that order, so a job that ended
    // badly returns false without waiting out the minute.
    if (state >= IPP_JSTATE_CANCELED) return state == IPP_JSTATE_COMPLETED && QFileInfo(outputFile(queue)).size() > 0;
    QThread::msleep(100);
  }
  return false;
}

// Writes a small ipptool script, overwritten on each call, and returns what ipptool prints; the
// text is empty if it cannot run.
QString CupsServer::jobAttributes(const QString& queue, int jobId) const {
  const QString test = root_ + QStringLiteral("/get-job.test");
  writeFile(test,
            "{\n NAME \"job\"\n OPERATION Get-Job-Attributes\n GROUP operation-attributes-tag\n"
            " ATTR charset attributes-charset utf-8\n ATTR naturalLanguage attributes-natural-language en\n"
            " ATTR uri printer-uri $uri\n ATTR integer job-id " +
                QByteArray::number(jobId) + "\n ATTR keyword requested-attributes all\n STATUS successful-ok\n}\n");
  QProcess p;
  p.start(QStringLiteral("ipptool"),
          {QStringLiteral("-tv"), QStringLiteral("ipp://127.0.0.1:%1/printers/%2").arg(port_).arg(queue), test});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

NoPrintServer::NoPrintServer() : saved_(qgetenv("CUPS_SERVER")) {
  const QByteArray none = QDir::tempPath().toLocal8Bit() + "/daywright-no-print-server.sock";
  ::setenv("CUPS_SERVER", none.constData(), 1);
  cupsSetServer(none.constData());
}

NoPrintServer::~NoPrintServer() {
  // qgetenv() returns an empty value for an unset variable too, so both cases end as unset.
  if (saved_.isEmpty()) {
    ::unsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
  } else {
    ::setenv("CUPS_SERVER", saved_.constData(), 1);
    cupsSetServer(saved_.constData());
  }
}

void CupsServer::stop() {
  if (pid_ > 0) {
    ::kill(pid_t(pid_), SIGTERM);
    int status = 0;
    // Gives the server up to 100 x 50 ms = 5 s to end by itself.
    for (int i = 0; i < 100 && ::waitpid(pid_t(pid_), &status, WNOHANG) == 0; ++i) QThread::msleep(50);
    // If the loop has reaped the process, this returns -1 rather than 0 and no SIGKILL is sent.
    if (::waitpid(pid_t(pid_), &status, WNOHANG) == 0) {
      ::kill(pid_t(pid_), SIGKILL);
      ::waitpid(pid_t(pid_), &status, 0);
    }
    pid_ = 0;
  }
  // An empty path would make QDir mean the current folder, and that would be deleted. Clearing
  // root_ lets stop() run twice, by hand and at exit.
  if (!root_.isEmpty()) QDir(root_).removeRecursively();
  root_.clear();
}

}  // namespace dw::test
