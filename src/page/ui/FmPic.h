#pragma once
// The picture chooser: a picture, caption, border and reset of the place for
// each page of the open calendar, with a preview of the selected slot's
// picture. It works on its own copy of the slots (page/PictureSlots) until
// Apply or OK. The picture editor is opened through the document host.
#include <QDialog>
#include <QImage>
#include <QRectF>
#include <QTimer>
#include <memory>

#include "page/PictureSlots.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;

namespace dw {


// The preview box: the picture drawn into its rectangle, the border frame
// over it, or a short text when there is no preview.
class ChooserPreview : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  void clearPicture();
  void setPicture(const QImage& image, const QRectF& rect);
  void setMessage(const QString& text);
  void setFrame(bool visible, const QColor& colour);
  const QImage& picture() const { return image_; }
  QRectF pictureRect() const { return rect_; }
  const QString& message() const { return message_; }
  bool frameVisible() const { return frame_; }

 signals:
  void doubleClicked();
  void contextMenuAsked(const QPoint& globalPos);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  QImage image_;
  QRectF rect_;
  QString message_;
  bool frame_ = false;
  QColor colour_;
};

// The placements of the chooser's controls in a window of inner size W x H.
struct ChooserPlacement {
  QRectF ComboMonth, Label1, CommandEdit, CommandBrowse, CommandNone, CommandScan, Picture1, LabCaption, Text1, Check1,
      CheckReset, CommandOK, CommandCancel, CommandApply, CommandFindChar;
};
// Lays the controls out as fractions of W and H; a placement whose width or
// height would be negative is skipped and the control keeps its placement.
void layoutPictureChooser(ChooserPlacement& p, double W, double H, double statusBarHeight);

class FmPic : public QDialog {
  Q_OBJECT
 public:
  explicit FmPic(QWidget* parent = nullptr);
  ~FmPic() override;

  int currentSlot() const;
  PictureSlots& pending() { return *slots_; }
  // True while the selected slot's preview is still being decoded.
  bool previewPending() const { return previewTimer_.isActive(); }

  void ComboMonth_Click();
  void CommandBrowse_Click();
  void CommandNone_Click();
  void CommandEdit_Click();
  void CommandFindChar_Click();
  void CommandApply_Click();
  void CommandOK_Click();
  void mnuScanAcquire_Click();

  QMenuBar* menuBar = nullptr;
  QMenu* mnuPicture = nullptr;
  QMenu* mnuScan = nullptr;
  QComboBox* ComboMonth = nullptr;
  ChooserPreview* Picture1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* LabCaption = nullptr;
  QLineEdit* Text1 = nullptr;
  QCheckBox* Check1 = nullptr;
  QCheckBox* CheckReset = nullptr;
  QPushButton* CommandBrowse = nullptr;
  QPushButton* CommandNone = nullptr;
  QPushButton* CommandEdit = nullptr;
  QPushButton* CommandFindChar = nullptr;
  QPushButton* CommandScan = nullptr;
  QPushButton* CommandApply = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;
  QStatusBar* StatusBar1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent*) override;
  void done(int result) override;

 private:
  void buildWindow();
  void layoutControls();
  void showSlot();
  void loadPreview(bool tellNoPreview = false);
  void pollPreview();
  void setStatus(const QString& text);

  std::unique_ptr<PictureSlots> slots_;
  QWidget* client_ = nullptr;
  ChooserPlacement placement_;
  bool busy_ = false;
  // The preview being decoded: its file, its box in device pixels and where it goes.
  QTimer previewTimer_;
  QString previewFile_;
  QSize previewDrawn_;
  QRectF previewRect_;
  bool tellNoPreview_ = false;
};

}  // namespace dw
