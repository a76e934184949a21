#pragma once
// What the exports use of the main window: page navigation and zoom, which
// redraw the page pictures Pic1 and Pic2, the pictures themselves, and the
// page buttons' not-to-be-printed marks. The main window implements it; the
// tests use PaintedPagesHost.
#include <QImage>
#include <functional>
#include <memory>

#include "canvas/DrawTarget.h"

namespace dw {

class ExportHost {
 public:
  virtual ~ExportHost() = default;
  // Shows page index (0 the front page, 1-12 a month, a week for the week
  // planners) and redraws Pic1 (and Pic2) at the current zoom.
  virtual void mnuGTMonth_Click(int index) = 0;
  // Sets view().zoomFactor from zoom menu item index and redraws.
  virtual void mnuPerCent_Click(int index) = 0;
  // Sets the zoom of the menu item index without drawing: the next navigation
  // or drawCalendar() draws the page at it. (By default it draws at once.)
  virtual void setZoomEntry(int index) { mnuPerCent_Click(index); }
  // Back to the preset of the factor: item 0 for 1.9 and above, 1 for 1.4, 2
  // for 0.9, 3 for 0.7, else 4; nothing when the zoom already is the factor.
  virtual void resetFactor(float factor);
  virtual QImage Pic1() const = 0;
  virtual QImage Pic2() const = 0;
  // While on, the redraws record the pages instead of painting Pic1 and Pic2:
  // Pic1Painting and Pic2Painting hold what the last one would have painted
  // on a picture of their size. A host that cannot record paints as before
  // (and gives no painting).
  virtual void recordPagePaintings(bool) {}
  virtual std::shared_ptr<const PagePainting> Pic1Painting() const { return nullptr; }
  virtual std::shared_ptr<const PagePainting> Pic2Painting() const { return nullptr; }
  // The page shown, as mnuGTMonth_Click takes it.
  virtual int shownPage() const = 0;
  // The month toolbar's button index struck through (page left out).
  virtual bool pageLeftOut(int index) const;
  // The multi-month toolbar is shown, and its button index struck through.
  virtual bool multiMonthToolbarVisible() const;
  virtual bool pageLeftOutExt(int index) const;
  // Makes year the calendar's year, as the year box does, and redraws the
  // page shown for it.
  virtual void showYear(int year);
  // Redraws the page shown (after the clipboard copy); by default the
  // redraw of the installed page view (drawCalendar of Redraw.h).
  virtual void drawCalendar();
  // How many drawing steps have failed so far (whatever the user answered):
  // the exports compare it before and after drawing a page, so that a page
  // that failed never passes as a good one. Default: the page routines' count.
  virtual int drawFailures() const;
};

// A host without windows: the page pictures are images that a drawing routine
// fills for the page shown, at the zoom, with view().YearOffset in force.
class PaintedPagesHost : public ExportHost {
 public:
  // Draws page (front page 0, months or weeks) into pic1, and the picture page
  // of a duplex month into pic2, at the zoom.
  using PageDrawer = std::function<void(int page, float zoom, QImage& pic1, QImage& pic2)>;
  // Nothing is drawn until the first navigation or drawCalendar().
  explicit PaintedPagesHost(PageDrawer drawer, int startPage = 0);

  void mnuGTMonth_Click(int index) override;
  void mnuPerCent_Click(int index) override;
  void setZoomEntry(int index) override;
  QImage Pic1() const override { return pic1_; }
  QImage Pic2() const override { return pic2_; }
  int shownPage() const override { return page_; }
  void drawCalendar() override;

  int draws() const { return draws_; }

 private:
  PageDrawer drawer_;
  int page_;
  int draws_ = 0;
  QImage pic1_, pic2_;
};

}  // namespace dw
