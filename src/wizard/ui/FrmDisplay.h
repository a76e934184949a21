#pragma once
// The licence window: the licence text and an "I Agree" button that closes it.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace dw {

class FrmDisplay : public QDialog {
 public:
  // Takes 0.9 of the owner's width and height (when there is an owner).
  explicit FrmDisplay(QWidget* owner);
  QPlainTextEdit* Text1 = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace dw
