#pragma once
// The day shading window: a grid of twelve months of 31 day boxes in which
// the user ticks the dates whose cells are shaded, for the calendar year and
// the years either side of it, and the shade colour. OK writes back.
#include <QColor>
#include <QDialog>
#include <QVector>

#include "calendar/DayShading.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPalette;
class QPushButton;

namespace dw {

class Shading : public QDialog {
 public:
  Shading(QWidget* parent, bool yearsEditable);

  DayShading& model() { return model_; }
  QComboBox* ComboAY = nullptr;
  QVector<QCheckBox*> Check1;      // boxes 1..372 at [0..371]
  QVector<QCheckBox*> CheckMonth;  // 0..11
  QLabel* LabelColour = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QMenu* MnuEdit = nullptr;
  QWidget* Grid = nullptr;  // the month rows and the day numbers above and below them

  // The colour of the groups of five days: their numbers and the bands
  // behind their columns.
  static QColor bandColour(const QPalette& palette);

  void yearChanged();
  void chooseColour();
  void MnuEditNone_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh();
  void showColour();
  DayShading model_;
  bool refreshing_ = false;
};

}  // namespace dw
