// Layout, display and language options of the main window's menus, and the
// start-up preferences. Each option changes a document field, marks the
// calendar changed and redraws the page.
#include <QMenu>

#include "base/App.h"
#include "base/VbConv.h"
#include "calendar/ui/FrmEDD.h"
#include "calendar/ui/Shading.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/FileCommands.h"
#include "document/MenuState.h"
#include "document/NewCalendar.h"
#include "language/LanguageServices.h"
#include "language/ui/FrmFonts.h"
#include "language/ui/Language.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "platform/Utilities.h"
#include "platform/ui/QtDialogs.h"
#include "shell/MainWindowSettings.h"
#include "shell/Preferences.h"
#include "shell/ui/Form1.h"
#include "wizard/ui/FrmWizard.h"

namespace dw {

void Form1::optionDone(bool markChanged) {
  if (markChanged) doc().DocumentChanged = true;
  syncMenus();
  drawCalendar(true);
}

void Form1::mnuAmerican_Click() {
  menus().mnuAmerican.checked = !menus().mnuAmerican.checked;
  optionDone();
}

namespace {
// Flips a check mark that excludes another: checking it unchecks the other.
void flipExcluding(MenuItem& item, MenuItem& other) {
  item.checked = !item.checked;
  if (item.checked) other.checked = false;
}
}  // namespace

void Form1::mnuNoSunday_Click() {
  flipExcluding(menus().mnuNoSunday, menus().mnuNoSaturday);
  optionDone();
}

void Form1::mnuNoSaturday_Click() {
  flipExcluding(menus().mnuNoSaturday, menus().mnuNoSunday);
  optionDone();
}

void Form1::mnuLayoutNoGrid_Click() {
  // The grid switch is stored in the calendar file, so it marks the calendar changed.
  menus().mnuLayoutNoGrid.checked = !menus().mnuLayoutNoGrid.checked;
  optionDone();
}

void Form1::mnuBorderStyle_Click() {
  MenuItem& thick = menus().mnuBorderStyle;
  thick.checked = !thick.checked;
  doc().BorderStyle = thick.checked ? 2 : 1;
  optionDone();
}

void Form1::mnuColLines_Click() {
  const auto colour = pickColour(uint32_t(doc().BorderColor));
  if (!colour) {
    syncMenus();
    return;
  }
  doc().BorderColor = int(*colour);
  optionDone();
}

void Form1::mnuFontHighlight_Click(int index) {
  if (index < 0 || index > 1) return;
  const auto colour = pickColour(uint32_t(doc().HighlightColour[index]));
  if (!colour) return;
  doc().HighlightColour[index] = int(*colour);
  // Shown at the next redraw.
  doc().DocumentChanged = true;
}

void Form1::mnuFontShadeColour_Click() {
  uint32_t shade = uint32_t(doc().ShadeColour);
  pickShadeColour(shade);
  doc().ShadeColour = int(shade);
  optionDone();
}

void Form1::mnuFontCellShading_Click() {
  {
    Shading shading(this, ToolPicMonthExt->isVisible());
    shading.exec();
  }
  // Marked and redrawn whichever button closed the window.
  optionDone();
}

void Form1::mnuYearFormat_Click(int index) {
  if (index < 0 || index > 5) return;
  checkOnly(menus().mnuYearFormat, index);
  if (index == 2) {
    // Cancel keeps the suffix as it was.
    const auto answer = inputBox(QStringLiteral("Enter text to follow CE year"), QStringLiteral("Year Suffix"),
                                 doc().CustomYearSuffix);
    if (answer) doc().CustomYearSuffix = *answer;
  }
  optionDone();
}

namespace {
// The column count of type 20 from the answer of its input box.
int columnCountFromAnswer(const QString& answer, int current) {
  if (answer.isEmpty()) return current;
  double v = 0;
  // Leading digits (with an optional fraction); no digits gives 0.
  int i = 0;
  while (i < answer.size() && answer[i] == u' ') ++i;
  int start = i;
  while (i < answer.size() && (answer[i].isDigit() || answer[i] == u'.')) ++i;
  if (i > start) v = vbVal(answer.mid(start, i - start));
  if (v > 8) return 8;
  if (v < 3) return 2;
  return int(vbRoundHalfEven(v));
}
}  // namespace

void Form1::mnuSetValue_Click() {
  Document& d = doc();
  const TypeValue value = calendarTypeInfo(d.CalenderType).value;
  if (value == TypeValue::DeliveryDate) {
    showFrmEDD(this);
  } else if (value == TypeValue::Columns) {
    const int proposed = d.NumCols >= 2 && d.NumCols <= 8 ? d.NumCols : 5;
    const auto answer = inputBox(QStringLiteral("Enter No of Columns (2 - 8)"), QStringLiteral("Number of Columns"),
                                 QString::number(proposed));
    if (answer) d.NumCols = columnCountFromAnswer(*answer, d.NumCols);
    const auto headers = editDocumentText(d.ColHeaders, QStringLiteral("Column Headers"),
                                          QStringLiteral("Enter ") + QString::number(d.NumCols) +
                                              QStringLiteral(" column headers separated by semicolons eg Alan;Barbara;Carolyn:"),
                                          kFontHeadings);
    if (headers) d.ColHeaders = *headers;
  } else {
    return;
  }
  optionDone();
}

void Form1::mnuLayoutFontDefaultSize_Click() {
  // The font-size routine marks the calendar changed itself.
  setDefaultFontSizes();
  optionDone(false);
}

void Form1::mnuLayoutFontsSelect_Click() {
  // The window marks the calendar changed and redraws when it is confirmed.
  FrmFonts fonts(this);
  fonts.exec();
  syncMenus();
}

void Form1::mnuDisable_Click() {
  menus().mnuDisable.checked = !menus().mnuDisable.checked;
  optionDone(false);
}

void Form1::mnuRefresh_Click() {
  DragEnd();
  optionDone(false);
}

void Form1::mnuUPArea_Click() {
  menus().mnuUPArea.checked = !menus().mnuUPArea.checked;
  // The page goes to the clipboard only without the printable-area frames.
  action(QStringLiteral("mnuCopy"))->setEnabled(!menus().mnuUPArea.checked);
  optionDone(false);
}

void Form1::mnuLayout_Click() {
  const int t = doc().CalenderType;
  const bool monthPage = view().PageIndex >= 1;
  MenuState& m = menus();
  m.mnuNoSunday.enabled = monthPage;
  m.mnuNoSaturday.enabled = monthPage;
  action(QStringLiteral("mnuYear"))->setEnabled(monthPage);
  m.mnuAmerican.enabled = monthPage && offers(t, kLayoutWeekStartOption);
  action(QStringLiteral("mnuTitleAlign"))->setEnabled(monthPage && hasAlignableTitle(t));
  QAction* setValue = action(QStringLiteral("mnuSetValue"));
  const TypeValue value = calendarTypeInfo(t).value;
  setValue->setEnabled(value != TypeValue::None);
  setValue->setText(value == TypeValue::DeliveryDate ? QStringLiteral("Set EDD")
                    : value == TypeValue::Columns    ? QStringLiteral("Columns")
                                                     : QStringLiteral("*"));
  syncMenus();
  DragEnd();
}

void Form1::mnuFonts_Click() {
  const int t = doc().CalenderType;
  const bool shading = offersCellShading(t);
  action(QStringLiteral("mnuFontCellShading"))->setEnabled(shading);
  action(QStringLiteral("mnuFontShadeColour"))->setEnabled(offers(t, kShadeColourOption));
  DragEnd();
}

void Form1::mnuLangTop_Click() {
  action(QStringLiteral("mnuLangSelect1"))->setEnabled(IsBilingual());
  DragEnd();
}

void Form1::mnuLangSelect_Click(int index) {
  // The chooser stores the language, marks the calendar changed and redraws
  // when it is confirmed.
  Language::choose(this, index == 1);
}

void Form1::mnuLanguageBilingual_Click() {
  MenuItem& b = menus().mnuLanguageBilingual;
  b.checked = !b.checked;
  updateTemplateMenus();
  optionDone();
}

void Form1::mnuLang_Click() {
  Document& d = doc();
  d.LanguageLCID[0] = 0;
  d.LanguageSection[0] = 0;
  d.LanguageCharSet[0] = app().SystemCharSet;
  setCharSetFactor();
  checkFontSubstitution();
  // The language is stored in the calendar file, so the calendar is marked changed.
  optionDone();
}

void Form1::mnuLangPreferred_Click() {
  loadLanguagePreferences(0);
  optionDone();
}

void Form1::mnuCurrent_Click() {
  dw::mnuCurrent_Click();
  syncMenus();
}

void Form1::mnuLastFile_Click() {
  dw::mnuLastFile_Click();
  syncMenus();
}

void Form1::mnuWizard_Click() {
  dw::mnuWizard_Click();
  syncMenus();
}

void Form1::showWizard() {
  // An unattended run shows no window.
  if (app().requestMode()) return;
  FrmWizard wizard(this);
  placeOverWindow(&wizard, this);
  // No hourglass over the window the user works in.
  setBusy(false);
  wizard.exec();
  setBusy(true);
  // Done changes the switches; Cancel may have changed "Open wth Wizard".
  syncMenus();
}

}  // namespace dw
