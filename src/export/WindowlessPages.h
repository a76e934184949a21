#pragma once
// A page of the open calendar drawn for export without the main window, the
// way its page navigation draws it (tests drive exports through it).
#include <QImage>

namespace dw {

// Draws a page of the open calendar for export at the zoom (Pic1, and Pic2
// for the picture page of the duplex types); firstLanguageOnly as for
// drawShownPage.
void drawExportPage(int page, float zoom, QImage& pic1, QImage& pic2, bool firstLanguageOnly = false);

}  // namespace dw
