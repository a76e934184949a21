#pragma once
// What the exports use of the main window: the page buttons' not-to-be-printed
// marks and the redraw after a clipboard copy. The pages themselves are drawn
// from requests (drawPage); tests draw stand-ins of their own.
#include "export/WindowlessPages.h"

namespace dw {

class ExportHost {
 public:
  virtual ~ExportHost() = default;
  // Draws the requested page into pictures of its own; by default with the
  // templates (drawExportPage).
  virtual ExportPage drawPage(const PageRequest& request, bool record);
  // The month toolbar's button index struck through (page left out).
  virtual bool pageLeftOut(int index) const;
  // The multi-month toolbar is shown, and its button index struck through.
  virtual bool multiMonthToolbarVisible() const;
  virtual bool pageLeftOutExt(int index) const;
  // Redraws the page shown (after the clipboard copy); by default the
  // redraw of the installed page view (drawCalendar of Redraw.h).
  virtual void drawCalendar();
  // How many drawing steps have failed so far (whatever the user answered):
  // the exports compare it before and after drawing a page, so that a page
  // that failed never passes as a good one. Default: the page routines' count.
  virtual int drawFailures() const;
};

}  // namespace dw
