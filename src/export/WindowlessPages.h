#pragma once
// A page of the open calendar drawn for export without the main window, the
// way its page navigation draws it (tests drive exports through it).
#include <QImage>

namespace dw {

// Draws a page of the open calendar for export at the zoom (Pic1, and Pic2
// for the picture page of the duplex types); firstLanguageOnly as for
// drawShownPage.
void drawExportPage(int page, float zoom, QImage& pic1, QImage& pic2, bool firstLanguageOnly = false);

// The calendar page drawn widthPx wide at the zoom that gives (thumbnails and
// miniatures); the view's zoom is put back afterwards. A null image when the
// width leaves nothing to draw.
QImage drawExportPageAtWidth(int page, int widthPx, bool firstLanguageOnly = false);

}  // namespace dw
