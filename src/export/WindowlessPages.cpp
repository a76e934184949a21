/*
 * Draws a calendar page into pictures made for that page alone, or records its painting for later.
 * drawExportPage does the work: it makes one target, or two for a duplex month, has the page
 * drawn, then finishes each target and takes its painting. drawExportPageAtWidth reaches it
 * through a zoom worked out from a pixel width, and PageDrawer's default passes its request
 * straight on.
 */
#include "export/WindowlessPages.h"

#include <algorithm>

#include "canvas/PageImage.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "platform/Printer.h"
#include "templates/TemplateDispatch.h"

namespace dw {

ExportPage drawExportPage(const PageRequest& request, bool record, bool firstLanguageOnly) {
  ExportPage page;
  const double w = printer().widthTwips(), h = printer().heightTwips();
  // A recorded page is painted later on a picture of its own: it is drawn on
  // a placeholder of one pixel (not a page picture, whose kept memory a
  // picture of another size would give up).
  const QSize size = record ? QSize(1, 1) : ImageTarget::imageSize(w, h, request.zoom);
  auto picture = [&] { return record ? QImage(size, QImage::Format_RGB32) : newPageImage(size.width(), size.height()); };
  page.pic1 = picture();
  // The caller then gets null pictures and null paintings, with nothing drawn.
  if (page.pic1.isNull()) return page;
  ImageTarget target(&page.pic1, w, h, request.zoom);
  target.clear();
  if (record) target.recordPainting();
  std::unique_ptr<ImageTarget> picturePage;
  // Pages numbered below 1 get no separate picture page, even in a duplex type.
  if (isDuplexType() && request.page >= 1) {
    page.pic2 = picture();
    picturePage = std::make_unique<ImageTarget>(&page.pic2, w, h, request.zoom);
    picturePage->clear();
    if (record) picturePage->recordPainting();
  }
  drawPage(request, target, picturePage.get(), firstLanguageOnly);
  if (request.page >= 1) drawSampleCross(target);
  if (picturePage) {
    picturePage->finish();
    page.painting2 = picturePage->takePainting();
  }
  target.finish();
  page.painting1 = target.takePainting();
  if (!picturePage) {
    // Both halves are filled for the other types too, so a caller need not ask the type. QImage
    // copies share their pixels until one is changed.
    page.pic2 = page.pic1;
    page.painting2 = page.painting1;
  }
  return page;
}

ExportPage PageDrawer::drawPage(const PageRequest& request, bool record) { return drawExportPage(request, record); }

QImage drawExportPageAtWidth(const PageRequest& request, int widthPx, bool firstLanguageOnly) {
  const double fullWidth = ImageTarget::imageSize(printer().widthTwips(), printer().heightTwips(), 1.0).width();
  PageRequest atWidth = request;
  // Zoom is the wanted width over the width at zoom 1: 204 pixels of a page 816 wide gives 0.25.
  // The lower bound of 1 keeps a page without width from dividing by zero.
  atWidth.zoom = float(widthPx / std::max(1.0, fullWidth));
  if (atWidth.zoom <= 0) return QImage();
  return drawExportPage(atWidth, false, firstLanguageOnly).pic1;
}

}  // namespace dw
