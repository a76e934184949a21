#pragma once
// The picture editor's window: the canvas that shows the master picture fitted
// to the window or at actual size with scroll bars, the menus of its file
// commands, undo, view and effects, the status bar and the progress bar. The
// picture's pixels live in the editor state (piced/PicEdState).
#include <QDialog>
#include <QFrame>

#include "piced/PicEdState.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QScrollBar;

namespace dw {

class FormPicEd;
class PicEdTools;

// The canvas: the master picture stretched over its inside, the selection's
// outline inverted over it; a drag draws the selection.
class PicEdCanvas : public QFrame {
 public:
  explicit PicEdCanvas(FormPicEd& editor);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QPointF picturePoint(const QPointF& widgetPoint) const;
  FormPicEd& editor_;
};

class FormPicEd : public QDialog {
 public:
  // pictureFile: the picture to edit (may be empty); it is opened at the first showing.
  FormPicEd(QWidget* owner, const QString& pictureFile);
  ~FormPicEd() override;

  // The picture last opened or saved to a new name, the one given, or empty.
  QString pictureFileToEdit() const { return ed.pictureFileToEdit; }

  void getPreview(bool commit);
  void resize_PicEd();
  void mnuViewFullSize_Click();

  PicEdState ed;
  bool windowActive = false;
  float displayScale = 0.0f;
  QString currentTool = QStringLiteral("Select");

  QMenuBar* menuBar = nullptr;
  QWidget* area = nullptr;  // the space below the menus that the canvas lies in
  PicEdCanvas* PicEd = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QScrollBar* VScroll1 = nullptr;
  QWidget* pScroll = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QLabel* StatusPanel[3] = {};
  QAction* mnuFileMRU = nullptr;
  QAction* mnuEditUndo = nullptr;
  QAction* mnuViewFullSize = nullptr;
  QAction* mnuAcquire = nullptr;        // enabled while a scanner is available
  QAction* mnuSelectAcquire = nullptr;
  QMenu* mnuTransformation = nullptr;
  QAction* mnuTransformBrightness = nullptr;
  QAction* mnuTransformColBalance = nullptr;
  QMenu* mnuTransformConvert = nullptr;
  QMenu* mnuSpecEff = nullptr;
  QMenu* mnuEdit = nullptr;
  PicEdTools* tools = nullptr;  // the drawing tools, palette, text tool and clipboard items
  QMenu* mnuTransformVignetteS = nullptr;
  QAction* mnuTransformCrop = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 public:
  void reject() override;  // Esc is the selection's; the close box asks first

 private:
  void buildMenus();
  void activate();
  void unload();
  void mnuEffects_Click(const QString& caption);
  void syncMenus();
  void placeScrolled();
  bool unloaded_ = false;
};

}  // namespace dw
