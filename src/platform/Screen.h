#pragma once
// Whether windows of this run can be seen at all.
#include <QGuiApplication>

namespace dw {

// False without a GUI application, and on the platforms that draw into memory
// only (offscreen, minimal): nobody sees a window there.
inline bool windowsAreSeen() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace dw
