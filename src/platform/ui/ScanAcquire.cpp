/*
 * Finds scanners, runs a scan and returns its picture, while the interface stays responsive. The
 * slow device search runs on a worker thread and the scan is an object that is polled; both are
 * waited for by one local event loop behind a progress window. The two entry points share the
 * default scan source: selecting one stores a name, and acquiring looks that name up in a fresh
 * device list. A null picture stands for cancelled as well as failed, and failures have already
 * been reported to the user.
 */
#include "platform/ui/ScanAcquire.h"

#include <sane/sane.h>

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <thread>

#include "platform/Dialogs.h"
#include "platform/MsgBox.h"

namespace dw {

namespace {

// Keeps the events going, behind a modal progress window, until done() is
// true. progress() gives 0..100, or -1 for a busy bar; with a cancel routine
// the window has a Cancel button that calls it (done() must follow soon).
void waitWithProgress(QWidget* owner, const QString& label, const std::function<bool()>& done,
                      const std::function<int()>& progress, const std::function<void()>& cancel) {
  if (done()) return;
  QProgressDialog dialog(label, cancel ? QStringLiteral("Cancel") : QString(), 0, 100, owner);
  dialog.setWindowTitle(QStringLiteral("Daywright"));
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setMinimumDuration(400);
  // Progress can reach 100 before done() is true; the window must not close or reset itself then.
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  if (!cancel) dialog.setCancelButton(nullptr);
  QEventLoop loop;
  QTimer poll;
  bool cancelling = false;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) {
      loop.quit();
      return;
    }
    // Cancel, Esc or the close box.
    if (cancel && dialog.wasCanceled() && !cancelling) {
      // The poll runs every 30 ms, so this flag keeps cancel() from being called again on later
      // ticks. The loop still ends only through done().
      cancelling = true;
      dialog.setLabelText(QStringLiteral("Cancelling..."));
      cancel();
    }
    const int p = progress ? progress() : -1;
    if (p < 0) dialog.setRange(0, 0);
    else {
      dialog.setRange(0, 100);
      dialog.setValue(p);
    }
  });
  poll.start(30);
  loop.exec();
}

void showAcquireError(const ScanError& e) {
  msgBox(QString::number(e.code) + QStringLiteral(": ") + e.text, vbExclamation, QStringLiteral("Acquire"));
}

}  // namespace

// Returns only after the join, so work may capture the caller's locals by reference. The caller's
// thread keeps handling events meanwhile, so work must leave widgets alone and must not let an
// exception escape, which would end the program.
void runOffThread(QWidget* owner, const QString& label, const std::function<void()>& work) {
  std::atomic<bool> finished{false};
  std::thread worker([&] {
    work();
    finished.store(true);
  });
  waitWithProgress(owner, label, [&] { return finished.load(); }, nullptr, nullptr);
  worker.join();
}

void showScanAdvice() {
  msgBox(QStringLiteral("Recommended Scan resolutions: \r\n\r\n"
                        "100 dpi maximum for images greater than 200 x 200mm eg A4\r\n"
                        "200 dpi for images up to 150 x 150mm\r\n"
                        "300 dpi for images less than 100 x 100mm\r\n\r\n"
                        "Avoid scanning at higher resolutions than necessary.\r\n"
                        "Scanning at greater than 600 dpi may cause Daywright to freeze."),
         vbInformation, QStringLiteral("Recommended Scanning Resolutions"));
}

ScannedImage acquireScan(QWidget* owner, const QString& failureTitle) {
  const auto nothing = [&] {
    msgBox(QStringLiteral("Failed to acquire image [hDIB=0]"), vbExclamation, failureTitle);
    return ScannedImage();
  };
  // The chosen scanner while it is there, else the first one.
  QList<ScannerDevice> devices;
  ScanError error;
  ScannerOptions options;
  runOffThread(owner, QStringLiteral("Looking for scanners..."), [&] {
    devices = listScanners(&error);
    if (devices.isEmpty()) return;
    QString device = devices.front().name;
    const QString chosen = defaultScanSource();
    // A stored name that is no longer listed is ignored, and the first device stays selected.
    for (const ScannerDevice& d : devices)
      if (d.name == chosen) device = chosen;
    options = describeScanner(device, &error);
  });
  // Tested before the empty list, so a failed search shows its own code and text rather than the
  // general message.
  if (error) {
    showAcquireError(error);
    return ScannedImage();
  }
  if (devices.isEmpty()) return nothing();

  const std::optional<ScanSettings> settings = scanSettingsDialog(options);
  if (!settings) return ScannedImage();

  ScanJob job(*settings);
  waitWithProgress(owner, QStringLiteral("Scanning picture..."), [&] { return job.finished(); },
                   [&] { return job.progress(); }, [&] { job.cancel(); });
  job.wait();
  // Cancelling can also arrive as a SANE status; either way it ends silently, so it is tested
  // before the error.
  if (job.cancelled() || job.error().code == SANE_STATUS_CANCELLED) return ScannedImage();
  if (job.error()) {
    showAcquireError(job.error());
    return ScannedImage();
  }
  if (job.result().isNull()) return nothing();
  return job.result();
}

void selectScanSource(QWidget* owner) {
  QList<ScannerDevice> devices;
  ScanError error;
  runOffThread(owner, QStringLiteral("Looking for scanners..."), [&] { devices = listScanners(&error); });
  // An error and an empty list share one message here, differing only in its first line.
  if (error || devices.isEmpty()) {
    const QString reason = error ? QString::number(error.code) + QStringLiteral(": ") + error.text
                                 : QStringLiteral("No scanner was found");
    msgBox(reason + QStringLiteral("\r\nAre there any scanners installed?"), vbExclamation,
           QStringLiteral("Select Source"));
    return;
  }
  // Cancelling the list leaves the stored source unchanged.
  if (const std::optional<QString> device = pickScannerDialog(devices, defaultScanSource()))
    setDefaultScanSource(*device);
}

}  // namespace dw
