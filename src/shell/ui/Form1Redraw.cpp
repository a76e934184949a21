// The redraw dispatcher: margins, page view geometry, the page-element areas
// and the template call for the shown page; and the menus that follow the
// calendar type.
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSet>
#include <optional>

#include "base/App.h"
#include "base/ReadFile.h"
#include "calendar/DayLabels.h"
#include "calendar/MoonPhases.h"
#include "calendar/ui/FrmEDD.h"
#include "canvas/DrawTarget.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "templates/FrontPage.h"
#include "page/PageElements.h"
#include "pictures/PictureLoader.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/StepRunner.h"
#include "platform/WaitCursor.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PagePicture.h"
#include "templates/TemplateDispatch.h"

namespace dw {

namespace {
// Nested redraws (the zoom reduction redraws from inside a redraw) stop here.
constexpr int kMaxRedrawDepth = 12;
}  // namespace

ViewInput Form1::viewInput() const {
  ViewInput in;
  in.W = innerWidth();
  in.H = innerHeight();
  in.vscrollWidth = VScroll1->width() * px_;
  in.hscrollHeight = HScroll1->height() * py_;
  in.toolbarHeight = ToolPicMonth->height() * py_;
  in.paperWidth = printer().widthTwips();
  in.paperHeight = printer().heightTwips();
  in.duplex = isDuplexType();
  in.pageIndex = view().PageIndex;
  in.fitWidth = menus().mnuPageWidth.checked;
  in.fitHeight = menus().mnuPageHeight.checked;
  in.zoom = view().zoomFactor;
  return in;
}

// Sizes the page pictures for the zoom and places them; false when a page
// image is too large to allocate at this zoom.
bool Form1::layPictures(bool fullRedraw) {
  const ViewInput in = viewInput();
  geometry_ = computeViewGeometry(in);
  view().zoomFactor = geometry_.zoom;
  const QSize size = ImageTarget::imageSize(in.paperWidth, in.paperHeight, geometry_.zoom);
  if (pageImageTooLarge(size.width(), size.height())) return false;
  if (!Pic1->resetImage(size.width(), size.height())) return false;
  if (in.duplex && !Pic2->resetImage(size.width(), size.height())) return false;
  Pic1->resize(Pic1->image.size());
  Pic2->resize(Pic2->image.size());
  Pic2->setVisible(geometry_.pic2Visible);
  if (fullRedraw) {
    const QSignalBlocker bh(HScroll1), bv(VScroll1);
    setScrollRange(HScroll1, geometry_.h);
    // A page shorter than the window gives Max below Min: the bar runs the
    // other way and the page moves down within the window.
    setScrollRange(VScroll1, geometry_.v);
    placePictures();
  } else {
    VScroll1_Change();
  }
  return true;
}

void Form1::warnMissingPicture(const QString& path) {
  static QSet<QString> told;
  if (told.contains(path)) return;
  told.insert(path);
  // A FIFO, a folder or a device in the picture's place is no picture either.
  const QString what = pathKind(locatePictureFile(path)) == PathKind::Missing
                           ? QStringLiteral("Picture file not found:\r\n") + path
                           : readProblemMessage(path, FileProblem::NotRegular);
  msgBox(what + QStringLiteral("\r\n\r\nThe page is shown without its picture; the calendar keeps the file name."),
         vbOKOnly | vbExclamation, QStringLiteral("Missing Picture"));
}

void Form1::askDeliveryDate() {
  Document& d = doc();
  if (calendarTypeInfo(d.CalenderType).value == TypeValue::DeliveryDate && d.EDD == 0) {
    showFrmEDD(this);
    if (d.EDD != 0) d.DocumentChanged = true;
  }
  settleTemplateDefaults(d);
}

void Form1::drawCalendar(bool fullRedraw) {
  if (!drawingEnabled || redrawDepth_ >= kMaxRedrawDepth) return;
  Document& d = doc();
  View& v = view();
  MenuState& m = menus();
  // 2. No page past the year 9999: the previous drawing stays.
  if (d.Year + v.YearOffset > 9999) return;
  ++redrawDepth_;
  struct DepthGuard {
    int& depth;
    ~DepthGuard() { --depth; }
  } depthGuard{redrawDepth_};
  std::optional<WaitCursor> cursor;

  bool tooLarge = false;
  const int type = d.CalenderType;
  const double PW = printer().widthTwips(), PH = printer().heightTwips();
  std::unique_ptr<ImageTarget> t1, t2;

  StepRunner steps(QStringLiteral("Problem refreshing Calendar"), StepPolicy::Ask);
  auto skip = [&] { return tooLarge; };
  const std::vector<StepRunner::Step> list = {
      [&] {
        Pic1->clearImage();
        Pic2->clearImage();
      },
      [&] { askDeliveryDate(); },
      [&] { cursor.emplace(); },
      [&] {
        if (!(m.mnuMultiMonth.checked && m.mnuMultiMonth.enabled)) v.YearOffset = 0;
        // The page shown is one the type has (an odd month of the strip
        // calendar, an odd week of the two-week planner, a week of the year).
        normalisePage(type, v.PageIndex, v.CurrentWeek);
      },
      [&] {
        if (dw::checkMargins() && !app().requestMode()) msgBox(marginMessageText(), vbOKOnly, marginMessageTitle());
      },
      [&] { tooLarge = !layPictures(fullRedraw); },
      [&] {
        if (skip()) return;
        t1 = std::make_unique<ImageTarget>(&Pic1->image, PW, PH, v.zoomFactor);
        t1->CurrentX = 0;
        t1->CurrentY = 0;
        if (isDuplexType()) t2 = std::make_unique<ImageTarget>(&Pic2->image, PW, PH, v.zoomFactor);
      },
      [&] {
        if (skip()) return;
        // Printable-area frames.
        const bool on = m.mnuUPArea.checked;
        const PrinterModel& p = printer();
        const double z = v.zoomFactor;
        const QRect r(int(std::lround(p.offsetLeft * z / px_)), int(std::lround(p.offsetTop * z / py_)),
                      int(std::lround((PW - p.offsetLeft - p.offsetRight) * z / px_)),
                      int(std::lround((PH - p.offsetTop - p.offsetBottom) * z / py_)));
        Pic1->Shape->setGeometry(r);
        Pic1->Shape->setVisible(on);
        Pic2->Shape->setGeometry(r);
        Pic2->Shape->setVisible(on && isDuplexType());
      },
      [&] {
        if (skip()) return;
        // A missing picture file is drawn as no picture; the name stays.
        if (v.PageIndex >= 0 && v.PageIndex < kPageSlots) {
          const QString& pic = d.Picture[v.PageIndex];
          if (!pic.isEmpty() && pathKind(locatePictureFile(pic)) != PathKind::Regular) warnMissingPicture(pic);
        }
      },
      [&] {
        if (skip()) return;
        PageElements& e = pageElements();
        e.PicLab[0].Enabled = hasPictures(type) || v.PageIndex == 0;
        if (v.PageIndex >= 1) {
          action(QStringLiteral("mnuPictureS"))->setVisible(hasPictures(type));
          e.LabText[0].Visible = true;
          e.PicLab[1].Visible = isStripType(type);
          e.PicLab[0].Visible = hasPictures(type) && !isDuplexType(type);
          // The year planners with pictures let the calendar block be placed.
          e.LabCalArea.Enabled = !isSinglePageType(type) || hasPictures(type);
          drawShownPage(*t1, t2.get());
          drawSampleCross(*t1);
          t1->finish();
          if (t2) t2->finish();
          Pic1->update();
          if (isDuplexType()) Pic2->update();
          // A calendar that runs from its delivery date has no year to step.
          PicYearBox->setVisible(action(QStringLiteral("mnuNav"))->isChecked() &&
                                 calendarTypeInfo(type).value != TypeValue::DeliveryDate);
          e.PicLab[1].Visible = true;
          e.LabText[1].Visible = true;
        } else {
          e.LabCalArea.Enabled = false;
          e.PicLab[1].Visible = false;
          e.LabText[0].Visible = true;
          action(QStringLiteral("mnuPictureS"))->setVisible(true);
          drawFrontPage(*t1, true);
          t1->finish();
          Pic1->update();
          e.PicLab[0].Visible = true;
        }
        ++redrawCount_;
      },
  };
  steps.run(list);
  t1.reset();
  t2.reset();
  placeMarkerAreas();
  if (zoomStepPending_) {
    zoomStepPending_ = false;
    tooLarge = true;
  }
  if (tooLarge) {
    if (reduceZoom()) drawCalendar(true);
  }
}

void Form1::updateTemplateMenus() {
  const int t = doc().CalenderType;
  MenuState& m = menus();
  const bool single = isSinglePageType(t), week = isWeekPlannerType(t);
  action(QStringLiteral("mnuGoTo"))->setEnabled(!single);
  for (int i = 1; i <= 12; ++i) mnuGTMonth[i]->setEnabled(!week);
  PageElements& e = pageElements();
  const bool strip = isStripType(t);
  e.PicLab[1].Enabled = e.LogoPicLab[1].Enabled = e.LabText[1].Enabled = strip;
  // Read before the bilingual item's enabled state changes below.
  e.LabTitle.Enabled = hasAlignableTitle(t);
  m.mnuLanguageBilingual.enabled = supportsBilingual(t);
  m.mnuMultiMonth.enabled = !single && !week && !isSpecialPlannerType(t);
  const bool ext = m.mnuMultiMonth.enabled && m.mnuMultiMonth.checked;
  if (ext || week) createBarButtons();
  ToolPicMonthExt->setVisible(ext);
  PicToolWeek->setVisible(week);
  ToolPicMonth->setVisible(!single && !ext && !week);
  LabelMonth->setEnabled(!single);
  const bool setValue = calendarTypeInfo(t).value != TypeValue::None;
  action(QStringLiteral("mnuSetValue"))->setVisible(setValue);
  action(QStringLiteral("L2"))->setVisible(setValue);
  action(QStringLiteral("mnuExtraText"))->setVisible(offers(t, kExtraTextOption));
  action(QStringLiteral("mnuPictureFit2Grid"))->setVisible(calendarTypeInfo(t).pictureFit != PictureGridFit::None);
  syncMenus();
}

}  // namespace dw
