#pragma once
// The frame the month pages and planners draw around their calendar block:
// the page picture with its caption, the month title, the grid lines, and the
// contents of one day cell.
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

#include "base/VbDate.h"
#include "pictures/PictureLoader.h"
#include "platform/DrawTarget.h"

namespace dw {

struct ElementMarker;

// Pictures are painted while View Graphics is on or printing is under way.
bool showPictures();

// The picture of a page slot, or nullptr when the slot has none or it cannot
// be read (the page is then drawn as without a picture).
const PictureHolder* slotPicture(int slot, bool reload);

// The caption centred under the box, or 1.25 lines above the bottom margin
// when it would not fit there; nothing for an empty caption.
void drawPictureCaption(DrawTarget& target, const QString& caption, const ElementMarker& box);

// The page picture of the slot in PicLab(marker), which starts on defaultBox:
// with a picture that can be read, the stored box, else the box fit gives for
// the picture's width and height; painted, framed by the frame switch of
// frameSlot (-1: the picture's own slot), and, with caption, its caption drawn
// under it (without a picture only when captionAlone). The strip page shows
// its second month's picture in PicLab(1).
void drawSlotPicture(DrawTarget& target, int slot, bool reload, const QRectF& defaultBox,
                     const std::function<QRectF(double iw, double ih)>& fit, int marker = 0,
                     bool captionAlone = true, int frameSlot = -1, bool caption = true);

// The page picture of the slot in PicLab(0): the stored box, or a box of the
// height (by default a third of the height between the margins) at picTop,
// centred, with the picture's proportions, full width when it would be wider;
// painted, framed, and its caption drawn under it.
void drawPagePicture(DrawTarget& target, int slot, bool reload, double picTop,
                     std::optional<double> height = std::nullopt);

// The month title at the top margin in element font 0: "Month Year" fitted to
// the printable width and placed by the title alignment; bilingual, the year
// centred and the two month names at either margin. Ends the title line.
// With a lineBottom the title line ends there instead of starting at the top
// margin.
void drawPageTitle(DrawTarget& target, bool bilingual, int year, int month, double lineBottom = 0);

// Grid of columns x rows cells from (left, top) in the border colour, unless
// "No Grid Lines" is checked.
void drawGridLines(DrawTarget& target, double left, double top, double colW, double rowH, int columns, int rows);

// Easter Sunday and the first day of Pesach of a year, and whether each is to
// be marked on a month's page.
struct MonthMarks {
  VbDate easter = 0, pesach = 0;
  bool easterOn = false, pesachOn = false;
  static MonthMarks of(int year, int month);
};

// The Pesach mark of a day cell: the Hebrew word on calendars whose first
// language is Hebrew (in logical order, shaped by the text layout), else
// "Pesach".
QString pesachMark();

// One day cell of a month planner: shading, the day number in the left half,
// its moon, the Easter and Pesach marks, the set labels of one or both
// languages and up to five lines of the user's label; CurrentY ends at
// rowTop. The number stands 1/numberDivisor of the height of "M" below rowTop.
void drawDayCell(DrawTarget& target, double left, double rowTop, double colW, double rowH, int year, int month,
                 int day, int yearOffset, bool bilingual, const MonthMarks& marks, int numberDivisor = 5);

// The day cells of a month in seven columns of colW from left, a week to a
// row of rowH from gridTop, in the day font; the neighbouring months' days
// stay empty.
void drawMonthDayCells(DrawTarget& target, double left, double gridTop, double colW, double rowH, int year,
                       int month, int yearOffset, bool bilingual, const MonthMarks& marks, int numberDivisor = 5);

// Week offset of a month: weekday of its 1st from Monday = 0, plus 1 with
// Sunday-first weeks (7 stands for column 0). Day d sits in column
// (offset + d + 6) mod 7 and ends its week when (offset + d) mod 7 is 0.
int monthWeekOffset(int year, int month);
// Column (or row) 0..6 of day d of a month whose week offset is off.
inline int dayColumn(int off, int d) { return (off + d + 6) % 7; }

}  // namespace dw
