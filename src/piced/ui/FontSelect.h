#pragma once
// "Select Font": the text tool's font, a character set, a font that supports
// it, a size (1-1999 points), bold and italic, with a sample label. OK sets
// the master picture's font.
#include <QDialog>

#include "piced/PicEdState.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace dw {

class FontSelect : public QDialog {
 public:
  FontSelect(QWidget* parent, PicEdState& ed, bool& dbcsFont);

  void fillFontsForCharSet(int charSet);
  // The size box's value when it is a whole or decimal number from 1 to 1999.
  std::optional<double> chosenSize() const;
  void OKButton_Click();

  QLabel* Labeldisp = nullptr;
  QComboBox* Combofont = nullptr;
  QComboBox* ComboSize = nullptr;
  QComboBox* ComboCharset = nullptr;
  QCheckBox* CheckBold = nullptr;
  QCheckBox* CheckItalic = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;

 private:
  void loadCharSets();
  void ComboCharset_Click();
  void updateSample();
  PicEdState& ed_;
  bool& dbcsFont_;
  bool refilling_ = false;
};

}  // namespace dw
