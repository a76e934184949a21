/*
 * Turns the current document into a fresh calendar of a given type, either in place or as a
 * separate value. The work is done by openTemplate, which changes the document, menu state, view
 * and printer orientation through their global accessors and asks the host for captions, menus and
 * navigation. Its steps run in a fixed order, because font sizes depend on the type and
 * orientation set before them, and the start page on the finished set-up. newCalendarValue runs
 * the same steps inside scopes that give them their own calendar and host.
 */
#include "document/NewCalendar.h"

#include <QDate>
#include <cmath>

#include "base/App.h"
#include "base/DateRules.h"
#include "base/VbConv.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/DocumentHost.h"
#include "document/MenuState.h"
#include "document/PrinterServices.h"
#include "document/Redraw.h"
#include "platform/CharSets.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"
#include "platform/StepRunner.h"

namespace dw {

namespace {

// Square twips of an A4 page as printers report it (11909 x 16834).
constexpr double kA4Area = 200476106.0;

constexpr int kMinFontSize = 6;

// Lifts sizes that scaling has made too small; a size of 5 becomes 6, and larger ones stay.
void raiseSmallFonts() {
  for (ElementFontRecord& f : doc().ElementFont)
    if (f.Size < kMinFontSize) f.Size = kMinFontSize;
}

// A colour setting of section "Settings"; a value that is not a number is an error.
int colourSetting(const QString& key, int defaultValue) {
  // The range is checked because the result is narrowed to int. The error thrown here ends
  // openTemplate's run and is shown in its message box.
  std::optional<long long> v = getSettingLongStrict(QStringLiteral("Settings"), key, defaultValue);
  if (!v || *v < INT32_MIN || *v > INT32_MAX) {
    throw VbError(13, QStringLiteral("Type mismatch: setting \"%1\" = \"%2\" is not a colour")
                          .arg(key, getSetting(QStringLiteral("Settings"), key)));
  }
  return int(*v);
}

}  // namespace

// Scales the type's sizes by the square root of the paper area relative to A4, so that text
// shrinks with the page's sides. Half the area gives about 0.707, which turns size 20 into 14. A
// printer that reports no size leaves the factor at 1. Type, first language and orientation must
// be set before the call.
void setDefaultFontSizes() {
  Document& d = doc();
  double factor = 1.0;
  const double w = printer().widthTwips(), h = printer().heightTwips();
  if (w > 0 && h > 0) factor = std::sqrt(std::round(w) * std::round(h) / kA4Area);
  const int cs = d.LanguageCharSet[0];
  if (isCJKCharSet(cs) || cs == kJohabCharSet) factor *= 0.7;
  d.DocumentChanged = true;
  const CalendarTypeInfo& info = calendarTypeInfo(d.CalenderType);
  const bool landscape = printer().orientation != kPortrait;
  for (std::size_t n = 0; n < kFontElements; ++n) {
    // A landscape size of 0 means the type has none of its own and the general size applies. If
    // that is 0 too, the element keeps the size it had, apart from the minimum.
    const int v = landscape && info.landscapeFontSizes[n] ? info.landscapeFontSizes[n] : info.fontSizes[n];
    if (v > 0) d.ElementFont[n].Size = int(vbRoundHalfEven(v * factor));
  }
  raiseSmallFonts();
}

namespace {

// Runs three steps in order: type, page and sizes; colours; then positions and start page. An
// exception in one is reported and skips the rest, while changes already made stay. The steps
// capture locals by reference, which holds because they all run before this function returns.
void openTemplate(int& type, bool retainColours, bool retainPictures) {
  Document& d = doc();
  MenuState& m = menus();
  DocumentHost& host = documentHost();
  d.DocumentChanged = true;

  std::vector<StepRunner::Step> steps;
  auto add = [&steps](StepRunner::Step s) { steps.push_back(std::move(s)); };

  add([&] {
    // type is a reference, so the caller sees the replacement as well.
    if (type >= kCalendarTypes) type = 1;
    d.CalenderType = type;
    view().YearOffset = 0;
    d.FilePath.clear();
    host.setCaption(QStringLiteral("Daywright"));
    host.updateTemplateMenus();
    d.EasterDate = getEaster(d.Year);
    d.PesachDate = getPesach(d.Year);
    const bool singlePage = isSinglePageType(type);
    if (!singlePage) {
      d.CalendarTitle = QStringLiteral("My\r\nCalendar\r\nTitle");
      d.FPText = frontTextPlaceholder();
      d.TxTWidth[0] = d.TxTHeight[0] = 0;
      d.CalTitleWidth = d.CalTitleHeight = 0;
    }
    d.Margin = {567, singlePage ? 567 : 1134, 567, 567};
    if (!retainPictures) {
      for (int n = 0; n <= 12; ++n) {
        d.Picture[n].clear();
        d.PictureCaption[n].clear();
        d.PictureBorder[n] = false;
      }
      d.Picture[0] = app().resourceFolder + QStringLiteral("dw_logo.png");
    }
    checkOnly(m.mnuPromAlignH, 1);
    host.updateTemplateMenus();
    const CalendarTypeInfo& info = calendarTypeInfo(type);
    for (int i = 0; i < 3; ++i) m.mnuTitleAlignH[i].checked = info.titleAlign == i;
    const bool landscape = info.landscape;
    // The orientation has to be settled before setDefaultFontSizes, which reads the printer's
    // measurements and orientation.
    if (landscape && printer().orientation == kPortrait) setOrientation(kLandscape);
    if (!landscape && printer().orientation == kLandscape) setOrientation(kPortrait);
    setDefaultFontSizes();
    // The December page (the Advent calendar) starts without Saturdays.
    if (info.pages == PageModel::December) {
      m.mnuNoSaturday.checked = true;
      m.mnuNoSunday.checked = false;
    }
    raiseSmallFonts();
  });
  add([&] {
    if (retainColours) return;
    d.HighlightColour = {0xFF0000, 0xFF};
    for (int n = 0; n < kFontElements; ++n) {
      const int def = n == 2 ? 0xFF00 : n == 6 ? 0xFF : 0;
      d.ElementFont[n].Color = colourSetting(QStringLiteral("DefaultFontColor") + QString::number(n), def);
    }
    d.BorderColor = colourSetting(QStringLiteral("DefaultColour10"), 0);
    d.FrontPageBackgroundColour = colourSetting(QStringLiteral("DefaultColour11"), int(vbRGB(255, 255, 180)));
    d.FrontPageBorderColour = colourSetting(QStringLiteral("DefaultColour12"), 0);
    d.ShadeColour = colourSetting(QStringLiteral("DefaultColour13"), int(vbRGB(220, 220, 220)));
  });
  add([&] {
    for (MenuItem& item : m.mnuPrevFiles) item.checked = false;
    // Only empty names are filled, so fonts already chosen carry over to the new calendar.
    for (int n = 0; n < kFontElements; ++n) {
      if (d.ElementFont[n].Name.isEmpty())
        d.ElementFont[n].Name = (n == 0 || n == 6) ? QStringLiteral("Arial") : QStringLiteral("Times New Roman");
    }
    checkMargins();
    view().PageIndex = 0;
    const int cs = d.LanguageCharSet[0];
    // Overrides the size computed in the first step, so it has to come after it. Arabic and
    // simplified Chinese are set to 14 whatever the size was; for traditional Chinese 14 is only a
    // ceiling, so 18 becomes 14 and 12 stays.
    int& headings = d.ElementFont[kFontHeadings].Size;
    if (cs == kArabicCharSet || cs == kSimplifiedChineseCharSet) headings = 14;
    else if (cs == kTraditionalChineseCharSet && headings > 14) headings = 14;
    d.PicLeft.fill(0);
    d.PicTop.fill(0);
    d.PicWidth.fill(0);
    d.PicHeight.fill(0);
    // Starts at 1 and so leaves slot 0 alone; the first step clears that slot's width and height
    // on types that are not single-page.
    for (int n = 1; n < kPageSlots; ++n) d.TxTLeft[n] = d.TxTTop[n] = d.TxTWidth[n] = d.TxTHeight[n] = 0;
    d.CalLeft = d.CalTop = d.CalWidth = d.CalHeight = 0;
    host.showYear(d.Year);
    host.EnableMonthToolbar();
    if (isDuplexType(type)) host.mnuPageHeight_Click();
    // The start page.
    const QDate today = QDate::currentDate();
    const PageModel pages = calendarTypeInfo(type).pages;
    // With "Open at current date" checked, a day in August opens page 8, or the week containing it
    // on a week planner. Year-page and December types have no such choice and take the fixed start
    // page below.
    if (m.mnuCurrent.checked && pages != PageModel::YearPage && pages != PageModel::December) {
      if (isWeekPlannerType(type)) {
        host.mnuGTMonth_Click(getWeekNumber(fromQDate(today), isoWeeks()));
      } else {
        host.mnuGTMonth_Click(today.month());
        // Set after the navigation, because the host's page change may itself write CurrentWeek.
        view().CurrentWeek = 1;
      }
    } else {
      host.mnuGTMonth_Click(pages == PageModel::December ? 12 : 1);
      if (!isWeekPlannerType(type)) view().CurrentWeek = 1;
    }
  });
  for (const auto& s : steps) {
    try {
      s();
    } catch (const VbError& e) {
      msgBox(QString::number(e.number) + QStringLiteral(": ") + e.description, vbOKOnly | vbExclamation,
             QStringLiteral("Problem Opening Template"));
      return;
    } catch (const std::exception& e) {
      msgBox(QStringLiteral("5: ") + QString::fromLocal8Bit(e.what()), vbOKOnly | vbExclamation,
             QStringLiteral("Problem Opening Template"));
      return;
    }
  }
}

}  // namespace

// The text is built on the first call and kept, so the returned reference stays valid afterwards.
const QString& frontTextPlaceholder() {
  static const QString text = QStringLiteral("Double click\r\nHERE\r\nto edit this text.");
  return text;
}

void OpenTemplate(int& type, bool retainColours) { openTemplate(type, retainColours, app().RetainPictures); }

// Starts from the current document, menus, view and printer, so whatever openTemplate does not
// reset carries over. Both scopes must be in place before openTemplate runs, since it reaches its
// state through doc(), menus() and documentHost(). The host is declared before its scope and
// therefore outlives it.
CalendarValue newCalendarValue(int type) {
  CalendarValue calendar{doc(), menus(), view(), printer()};
  const CalendarValueScope scope(calendar);
  // Without the main window: what the new calendar asks of it stays here.
  DocumentHost quiet;
  const DocumentHostScope host(quiet);
  openTemplate(type, false, false);
  return calendar;
}

void mnuFileWizard_Click() {
  DocumentHost& host = documentHost();
  host.setBusy(true);
  // The wizard is modal, so the busy state lasts until it is closed.
  host.showWizard();
  host.setBusy(false);
}

}  // namespace dw
