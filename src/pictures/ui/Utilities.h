#pragma once
// The "Image File Utilities" window: a reduced copy of a large picture, or a
// copy in another file format (pictures/ImageFileUtilities).
#include <QDialog>

class QAction;
class QPushButton;

namespace dw {

class Utilities : public QDialog {
  Q_OBJECT
 public:
  explicit Utilities(QWidget* parent = nullptr);

  // Runs operation index (0 reduce, 1 convert) with both buttons disabled.
  void cmdConvert_Click(int index);

  QPushButton* cmdConvert[2] = {};
  QPushButton* cmdClose = nullptr;
  QAction* mnuConvertImage[2] = {};
};

}  // namespace dw
