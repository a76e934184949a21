#include "platform/Scanner.h"

#include <dlfcn.h>
#include <sane/sane.h>
#include <sane/saneopts.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/App.h"
#include "platform/SettingsStore.h"

namespace dw {

namespace {

// SANE's entry points. The library is loaded for each use and unloaded after
// it: SANE reads SANE_CONFIG_DIR once per load.
struct SaneLibrary {
  SANE_Status (*init)(SANE_Int*, SANE_Auth_Callback) = nullptr;
  void (*exit)() = nullptr;
  SANE_Status (*getDevices)(const SANE_Device***, SANE_Bool) = nullptr;
  SANE_Status (*open)(SANE_String_Const, SANE_Handle*) = nullptr;
  void (*close)(SANE_Handle) = nullptr;
  const SANE_Option_Descriptor* (*optionDescriptor)(SANE_Handle, SANE_Int) = nullptr;
  SANE_Status (*controlOption)(SANE_Handle, SANE_Int, SANE_Action, void*, SANE_Int*) = nullptr;
  SANE_Status (*getParameters)(SANE_Handle, SANE_Parameters*) = nullptr;
  SANE_Status (*start)(SANE_Handle) = nullptr;
  SANE_Status (*read)(SANE_Handle, SANE_Byte*, SANE_Int, SANE_Int*) = nullptr;
  void (*cancel)(SANE_Handle) = nullptr;
  SANE_String_Const (*strstatus)(SANE_Status) = nullptr;
  void* handle = nullptr;

  // True when the library is there with every entry point.
  bool load() {
    handle = dlopen("libsane.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return false;
    const auto bind = [this](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
      return fn != nullptr;
    };
    return bind(init, "sane_init") && bind(exit, "sane_exit") && bind(getDevices, "sane_get_devices") &&
           bind(open, "sane_open") && bind(close, "sane_close") &&
           bind(optionDescriptor, "sane_get_option_descriptor") && bind(controlOption, "sane_control_option") &&
           bind(getParameters, "sane_get_parameters") && bind(start, "sane_start") && bind(read, "sane_read") &&
           bind(cancel, "sane_cancel") && bind(strstatus, "sane_strstatus");
  }
  void unload() {
    if (handle) dlclose(handle);
    handle = nullptr;
  }
};

// Every call into SANE goes through callSane, never inlined and allocating
// nothing itself, so that what SANE keeps after sane_exit is told by it in a
// leak report (scripts/lsan.supp names it). It does something after the call,
// so that the call is no tail jump that would leave no frame.
template <typename R, typename... P, typename... A>
[[gnu::noinline]] R callSane(R (*fn)(P...), A&&... args) {
  if constexpr (std::is_void_v<R>) {
    fn(std::forward<A>(args)...);
    asm volatile("" ::: "memory");
  } else {
    R r = fn(std::forward<A>(args)...);
    asm volatile("" ::: "memory");
    return r;
  }
}

// The version code of the last successful sane_init; 0 before it.
std::atomic<int> saneVersionCode{0};
// Held from sane_init to sane_exit: one user of SANE at a time.
std::mutex saneLock;

// SANE loaded and initialised for the lifetime of the object, under the lock.
class SaneSession {
 public:
  SaneSession() : guard_(saneLock) {
    // Backends hand the picture over a pipe from a reader thread; a scan
    // stopped early closes that pipe under it, and the write must then fail
    // with EPIPE rather than end the program.
    static std::once_flag pipeSignal;
    std::call_once(pipeSignal, [] { std::signal(SIGPIPE, SIG_IGN); });
    if (!lib_.load()) {
      lib_.unload();
      error_ = ScanError{kScanNoLibrary, QStringLiteral("The scanner library (SANE) is not installed")};
      return;
    }
    SANE_Int version = 0;
    const SANE_Status status = callSane(lib_.init, &version, nullptr);
    if (status != SANE_STATUS_GOOD) {
      error_ = errorOf(status);
      return;
    }
    saneVersionCode.store(version);
    active_ = true;
  }
  ~SaneSession() {
    if (handle_) {
      // Backends cancel their reader thread asynchronously; one cancelled
      // while it runs inside the C library (its allocator or loader) leaves
      // their locks held and hangs the program. A scan ended early (a device
      // error, Cancel) first lets its readers come to rest.
      if (started_) waitForReadersAtRest();
      callSane(lib_.cancel, handle_);
      callSane(lib_.close, handle_);
    }
    if (active_) callSane(lib_.exit);
    lib_.unload();
  }
  SaneSession(const SaneSession&) = delete;
  SaneSession& operator=(const SaneSession&) = delete;

  const ScanError& error() const { return error_; }
  bool ok() const { return active_ && !error_; }
  void fail(const ScanError& e) {
    if (!error_) error_ = e;
  }
  void fail(SANE_Status status) { fail(errorOf(status)); }
  ScanError errorOf(SANE_Status status) const {
    return ScanError{int(status), QString::fromLocal8Bit(callSane(lib_.strstatus, status))};
  }
  const SaneLibrary& lib() const { return lib_; }

  // Opens the device; false with the error set.
  bool open(const QString& device) {
    const QByteArray name = device.toLocal8Bit();
    const SANE_Status status = callSane(lib_.open, name.constData(), &handle_);
    if (status != SANE_STATUS_GOOD) {
      handle_ = nullptr;
      fail(status);
      return false;
    }
    return true;
  }
  SANE_Handle handle() const { return handle_; }
  // Starts a frame of the scan.
  SANE_Status start() {
    if (!started_) {
      started_ = std::chrono::steady_clock::now();
      threadsBeforeStart_ = threadIds();
    }
    return callSane(lib_.start, handle_);
  }

  // The number and descriptor of the active option of that name; -1 when there is none.
  int findOption(const char* name, const SANE_Option_Descriptor** found) const {
    const SaneLibrary& lib = lib_;
    SANE_Int count = 0;
    if (callSane(lib.controlOption, handle_, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD) return -1;
    for (int i = 1; i < count; ++i) {
      const SANE_Option_Descriptor* d = callSane(lib.optionDescriptor, handle_, i);
      if (d && d->name && qstrcmp(d->name, name) == 0 && SANE_OPTION_IS_ACTIVE(d->cap)) {
        *found = d;
        return i;
      }
    }
    return -1;
  }

 private:
  std::unique_lock<std::mutex> guard_;
  SaneLibrary lib_;
  ScanError error_;
  bool active_ = false;
  SANE_Handle handle_ = nullptr;
  std::optional<std::chrono::steady_clock::time_point> started_;  // the first frame's start
  QStringList threadsBeforeStart_;                                // the threads there were before it

  static QStringList threadIds() { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }
  // Whether the thread is running or waiting to run ("R" in its status):
  // a reader at rest sleeps in a read, a write or a wait.
  static bool threadRuns(const QString& id) {
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(id));
    if (!stat.open(QIODevice::ReadOnly)) return false;  // gone
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');  // the name may hold blanks and brackets
    return end >= 0 && line.mid(end + 2, 1) == "R";
  }
  // Waits until every thread the scan started has been out of the running
  // state in two looks 2 ms apart, at least 200 ms after the start and at
  // most 5 s: a thread that is still starting runs, one blocked on its pipe
  // does not.
  void waitForReadersAtRest() const {
    using namespace std::chrono;
    std::this_thread::sleep_until(*started_ + milliseconds(200));
    const auto deadline = steady_clock::now() + seconds(5);
    int restingLooks = 0;
    while (restingLooks < 2 && steady_clock::now() < deadline) {
      bool resting = true;
      for (const QString& id : threadIds())
        if (!threadsBeforeStart_.contains(id) && threadRuns(id)) resting = false;
      restingLooks = resting ? restingLooks + 1 : 0;
      if (restingLooks < 2) std::this_thread::sleep_for(milliseconds(2));
    }
  }
};

// A number option as a double (SANE_Int or SANE_Fixed); nullopt when it is neither.
std::optional<double> numberOption(const SaneSession& s, const char* name, const SANE_Option_Descriptor** out) {
  const SANE_Option_Descriptor* d = nullptr;
  const int i = s.findOption(name, &d);
  if (i < 0 || d->size < int(sizeof(SANE_Word)) || (d->type != SANE_TYPE_INT && d->type != SANE_TYPE_FIXED))
    return std::nullopt;
  std::vector<SANE_Word> value(size_t(d->size) / sizeof(SANE_Word) + 1, 0);
  if (callSane(s.lib().controlOption, s.handle(), i, SANE_ACTION_GET_VALUE, value.data(), nullptr) != SANE_STATUS_GOOD)
    return std::nullopt;
  *out = d;
  return d->type == SANE_TYPE_FIXED ? SANE_UNFIX(value[0]) : double(value[0]);
}

double wordValue(const SANE_Option_Descriptor* d, SANE_Word w) {
  return d->type == SANE_TYPE_FIXED ? SANE_UNFIX(w) : double(w);
}

// The lowest and highest values a number option takes.
std::pair<double, double> optionLimits(const SANE_Option_Descriptor* d, double current) {
  if (d->constraint_type == SANE_CONSTRAINT_RANGE && d->constraint.range)
    return {wordValue(d, d->constraint.range->min), wordValue(d, d->constraint.range->max)};
  if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST && d->constraint.word_list && d->constraint.word_list[0] > 0) {
    double lo = wordValue(d, d->constraint.word_list[1]), hi = lo;
    for (int k = 1; k <= d->constraint.word_list[0]; ++k) {
      lo = std::min(lo, wordValue(d, d->constraint.word_list[k]));
      hi = std::max(hi, wordValue(d, d->constraint.word_list[k]));
    }
    return {lo, hi};
  }
  return {current, current};
}

// Sets a number option; a value the device refuses leaves it as it was.
void setNumberOption(SaneSession& s, const char* name, double value) {
  const SANE_Option_Descriptor* d = nullptr;
  const int i = s.findOption(name, &d);
  if (i < 0 || !SANE_OPTION_IS_SETTABLE(d->cap) || d->size < int(sizeof(SANE_Word))) return;
  if (d->type != SANE_TYPE_INT && d->type != SANE_TYPE_FIXED) return;
  // A fixed-point word holds -32768 to 32767.
  if (!std::isfinite(value) || std::abs(value) >= 32767) return;
  SANE_Word w = d->type == SANE_TYPE_FIXED ? SANE_FIX(value) : SANE_Word(std::lround(value));
  callSane(s.lib().controlOption, s.handle(), i, SANE_ACTION_SET_VALUE, &w, nullptr);
}

void setStringOption(SaneSession& s, const char* name, const QString& value) {
  const SANE_Option_Descriptor* d = nullptr;
  const int i = s.findOption(name, &d);
  if (i < 0 || !SANE_OPTION_IS_SETTABLE(d->cap) || d->type != SANE_TYPE_STRING || d->size <= 0) return;
  QByteArray text = value.toUtf8();
  if (text.size() >= d->size) return;
  text.resize(d->size, '\0');
  callSane(s.lib().controlOption, s.handle(), i, SANE_ACTION_SET_VALUE, text.data(), nullptr);
}

}  // namespace

QString saneVersionText() {
  const int code = saneVersionCode.load();
  if (code == 0) return QString();
  // Major, minor and build number, as SANE packs them.
  return QStringLiteral("%1.%2.%3").arg((code >> 24) & 0xff).arg((code >> 16) & 0xff).arg(code & 0xffff);
}

QString ScannerDevice::label() const {
  QString text = QStringList{vendor, model}.join(u' ').trimmed();
  if (!type.isEmpty()) text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + type;
  return text.isEmpty() ? name : text + QStringLiteral(" (") + name + u')';
}

namespace {
QList<ScannerDevice> devicesOf(SaneSession& session) {
  QList<ScannerDevice> devices;
  if (!session.ok()) return devices;
  const SANE_Device** list = nullptr;
  const SANE_Status status = callSane(session.lib().getDevices, &list, SANE_TRUE /* local only */);
  if (status != SANE_STATUS_GOOD) {
    session.fail(status);
    return devices;
  }
  for (int i = 0; list && list[i]; ++i) {
    const auto text = [](const char* s) { return s ? QString::fromLocal8Bit(s) : QString(); };
    devices.append({text(list[i]->name), text(list[i]->vendor), text(list[i]->model), text(list[i]->type)});
  }
  return devices;
}
}  // namespace

QList<ScannerDevice> listScanners(ScanError* error) {
  SaneSession session;
  QList<ScannerDevice> devices = devicesOf(session);
  if (error) *error = session.error();
  return devices;
}

bool checkScannerAvailable() { return !listScanners().isEmpty(); }

QString defaultScanSource() { return getSetting(QStringLiteral("Settings"), QStringLiteral("ScanSource")); }
void setDefaultScanSource(const QString& device) {
  saveSetting(QStringLiteral("Settings"), QStringLiteral("ScanSource"), device);
}

ScannerOptions describeScanner(const QString& device, ScanError* error) {
  ScannerOptions o;
  o.device = device;
  SaneSession s;
  if (s.ok() && s.open(device)) {
    const SaneLibrary& lib = s.lib();
    const SANE_Option_Descriptor* d = nullptr;
    const int mode = s.findOption(SANE_NAME_SCAN_MODE, &d);
    if (mode >= 0 && d->type == SANE_TYPE_STRING && d->size > 0) {
      QByteArray value(d->size + 1, '\0');
      if (callSane(lib.controlOption, s.handle(), mode, SANE_ACTION_GET_VALUE, value.data(), nullptr) == SANE_STATUS_GOOD)
        o.mode = QString::fromUtf8(value.constData());
      if (d->constraint_type == SANE_CONSTRAINT_STRING_LIST && d->constraint.string_list)
        for (int k = 0; d->constraint.string_list[k]; ++k) o.modes.append(QString::fromUtf8(d->constraint.string_list[k]));
    }
    if (const auto res = numberOption(s, SANE_NAME_SCAN_RESOLUTION, &d)) {
      o.resolution = int(std::lround(*res));
      if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST && d->constraint.word_list)
        for (int k = 1; k <= d->constraint.word_list[0]; ++k)
          o.resolutions.append(int(std::lround(wordValue(d, d->constraint.word_list[k]))));
      const auto [lo, hi] = optionLimits(d, *res);
      o.resolutionMin = int(std::lround(lo));
      o.resolutionMax = int(std::lround(hi));
    }
    // The area: only where the device measures it in millimetres.
    const SANE_Option_Descriptor *dl = nullptr, *dt = nullptr, *dr = nullptr, *db = nullptr;
    const auto l = numberOption(s, SANE_NAME_SCAN_TL_X, &dl), t = numberOption(s, SANE_NAME_SCAN_TL_Y, &dt);
    const auto r = numberOption(s, SANE_NAME_SCAN_BR_X, &dr), b = numberOption(s, SANE_NAME_SCAN_BR_Y, &db);
    if (l && t && r && b && dl->unit == SANE_UNIT_MM && dt->unit == SANE_UNIT_MM && dr->unit == SANE_UNIT_MM &&
        db->unit == SANE_UNIT_MM) {
      o.area = QRectF(QPointF(*l, *t), QPointF(*r, *b));
      o.maxArea = QRectF(QPointF(optionLimits(dl, *l).first, optionLimits(dt, *t).first),
                         QPointF(optionLimits(dr, *r).second, optionLimits(db, *b).second));
    }
  }
  if (error) *error = s.error();
  return o;
}

ScanJob::ScanJob(ScanSettings settings) : settings_(std::move(settings)) {
  worker_ = std::thread([this] {
    run();
    finished_.store(true);
  });
}

ScanJob::~ScanJob() {
  cancel();
  wait();
}

void ScanJob::wait() {
  if (worker_.joinable()) worker_.join();
}

void ScanJob::run() {
  SaneSession s;
  const auto done = [&] { error_ = s.error(); };
  const auto fail = [&](SANE_Status status) {
    s.fail(status);
    done();
  };
  if (!s.ok() || !s.open(settings_.device)) return done();
  if (!settings_.mode.isEmpty()) setStringOption(s, SANE_NAME_SCAN_MODE, settings_.mode);
  if (settings_.resolution > 0) setNumberOption(s, SANE_NAME_SCAN_RESOLUTION, settings_.resolution);
  if (!settings_.area.isEmpty()) {
    setNumberOption(s, SANE_NAME_SCAN_TL_X, settings_.area.left());
    setNumberOption(s, SANE_NAME_SCAN_TL_Y, settings_.area.top());
    setNumberOption(s, SANE_NAME_SCAN_BR_X, settings_.area.right());
    setNumberOption(s, SANE_NAME_SCAN_BR_Y, settings_.area.bottom());
  }
  const SaneLibrary& lib = s.lib();
  // The largest picture taken from a device that does not say its length.
  constexpr qsizetype kMaxBytes = qsizetype(1) << 30;
  QByteArray buffer(64 * 1024, '\0');
  ScannedImage& img = image_;
  for (int frame = 0;; ++frame) {
    if (cancelled()) return fail(SANE_STATUS_CANCELLED);
    SANE_Status status = s.start();
    if (status != SANE_STATUS_GOOD) return fail(status);
    SANE_Parameters p{};
    status = callSane(lib.getParameters, s.handle(), &p);
    if (status != SANE_STATUS_GOOD) return fail(status);
    const bool single = p.format == SANE_FRAME_GRAY || p.format == SANE_FRAME_RGB;
    const int channels = p.format == SANE_FRAME_RGB ? 3 : 1;
    const bool depthOk = p.depth == 1 || p.depth == 8 || p.depth == 16;
    const bool sane = depthOk && p.pixels_per_line > 0 && p.pixels_per_line <= 1 << 20 &&
                      p.bytes_per_line >= (qsizetype(p.pixels_per_line) * channels * p.depth + 7) / 8 &&
                      (single || (p.format >= SANE_FRAME_RED && p.format <= SANE_FRAME_BLUE && p.depth >= 8));
    if (!sane) return fail(SANE_STATUS_UNSUPPORTED);
    const int sampleBytes = p.depth / 8;
    if (frame == 0) {
      img.width = p.pixels_per_line;
      img.depth = p.depth;
      img.channels = single ? channels : 3;
      img.bytesPerLine = single ? p.bytes_per_line : p.pixels_per_line * 3 * sampleBytes;
    } else if (single || img.channels != 3 || p.pixels_per_line != img.width || p.depth != img.depth) {
      return fail(SANE_STATUS_UNSUPPORTED);  // frames that do not make one picture
    }
    const qsizetype total = p.lines > 0 ? qsizetype(p.bytes_per_line) * p.lines : -1;
    const int framesExpected = single ? 1 : 3;
    qsizetype got = 0;
    QByteArray frameData;
    if (total > 0) {
      if (total > kMaxBytes) return fail(SANE_STATUS_NO_MEM);
      frameData.reserve(total);
    }
    for (;;) {
      if (cancelled()) return fail(SANE_STATUS_CANCELLED);
      SANE_Int len = 0;
      status = callSane(lib.read, s.handle(), reinterpret_cast<SANE_Byte*>(buffer.data()), SANE_Int(buffer.size()), &len);
      if (status == SANE_STATUS_EOF) break;
      if (status != SANE_STATUS_GOOD) return fail(status);
      if (len < 0 || len > buffer.size()) return fail(SANE_STATUS_IO_ERROR);
      if (frameData.size() + len > kMaxBytes) return fail(SANE_STATUS_NO_MEM);
      frameData.append(buffer.constData(), len);
      got += len;
      progress_.store(total > 0 ? int(std::min<qsizetype>(100, (frame * total + got) * 100 / (framesExpected * total)))
                                : -1);
    }
    // Whole rows only: a device that stops early gives the rows it sent.
    const int rows = int(frameData.size() / p.bytes_per_line);
    if (single) {
      img.height = rows;
      frameData.truncate(qsizetype(rows) * p.bytes_per_line);
      img.data = std::move(frameData);
    } else {
      // One colour of a three-pass scan into its place in the interleaved rows.
      if (frame == 0 || rows < img.height) img.height = rows;
      img.data.resize(qsizetype(img.bytesPerLine) * img.height, '\0');
      const int channel = p.format - SANE_FRAME_RED;
      for (int y = 0; y < img.height; ++y) {
        const char* src = frameData.constData() + qsizetype(y) * p.bytes_per_line;
        char* dst = img.data.data() + qsizetype(y) * img.bytesPerLine;
        for (int x = 0; x < img.width; ++x)
          std::memcpy(dst + (x * 3 + channel) * sampleBytes, src + x * sampleBytes, size_t(sampleBytes));
      }
    }
    if (p.last_frame) break;
    if (frame >= 2) return fail(SANE_STATUS_UNSUPPORTED);
  }
  img.data.truncate(qsizetype(img.bytesPerLine) * img.height);
  progress_.store(100);
  done();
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
