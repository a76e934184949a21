#pragma once
// The calendar creation wizard: eight stages of choices for a new calendar,
// held in the window's own controls until "Done" builds it (buildCalendar).
// "Cancel" and the close box change nothing.
#include <QDialog>
#include <QImage>
#include <QMap>
#include <QVector>
#include <array>

#include "wizard/ColourSchemes.h"
#include "wizard/WizardBuild.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QStatusBar;
class QTableWidget;
class QToolButton;

namespace dw {

class FrmWizard : public QDialog {
 public:
  explicit FrmWizard(QWidget* owner = nullptr);

  int WizardStage = 0;
  int WizardTemplate = 1;
  bool WizardLoaded = false;
  std::array<SchemeColours, kColourSchemes> ColourSchemeTable{};

  // Whether "Done" built a calendar.
  bool built() const { return built_; }
  // The choices the controls hold now.
  WizardChoices choices() const;

  void showStage();
  void NextButton_Click();
  void BackButton_Click();
  void Command1_Click();
  void ComboType_Click();
  void ComboStyle_Click();
  void ComboYear_Click();
  void ComboLang_Click();
  void Picture3_Click();
  void Picture4_Click(int lcid);
  void PicNatEvent_Click(int index);
  void OptionColSch_Click(int index);
  void CheckWeekNo_Click(int index);
  void CheckWE_Click();
  // The page grid (rows 1-54, columns 0-3) and its pop-up commands on the current cell.
  void MSFlexGrid2_Click(int row, int col);
  void MSFlexGrid2_DblClick(int row, int col);
  void mnuShowPic_Click();
  void mnuCopy_Click(int index);
  void mnuPaste_Click();
  void mnuDelete_Click();
  void MSFlexGrid2_LeaveCell();
  // The day-label grid (rows 1-372, columns 0-2).
  void MSFlexGrid3_Click(int row, int col);
  // Selects the style of the type (and its category).
  void chooseType(int type);

  // The controls, named as the window's parts.
  QVector<QWidget*> Picture1;  // the eight stage panels
  QStackedWidget* panels = nullptr;
  QComboBox *ComboType = nullptr, *ComboStyle = nullptr, *ComboYear = nullptr, *ComboLang = nullptr;
  QCheckBox* CheckBL = nullptr;
  QLabel* Picture3 = nullptr;
  QMap<int, QToolButton*> Picture4;  // the flags by locale id
  QVector<QRadioButton*> OptionColSch;
  QCheckBox *CheckUserDefault = nullptr, *CheckCustom = nullptr;
  QVector<QLabel*> ColorScheme1;
  QLabel *GridBox = nullptr, *FPBox = nullptr;
  QVector<QCheckBox*> CheckNatEvent;
  QVector<QToolButton*> PicNatEvent;
  QVector<QCheckBox*> CheckRelEvents;
  QTableWidget *MSFlexGrid2 = nullptr, *MSFlexGrid3 = nullptr;
  QMenu* mnuPopup1 = nullptr;
  QVector<QCheckBox*> CheckWeekNo, CheckDS, CheckWE;
  QCheckBox *CheckMoon = nullptr, *CheckEaster = nullptr, *CheckPesach = nullptr, *CheckSunStart = nullptr;
  QLabel* LabelComplete = nullptr;
  QCheckBox* CheckWizard = nullptr;
  QPushButton *CancelButton = nullptr, *BackButton = nullptr, *NextButton = nullptr, *Command1 = nullptr;
  QStatusBar* StatusBar1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Closing without building still keeps "Use Wizard on opening Program" as
  // the box was left.
  void done(int result) override;

 private:
  QWidget* buildTypePanel();
  QWidget* buildColourPanel();
  QWidget* buildNationalPanel();
  QWidget* buildReligiousPanel();
  QWidget* buildPicturePanel();
  QWidget* buildDayLabelPanel();
  QWidget* buildOptionsPanel();
  QWidget* buildCompletePanel();
  void loadChoices(const WizardChoices& c);
  void showRows();
  // Column widths of the two grids for the window's width and the type.
  void layOutGrids();
  // The year box's text as a year; a text outside 1582-9999 is refused with
  // a message and the last year taken is shown again.
  bool acceptYear();
  bool pageRowShown(int row) const;
  QString pageName(int row) const;
  void showPictureMenu(const QPoint& at);

  QVector<QImage> Picture2 = QVector<QImage>(30);  // previews by type, drawn when first shown
  SchemeColours shown_{};                          // the scheme on the preview
  int year_ = 2000;                                // the last year taken
  int thumbnailRow_ = -1;                          // the page row showing a picture
  bool built_ = false;
};

}  // namespace dw
