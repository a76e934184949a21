/*
 * Decides whether a printer counts as double-sided, and keeps the "ForceDuplex" value that can say
 * so in place of its queue. The lookup in forceDuplexValue serves both getForceDuplex and
 * ensureForceDuplexEntry, so a value found in either copy keeps the default "False" from being
 * written.
 */
#include "print/PrinterSetup.h"

#include "base/App.h"
#include "base/Log.h"
#include "platform/IniFile.h"
#include "platform/Printer.h"
#include "platform/PrinterList.h"

namespace dw {

namespace {
const QString kForceDuplex = QStringLiteral("ForceDuplex");
}

QString printerIniPath() { return app().programFolder + QStringLiteral("printer.ini"); }
QString shippedPrinterIniPath() { return app().resourceFolder + QStringLiteral("printer.ini"); }

QString forceDuplexValue(const QString& deviceName) {
  if (deviceName.isEmpty()) return QString();
  QString v;
  // The path is folder plus file name with no separator between, so an empty folder would name a
  // relative file; that copy is skipped.
  if (!app().programFolder.isEmpty()) v = getINI(deviceName, kForceDuplex, printerIniPath());
  if (v.isEmpty() && !app().resourceFolder.isEmpty()) v = getINI(deviceName, kForceDuplex, shippedPrinterIniPath());
  return v;
}

void ensureForceDuplexEntry() {
  const QString name = printer().deviceName;
  if (name.isEmpty() || app().programFolder.isEmpty()) return;
  if (!forceDuplexValue(name).isEmpty()) return;
  QString why;
  if (setINI(name, kForceDuplex, QStringLiteral("False"), printerIniPath(), 1252, &why)) return;
  log(QStringLiteral("*** printer.ini could not be written: ") + printerIniPath() + QStringLiteral(": ") + why);
  showIniWriteFailure(printerIniPath(), why);
}

void setDuplex(int mode) { printer().duplex = (mode < 1 || mode > 3) ? 1 : mode; }

bool getForceDuplex() {
  const PrinterModel& p = printer();
  // A virtual printer's queue is not asked, so for it only "printer.ini" decides.
  if (!p.isVirtual && printerCapabilities(p.deviceName).duplex) return true;
  return forceDuplexValue(p.deviceName).compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
}

}  // namespace dw
