#pragma once
// The picture editor's colour dialogs: brightness/contrast and colour balance.
// Each shows the master picture reduced into an "original" box and the
// corrected copy in a "modified" box, recomputed through the effect engine at
// every change; OK reports acceptance in the editor state, and the command
// then applies the same effect to the master picture with an undo snapshot.
#include <QDialog>
#include <QImage>
#include <functional>

#include "piced/PicEdState.h"

class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QScrollBar;

namespace dw {

// A preview box: a picture drawn at its top-left corner on white.
class PreviewBox : public QWidget {
 public:
  explicit PreviewBox(QWidget* parent);
  QImage image;
  std::function<void(QMouseEvent*)> pressed;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

// The master picture drawn into a box of the given size: by the box's height
// when it is wider than high, else by the box's width; the rest white.
QImage previewOf(const QImage& master, QSize box);

class DimAndContrast : public QDialog {
 public:
  DimAndContrast(QWidget* parent, PicEdState& ed);
  void ApplytoPreview();
  void resetButton_Click();

  PreviewBox* PicOrig = nullptr;
  PreviewBox* PicChange = nullptr;
  QScrollBar* HScrollBrightness = nullptr;
  QScrollBar* HScrollContrast = nullptr;
  QPushButton* resetButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QPushButton* OKButton = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  PicEdState& ed_;
};

class ColCorr : public QDialog {
 public:
  ColCorr(QWidget* parent, PicEdState& ed);
  void ApplytoPreview();
  void resetButton_Click();
  // A press on the original at a point of it: left makes that colour white, right a dark grey 5, 5, 5.
  void PicOrig_MouseDown(Qt::MouseButton button, QPoint at);

  PreviewBox* PicOrig = nullptr;
  PreviewBox* PicChange = nullptr;
  QScrollBar* HScrollCol[3] = {};
  QLineEdit* TextRGB[3] = {};
  QPushButton* resetButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QPushButton* OKButton = nullptr;

 private:
  void HScrollCol_Change(int index);
  void TextRGB_Done(int index);
  PicEdState& ed_;
};

// The Transform menu's commands: the dialog, then on OK the effect on the master picture.
void mnuTransformBrightness_Click(QWidget* parent, PicEdState& ed);
void mnuTransformColBalance_Click(QWidget* parent, PicEdState& ed);

}  // namespace dw
