// National holiday sets. Every set adds its rows in a fixed order to slot 0,
// each row through AddSetEvent with the row's duplicate flag.
#include "calendar/DateRules.h"
#include "calendar/LabelSets.h"

namespace dw {

namespace {

// The frame every set shares: the displayed year, Easter, the line-calendar
// switch and the row adder.
struct HolidayRows {
  SetLabelTable& table;
  const int Y;
  const VbDate E;
  const bool line;  // line calendar: the rows' line-calendar texts

  HolidayRows(SetLabelTable& t, const LabelContext& ctx)
      : table(t), Y(ctx.year), E(getEaster(ctx.year)), line(ctx.calendarType == 28) {}

  void add(VbDate d, const char* text, bool noDuplicate, const char* lineText = nullptr) {
    const char* chosen = line && lineText ? lineText : text;
    if (!*chosen) return;
    table.addSetEvent(0, vbMonth(d), vbDay(d), QString::fromUtf8(chosen), noDuplicate);
  }
  void add(int month, int day, const char* text, bool noDuplicate, const char* lineText = nullptr) {
    add(dateSerial(Y, month, day), text, noDuplicate, lineText);
  }
};

}  // namespace

void setUKHolidays(SetLabelTable& t, const LabelContext& ctx) {
  HolidayRows r(t, ctx);
  const int Y = r.Y;
  const VbDate E = r.E;
  r.add(12, 31, "Hogmanay", true);
  r.add(1, 1, "New Year", true);
  r.add(2, 14, "St Valentine's Day", true);
  r.add(3, 1, "St David's Day", true);
  r.add(3, 17, "St Patrick's Day", true);
  r.add(E - 2, "Good Friday", true);
  r.add(E, "Easter", true);
  r.add(4, 23, "St George's Day", true);
  r.add(11, 30, "St Andrew's Day", true);
  r.add(10, 31, "Halloween", true);
  r.add(12, 25, "Christmas", true);
  r.add(12, 26, "Boxing Day", true, "Boxing / Day");
  if (Y > 1605) r.add(11, 5, "Guy Fawkes", false);
  if (Y > 1759) r.add(1, 25, "Burns Night", false);
  if (Y >= 1926) r.add(7, 12, "Battle of Boyne (NI)", false);
  if (Y >= 1945) r.add(nthWeekday(Y, 11, vbSunday, 2), "Remembrance Sun.", true);
  if (Y >= 1919 && Y <= 1938) r.add(11, 11, "Armistice Day", true);
  // Mothering Sunday: the fourth Sunday of Lent.
  if (Y > 1914) r.add(E - 21, "Mothers Day", true);
  if (Y < 1871) return;

  r.add(E + 1, "Easter Monday", true, "Easter / Monday");
  if (Y >= 1978) r.add(nthWeekday(Y, 5, vbMonday, 1), "May BH(E+W,NI)", true);

  // New Year's Day falling on a weekend.
  const int jan1 = vbWeekday(dateSerial(Y, 1, 1));
  const char* newYearSubstitute = Y <= 1973 ? "BH(Sco)" : "UK BH";
  if (jan1 == vbSaturday) r.add(1, 3, newYearSubstitute, false);
  else if (jan1 == vbSunday) r.add(1, 2, newYearSubstitute, false);
  // The Scottish 2 January, moved to the next free weekday.
  if (Y >= 1973) {
    const int jan2 = vbWeekday(dateSerial(Y, 1, 2));
    int day = jan2 == vbSaturday || jan2 == vbSunday ? 4 : jan2 == vbMonday ? 3 : 2;
    r.add(1, day, "BH(Sco)", false);
  }

  if (Y == 2002) {
    r.add(6, 3, "Golden Jubilee QEII", false);
    r.add(6, 4, "Spring BH", false);
  }
  if (Y <= 1970) r.add(E + 50, "Whit Monday", true);
  if (Y >= 1971 && Y <= 1977) r.add(lastWeekday(Y, 5, vbMonday), "Spring BH(E+W,NI)", false);
  if (Y >= 1978 && Y != 2002) r.add(lastWeekday(Y, 5, vbMonday), "Spring BH", false);

  if (Y >= 1926) {
    const int jul12 = vbWeekday(dateSerial(Y, 7, 12));
    if (jul12 == vbSunday) r.add(7, 13, "BH (NI)", false);
    else if (jul12 == vbSaturday) r.add(7, 14, "BH (NI)", false);
  }
  r.add(nthWeekday(Y, 8, vbMonday, 1), "BH (Sco)", false);
  r.add(lastWeekday(Y, 8, vbMonday), "BH(E+W,NI)", false);

  // Christmas and Boxing Day falling on a weekend.
  switch (vbWeekday(dateSerial(Y, 12, 25))) {
    case vbFriday:
      r.add(12, 28, Y < 1974 ? "BH(E+W,NI)" : "UK BH", false);
      break;
    case vbSaturday:
      r.add(12, 27, "UK BH", false);
      r.add(12, 28, Y < 1974 ? "BH(E+W,NI)" : "UK BH", false);
      break;
    case vbSunday:
      r.add(12, 27, "UK BH", false);
      break;
  }
}

}  // namespace dw
