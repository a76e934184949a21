#pragma once
// The print options dialog: the pages to print (weeks, or the front page and
// the months), the side of a duplex calendar, automatic duplex, reverse
// order, collated copies and the number of copies, with a description of the
// current printer and its set-up. Print writes printOptions() and the
// printer's copies; Cancel, Esc and the close box cancel the run.
#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace dw {

class FmPrintOptions : public QDialog {
  Q_OBJECT
 public:
  explicit FmPrintOptions(QWidget* parent = nullptr);

  // The week range is valid: 1 <= from <= to <= 53.
  bool ValidEntries() const;

  QGroupBox* Frame3 = nullptr;  // printer description
  QLabel* Label1 = nullptr;     // print quality
  QLabel* Label2 = nullptr;     // paper source
  QLabel* Label3 = nullptr;     // paper size
  QPushButton* Command2 = nullptr;  // Change
  QGroupBox* FrameWeek = nullptr;
  QCheckBox* CheckWCover = nullptr;
  QList<QLabel*> Label4;        // 0..1
  QList<QComboBox*> Combo1;     // 0..1: first and last week
  QGroupBox* Frame1 = nullptr;  // months
  QList<QCheckBox*> Check1;     // 0 front page, 1..12 months
  QList<QLabel*> LabelCheck;    // 1..12 (index 0 unused)
  QPushButton* CommandAll = nullptr;
  QPushButton* CommandNone = nullptr;
  QGroupBox* Frame5 = nullptr;  // duplex
  QCheckBox* CheckDuplex = nullptr;
  QRadioButton* OptionOdd = nullptr;
  QRadioButton* OptionEven = nullptr;
  QGroupBox* Frame2 = nullptr;  // copies
  QToolButton* UpDown1Up = nullptr;
  QToolButton* UpDown1Down = nullptr;
  QLineEdit* Text1 = nullptr;
  QGroupBox* Frame4 = nullptr;
  QCheckBox* CheckCollate = nullptr;
  QCheckBox* CheckReverse = nullptr;
  QPushButton* Command1 = nullptr;  // Help
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdOK = nullptr;

  void cmdOK_Click();
  void cmdCancel_Click();
  void Command2_Click();
  void UpDown1_UpClick();
  void UpDown1_DownClick();

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void formLoad();
  void describePrinterSettings();
  void CheckDuplex_Click();
  void weekListChanged();
  void Text1_Change();
  void saveSettings();
  void setAllMonths(bool checked);
  int copiesValue() const;

  int type_ = 0;
  QString reverseKeyPrinter_;  // printer whose " Reverse" key the box shows
};

}  // namespace dw
