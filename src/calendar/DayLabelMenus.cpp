/*
 * Turns clicks on the label items into check marks in the shared menu state, which BuildAddLabels
 * reads when the label table is next rebuilt. A feast set passes through confirmBoth before
 * anything is written, so a No leaves both the menu and the document as they were. After a toggle
 * the document is marked changed first and the drawing is requested last, so the page is drawn
 * from the new check marks. The listing of user labels reads the document without changing it.
 */
#include "calendar/DayLabelMenus.h"


#include "base/App.h"
#include "base/DateRules.h"
#include "calendar/DateInformation.h"
#include "calendar/DayLabels.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "document/Redraw.h"
#include "platform/LocaleText.h"
#include "platform/MsgBox.h"

namespace dw {

namespace {

// After a toggle: the calendar has changed and the page is drawn again.
void changedAndRedraw() {
  doc().DocumentChanged = true;
  drawCalendar(true);
}

// The values serve as indexes into the names in alreadySelectedQuestion, so both lists must keep
// the same order.
enum class Religion { Christian, Islamic, Jewish, Orthodox };

bool religionChecked(const MenuState& m, Religion r) {
  switch (r) {
    case Religion::Christian: return christianChecked(m);
    case Religion::Islamic: return m.mnuDLIslamic.checked;
    case Religion::Jewish: return m.mnuDLJewish.checked;
    case Religion::Orthodox: return m.mnuDLOrthodox.checked;
  }
  return false;
}

QString alreadySelectedQuestion(Religion r) {
  static const char* const names[] = {"Christian events", "Islamic events", "Jewish events",
                                      "Eastern Orthodox Events"};
  return QStringLiteral("You have already selected %1 - Are you sure you want to include both?")
      .arg(QLatin1String(names[int(r)]));
}

// Asks about every other religion already switched on, in order; false when
// the user answered No.
bool confirmBoth(const QString& title, std::initializer_list<Religion> others) {
  // Each religion already on gets its own question, and the first No ends the loop. With Islamic
  // and Orthodox on, switching on Jewish asks twice if the first answer is Yes. The second button,
  // No, is the default, so pressing Enter at once declines.
  const MenuState& m = menus();
  for (Religion r : others) {
    if (!religionChecked(m, r)) continue;
    if (msgBox(alreadySelectedQuestion(r), vbQuestion | vbYesNo | vbDefaultButton2, title) == vbNo) return false;
  }
  return true;
}

// A feast-set item: the questions when it is about to be switched on, then
// the toggle.
void toggleFeastSet(MenuItem& item, const QString& title, std::initializer_list<Religion> others) {
  // Switching a set off never asks: the test for a checked item comes first and skips confirmBoth.
  if (!item.checked && !confirmBoth(title, others)) return;
  item.checked = !item.checked;
  changedAndRedraw();
}

}  // namespace

// Writes only the enabled flags and the Orthodox caption. Check marks are left alone, so an item
// greyed out for one calendar type keeps its tick for the next one.
void setDayLabelMenuStates(MenuState& m, int T, int year) {
  const bool special = isSpecialPlannerType(T);
  // Neither a single-page type nor a special planner: the feast, national and daylight-saving
  // items depend on this alone, while the other items ask offers() about the type.
  const bool ordinary = !isSinglePageType(T) && !special;
  m.mnuAmerican.enabled = offers(T, kLabelsWeekStartOption);
  m.mnuDLUserPref.enabled = m.mnuDLView.enabled = m.mnuDLQuick.enabled = offers(T, kUserLabelsOption);
  for (auto& i : m.mnuDLWeekNos) i.enabled = offers(T, kWeekNumbersOption);
  for (auto& i : m.mnuDLChristian) i.enabled = ordinary;
  // These two also need a year of 9900 or earlier; for 9901 they are disabled even on an ordinary
  // calendar.
  m.mnuDLJewish.enabled = m.mnuDLIslamic.enabled = ordinary && year < 9901;
  m.mnuDLOrthodox.enabled = m.mnuDLNational.enabled = ordinary;
  for (auto& i : m.mnuDLNationalEvents) i.enabled = ordinary;
  for (auto& i : m.mnuDLdaylightsaving) i.enabled = ordinary;
  m.mnuDLMoon.enabled = offers(T, kMoonOption);
  m.mnuPesachMark.enabled = offers(T, kPesachMarkOption);
  m.mnuEasterMark.enabled = offers(T, kEasterMarkOption);
  m.mnuDLOrthodox.caption = m.mnuUseJulian.checked
                                ? QStringLiteral("+ Eastern &Orthodox Events (Julian Calendar)")
                                : QStringLiteral("+ Eastern &Orthodox Events (New Calendar)");
}

void mnuDayLabels_Click() { setDayLabelMenuStates(menus(), doc().CalenderType, doc().Year); }

// Item 0 is the full set and item 1 the shortened one, as getSetLabels reads them. Since the two
// exclude each other, this cannot go through toggleFeastSet, and the other item is unchecked only
// after all questions are answered Yes.
void mnuDLChristian_Click(int index) {
  if (index < 0 || index > 1) return;
  MenuState& m = menus();
  MenuItem& item = m.mnuDLChristian[index];
  if (!item.checked) {
    if (!confirmBoth(QStringLiteral("Christian Events"), {Religion::Islamic, Religion::Jewish, Religion::Orthodox}))
      return;
    // The full and the shortened set are never both switched on from here.
    m.mnuDLChristian[1 - index].checked = false;
  }
  item.checked = !item.checked;
  changedAndRedraw();
}

void mnuDLIslamic_Click() {
  toggleFeastSet(menus().mnuDLIslamic, QStringLiteral("Islamic Events"),
                 {Religion::Christian, Religion::Jewish, Religion::Orthodox});
}

void mnuDLJewish_Click() {
  toggleFeastSet(menus().mnuDLJewish, QStringLiteral("Jewish Events"),
                 {Religion::Islamic, Religion::Christian, Religion::Orthodox});
}

void mnuDLOrthodox_Click() {
  toggleFeastSet(menus().mnuDLOrthodox, QStringLiteral("Orthodox Easter"),
                 {Religion::Islamic, Religion::Christian, Religion::Jewish});
}

namespace {
// Toggles a day mark and marks the calendar changed; the page is drawn again
// only when the marked day can be on it.
void toggleDayMark(MenuItem& item, VbDate markedDay, bool pesach) {
  // The toggle and the changed flag come before the page test, so a mark outside the page shown is
  // still recorded although nothing is drawn.
  item.checked = !item.checked;
  doc().DocumentChanged = true;
  const View& v = view();
  if (markChangesPage(doc().CalenderType, markedDay, v.PageIndex, v.CurrentWeek, pesach)) drawCalendar(true);
}
}  // namespace

void mnuEasterMark_Click() { toggleDayMark(menus().mnuEasterMark, getEaster(doc().Year), false); }

void mnuPesachMark_Click() { toggleDayMark(menus().mnuPesachMark, getPesach(doc().Year), true); }

// The index is the menu position, the one held in NationalSet::menuIndex, not the place of the set
// in the running order.
void mnuDLNationalEvents_Click(int index) {
  if (index < 0 || index >= int(menus().mnuDLNationalEvents.size())) return;
  MenuItem& item = menus().mnuDLNationalEvents[index];
  item.checked = !item.checked;
  changedAndRedraw();
}

void mnuDLdaylightsaving_Click(int index) {
  if (index < 0 || index > 2) return;
  MenuItem& item = menus().mnuDLdaylightsaving[index];
  item.checked = !item.checked;
  // The calendar file stores the three items: a change must be saved.
  changedAndRedraw();
}

void mnuDLMoon_Click() {
  menus().mnuDLMoon.checked = !menus().mnuDLMoon.checked;
  changedAndRedraw();
}

// The index is also the mode that getSetLabels hands to setWeekLabels. Clicking the checked item
// unchecks it and leaves no numbering on.
void mnuDLWeekNos_Click(int index) {
  if (index < 0 || index > 2) return;
  auto& group = menus().mnuDLWeekNos;
  group[index].checked = !group[index].checked;
  if (group[index].checked)
    for (int i = 0; i < 3; ++i)
      if (i != index) group[i].checked = false;
  changedAndRedraw();
}

// All three headings appear even when a year has no labels. A label on 25 December is listed as
// "25-12: text" when userCharSet is not 0. A label of several rows keeps its own CR LFs and so
// spreads over several lines.
QString userDayLabelListing(const Document& d, int userCharSet) {
  static const char* const headings[] = {"Year - 1:", "Main Year:", "Year + 1:"};
  const QString crlf = QStringLiteral("\r\n");
  QString text;
  for (int k = -1; k <= 1; ++k) {
    // k runs from -1 to 1 as the year offset of the document's table, so the heading index is k +
    // 1.
    text += QLatin1String(headings[k + 1]) + crlf;
    for (int m = 1; m <= 12; ++m)
      for (int day = 1; day <= 31; ++day) {
        const QString& label = d.DayLabel(k, m, day);
        if (label.isEmpty()) continue;
        if (userCharSet != 0)
          text += QStringLiteral("%1-%2: ").arg(day).arg(m);
        else
          text += QStringLiteral("%1 %2: ").arg(day).arg(getUserMonthName(m, false));
        text += label + crlf;
      }
  }
  return text;
}

void mnuDLView_Click() {
  msgBox(userDayLabelListing(doc(), app().SystemCharSet), vbInformation, QStringLiteral("User Defined Day Labels"));
}

}  // namespace dw
