#pragma once
// The expected-date-of-delivery window of the obstetric planner: the date
// typed in, or worked out from the first day of the last menstrual period and
// the cycle length. OK stores a valid date in the calendar's EDD; closing the
// window while the EDD is still unset sets it to today.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dw {

class FrmEDD : public QDialog {
  Q_OBJECT
 public:
  explicit FrmEDD(QWidget* parent = nullptr);

  QLabel* Label3 = nullptr;
  QLineEdit* txtEDD = nullptr;
  QLabel* Label4 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* txtLMP = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label5 = nullptr;
  QLineEdit* txtCycle = nullptr;
  QPushButton* OKButton = nullptr;

  void txtLMP_Change();
  void txtCycle_Change();
  void txtLMP_LostFocus();
  void txtCycle_LostFocus();
  void OKButton_Click();

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // "<text> is not a valid date", and the field takes the focus.
  void showInvalidDate(QLineEdit* field);
  bool inFocusCheck_ = false;
};

// Shows the window modally (mnuSetValue on an obstetric planner, and a
// redraw of one whose EDD is unset). In request mode no window opens: the
// EDD it would show is taken, as its OK would, and logged.
void showFrmEDD(QWidget* parent);

}  // namespace dw
