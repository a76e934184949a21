#pragma once
// SANE's test scanner for the tests: a configuration folder whose dll.conf
// names only the "test" backend (devices test:0 and test:1), named by
// SANE_CONFIG_DIR, and the size scanimage gives with the same options.
#include <dlfcn.h>

#include <QFile>
#include <QProcess>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <optional>

#include "TestEnv.h"

namespace dw::test {

// The test device ends its reader thread with pthread_cancel. Under
// ThreadSanitizer the cancelled thread can deadlock in the sanitizer's own
// runtime while it unwinds (the test program then waits for it for ever), so
// the scans with it run in the plain and AddressSanitizer suites only.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define DW_SANE_SCANS_HANG_UNDER_TSAN 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define DW_SANE_SCANS_HANG_UNDER_TSAN 1
#endif
#ifdef DW_SANE_SCANS_HANG_UNDER_TSAN
#define DW_SKIP_SANE_SCANS_UNDER_TSAN() \
  GTEST_SKIP() << "the test scanner's cancelled reader thread can hang ThreadSanitizer's runtime"
#else
#define DW_SKIP_SANE_SCANS_UNDER_TSAN() static_cast<void>(0)
#endif

// The area (mm) of a scan whose reads the test device fails: small enough
// that its reader has sent the whole picture into the pipe before the scan is
// cancelled. The device's cancel closes the pipe and then cancels the reader;
// a reader still writing would meet both at once and may be cancelled inside
// the C library, which hangs the test program.
inline const QRectF kFailingScanArea(0, 0, 10, 10);

// Writes the folder and points SANE at it; each "name value" line replaces the
// line of that name in the installed test.conf (the defaults of the test
// devices). Empty when the test backend is not installed.
inline QString useSaneTestBackend(const QStringList& settings = {}) {
  // The backend stays loaded for the test program's run, so that a leak
  // report names it by module (scripts/lsan.supp) after SANE unloads it.
  // Loaded, it keeps the configuration folder it first read: the folder is
  // therefore always the same one, its files written anew.
  static void* const keepLoaded = dlopen("/usr/lib/x86_64-linux-gnu/sane/libsane-test.so.1", RTLD_NOW | RTLD_LOCAL);
  (void)keepLoaded;
  QFile installed(QStringLiteral("/etc/sane.d/test.conf"));
  if (!installed.open(QIODevice::ReadOnly)) return QString();
  QStringList lines = QString::fromUtf8(installed.readAll()).split(u'\n');
  for (const QString& setting : settings) {
    const QString name = setting.section(u' ', 0, 0);
    bool replaced = false;
    for (QString& line : lines)
      if (line.section(u' ', 0, 0) == name) line = setting, replaced = true;
    if (!replaced) lines << setting;
  }
  const QString dir = testRoot() + QStringLiteral("/sane-test-backend");
  QDir().mkpath(dir);
  QFile dll(dir + QStringLiteral("/dll.conf")), conf(dir + QStringLiteral("/test.conf"));
  if (!dll.open(QIODevice::WriteOnly) || !conf.open(QIODevice::WriteOnly)) return QString();
  dll.write("test\n");
  conf.write(lines.join(u'\n').toUtf8());
  qputenv("SANE_CONFIG_DIR", dir.toLocal8Bit());
  return dir;
}

// The width and height of the picture `scanimage -d test:0 <args>` gives
// under the current SANE_CONFIG_DIR; nullopt when it cannot be run.
// scanimage with the test device can hang for good, seldom and under load:
// the device cancels its reader thread asynchronously at the scan's end, and
// a reader cancelled inside the C library leaves its locks held (the program
// first lets its readers come to rest; scanimage does not). A scan that has
// not ended in 20 s is therefore killed and run again, three times at most.
inline std::optional<QSize> scanimageSize(const QStringList& args) {
  QByteArray out;
  for (int attempt = 0; attempt < 3 && out.isEmpty(); ++attempt) {
    QProcess p;
    p.start(QStringLiteral("scanimage"), QStringList{QStringLiteral("-d"), QStringLiteral("test:0"),
                                                     QStringLiteral("--format=pnm")} + args);
    if (!p.waitForStarted()) return std::nullopt;
    if (!p.waitForFinished(20000)) {
      p.kill();
      p.waitForFinished();
      continue;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
    out = p.readAllStandardOutput();
  }
  // "P6\n# comment\n236 295\n255\n..." (P5 grey, P4 line art, no maximum)
  QList<QByteArray> head = out.left(256).split('\n');
  head.removeIf([](const QByteArray& line) { return line.startsWith('#'); });
  if (head.size() < 2) return std::nullopt;
  const QList<QByteArray> size = head[1].split(' ');
  if (size.size() != 2) return std::nullopt;
  return QSize(size[0].toInt(), size[1].toInt());
}

}  // namespace dw::test
