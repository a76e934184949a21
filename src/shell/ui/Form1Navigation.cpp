// Page navigation (Next, Previous, Go to Page, the month, MultiMonth and week
// toolbars, the Display menu) and the year box of the navigator panel.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "base/DateRules.h"
#include "base/VbConv.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "document/PageNavigation.h"
#include "platform/LocaleText.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/WaitCursor.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PagePicture.h"
#include "wizard/ui/FrmOverview.h"

namespace dw {

namespace {
// Leading decimal digits of the year box (an empty text gives 0).
int leadingNumber(const QString& text) {
  // Stops at the first character that is not a digit, and after nine digits, so the value cannot
  // overflow an int: "19a5" gives 19 and "abc" gives 0.
  int v = 0, n = 0;
  for (QChar c : text) {
    if (c < u'0' || c > u'9' || ++n > 9) break;
    v = v * 10 + (c.unicode() - u'0');
  }
  return v;
}
}  // namespace

// The week planner is tested first because its PageIndex stays 1 on a week and would name the
// wrong thing. A page outside 0 to 12 leaves the label as it was.
void Form1::showMonthLabel() {
  const int type = doc().CalenderType;
  const View& v = view();
  if (isWeekPlannerType(type)) {
    LabelMonth->setText(QString::number(v.CurrentWeek));
  } else if (v.PageIndex == 0) {
    LabelMonth->setText(QStringLiteral("Front Page"));
  } else if (v.PageIndex >= 1 && v.PageIndex <= 12) {
    LabelMonth->setText(getUserMonthName(v.PageIndex, false));
  }
}

// The comparison must come before Year is overwritten, or the change would go unnoticed. The year
// box is set last: Text1_Change then finds the document's own year in it and does not draw again.
void Form1::yearStep(int year) {
  Document& d = doc();
  if (d.Year != year) d.DocumentChanged = true;  // Year is stored in the calendar file
  d.Year = year;
  d.EasterDate = getEaster(year);
  d.PesachDate = getPesach(year);
  setYearBox(year);
}

void Form1::setYearBox(int year) { Text1->setText(QString::number(year)); }

void Form1::showYear(int year) { setYearBox(year); }

void Form1::mnuGTMonth_Click(int n) {
  gtMonth(n);
}

namespace {
// A copy of the present position, from which the navigation functions work out the new one without
// changing the view.
PagePosition shownPosition() { return {doc().Year, view().PageIndex, view().CurrentWeek}; }
}  // namespace

// Returns false only when page n was already shown and nothing was drawn; moveTo uses this to draw
// the page itself.
bool Form1::gtMonth(int n) {
  const int type = doc().CalenderType;
  View& v = view();
  action(QStringLiteral("mnuPromotion"))->setVisible(!isSpecialPlannerType(type));
  action(QStringLiteral("mnuDayLabels"))->setVisible(n >= 1);
  action(QStringLiteral("mnuFrontPage"))->setVisible(n == 0);
  if (isSinglePageType(type)) {
    v.PageIndex = goToPage(type, shownPosition(), n, isoWeeks()).page;
    action(QStringLiteral("mnuFrontPage"))->setVisible(false);
    // Names the year's page, not the page of the calendar shown before.
    showMonthLabel();
    drawCalendar(true);
    return true;
  }
  if (isWeekPlannerType(type)) {
    // Week n (the front page for 0) is shown and drawn once; PageIndex stays
    // 1 on a week, the week itself is CurrentWeek.
    showWeek(goToPage(type, shownPosition(), n, isoWeeks()), n);
    Pic1->setFocus();
    return true;
  }
  // The shortcut holds only while the MultiMonth toolbar is hidden. With that toolbar, the same
  // month may have been chosen in another year's row and has to be drawn.
  if (v.PageIndex >= 1 && ToolPicMonthExt->isHidden() && showsPage(type, v.PageIndex, n)) return false;
  v.PageIndex = goToPage(type, shownPosition(), n, isoWeeks()).page;
  showMonthLabel();
  action(QStringLiteral("mnuPromotion"))->setVisible(!isSpecialPlannerType(type));
  drawCalendar(true);
  DragEnd();
  Pic1->setFocus();
  return true;
}

void Form1::CommandWeek_Click(int n) {
  const int type = doc().CalenderType;
  if (!isWeekPlannerType(type)) return;
  showWeek(goToWeek(type, shownPosition(), n, isoWeeks()), n);
}

// The position comes from to, while n only decides which menus are visible. PageIndex and
// CurrentWeek must both be set before the page is drawn.
void Form1::showWeek(const PagePosition& to, int n) {
  View& v = view();
  action(QStringLiteral("mnuDayLabels"))->setVisible(n >= 1);
  action(QStringLiteral("mnuFrontPage"))->setVisible(n == 0);
  v.PageIndex = to.page;
  v.CurrentWeek = to.week;
  drawCalendar(true);
  showMonthLabel();
  DragEnd();
}

void Form1::afterMonthStep() {
  const int type = doc().CalenderType;
  const int page = view().PageIndex;
  showMonthLabel();
  action(QStringLiteral("mnuDayLabels"))->setVisible(page >= 1);
  action(QStringLiteral("mnuFrontPage"))->setVisible(page == 0);
  action(QStringLiteral("mnuPromotion"))->setVisible(!isSpecialPlannerType(type));
  drawCalendar(true);
  DragEnd();
}

void Form1::mnuNext_Click() { moveTo(nextPage(doc().CalenderType, shownPosition(), isoWeeks())); }

void Form1::mnuPrev_Click() { moveTo(previousPage(doc().CalenderType, shownPosition(), isoWeeks())); }

// Applies a position found by nextPage or previousPage. The year is stepped before the page is
// drawn, so going from December to January draws January with the new year's Easter and Pesach
// dates.
void Form1::moveTo(const PagePosition& to) {
  Document& d = doc();
  View& v = view();
  switch (calendarTypeInfo(d.CalenderType).pages) {
    case PageModel::Weeks:
    case PageModel::TwoWeeks:
      if (to.year != d.Year) yearStep(to.year);
      v.PageIndex = 1;
      showWeek(to, to.week);
      action(QStringLiteral("mnuFrontPage"))->setVisible(v.PageIndex == 0);
      break;
    case PageModel::December:
      yearStep(to.year);
      v.PageIndex = to.page;
      // Page 12 is already the page index: draw the new year's page all the same.
      if (!gtMonth(to.page)) drawCalendar(true);
      break;
    case PageModel::YearPage:
      yearStep(to.year);
      v.PageIndex = to.page;
      drawCalendar(true);
      break;
    case PageModel::Months:
    case PageModel::TwoMonths:
      if (to.year != d.Year) yearStep(to.year);
      v.PageIndex = to.page;
      afterMonthStep();
      break;
  }
}

void Form1::cmdMonth_Click(int n) {
  // A month switched off for printing cannot be opened from its button either.
  if (n < 0 || n >= cmdMonth.size() || !isPrinted(cmdMonth[n])) return;
  // This toolbar has no rows for other years, so an offset left by the MultiMonth toolbar is
  // cleared.
  view().YearOffset = 0;
  mnuGTMonth_Click(n);
}

void Form1::cmdMonthExt_Click(int i) {
  if (i < 0 || i >= cmdMonthExt.size() || !isPrinted(cmdMonthExt[i])) return;
  View& v = view();
  // Three rows of 13 buttons stand for the previous, the present and the next year, each with the
  // front page and twelve months. Button 30 gives 30 / 13 - 1 = 1 and 30 % 13 = 4: April of the
  // next year.
  v.YearOffset = i / 13 - 1;
  if (doc().Year == kLastNavigableYear && v.YearOffset == 1) {
    msgBox(QStringLiteral("Sorry, Daywright does not support years past 9999!"));
    // After the message the same month of the present year is shown instead.
    v.YearOffset = 0;
  }
  mnuGTMonth_Click(i % 13);
}

void Form1::toggleMonthPrinting(QPushButton* button) { setPrinted(button, !isPrinted(button)); }

void Form1::mnuDisplay_Click() {
  const int t = doc().CalenderType;
  const bool single = isSinglePageType(t);
  action(QStringLiteral("mnuDisplayFP"))->setEnabled(!single);
  action(QStringLiteral("mnuDisplayOverview"))
      ->setEnabled(!single && !isWeekPlannerType(t) && !isDuplexType(t) && ToolPicMonthExt->isHidden());
  menus().mnuPerCent[0].enabled = printer().paperSize != 8;
  const bool months = calendarTypeInfo(t).pages != PageModel::December;
  // A December type keeps only entries 0 and 12; EnableMonthToolbar does the same for the toolbar
  // buttons.
  for (int i = 1; i <= 11; ++i) mnuGTMonth[i]->setVisible(months);
  syncMenus();
  DragEnd();
}

void Form1::mnuDisplayFP_Click() {
  if (!isSinglePageType(doc().CalenderType)) mnuGTMonth_Click(0);
}

void Form1::mnuDisplayOverview_Click() {
  const PageModel pages = calendarTypeInfo(doc().CalenderType).pages;
  if (pages != PageModel::Months && pages != PageModel::TwoMonths) return;
  int page = 1;
  {
    // The block ends the overview and the wait cursor before the chosen page is drawn below.
    FrmOverview overview(this, view().PageIndex, Pic1->image);
    WaitCursor wait;
    overview.exec();
    page = overview.chosenPage();
  }
  // Back on the chosen page, or on the page shown before when it was closed.
  mnuGTMonth_Click(page);
}

void Form1::mnuNav_Click() {
  QAction* nav = action(QStringLiteral("mnuNav"));
  // The action has flipped its own check mark already when the user chose it.
  if (sender() != nav) nav->setChecked(!nav->isChecked());
  PicYearBox->setVisible(nav->isChecked());
}

void Form1::mnuMultiMonth_Click() {
  MenuState& m = menus();
  m.mnuMultiMonth.checked = !m.mnuMultiMonth.checked;
  // Otherwise the offset chosen on the toolbar would stay in force after the toolbar is switched
  // off.
  if (!m.mnuMultiMonth.checked) view().YearOffset = 0;
  updateTemplateMenus();
}

void Form1::EnableMonthToolbar() {
  const bool on = calendarTypeInfo(doc().CalenderType).pages != PageModel::December;
  for (int i = 1; i <= 11 && i < cmdMonth.size(); ++i) cmdMonth[i]->setEnabled(on);
}

// Works on the text as it is being typed. "202" is out of range but has only three characters, so
// nothing happens yet; "2024" sets the year and draws. Only a four-character text below the first
// year brings the message.
void Form1::Text1_Change() {
  Document& d = doc();
  const QString text = Text1->text();
  const int v = leadingNumber(text);
  if (v != d.Year && v > kFirstNavigableYear - 1 && v <= kLastNavigableYear) {
    d.Year = v;
    d.DocumentChanged = true;
    if (v == kLastNavigableYear - 1) view().YearOffset = 0;
    d.EasterDate = getEaster(d.Year);
    d.PesachDate = getPesach(d.Year);
    drawCalendar(true);
  } else if (text.size() == 4 && v != d.Year && v <= kFirstNavigableYear - 1) {
    msgBox(QStringLiteral("Sorry the Gregorian Calendar only came into being in 1582"), vbOKOnly | vbInformation,
           QStringLiteral("Gregorian Calendar"));
    // Puts the document's year back; the change this causes finds equal years and ends without a
    // second message.
    setYearBox(d.Year);
  }
}

// Replaces an unfinished or out-of-range entry with the document's year when the box is left.
void Form1::Text1_LostFocus() { setYearBox(doc().Year); }

// The arrows change only the text; the year itself is checked and taken over in Text1_Change.
void Form1::UpDown1_DownClick() { setYearBox(leadingNumber(Text1->text()) - 1); }

void Form1::UpDown1_UpClick() {
  const int v = leadingNumber(Text1->text());
  if (v != kLastNavigableYear) setYearBox(v + 1);
}

}  // namespace dw
