#pragma once
// "HTML Preferences": the modal window that publishes the open calendar as a
// web calendar with the folder name, page texts, colours, options, zoom and
// style sheet the user sets.
#include <QDialog>
#include <array>
#include <functional>

#include "export/HtmlPreferences.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dw {

class PageDrawer;

class HTMLPreferences : public QDialog {
 public:
  // optimiseZoom: the zoom of the main window maximised and zoomed to its
  // page height, less a margin (the first zoom entry).
  HTMLPreferences(PageDrawer& pages, std::function<float()> optimiseZoom, QWidget* parent = nullptr);

  QLineEdit* Text1;
  std::array<QLineEdit*, 3> Text2;
  std::array<QCheckBox*, 5> Check1;
  QCheckBox *CheckPrint, *CheckFP, *CheckTBorder, *CheckFullMonth, *CheckStyle;
  QComboBox* ComboZoom;
  QGroupBox *Frame1, *Frame2;
  QPushButton* PicBGColour;
  std::array<QPushButton*, 4> LabHL;
  QLineEdit* TextCSS;
  QPushButton *Command1, *cmdnewcss, *OKButton, *CancelButton;

  void OKButton_Click();

 private:
  void showColours();
  HtmlPreferencesValues gather() const;
  PageDrawer& pages_;
  std::function<float()> optimiseZoom_;
  HtmlPreferencesValues values_;
};

}  // namespace dw
