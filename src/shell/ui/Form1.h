#pragma once
// The main window.
#include <QMainWindow>

namespace dw {

class FmOpen;

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  // Start-up of the main window; closes the start-up window at its end.
  void formLoad(FmOpen* startWindow);

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace dw
