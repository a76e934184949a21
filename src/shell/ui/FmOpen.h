#pragma once
// The start-up window: fixes the folders, shows the notices and opens the
// main window, whose start-up runs while this window is on screen.
#include <QWidget>

class QLabel;
class QStatusBar;

namespace dw {

class Form1;

class FmOpen : public QWidget {
  Q_OBJECT
 public:
  explicit FmOpen(QWidget* parent = nullptr);
  ~FmOpen() override;

  // The program's entry: folders, notices, then the main window.
  void formLoad(const QString& executableFolder);
  void setStatusText(const QString& text);

  Form1* mainWindow() const { return main_; }

  QLabel* Label2 = nullptr;
  QLabel* LabelDisclaimer = nullptr;
  QStatusBar* StatusBar1 = nullptr;

 private:
  QLabel* title_ = nullptr;
  Form1* main_ = nullptr;
};

// What every start sets up once the application object is made and before
// its first window: the print system's library opening in the background,
// the application's identity, the widget style, the dialogs and the help
// window.
void setUpApplication();

// The application's name and version. No display name is set: the display
// would append it to every window title, and the titles carry the program's
// name where they should.
void setApplicationIdentity();

// The legal notice of the program's version information.
QString legalNotice();

}  // namespace dw
