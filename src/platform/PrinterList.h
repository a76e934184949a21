#pragma once
// The print queues of this machine, as the print system reports them.
#include <QList>
#include <QString>

namespace dw {

struct PrintQueue {
  QString name;       // the queue's name: the printer's device name
  QString deviceUri;  // where the queue sends its jobs, without any user:password@
  bool isDefault = false;
  // A queue that writes its jobs into a file (the platform's print-to-file port).
  bool printsToFile() const { return deviceUri.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive); }
};

// Every queue in the print system's order; empty when there is none or the
// print system cannot be reached.
QList<PrintQueue> installedPrinters();
// Name of the default queue, empty when there is none.
QString defaultPrinterName();

// A device address with its credentials removed.
QString stripCredentials(const QString& uri);

}  // namespace dw
