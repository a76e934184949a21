#include "platform/Scanner.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <atomic>
#include <thread>

#include "base/App.h"

namespace dw {

namespace {
// The few SANE entry points needed here, with their C signatures.
struct SaneDevice { const char* name; const char* vendor; const char* model; const char* type; };
using SaneInit = int (*)(int*, void*);
using SaneGetDevices = int (*)(const SaneDevice***, int);
using SaneExit = void (*)();
}  // namespace

namespace {
// The SANE version code of the last successful sane_init; 0 before it.
std::atomic<int> saneVersionCode{0};
}  // namespace

QString saneVersionText() {
  const int code = saneVersionCode.load();
  if (code == 0) return QString();
  // Major, minor and build number, as SANE packs them.
  return QStringLiteral("%1.%2.%3").arg((code >> 24) & 0xff).arg((code >> 16) & 0xff).arg(code & 0xffff);
}

bool checkScannerAvailable() {
  void* lib = dlopen("libsane.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!lib) return false;
  auto init = reinterpret_cast<SaneInit>(dlsym(lib, "sane_init"));
  auto list = reinterpret_cast<SaneGetDevices>(dlsym(lib, "sane_get_devices"));
  auto quit = reinterpret_cast<SaneExit>(dlsym(lib, "sane_exit"));
  bool found = false;
  if (init && list && quit) {
    int version = 0;
    if (init(&version, nullptr) == 0) {
      saneVersionCode.store(version);
      const SaneDevice** devices = nullptr;
      if (list(&devices, 1 /* local only */) == 0 && devices && devices[0]) found = true;
      quit();
    }
  }
  dlclose(lib);
  return found;
}

namespace {
// The background check; never destroyed, so a check still running at exit
// does not end the program.
std::thread& probe() {
  static auto* thread = new std::thread();
  return *thread;
}
}  // namespace

void startScannerCheck() {
  waitForScannerCheck();
  probe() = std::thread([] { app().ScannerAvailable = checkScannerAvailable(); });
  // Also when the program ends without a main window (a request run): the
  // check must be over before the exit tears SANE's backends down under it.
  static QCoreApplication* waitsAtExit = nullptr;
  if (QCoreApplication::instance() && waitsAtExit != QCoreApplication::instance()) {
    qAddPostRoutine(waitForScannerCheck);
    waitsAtExit = QCoreApplication::instance();
  }
}

void waitForScannerCheck() {
  if (probe().joinable()) probe().join();
}

}  // namespace dw
