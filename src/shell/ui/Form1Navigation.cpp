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
#include "platform/LocaleText.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/WaitCursor.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PagePicture.h"
#include "wizard/ui/FrmOverview.h"

namespace dw {

namespace {
constexpr int kFirstYear = 1582;
constexpr int kLastYear = 9999;

bool isStrip(int type) { return type == 2; }

// Leading decimal digits of the year box (an empty text gives 0).
int leadingNumber(const QString& text) {
  int v = 0, n = 0;
  for (QChar c : text) {
    if (c < u'0' || c > u'9' || ++n > 9) break;
    v = v * 10 + (c.unicode() - u'0');
  }
  return v;
}
}  // namespace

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

bool Form1::gtMonth(int n) {
  const int type = doc().CalenderType;
  View& v = view();
  action(QStringLiteral("mnuPromotion"))->setVisible(type != 18 && type != 19);
  action(QStringLiteral("mnuDayLabels"))->setVisible(n >= 1);
  action(QStringLiteral("mnuFrontPage"))->setVisible(n == 0);
  if (isSinglePageType(type)) {
    v.PageIndex = 1;
    action(QStringLiteral("mnuFrontPage"))->setVisible(false);
    drawCalendar(true);
    return true;
  }
  if (isWeekPlannerType(type)) {
    // The week button shows week n (the front page for 0) and draws it once;
    // PageIndex stays 1 on a week, the week itself is CurrentWeek.
    v.PageIndex = 1;
    v.CurrentWeek = std::clamp(v.CurrentWeek, 1, 52);
    CommandWeek_Click(n);
    Pic1->setFocus();
    return true;
  }
  if (v.PageIndex >= 1 && ToolPicMonthExt->isHidden()) {
    if (n == v.PageIndex || (isStrip(type) && n == v.PageIndex + 1)) return false;
  }
  v.PageIndex = n;
  if (isStrip(type) && n >= 2 && n <= 12 && n % 2 == 0) v.PageIndex = n - 1;
  showMonthLabel();
  action(QStringLiteral("mnuPromotion"))->setVisible(type != 18 && type != 19);
  drawCalendar(true);
  DragEnd();
  Pic1->setFocus();
  return true;
}

void Form1::CommandWeek_Click(int n) {
  const int type = doc().CalenderType;
  if (!isWeekPlannerType(type)) return;
  View& v = view();
  action(QStringLiteral("mnuDayLabels"))->setVisible(n >= 1);
  action(QStringLiteral("mnuFrontPage"))->setVisible(n == 0);
  if (n >= 1) {
    v.PageIndex = 1;
    v.CurrentWeek = shownWeekPage(doc().Year, n, !menus().mnuAmerican.checked, type == 12);
    drawCalendar(true);
  } else {
    v.PageIndex = 0;
    drawCalendar(true);
  }
  showMonthLabel();
  DragEnd();
}

void Form1::afterMonthStep() {
  const int type = doc().CalenderType;
  const int page = view().PageIndex;
  showMonthLabel();
  action(QStringLiteral("mnuDayLabels"))->setVisible(page >= 1);
  action(QStringLiteral("mnuFrontPage"))->setVisible(page == 0);
  action(QStringLiteral("mnuPromotion"))->setVisible(type != 18 && type != 19);
  drawCalendar(true);
  DragEnd();
}

void Form1::mnuNext_Click() {
  Document& d = doc();
  View& v = view();
  const int type = d.CalenderType;
  if (isWeekPlannerType(type)) {
    v.PageIndex = 1;
    const int next = v.CurrentWeek + (type == 12 ? 2 : 1);
    // Past the last week of the year (of 9999: its last whole week) to week 1.
    if (next > lastWeekPage(d.Year, !menus().mnuAmerican.checked)) {
      yearStep(std::min(d.Year + 1, kLastYear));
      CommandWeek_Click(1);
    } else {
      CommandWeek_Click(next);
    }
    action(QStringLiteral("mnuFrontPage"))->setVisible(v.PageIndex == 0);
  } else if (type == 19) {
    yearStep(d.Year < kLastYear ? d.Year + 1 : kLastYear);
    v.PageIndex = 12;
    // Page 12 is already the page index: draw the new year's page all the same.
    if (!gtMonth(12)) drawCalendar(true);
  } else if (isSinglePageType(type)) {
    yearStep(d.Year < kLastYear ? d.Year + 1 : kLastYear);
    drawCalendar(true);
  } else {
    if (v.PageIndex < (isStrip(type) ? 11 : 12)) {
      v.PageIndex += 1;
    } else if (d.Year + 1 <= kLastYear) {
      yearStep(d.Year + 1);
      v.PageIndex = 1;
    }
    if (isStrip(type) && v.PageIndex % 2 == 0) v.PageIndex = v.PageIndex < 12 ? v.PageIndex + 1 : 11;
    afterMonthStep();
  }
}

void Form1::mnuPrev_Click() {
  Document& d = doc();
  View& v = view();
  const int type = d.CalenderType;
  if (isWeekPlannerType(type)) {
    v.PageIndex = 1;
    if (v.CurrentWeek < 2) {
      yearStep(std::max(d.Year - 1, kFirstYear));
      CommandWeek_Click(53);
    } else {
      CommandWeek_Click(v.CurrentWeek - 1);
    }
    action(QStringLiteral("mnuFrontPage"))->setVisible(v.PageIndex == 0);
  } else if (isSinglePageType(type)) {
    v.PageIndex = 1;
    yearStep(d.Year >= kFirstYear + 2 ? d.Year - 1 : kFirstYear + 1);
    drawCalendar(true);
  } else if (type == 19) {
    v.PageIndex = 12;
    yearStep(d.Year >= kFirstYear + 2 ? d.Year - 1 : kFirstYear + 1);
    if (!gtMonth(12)) drawCalendar(true);
  } else {
    if (v.PageIndex >= (isStrip(type) ? 3 : 2)) {
      v.PageIndex -= 1;
    } else if (d.Year - 1 >= kFirstYear) {
      yearStep(d.Year - 1);
      v.PageIndex = 12;
    }
    if (isStrip(type) && v.PageIndex % 2 == 0) v.PageIndex -= 1;
    afterMonthStep();
  }
}

void Form1::cmdMonth_Click(int n) {
  if (n < 0 || n >= cmdMonth.size() || !isPrinted(cmdMonth[n])) return;
  view().YearOffset = 0;
  mnuGTMonth_Click(n);
}

void Form1::cmdMonthExt_Click(int i) {
  if (i < 0 || i >= cmdMonthExt.size() || !isPrinted(cmdMonthExt[i])) return;
  View& v = view();
  v.YearOffset = i / 13 - 1;
  if (doc().Year == kLastYear && v.YearOffset == 1) {
    msgBox(QStringLiteral("Sorry, Daywright does not support years past 9999!"));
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
  for (int i = 1; i <= 11; ++i) mnuGTMonth[i]->setVisible(t != 19);
  syncMenus();
  DragEnd();
}

void Form1::mnuDisplayFP_Click() {
  if (!isSinglePageType(doc().CalenderType)) mnuGTMonth_Click(0);
}

void Form1::mnuDisplayOverview_Click() {
  const int t = doc().CalenderType;
  if (isSinglePageType(t) || t == 19 || isWeekPlannerType(t)) return;
  int page = 1;
  {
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
  if (!m.mnuMultiMonth.checked) view().YearOffset = 0;
  updateTemplateMenus();
}

void Form1::EnableMonthToolbar() {
  const bool on = doc().CalenderType != 19;
  for (int i = 1; i <= 11 && i < cmdMonth.size(); ++i) cmdMonth[i]->setEnabled(on);
}

void Form1::Text1_Change() {
  Document& d = doc();
  const QString text = Text1->text();
  const int v = leadingNumber(text);
  if (v != d.Year && v > kFirstYear - 1 && v <= kLastYear) {
    d.Year = v;
    d.DocumentChanged = true;
    if (v == kLastYear - 1) view().YearOffset = 0;
    d.EasterDate = getEaster(d.Year);
    d.PesachDate = getPesach(d.Year);
    drawCalendar(true);
  } else if (text.size() == 4 && v != d.Year && v <= kFirstYear - 1) {
    msgBox(QStringLiteral("Sorry the Gregorian Calendar only came into being in 1582"), vbOKOnly | vbInformation,
           QStringLiteral("Gregorian Calendar"));
    setYearBox(d.Year);
  }
}

void Form1::Text1_LostFocus() { setYearBox(doc().Year); }

void Form1::UpDown1_DownClick() { setYearBox(leadingNumber(Text1->text()) - 1); }

void Form1::UpDown1_UpClick() {
  const int v = leadingNumber(Text1->text());
  if (v != kLastYear) setYearBox(v + 1);
}

}  // namespace dw
