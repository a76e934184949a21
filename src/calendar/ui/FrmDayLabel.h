#pragma once
// The day-label editor: the user's own label and the highlight of any date of
// the calendar year and the years either side of it, on private copies that
// OK writes back and Cancel drops.
#include <QDialog>
#include <QVector>
#include <memory>

#include "calendar/DayLabelEditor.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace dw {

class FrmDayLabel : public QDialog {
 public:
  // yearsEditable: the neighbouring years' pages are shown (the extended
  // month toolbar), so their labels can be chosen.
  FrmDayLabel(QWidget* parent, bool yearsEditable);
  ~FrmDayLabel() override;

  DayLabelEditor& editor() { return *editor_; }

  QComboBox* ComboAY = nullptr;
  QComboBox* ComboMonth = nullptr;
  QVector<QRadioButton*> OptionDate;  // days 1-31
  QPlainTextEdit* Text1 = nullptr;
  QLabel* LabelEnter = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* LabInfo = nullptr;
  QComboBox* ComboHiLite = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* HLC[2] = {nullptr, nullptr};
  QGroupBox* FrameAll = nullptr;
  QPushButton* CmdPreferred = nullptr;
  QPushButton* cmdClear = nullptr;
  QPushButton* cmdExport = nullptr;
  QPushButton* cmdImport = nullptr;
  QPushButton* cmdChar = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  QAction* mnuAddBL = nullptr;
  QAction* mnuAddJulian = nullptr;

  void monthChanged();
  void chooseDate(int day);
  void highlightChanged(int choice);
  void cmdClear_Click();
  void HLC_DblClick(int i);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showLabel();
  void takeTyped();
  void showSwatches();
  std::unique_ptr<DayLabelEditor> editor_;
  bool loading_ = false;
};

}  // namespace dw
