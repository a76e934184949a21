#pragma once
// "Promotional Pictures": the logo of every page of the open calendar in a
// grid, chosen, previewed, copied, pasted and removed through the grid's
// popup menu; OK writes the grid back (page/LogoRows) and redraws the page.
#include <QDialog>
#include <array>

#include "page/LogoRows.h"

class QAction;
class QMenu;
class QPushButton;
class QTableWidget;

namespace dw {

class FrmLogoPics : public QDialog {
  Q_OBJECT
 public:
  explicit FrmLogoPics(QWidget* parent = nullptr);

  // The text of row r (1..54) in column 1.
  QString cellText(int row) const;
  // Makes column 1 of row r (1..54) the current cell.
  void setCurrentRow(int row);
  int currentRow() const;  // 1..54; 0 when none

  void MSFGLogoPics_DblClick();
  void mnuPopup1_Click();
  void mnuShowPic_Click();
  void mnuUseDefault_Click();
  void mnuDefault_Click();
  void mnuCopy_Click(int index);
  void mnuPaste_Click();
  void mnuCopyAllPages_Click();
  void mnuDelete_Click();
  void mnuDeleteAll_Click();
  void CommandOK_Click();

  QTableWidget* MSFGLogoPics = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;
  QMenu* mnuPopup1 = nullptr;
  QAction *mnuChange = nullptr, *mnuShowPic = nullptr, *mnuUseDefault = nullptr, *mnuDefault = nullptr;
  std::array<QAction*, 2> mnuCopy{};
  QAction *mnuPaste = nullptr, *mnuCopyAllPages = nullptr, *mnuDelete = nullptr, *mnuDeleteAll = nullptr;

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  void setCellText(int row, const QString& text);
  bool currentCellActive() const;  // a shown row, column 1
  void removePreview(int row);

  LogoRows opened_;
  int previewRow_ = 0;
};

}  // namespace dw
