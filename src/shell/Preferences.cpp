#include "shell/Preferences.h"

#include "platform/Printer.h"
#include "platform/PrinterList.h"
#include "platform/SettingsStore.h"

namespace dw {

void selectPreferredPrinter() {
  const QString name = getSetting(QStringLiteral("Preferences"), QStringLiteral("PreferredPrinter"));
  if (name.isEmpty()) return;
  for (const PrintQueue& q : installedPrinters()) {
    if (q.name.compare(name, Qt::CaseInsensitive) != 0) continue;
    PrinterModel& p = printer();
    p.deviceName = q.name;
    p.port = q.deviceUri;
    p.isVirtual = false;
    return;
  }
}

}  // namespace dw
