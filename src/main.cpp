#include <QApplication>
#include <QDir>

#include "platform/ui/QtDialogs.h"
#include "shell/ui/FmOpen.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Daywright"));
  QApplication::setApplicationDisplayName(QStringLiteral("Daywright"));
  QApplication::setApplicationVersion(QStringLiteral(DAYWRIGHT_VERSION));
  dw::installQtDialogs();
  auto* start = new dw::FmOpen();
  start->setAttribute(Qt::WA_DeleteOnClose);
  start->formLoad(QCoreApplication::applicationDirPath());
  return QApplication::exec();
}
