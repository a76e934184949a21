/*
 * Shows a running export in a Qt progress dialog. start sets the range and shows it, advance moves
 * the bar and reports whether to go on, and finish hides it.
 */
#include "export/ui/ExportProgressDialog.h"

#include <QApplication>
#include <QFileInfo>

namespace dw {

ExportProgressDialog::ExportProgressDialog(QWidget* parent) : dialog_(new QProgressDialog(parent)) {
  dialog_->setObjectName(QStringLiteral("ExportProgress"));
  dialog_->setWindowTitle(QStringLiteral("Exporting Calendar"));
  dialog_->setWindowModality(Qt::ApplicationModal);
  dialog_->setCancelButtonText(QStringLiteral("Cancel"));
  dialog_->setMinimumDuration(0);
  // Reaching the last page would otherwise reset and hide the dialog; it stays up until finish.
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  // Stops the timer a new QProgressDialog starts, which would show the dialog before start is
  // called.
  dialog_->reset();
}

ExportProgressDialog::~ExportProgressDialog() { delete dialog_; }

void ExportProgressDialog::start(int pages, const QString& target) {
  dialog_->setRange(0, pages);
  dialog_->setValue(0);
  dialog_->setLabelText(QStringLiteral("Exporting %1 pages to\n%2").arg(pages).arg(QFileInfo(target).fileName()));
  dialog_->show();
  QApplication::processEvents();
}

bool ExportProgressDialog::advance(int pagesDone) {
  dialog_->setValue(pagesDone);
  // Only the dialog takes input while the export runs.
  QApplication::processEvents();
  // False tells the caller to stop; the events just processed are what let a click on Cancel count
  // here.
  return !dialog_->wasCanceled();
}

void ExportProgressDialog::finish() { dialog_->hide(); }

}  // namespace dw
