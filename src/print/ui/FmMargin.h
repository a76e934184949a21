#pragma once
// The margins dialog: the four page margins in millimetres around a drawing
// of a page. OK checks the month pictures and the calendar block against the
// new margins and puts those outside back at their default places, stores
// the margins, marks the calendar changed and redraws. Cancel changes nothing.
#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dw {

class FmMargin : public QDialog {
  Q_OBJECT
 public:
  explicit FmMargin(QWidget* parent = nullptr);

  QList<QLabel*> Label1;     // 0 left, 1 top, 2 right, 3 bottom
  QList<QLineEdit*> Marg;    // the same order
  QLabel* Image1 = nullptr;  // the page drawing
  QPushButton* Command1 = nullptr;  // OK
  QPushButton* Command2 = nullptr;  // Cancel
  QPushButton* Command3 = nullptr;  // Help

  void Command1_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace dw
