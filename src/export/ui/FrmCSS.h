#pragma once
// "Create Cascading Style Sheet (CSS)": designs a web calendar's style sheet
// by example and writes it into the styles folder; link() is the address the
// HTML preferences take on OK.
#include <QDialog>
#include <array>

#include "export/StyleSheet.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dw {

// Appends the sixteen colour names with their colours as item data.
void AddQBColors(QComboBox* list);

class frmCSS : public QDialog {
 public:
  explicit frmCSS(QWidget* parent = nullptr);

  QLineEdit* Text1;
  QComboBox* ComboBGColor;
  QGroupBox* Frame1;
  std::array<QLabel*, 4> Label2, Labfont;
  std::array<QPushButton*, 4> Command1;
  QPushButton *OKButton, *CancelButton;

  void ComboBGColor_Click();
  void Command1_Click(int index);
  void OKButton_Click();

  const StyleSheetDesign& design() const { return design_; }
  // "../Styles/" and the sheet's name once OK was pressed; empty before.
  QString link() const { return link_; }

 private:
  void showSamples();
  StyleSheetDesign design_ = defaultStyleSheetDesign();
  QString link_;
};

}  // namespace dw
