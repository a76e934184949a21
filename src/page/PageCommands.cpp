/*
 * Carries out the page commands for extra texts, picture and logo boxes, and picture and logo
 * files. The calendar type and the page in view select a slot, and the document's arrays are then
 * changed at that slot and the document marked changed. Box positions and sizes are whole
 * thousandths of the page. On strip calendars, where two periods share a page, odd periods lie in
 * the left half and even ones in the right, which starts at 500.
 */
#include "page/PageCommands.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include "base/App.h"
#include "base/DateRules.h"
#include "base/VbConv.h"
#include "document/CalendarFile.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/PageRequest.h"
#include "document/DocumentHost.h"
#include "document/MenuState.h"
#include "page/MonthNames.h"
#include "page/PageFonts.h"
#include "platform/IniFile.h"
#include "platform/LocaleText.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"
#include "platform/WaitCursor.h"

namespace dw {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool weekPlanner() { return isWeekPlannerType(doc().CalenderType); }
bool onePage() { return isSinglePageType(doc().CalenderType); }

QString monthName(int month) { return month >= 1 && month <= 12 ? getUserMonthName(month, false) : QString(); }

// The four stored values of a slot's box.
struct Box {
  // The members are references into the document, so assigning through a Box, even a const one,
  // changes the stored values. Copy them to plain variables when a snapshot is needed.
  int &left, &top, &width, &height;
};
Box box(BoxKind kind, int slot) {
  Document& d = doc();
  const auto s = std::size_t(slot);
  if (kind == BoxKind::Picture) return {d.PicLeft[s], d.PicTop[s], d.PicWidth[s], d.PicHeight[s]};
  return {d.LogoPicLeft[s], d.LogoPicTop[s], d.LogoPicWidth[s], d.LogoPicHeight[s]};
}

// The period number of the page shown on a strip page: even is its right half.
int shownPeriod() {
  return calendarTypeInfo(doc().CalenderType).pages == PageModel::TwoWeeks ? view().CurrentWeek : view().PageIndex;
}

// Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
int roundedThousandths(double v) { return int(vbRoundHalfEven(v)); }

}  // namespace

// index is 0 for the first text of the page and 1 for the second half of a strip page. A
// single-page calendar has one text, in slot 1, whatever the index.
int extraTextSlot(int index) {
  if (weekPlanner()) return view().CurrentWeek + index;
  if (onePage()) return 1;
  return getPageSlot() + index;
}

QString extraTextEditCaption(int item) {
  const View& v = view();
  const QString stem = QStringLiteral("Add/Edit Extra Text for ");
  if (item == 0 && v.PageIndex == 0) return stem + QStringLiteral("front Page");
  // Comes before the week and month captions, since item 1 has no period of its own unless the
  // page is a strip.
  if (item == 1 && !IsStripCal()) return QStringLiteral("Add/Edit 2");
  if (weekPlanner()) return stem + QStringLiteral("Week ") + QString::number(v.CurrentWeek + item);
  if (onePage()) return stem + QStringLiteral("Year Planner");
  return stem + monthName(v.PageIndex + item);
}

// Week 53 has no partner on a two-week page: the second half would be week 54, beyond the last
// one. The front page has no second half either.
bool extraTextSecondHalfOffered() {
  const View& v = view();
  return IsStripCal() && v.PageIndex != 0 && !(v.CurrentWeek == 53 && calendarTypeInfo(doc().CalenderType).pages == PageModel::TwoWeeks);
}

QString extraTextPrompt(int index) {
  if (weekPlanner()) return QStringLiteral("Add extra text here for week number ") + QString::number(extraTextSlot(index)) + u':';
  if (onePage()) return QStringLiteral("Add additional text here:");
  const View& v = view();
  const bool multiMonth = menus().mnuMultiMonth.checked;
  // The year offset is named only in multi-month mode; otherwise the prompt just ends in a colon.
  const QString year = multiMonth && v.YearOffset == -1  ? QStringLiteral(" (Year - 1):")
                       : multiMonth && v.YearOffset == 1 ? QStringLiteral(" (Year + 1):")
                                                          : QStringLiteral(":");
  return QStringLiteral("Add extra text here for ") + monthName(v.PageIndex + index) + year;
}

QString extraTextQuickEntryPrompt() {
  return weekPlanner() ? QStringLiteral("Enter lines in format WW Text") + kCrLf + QStringLiteral("eg 43 Text for week 43")
                       : QStringLiteral("Enter lines in format MM Text") + kCrLf + QStringLiteral("eg 01 Text for January");
}

bool quickEntryExtraTexts(const QString& lines) {
  static const QRegularExpression format(QStringLiteral("^[0-9]{2} "));
  const bool week = weekPlanner();
  const int maxNo = week ? 53 : 12;
  const QString help = week ? QStringLiteral("Lines must be in the format WW Text") + kCrLf +
                                  QStringLiteral("eg 12 Text for week twelve ")
                            : QStringLiteral("Lines must be in the format MM Text") + kCrLf +
                                  QStringLiteral("eg 01 Text for January");
  const QString title = QStringLiteral("Incorrect Format");
  Document& d = doc();
  int n = 0;
  for (const QString& line : lines.split(kCrLf)) {
    // Blank lines are counted too, so the number in a message matches the line the user typed.
    ++n;
    if (line.isEmpty()) continue;
    const QString quoted = kCrLf + kCrLf + u'"' + line + u'"' + kCrLf + kCrLf + help;
    // Two digits, a space and at least one more character are needed; "05 " alone is refused.
    if (line.size() < 4 || !format.match(line).hasMatch()) {
      // OK skips the line and goes on. Cancel ends the entry with false, but texts added from
      // earlier lines stay in the document.
      if (msgBox(QStringLiteral("Line ") + QString::number(n) + QStringLiteral(" is incorrectly formatted and was ignored.") +
                     quoted,
                 vbExclamation | vbOKCancel, title) == vbCancel)
        return false;
      continue;
    }
    const int number = line.left(2).toInt();
    // The pattern lets 00 and 99 through, so the range is tested here, before the number is used
    // as a slot.
    if (number < 1 || number > maxNo) {
      if (msgBox(line.left(2) + QStringLiteral(" is not a valid ") + (week ? QStringLiteral("week") : QStringLiteral("month")) +
                     QStringLiteral(" number (01 to ") + QString::number(maxNo) + u')' + kCrLf + QStringLiteral("Line ") +
                     QString::number(n) + QStringLiteral(" was ignored.") + quoted,
                 vbExclamation | vbOKCancel, title) == vbCancel)
        return false;
      continue;
    }
    // The number is the slot itself. A text already there is kept and the new one goes on a line
    // below: "01 A" followed by "01 B" leaves A and B in slot 1.
    QString& text = d.ExtraText[std::size_t(number)];
    if (!text.isEmpty()) text += kCrLf;
    text += line.mid(3);
    // Set per accepted line, so an entry with no usable line leaves the document unmarked.
    d.DocumentChanged = true;
  }
  return true;
}

void removeAllExtraTexts() {
  Document& d = doc();
  // Starts at 1: the front page's text in slot 0 is kept.
  for (int s = 1; s < kPageSlots; ++s) d.ExtraText[std::size_t(s)].clear();
  d.DocumentChanged = true;
}

int boxSlot(BoxKind kind, bool forAlignment) {
  const int type = doc().CalenderType;
  // Must precede the front page test: when aligning, the logo of these types is in slot 1
  // whichever page is shown.
  if (forAlignment && kind == BoxKind::Logo && (onePage() || isSpecialPlannerType(type))) return 1;
  if (shownPageRequest().page == 0) return 0;
  if (weekPlanner()) return view().CurrentWeek;
  return getPageSlot();
}

bool boxStored(BoxKind kind, int slot) {
  // The range is tested first because box() indexes the arrays with the slot unchecked.
  if (slot < 0 || slot >= kPageSlots) return false;
  const Box b = box(kind, slot);
  return b.width > 0 && b.height > 0;
}

void alignBox(BoxKind kind, int index) {
  Document& d = doc();
  const Box b = box(kind, boxSlot(kind, true));
  const double W = printer().widthTwips();
  // The paper width is the divisor below; without a usable one the box stays as it is and the
  // document is not marked.
  if (W <= 0) return;
  // Brings the margins to thousandths of the paper width, the unit of the box: 600 twips on a
  // 12000 twip page are 50.
  const double mL = d.Margin[0] * 1000.0 / W, mR = d.Margin[2] * 1000.0 / W, w = b.width;
  const bool strip = IsStripCal();
  const double page = strip ? 500 : 1000;
  // Index 0 is left, 1 centred, anything else right. On a strip page with margins of 50 and a
  // width of 200 these give 50, 150 and 250; the right half then adds 500, so centred becomes 650.
  double left = index == 0 ? mL : index == 1 ? (page - w - mL - mR) / 2 + mL : page - mR - w;
  if (strip && shownPeriod() % 2 == 0) left += 500;
  b.left = roundedThousandths(left);
  d.DocumentChanged = true;
}

void resetBox(BoxKind kind) {
  const Box b = box(kind, boxSlot(kind));
  // A zero size is what boxStored reports as not stored; left and top keep their old values.
  b.width = 0;
  b.height = 0;
  doc().DocumentChanged = true;
}

bool applyBoxToAll(BoxKind kind) {
  Document& d = doc();
  const int type = d.CalenderType;
  const bool week = weekPlanner();
  const bool pictures = kind == BoxKind::Picture;
  // Only pictures ask for confirmation, with No as the default button; logos are changed at once.
  if (pictures) {
    if (!hasPictures(type) || onePage()) return false;
    const QString what = week ? QStringLiteral("week's") : QStringLiteral("month's");
    if (msgBox(QStringLiteral("Do you want to set size and postion of ALL pictures in calendar to the size and position of this ") +
                   what + QStringLiteral(" picture?"),
               vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Size and Position of Calendar Pictures")) != vbYes)
      return false;
  }
  const int source = week ? view().CurrentWeek : getPageSlot();
  // Logos cover the front page and, on month calendars, the 36 slots of three years, shown or not.
  // Pictures leave slot 0 out.
  const int first = pictures ? 1 : 0, last = week ? 53 : pictures ? 12 : 36;
  const bool strip = IsStripCal();
  // Zero is even as well, so the front page has to be excluded explicitly or its logo would count
  // as lying in the right half.
  const bool sourceRight = pictures ? source % 2 == 0 : shownPeriod() % 2 == 0 && shownPeriod() >= 1;
  const Box from = box(kind, source);
  // Takes a snapshot as if the source lay in the left half, because from refers to a slot the loop
  // also overwrites. A left of 620 in a right half becomes 120; odd slots then get 120 and even
  // ones 620.
  const int left = from.left - (strip && sourceRight ? 500 : 0), top = from.top, width = from.width, height = from.height;
  for (int s = first; s <= last; ++s) {
    // The slots of the adjoining years keep the parity of their month, as they are shifted by 12
    // and 24: slot 14 is a February and lies on the right like slot 2.
    const bool right = s % 2 == 0 && (pictures || s >= 1);
    const Box to = box(kind, s);
    to.left = left + (strip && right ? 500 : 0);
    to.top = top;
    to.width = width;
    to.height = height;
  }
  d.DocumentChanged = true;
  return true;
}

bool pictureFitOffered() {
  const Document& d = doc();
  return view().PageIndex != 0 && d.CalWidth >= 1 && d.CalHeight > 0;
}

bool fitPictureToCalendar(int twoLinesHeight) {
  Document& d = doc();
  const int month = view().PageIndex;
  if (month < 1) return false;
  const double cL = d.CalLeft, cT = d.CalTop, cW = d.CalWidth, cH = d.CalHeight;
  auto set = [&](int slot, double l, double t, double w, double h) {
    const Box b = box(BoxKind::Picture, slot);
    b.left = roundedThousandths(l);
    b.top = roundedThousandths(t);
    b.width = roundedThousandths(w);
    b.height = roundedThousandths(h);
  };
  switch (calendarTypeInfo(d.CalenderType).pictureFit) {
    // The grid has seven equal rows with the weekdays in the first: top 100 and height 700 give a
    // picture at 200, 600 high.
    case PictureGridFit::BelowWeekdays: set(month, cL, cH / 7 + cT, cW, cH * 6 / 7); break;
    // One heading row and a row per day: 31 days in a height of 640 make rows of 20, so the
    // picture starts 20 lower and is 620 high.
    case PictureGridFit::BelowHeadingRow: {
      const double days = daysInMonth(month, d.Year);
      set(month, cL, cH / (days + 1) + cT, cW, cH - cH / (days + 1));
      break;
    }
    // Leaves out the first eighth of the width and the top 41st of the height: a width of 800
    // moves the left side by 100 and leaves 700.
    case PictureGridFit::BesideWeekColumn: set(month, cW / 8 + cL, cH / 41 + cT, cW - cW / 8, cH - cH / 41); break;
    // Writes to the December slot whatever month is in view; twoLinesHeight must be in the same
    // thousandths as the calendar's top and height.
    case PictureGridFit::BelowTwoLines:
      set(kDecemberPictureSlot, cL, cT + twoLinesHeight, cW, cH - twoLinesHeight);
      break;
    // No box changes here, yet the document is still marked and true returned.
    case PictureGridFit::None: break;
  }
  d.DocumentChanged = true;
  return true;
}

void removeAllPictures() {
  Document& d = doc();
  // The range end is included, and the second test keeps the index inside the arrays. Boxes keep
  // their position and size.
  for (int s = 0; s <= pictureRangeEnd(d.CalenderType) && s < kPageSlots; ++s) {
    d.Picture[std::size_t(s)].clear();
    d.PictureCaption[std::size_t(s)].clear();
    d.PictureBorder[std::size_t(s)] = false;
  }
  d.DocumentChanged = true;
}

QString defaultLogoFile() {
  return getSetting(QStringLiteral("Preferences"), QStringLiteral("DefaultLOGO"),
                    app().resourceFolder + QStringLiteral("dw_logo.png"));
}

bool useDefaultLogoEverywhere() {
  const QString file = defaultLogoFile();
  if (!fileExists(file)) {
    msgBox(QStringLiteral("The specified file for default logo does not exist") + kCrLf + file, vbExclamation,
           QStringLiteral("Default Logo Picture"));
    return false;
  }
  Document& d = doc();
  // Covers every slot, also those of pages the calendar type does not show.
  for (QString& logo : d.LogoPicture) logo = file;
  d.DocumentChanged = true;
  return true;
}

bool composePagePicture() {
  Document& d = doc();
  // The slot of the page shown: the week on the week planners.
  const int slot = weekPlanner() ? view().CurrentWeek : getPageSlot();
  if (slot < 0 || slot >= kPageSlots) return false;
  QString& picture = d.Picture[std::size_t(slot)];
  // The editor gets a copy, so the stored picture changes only after the user agrees below.
  QString file = picture;
  {
    // The inner block ends the wait cursor before the question appears.
    WaitCursor wait;
    documentHost().showPictureEditor(file);
  }
  // A name differing only in case counts as the same picture and raises no question.
  if (!file.isEmpty() && fileExists(file) && file.compare(picture, Qt::CaseInsensitive) != 0) {
    const QString month = GetMonth(view().PageIndex, 0);
    if (msgBox(QStringLiteral("Do you want to use \"") + file + QStringLiteral("\" for ") + month + u'?',
               vbYesNo | vbQuestion, month + QStringLiteral(" Illustration")) == vbYes) {
      picture = file;
      d.DocumentChanged = true;
    }
  }
  // Tells whether there is a file name after the editor closes, not whether the document changed:
  // answering No still returns true.
  return !file.isEmpty();
}

}  // namespace dw
