#include "document/CalendarTypes.h"

#include "document/Document.h"
#include "document/MenuState.h"

namespace dw {

namespace {
bool oneOf(int type, std::initializer_list<int> list) {
  for (int t : list)
    if (t == type) return true;
  return false;
}
}  // namespace

bool isSinglePageType(int type) { return oneOf(type, {0, 5, 6, 7, 10, 13, 14, 18, 22, 23, 26}); }
bool hasPictures(int type) { return !oneOf(type, {0, 3, 5, 6, 7, 13, 14, 17}); }
bool isDuplexType(int type) { return type == 15 || type == 21; }
bool isDuplexType() { return isDuplexType(doc().CalenderType); }
bool isWeekPlannerType(int type) { return oneOf(type, {11, 12, 29}); }
bool isSpecialPlannerType(int type) { return type == 18 || type == 19; }
bool offersCellShading(int type) { return oneOf(type, {0, 3, 4, 8, 13, 14, 15, 19, 21}); }
bool supportsBilingual(int type) { return !oneOf(type, {5, 6, 13, 14, 18}); }

bool hasAlignableTitle(int type) {
  if (oneOf(type, {7, 10, 22, 23, 26})) return true;
  return !isSinglePageType(type) && !oneOf(type, {24, 27, 29}) && !IsBilingual();
}

std::int16_t getPageSlot() {
  const int p = view().PageIndex;
  switch (view().YearOffset) {
    case -1: return std::int16_t(p + 24);
    case 1: return std::int16_t(p + 12);
    default: return std::int16_t(p);
  }
}

std::int32_t gridCellIndex(int row, int col, int columns) {
  return std::int32_t(row) * std::int32_t(columns) + std::int32_t(col);
}

QString calendarTypeName(int type) {
  static const char* const names[kCalendarTypes] = {
      "Year Planner (0)",
      "3 Month Calendar (1)",
      "Strip Calendar (2)",
      "Planner (3)",
      "Illustrated Planner (4)",
      "Open 4 Year Planner (5)",
      "Open Mini Year Planners (6)",
      "Open Year Planner (7)",
      "Open Right to Left Illustrated Month Calendar (8)",
      "Open Picture Calendar (9)",
      "Picture Year Planner (10)",
      "Week Planner (11)",
      "Strip Week Planner (12)",
      "Year by Saturday Weeks (13)",
      "Year organised in  Weeks (14)",
      "Drop Down Doublesided Calendar (15)",
      "Illustrated Planner with minicalendars (16)",
      "Planner with minicalendars (17)",
      "Maternity Calendar (18)",
      "Advent Calendar (19)",
      "Itemised Month Organiser (20)",
      "Drop Down Doublesided Calendar with minicalendars (21)",
      "Picture Year Planner (22)",
      "2 x 6 Picture Year Planner (23)",
      "3 Month Calendar B  (24)",
      "Illustr. Single Strip (25)",
      "2 x 6 Picture Year Planner (26)",
      "Single Strip with Minicalendars (27)",
      "Line Calendar (28)",
      "Week in Line (29)",
  };
  if (type < 0 || type >= kCalendarTypes) return {};
  return QString::fromLatin1(names[type]);
}

}  // namespace dw
