#include "shell/ui/Form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include "base/App.h"
#include "platform/Scanner.h"
#include "shell/ui/FmOpen.h"

namespace dw {

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Daywright"));
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  QAction* exit = file->addAction(QStringLiteral("E&xit"));
  exit->setObjectName(QStringLiteral("mnuExit"));
  connect(exit, &QAction::triggered, this, &QWidget::close);
  auto* page = new QLabel(this);
  page->setObjectName(QStringLiteral("PageView"));
  page->setAlignment(Qt::AlignCenter);
  setCentralWidget(page);
  statusBar();
  resize(1000, 760);
}

Form1::~Form1() = default;

void Form1::formLoad(FmOpen* startWindow) {
  if (startWindow) startWindow->setStatusText(QStringLiteral("Checking for scanner ..."));
  startScannerCheck();
  app().MainWindowLoaded = true;
  show();
  if (startWindow) startWindow->close();
}

void Form1::closeEvent(QCloseEvent* event) { event->accept(); }

}  // namespace dw
