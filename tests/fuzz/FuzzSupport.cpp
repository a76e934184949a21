/*
 * Gives the fuzz targets a private temporary folder, an offscreen application and automatic
 * answers to message boxes. The folder, the application and the responder are function statics,
 * made on first use and kept for later inputs, so a run of many inputs pays for them once.
 */
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "platform/MsgBox.h"

namespace dw::fuzz {

void fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", what, file, line);
  std::fflush(stderr);
  std::abort();
}

namespace {
// Inputs are written as files many times a second: in memory where possible.
QTemporaryDir& root() {
  static QTemporaryDir dir((QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                                : QDir::tempPath()) +
                           QStringLiteral("/daywright-fuzz-XXXXXX"));
  return dir;
}
}  // namespace

QString folder() {
  // The lambda runs on the first call only, so the folder is created once and later calls just
  // return the path.
  static const QString path = [] {
    QString p = root().path() + QStringLiteral("/work/");
    QDir().mkpath(p);
    return p;
  }();
  return path;
}

QString writeInput(const QString& name, const QByteArray& bytes) {
  const QString path = folder() + name;
  QFile f(path);
  // Truncating matters because the same name is reused: a shorter input must not keep the tail of
  // the one before.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    fail("cannot write the input file", __FILE__, __LINE__);
  return path;
}

void ensureApp() {
  static QGuiApplication* app = nullptr;
  if (app) return;
  const QByteArray base = root().path().toLocal8Bit();
  for (const char* sub : {"/home", "/config", "/data", "/cache"}) QDir().mkpath(root().path() + QLatin1String(sub));
  // The environment has to be set before the application is constructed, since Qt picks its
  // platform plugin at that point.
  qputenv("HOME", base + "/home");
  qputenv("XDG_CONFIG_HOME", base + "/config");
  qputenv("XDG_DATA_HOME", base + "/data");
  qputenv("XDG_CACHE_HOME", base + "/cache");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps referring to argc and argv, so they must live as long as it does.
  static int argc = 1;
  static char name[] = "daywright-fuzz";
  static char* argv[] = {name, nullptr};
  app = new QGuiApplication(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Daywright"));
}

void ignoreReadErrors() {
  class IgnoreErrors : public MessageResponder {
   public:
    int answerMessage(const MessageRequest& request) override {
      // The low three bits of the style hold the button set, so an icon flag does not disturb the
      // test: 16 + 2 still gives 2, Abort/Retry/Ignore.
      return (request.style & 7) == vbAbortRetryIgnore ? vbIgnore : defaultAnswer(request.style);
    }
    std::optional<QString> answerInput(const InputRequest&) override { return std::nullopt; }
  };
  // Static because only its address is handed over and it must outlive this call.
  static IgnoreErrors answers;
  setMessageResponder(&answers);
}

}  // namespace dw::fuzz
