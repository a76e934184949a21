#include "shell/ui/FmOpen.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

#include "base/App.h"
#include "platform/PrinterList.h"
#include "platform/Screen.h"
#include "platform/StartUp.h"
#include "platform/StepRunner.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/SettingsLockWindow.h"
#include "shell/ui/Form1.h"
#include "shell/ui/StartStyle.h"

namespace dw {

QString legalNotice() { return QStringLiteral("2026 Tollbrae Software Ltd. All rights reserved."); }

FmOpen::FmOpen(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FmOpen"));
  setWindowTitle(QStringLiteral("Daywright"));
  auto* layout = new QVBoxLayout(this);
  // The title is laid out in its large face only when the window is shown.
  title_ = new QLabel(this);
  title_->setAlignment(Qt::AlignCenter);
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  LabelDisclaimer = new QLabel(this);
  LabelDisclaimer->setObjectName(QStringLiteral("LabelDisclaimer"));
  LabelDisclaimer->setWordWrap(true);
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  layout->addWidget(title_);
  layout->addWidget(Label2);
  layout->addWidget(LabelDisclaimer);
  layout->addWidget(StatusBar1);
  resize(460, 220);
}

FmOpen::~FmOpen() = default;

void FmOpen::setStatusText(const QString& text) { StatusBar1->showMessage(text); }

void FmOpen::formLoad(const QString& executableFolder) {
  // Every step goes on after a failure.
  StepRunner steps(QStringLiteral("FmOpen"), StepPolicy::IgnoreAll);
  steps.run({
      [] { QApplication::setOverrideCursor(Qt::WaitCursor); },
      [] { app().CharSetFactor = 1.0f; },
      [&] { initProgramFolders(executableFolder); },
      [] {
        QString folder = app().programFolder;
        createFolders(folder);
      },
      [] { app().BaseFolder = getPreferredFolder(); },
      [] { createFolders(app().BaseFolder); },
      [this] { Label2->setText(QStringLiteral("© ") + legalNotice()); },
      [this] {
        // The dots are held together and to the last word (no-break spaces):
        // the wrapped label never puts ". . ." on a line of its own.
        LabelDisclaimer->setText(
            QStringLiteral("Calendar predictions have been carefully checked for the foreseeable "
                           "future\u00A0.\u00A0.\u00A0.\r\n"
                           "However, if information is critical, these should be verified by an independent "
                           "source."));
      },
      [this] {
        // Where no window can be seen, the start window is not drawn either.
        if (!windowsAreSeen()) return;
        title_->setText(QStringLiteral("<h1>Daywright</h1>"));
        show();
        repaint();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      },
      [] { QApplication::restoreOverrideCursor(); },
      [this] {
        main_ = new Form1();
        main_->setAttribute(Qt::WA_DeleteOnClose);
        main_->formLoad(this);
      },
  });
}

void setUpApplication() {
  // The start looks up the default printer: its library loads meanwhile.
  preloadPrintSystem();
  setApplicationIdentity();
  installStartStyle();
  installQtDialogs();
  installSettingsLockWindow();
  installHelpWindow();
}

void setApplicationIdentity() {
  QCoreApplication::setApplicationName(QStringLiteral("Daywright"));
  QCoreApplication::setApplicationVersion(QStringLiteral(DAYWRIGHT_VERSION));
}

}  // namespace dw
