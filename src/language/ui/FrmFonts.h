#pragma once
// The fonts window: the ten page-element fonts of the calendar (face, size,
// bold, italic, underline, colour), each shown as a live sample, offering only
// faces that cover the writing system of the first language's character set.
// A slot can be stored as the user's default for it. OK writes the slots,
// marks the calendar changed when one of them changed, and redraws.
#include <QDialog>
#include <array>

#include "document/Document.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace dw {

// The installed font families that can show text of the character set, in
// the platform's order.
QStringList validFontFamilies(int charSet);

// The entry of a font box that shows the face: the face itself, or, for a
// face that is not installed (a calendar's "Arial"), the family the page
// draws in its place; -1 when the box offers neither.
int faceEntry(const QComboBox* box, const QString& face);

class FrmFonts : public QDialog {
  Q_OBJECT
 public:
  explicit FrmFonts(QWidget* parent = nullptr);

  // Fills the box with validFontFamilies of the first language's character set.
  void getValidFonts(QComboBox* box) const;

  std::array<QFrame*, kFontElements> Frame1{};
  std::array<QLabel*, kFontElements> Sample{};
  std::array<QComboBox*, kFontElements> ComboFontName{};
  std::array<QComboBox*, kFontElements> ComboSize{};
  std::array<QCheckBox*, kFontElements> CheckBold{};
  std::array<QCheckBox*, kFontElements> CheckItalic{};
  std::array<QCheckBox*, kFontElements> CheckUnderline{};
  std::array<QCheckBox*, kFontElements> CheckDefault{};
  std::array<QPushButton*, kFontElements> Image1{};
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;

  void OKButton_Click();
  void Image1_Click(int slot);
  // The sample's colour (red in the lowest byte, as the slots store it).
  int sampleColour(int slot) const { return colour_[slot]; }

 private:
  void updateSample(int slot);
  bool slotChecked(int slot) const;
  std::array<int, kFontElements> colour_{};
  // The entry each box opened on in place of a face that is not installed:
  // while it stays chosen, the slot keeps the face it names.
  std::array<int, kFontElements> substituteEntry_{};
  bool frontPage_ = false;
};

}  // namespace dw
