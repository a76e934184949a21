#pragma once
// The preview of a calendar type for the wizard's style choice: the open
// calendar's texts and colours drawn by the type's template, widthPx wide.
#include <QImage>

namespace dw {

// The type's first page (the front page's follower: a month, the year page,
// the Advent calendar's December) drawn by its template; the open calendar,
// its view and menus are as they were afterwards.
QImage drawTypePreview(int type, int widthPx);

}  // namespace dw
