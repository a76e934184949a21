#pragma once
// Scanning through SANE, loaded at run time (no SANE, no scanning): whether a
// scanner can be offered, the device list, what a device offers (mode,
// resolution, area) and one scan, run by a worker thread that reports its
// progress and can be cancelled. Every use of SANE holds one lock, from
// sane_init to sane_exit, so the start-up check and a scan never overlap.
#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <thread>

namespace dw {

// Loads SANE, lists local devices and unloads it again. May take a while
// (device probing), so the start-up runs it off the interface thread.
bool checkScannerAvailable();
// Starts the check in the background; app().ScannerAvailable receives the answer.
void startScannerCheck();
// Waits until a started check has finished (the main window does before the
// program ends: the scanner libraries must not be probed while it tears down).
void waitForScannerCheck();
// The SANE version ("1.2.1") a check has seen; empty before one has loaded SANE.
QString saneVersionText();

// A failure of SANE: its status code and its own description; code 0 is none.
struct ScanError {
  int code = 0;
  QString text;
  explicit operator bool() const { return code != 0; }
};
// The code given when the library itself cannot be loaded.
constexpr int kScanNoLibrary = 1000;

struct ScannerDevice {
  QString name;  // "test:0"
  QString vendor, model, type;
  // "Noname frontend-tester virtual device (test:0)"
  QString label() const;
};

// Local devices; empty with *error set when SANE fails or is missing.
QList<ScannerDevice> listScanners(ScanError* error = nullptr);

// The scanner chosen with Select Source (kept in the settings); empty: none chosen.
QString defaultScanSource();
void setDefaultScanSource(const QString& device);

// What a device offers and what it is set to. Lengths of the area are in
// millimetres; an empty maxArea means the device has no area options.
struct ScannerOptions {
  QString device;
  QStringList modes;
  QString mode;
  QList<int> resolutions;  // the values offered; empty when a range is offered
  int resolutionMin = 0, resolutionMax = 0, resolution = 0;
  QRectF maxArea, area;
};

// The device's options as it stands after opening; error set on failure.
ScannerOptions describeScanner(const QString& device, ScanError* error = nullptr);

// What one scan asks of the device; a mode that is empty, a resolution of 0 or
// an empty area keeps the device's own.
struct ScanSettings {
  QString device;
  QString mode;
  int resolution = 0;
  QRectF area;
};

// The scanned picture as the device sent it: rows top first, bytesPerLine
// each; channels 1 (grey or line art) or 3 (red, green, blue interleaved),
// depth bits per sample (1, 8 or 16; line art 1 means black).
struct ScannedImage {
  int width = 0, height = 0;
  int channels = 0, depth = 0;
  int bytesPerLine = 0;
  QByteArray data;
  bool isNull() const { return width <= 0 || height <= 0; }
  int bitsPerPixel() const { return channels * depth; }
};

// One scan in a worker thread, started by the constructor. finished() turns
// true once the worker is done; result() and error() are read after that. The
// destructor cancels the scan and waits for the worker.
class ScanJob {
 public:
  explicit ScanJob(ScanSettings settings);
  ~ScanJob();
  ScanJob(const ScanJob&) = delete;
  ScanJob& operator=(const ScanJob&) = delete;

  // Asks the device to stop; the job then finishes as cancelled.
  void cancel() { cancelled_.store(true); }
  bool cancelled() const { return cancelled_.load(); }
  bool finished() const { return finished_.load(); }
  // 0 to 100 while the picture arrives; -1 while its length is not known.
  int progress() const { return progress_.load(); }
  // Waits for the worker.
  void wait();

  const ScannedImage& result() const { return image_; }
  const ScanError& error() const { return error_; }

 private:
  void run();
  ScanSettings settings_;
  ScannedImage image_;
  ScanError error_;
  std::atomic<bool> cancelled_{false}, finished_{false};
  std::atomic<int> progress_{0};
  std::thread worker_;
};

}  // namespace dw
