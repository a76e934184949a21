#pragma once
// The template gallery: the thirty calendar types on five tabs, each a
// miniature of its page; a click starts a new calendar of that type, keeping
// what the four check boxes say.
#include <QDialog>
#include <QVector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace dw {

class OpenDialog : public QDialog {
 public:
  explicit OpenDialog(QWidget* parent = nullptr);

  QTabWidget* TabStrip1 = nullptr;
  QVector<QToolButton*> Image1;  // by calendar type 0..29
  QCheckBox* CheckPictures = nullptr;
  QCheckBox* CheckDL = nullptr;
  QCheckBox* CheckHL = nullptr;
  QCheckBox* CheckColourScheme = nullptr;
  QPushButton* cmdCancel = nullptr;

  // A picture was clicked: a changed calendar is offered for saving first
  // (Cancel stays in the gallery), then the new calendar is set up.
  void Image1_Click(int type);
  // The tab of a calendar type's family.
  static int tabOf(int type);
};

}  // namespace dw
