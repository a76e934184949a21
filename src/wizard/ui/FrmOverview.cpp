/*
 * Shows the calendar's pages as clickable thumbnails, with its properties beside them. A resize
 * lays out the tiles and restarts the drawing at page 0; each page is then drawn in its own pass
 * of the event loop, so the window stays responsive. A generation number ties the queued passes to
 * their run: a resize, a click or closing raises it, and older passes then do nothing. The window
 * closes with the clicked page chosen, or with the starting page when it is dismissed.
 */
#include "wizard/ui/FrmOverview.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/App.h"
#include "canvas/DrawTarget.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "document/Properties.h"
#include "export/WindowlessPages.h"
#include "platform/LocaleText.h"
#include "platform/Printer.h"
#include "platform/WaitCursor.h"

namespace dw {

namespace {

QString monthCaption(int month) {
  return app().SystemCharSet == 0 ? getUserMonthName(month, false) : QStringLiteral("Month %1").arg(month);
}
}  // namespace

FrmOverview::FrmOverview(QWidget* owner, int shownPage, const QImage& shownImage)
    : QDialog(owner), startPage_(shownPage), shownImage_(shownImage), chosen_(shownPage) {
  setObjectName(QStringLiteral("frmOverview"));
  setWindowTitle(QStringLiteral("Overview"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // The strip calendar shows two months a page.
  strip_ = calendarTypeInfo(doc().CalenderType).pages == PageModel::TwoMonths;
  // Index 0 is the front page and 1 to 12 are the months. All thirteen tiles are created even for
  // the strip calendar, so a page number can index both lists directly.
  for (int i = 0; i <= 12; ++i) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1_%1").arg(i));
    auto* picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("Picture1_%1").arg(i));
    // The white background stands for blank paper until the thumbnail is drawn.
    picture->setAutoFillBackground(true);
    QPalette pal = picture->palette();
    pal.setColor(QPalette::Window, Qt::white);
    picture->setPalette(pal);
    picture->setScaledContents(true);
    // Frame and label are both watched, since a click may land on the picture or on the border
    // around it.
    frame->installEventFilter(this);
    picture->installEventFilter(this);
    frame->setCursor(Qt::PointingHandCursor);
    Frame1 << frame;
    Picture1 << picture;
  }
  Frame1[0]->setTitle(QStringLiteral("&Front Page"));
  for (int i = 1; i <= 12; ++i) {
    if (strip_) {
      const int pair = i + 1;
      Frame1[i]->setTitle(app().SystemCharSet == 0 ? monthCaption(i) + u'/' + monthCaption(pair)
                                                   : QStringLiteral("Month %1/%2").arg(i).arg(pair));
      // A strip page starts at an odd month, so the even tiles are hidden; tileShown keeps the
      // same rule for drawing.
      Frame1[i]->setVisible(i % 2 == 1);
    } else {
      Frame1[i]->setTitle(monthCaption(i));
    }
  }
  FrameProperties = new QGroupBox(QStringLiteral("Calendar Properties"), this);
  FrameProperties->setObjectName(QStringLiteral("FrameProperties"));
  TextProperties = new QPlainTextEdit(FrameProperties);
  TextProperties->setObjectName(QStringLiteral("TextProperties"));
  TextProperties->setReadOnly(true);
  TextProperties->setPlainText(getCalendarProperties(false, false));
  FrameProperties->hide();
  // The window opens as large as the screen allows.
  setWindowState(Qt::WindowMaximized);
}

bool FrmOverview::tileShown(int page) const { return !strip_ || page == 0 || page % 2 == 1; }

void FrmOverview::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  layOut();
  // The drawing starts (again) once the window has its size.
  next_ = 0;
  // Timers queued before this resize still hold the old number and stop there, so two runs never
  // draw side by side.
  const int generation = ++generation_;
  QTimer::singleShot(0, this, [this, generation] {
    if (generation == generation_) drawNext();
  });
}

void FrmOverview::layOut() {
  const int W = width(), H = height();
  // The front page takes the first column's top cell, and the months fill the columns to its
  // right: three columns by four rows, or two by three for the strip's six pages.
  const int n = strip_ ? 3 : 4;
  const int cw = int(std::lround(double(W) / n)), ch = int(std::lround(double(H) / n));
  const double r = printer().heightTwips() / printer().widthTwips();
  Frame1[0]->setGeometry(0, 0, cw, ch);
  for (int i = 1; i <= 12; ++i) {
    // Month 5 lands in the third column of the second row: (5 - 1) % 3 is 1 and (5 - 1) / 3 is 1.
    if (!strip_)
      Frame1[i]->setGeometry(cw + cw * ((i - 1) % 3), ch * ((i - 1) / 3), cw, ch);
    else if (i % 2 == 1)
      Frame1[i]->setGeometry(((i - 1) % 4 == 0 ? cw : 2 * cw), ch * ((i - 1) / 4), cw, ch);
  }
  for (int i = 0; i <= 12; ++i) {
    const int w = Frame1[i]->width(), h = Frame1[i]->height();
    // The longer side of the paper takes 0.8 of the tile and the other follows the paper's ratio.
    // With r = 1.25 a tile 200 high gets a picture 160 high and 128 wide; with r = 0.75 a tile 300
    // wide gets one 240 by 180.
    if (r >= 1) {
      const int th = int(std::lround(0.8 * h)), tw = int(std::lround(0.8 * h / r));
      Picture1[i]->setGeometry((w - tw) / 2, int(std::lround(0.1 * h)), tw, th);
    } else {
      const int tw = int(std::lround(0.8 * w)), th = int(std::lround(0.8 * w * r));
      Picture1[i]->setGeometry(int(std::lround(0.1 * w)), h / 2 - th / 2, tw, th);
    }
  }
  const int t = fontMetrics().height();
  // The properties fill the rest of the first column, below the front page.
  FrameProperties->setGeometry(0, Frame1[0]->height(), Frame1[0]->width(), H - Frame1[0]->height());
  TextProperties->setGeometry(10, 2 * t, FrameProperties->width() - 20, FrameProperties->height() - 3 * t);
  FrameProperties->show();
}

void FrmOverview::drawNext() {
  if (next_ > 12) return;
  // The page set of the neighbouring years only while the multi-month pages are on.
  if (next_ == 1 && !(menus().mnuMultiMonth.checked && menus().mnuMultiMonth.enabled)) view().YearOffset = 0;
  {
    WaitCursor wait;
    if (tileShown(next_)) drawThumbnail(next_);
  }
  // Advances past hidden tiles too, so the run always reaches page 12 and ends.
  ++next_;
  if (next_ <= 12) {
    const int generation = generation_;
    QTimer::singleShot(0, this, [this, generation] {
      if (generation == generation_) drawNext();
    });
  }
}

void FrmOverview::drawThumbnail(int page) {
  QLabel* picture = Picture1[page];
  // The page already on screen is reused as it is, and the label scales it to fit.
  if (page == startPage_ && !shownImage_.isNull()) {
    picture->setPixmap(QPixmap::fromImage(shownImage_));
    return;
  }
  // The page drawn from its request at the thumbnail's resolution.
  const PageRequest shown = shownPageRequest();
  const QImage pic1 = drawExportPageAtWidth(shown.goneTo(page, shown.yearOffset), picture->width(),
                                            calendarTypeInfo(doc().CalenderType).firstLanguageThumbnail);
  // When nothing could be drawn, the label keeps what it showed before.
  if (!pic1.isNull()) picture->setPixmap(QPixmap::fromImage(pic1));
}

bool FrmOverview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    for (int i = 0; i <= 12; ++i) {
      if (watched == Frame1[i] || watched == Picture1[i]) {
        goToPage(i);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void FrmOverview::goToPage(int page) {
  chosen_ = (page >= 0 && page <= 12) ? page : 1;
  // Stops the drawing still queued; the timers are tied to the window's life, not to its being
  // open.
  ++generation_;
  accept();
}

// Escape and the title bar's close button arrive here as well. A starting page beyond the thirteen
// tiles, such as 40, becomes 1.
void FrmOverview::reject() {
  chosen_ = (startPage_ >= 0 && startPage_ <= 12) ? startPage_ : 1;
  ++generation_;
  QDialog::reject();
}

}  // namespace dw
