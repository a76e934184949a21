#include "export/WindowlessPages.h"

#include <algorithm>

#include "canvas/DrawTarget.h"
#include "canvas/PageImage.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "document/PageNavigation.h"
#include "platform/Printer.h"
#include "templates/TemplateDispatch.h"

namespace dw {

void drawExportPage(int page, float zoom, QImage& pic1, QImage& pic2, bool firstLanguageOnly) {
  const double w = printer().widthTwips(), h = printer().heightTwips();
  const QSize size = ImageTarget::imageSize(w, h, zoom);
  pic1 = newPageImage(size.width(), size.height());
  if (pic1.isNull()) return;
  ImageTarget target(&pic1, w, h, zoom);
  target.clear();
  // The page as the window's navigation sets it.
  View& v = view();
  const PagePosition to = goToPage(doc().CalenderType, {doc().Year, v.PageIndex, v.CurrentWeek}, page, isoWeeks());
  v.PageIndex = to.page;
  v.CurrentWeek = to.week;
  if (isDuplexType()) {
    pic2 = newPageImage(size.width(), size.height());
    ImageTarget picturePage(&pic2, w, h, zoom);
    picturePage.clear();
    drawShownPage(target, &picturePage, true, firstLanguageOnly);
    picturePage.finish();
  } else {
    drawShownPage(target, nullptr, true, firstLanguageOnly);
    pic2 = pic1;
  }
  target.finish();
}

QImage drawExportPageAtWidth(int page, int widthPx, bool firstLanguageOnly) {
  const double fullWidth = ImageTarget::imageSize(printer().widthTwips(), printer().heightTwips(), 1.0).width();
  const float zoom = float(widthPx / std::max(1.0, fullWidth));
  QImage pic1, pic2;
  if (zoom <= 0) return pic1;
  // The element fonts carry the view's zoom: the page's own for this drawing.
  const float shown = view().zoomFactor;
  view().zoomFactor = zoom;
  drawExportPage(page, zoom, pic1, pic2, firstLanguageOnly);
  view().zoomFactor = shown;
  return pic1;
}

}  // namespace dw
