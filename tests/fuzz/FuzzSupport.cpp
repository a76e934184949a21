#include "FuzzSupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace dw::fuzz {

void fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", what, file, line);
  std::fflush(stderr);
  std::abort();
}

void ensureApp() {
  static QGuiApplication* app = nullptr;
  if (app) return;
  static QTemporaryDir root(QDir::tempPath() + QStringLiteral("/daywright-fuzz-XXXXXX"));
  const QByteArray base = root.path().toLocal8Bit();
  for (const char* sub : {"/home", "/config", "/data", "/cache"}) QDir().mkpath(root.path() + QLatin1String(sub));
  qputenv("HOME", base + "/home");
  qputenv("XDG_CONFIG_HOME", base + "/config");
  qputenv("XDG_DATA_HOME", base + "/data");
  qputenv("XDG_CACHE_HOME", base + "/cache");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "daywright-fuzz";
  static char* argv[] = {name, nullptr};
  app = new QGuiApplication(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Daywright"));
}

}  // namespace dw::fuzz
