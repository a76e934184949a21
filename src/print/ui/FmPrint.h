#pragma once
// The printing progress window: which year prints on which printer and port,
// the page being printed, and Cancel. It is the print run's cancel signal:
// app().PrintingInProgress is true exactly while it is open. It is
// application-modal, so nothing else in the program takes input meanwhile.
#include <QDialog>

class QLabel;
class QPushButton;

namespace dw {

class FmPrint : public QDialog {
  Q_OBJECT
 public:
  explicit FmPrint(QWidget* parent = nullptr);
  ~FmPrint() override;

  QLabel* Label1 = nullptr;        // the printing text
  QLabel* Label2 = nullptr;        // the page being printed
  QPushButton* Command1 = nullptr; // Cancel

  // Opens the window (Form_Load) and shows it without waiting.
  void load();
  // Sets the page label and paints it at once.
  void setPage(const QString& text);
  // Closes the window (Form_Unload); also done by Cancel, Esc and the close box.
  void unload();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
};

}  // namespace dw
