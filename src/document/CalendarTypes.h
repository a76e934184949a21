#pragma once
// The calendar type number (0..29) and the families the program groups the
// types into. Numbers outside 0..29 (a corrupt file) give what the formulas
// give: no family, pictures and bilingual offered.
#include <QString>
#include <cstdint>

namespace dw {

// One page per year, no front page: 0, 5, 6, 7, 10, 13, 14, 18, 22, 23, 26.
bool isSinglePageType(int type);
// Every type except 0, 3, 5, 6, 7, 13, 14, 17.
bool hasPictures(int type);
// The open calendar is a two-sided month calendar (type 15 or 21).
bool isDuplexType();
bool isDuplexType(int type);
// Pages by week: 11, 12, 29.
bool isWeekPlannerType(int type);
// Maternity (18) and Advent (19).
bool isSpecialPlannerType(int type);
// The wizard's "Cell Shading" column: 0, 3, 4, 8, 13, 14, 15, 19, 21.
bool offersCellShading(int type);
// Every type except 5, 6, 13, 14, 18.
bool supportsBilingual(int type);
// The page title can be aligned: not single-page, not 24, 27, 29 and not
// bilingual; or always for 7, 10, 22, 23, 26. Reads IsBilingual().
bool hasAlignableTitle(int type);

// Slot 0..53 of the shown month page: PageIndex, + 12 for the year after,
// + 24 for the year before (16-bit sum).
std::int16_t getPageSlot();
// Flat index of a grid cell: row * columns + col (32-bit).
std::int32_t gridCellIndex(int row, int col, int columns);

// The tool tip of the type's picture in the template gallery ("Planner (3)");
// empty outside 0..29.
QString calendarTypeName(int type);

}  // namespace dw
