#pragma once
// Pages of the open calendar drawn for export, print previews and thumbnails
// from their requests, each into pictures of its own: the view and the main
// window's pictures are left alone.
#include <QImage>
#include <memory>

#include "canvas/DrawTarget.h"
#include "document/PageRequest.h"

namespace dw {

// A drawn page: the calendar page, and the picture page of a duplex month
// (the calendar page again for the other types).
struct ExportPage {
  QImage pic1, pic2;
  // With record: what would have been painted on pic1 and pic2, which are
  // then placeholders of one pixel (the painting is made for the page's size).
  std::shared_ptr<const PagePainting> painting1, painting2;
};

// Draws the exports' pages from their requests: by default with the
// templates (drawExportPage); tests draw stand-ins of their own.
class PageDrawer {
 public:
  virtual ~PageDrawer() = default;
  virtual ExportPage drawPage(const PageRequest& request, bool record);
};

// Draws the request's page at its zoom, with the sample cross of "Disable
// Calendar (for sample)" over a calendar page; firstLanguageOnly as for
// drawPage.
ExportPage drawExportPage(const PageRequest& request, bool record = false, bool firstLanguageOnly = false);

// The calendar page drawn widthPx wide at the zoom that gives (thumbnails and
// miniatures). A null image when the width leaves nothing to draw.
QImage drawExportPageAtWidth(const PageRequest& request, int widthPx, bool firstLanguageOnly = false);

}  // namespace dw
