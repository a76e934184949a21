#pragma once
// The overview of all pages: the front page and the month pages (the two-month
// pages of the strip calendar) as thumbnails in captioned tiles, beside the
// calendar's properties. A click on a tile chooses that page; closing the
// window chooses the page shown when it opened.
#include <QDialog>
#include <QImage>
#include <QVector>

class QGroupBox;
class QLabel;
class QPlainTextEdit;

namespace dw {

class FrmOverview : public QDialog {
 public:
  // shownPage is the main window's page (0 the front page, 1-12 the months)
  // and shownImage its page picture, which its tile copies instead of drawing
  // the page again.
  FrmOverview(QWidget* owner, int shownPage, const QImage& shownImage);

  // The page the main window is to show when the window has closed.
  int chosenPage() const { return chosen_; }
  // Whether every thumbnail has been drawn.
  bool finishedDrawing() const { return next_ > 12; }

  QVector<QGroupBox*> Frame1;
  QVector<QLabel*> Picture1;
  QGroupBox* FrameProperties = nullptr;
  QPlainTextEdit* TextProperties = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 public:
  void reject() override;  // the close box: back to the page shown at the start

 private:
  bool tileShown(int page) const;
  void layOut();
  // Draws the next thumbnail and asks for the one after it on the next turn
  // of the event loop, so the window shows at once and fills in.
  void drawNext();
  void drawThumbnail(int page);
  void goToPage(int page);

  int startPage_ = 0;
  QImage shownImage_;
  int chosen_ = 0;
  int next_ = 13;       // the next page to draw; 13 when all are drawn
  int generation_ = 0;  // a new layout restarts the drawing
  bool strip_ = false;
};

}  // namespace dw
