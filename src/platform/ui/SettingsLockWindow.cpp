#include "platform/ui/SettingsLockWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <algorithm>
#include <QThread>
#include <memory>

#include "base/App.h"
#include "base/SafeFile.h"
#include "platform/IniFile.h"
#include "platform/SettingsStore.h"
#include "platform/ui/QtDialogs.h"

namespace dw {

namespace {

// What the window says for the file: the settings, or the file by its name.
QString waitText(const QString& file) {
  if (file == settingsFilePath())
    return QStringLiteral("The settings are being saved, but another Daywright that is running holds the settings "
                          "folder (it may be saving them itself, or be stopped while it does).");
  return QStringLiteral("\"%1\" is being saved, but another Daywright that is running holds its folder (it may be "
                        "saving the file itself, or be stopped while it does).")
      .arg(QFileInfo(file).fileName());
}

class LockWait {
 public:
  explicit LockWait(const QString& file) : file_(file) {}
  ~LockWait() {
    if (cursor_) QApplication::restoreOverrideCursor();
  }

  bool waiting(int waitedMs) {
    if (waitedMs < kSettingsLockWindowAfterMs) {
      if (!cursor_) QApplication::setOverrideCursor(Qt::WaitCursor);
      cursor_ = true;
      // The windows keep painting; nothing the user does reaches them meanwhile.
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      return true;
    }
    const int total = FolderLock::kDefaultWaitMs;
    const int left = (std::max(0, total - waitedMs) + 999) / 1000;
    // Worded once the window is due: most writes never wait that long.
    if (text_.isEmpty()) {
      text_ = waitText(file_);
      folder_ = QFileInfo(file_).absolutePath();
    }
    const QString text =
        text_ + QStringLiteral("\n\nWaiting for it to let go: at most %1 more seconds.\n\n%2").arg(left).arg(folder_);
    if (window_) window_->setLabelText(text);
    else show(text);
    // Modal: the wait's own window is the only one the user can work in.
    window_->setValue(std::min(waitedMs, total - 1));
    QCoreApplication::processEvents();
    return !window_->wasCanceled();
  }

 private:
  // Shown with its first text, so that it is placed at the size it keeps.
  void show(const QString& text) {
    if (cursor_) QApplication::restoreOverrideCursor();
    cursor_ = false;
    QWidget* owner = QApplication::activeWindow();
    window_ = std::make_unique<QProgressDialog>(owner);
    window_->setObjectName(QStringLiteral("SettingsLockWindow"));
    window_->setWindowTitle(QStringLiteral("Daywright"));
    window_->setWindowModality(Qt::ApplicationModal);
    window_->setCancelButtonText(QStringLiteral("Stop Waiting"));
    window_->setAutoClose(false);
    window_->setAutoReset(false);
    window_->setMinimumDuration(0);
    auto* label = new QLabel(window_.get());
    label->setWordWrap(true);
    window_->setLabel(label);
    window_->setLabelText(text);
    // The bar fills as the wait runs out of time: no share of work done to tell in per cent.
    auto* bar = new QProgressBar(window_.get());
    bar->setTextVisible(false);
    window_->setBar(bar);
    window_->setRange(0, FolderLock::kDefaultWaitMs);
    window_->setMinimumWidth(480);
    window_->show();
    placeOverWindow(window_.get(), owner);
  }

  const QString file_;
  QString text_, folder_;
  std::unique_ptr<QProgressDialog> window_;
  bool cursor_ = false;
};

}  // namespace

void installSettingsLockWindow() {
  setFileLockWait([](const QString& file) -> FileLockWait {
    if (app().requestMode() || QThread::currentThread() != QCoreApplication::instance()->thread()) return {};
    auto wait = std::make_shared<LockWait>(file);
    return [wait](int waitedMs) { return wait->waiting(waitedMs); };
  });
}

}  // namespace dw
