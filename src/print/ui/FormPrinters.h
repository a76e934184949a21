#pragma once
// The printer choice dialog: the printer (every queue except those that
// print into a file; the virtual PDF printer when there is no queue), its
// paper size, paper source, quality and orientation. OK makes the choice
// the current printer and remembers it as the preferred printer; Cancel
// changes nothing. Closing it gives the current printer its "printer.ini"
// entry.
#include <QDialog>
#include <QList>

#include "platform/PrinterList.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

namespace dw {

class FormPrinters : public QDialog {
  Q_OBJECT
 public:
  explicit FormPrinters(QWidget* parent = nullptr);

  QGroupBox* Frame1 = nullptr;
  QComboBox* ComboPrinters = nullptr;  // item data: index into the queue list, -1 the virtual printer
  QGroupBox* Frame2 = nullptr;
  QComboBox* ComboPS = nullptr;        // item data: paper code
  QGroupBox* Frame3 = nullptr;
  QComboBox* ComboBin = nullptr;       // item data: bin code
  QGroupBox* Frame4 = nullptr;
  QComboBox* ComboQuality = nullptr;   // item data: dpi or quality code
  QCheckBox* CheckLandscape = nullptr;
  QPushButton* CommandCancel = nullptr;
  QPushButton* CommandOK = nullptr;

  void getPaperSizes();
  void getBins();
  void getResolutions();
  void CommandOK_Click();

 protected:
  void done(int result) override;

 private:
  void formLoad();
  void ComboPrinters_Click();
  void updateOK();
  QString chosenName() const;

  QList<PrintQueue> queues_;
  PrinterCapabilities caps_;  // of the printer chosen in the list
  int OpenPaperSize = 0;
  int OpenOrientation = 0;
};

}  // namespace dw
