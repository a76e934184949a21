// The main window's date-information commands: Easter and Pascha, Pesach, the
// Islamic months and the Julian calendar of the page's month, two of them
// with a printout; and the switch for the Julian dates of the Orthodox feasts.
#include "base/App.h"
#include "base/DateRules.h"
#include "calendar/DateInformation.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/LocaleIds.h"
#include "platform/MsgBox.h"
#include "print/TextPrintout.h"
#include "shell/ui/Form1.h"

namespace dw {

namespace {

// The ISO style on systems whose default locale is not on the ANSI character set.
bool isoStyle() { return app().SystemCharSet != 0; }
QLocale userLocale() { return localeOfLcid(0); }

void showInfo(const InfoMessage& m) { msgBox(m.text, vbInformation, m.title); }

// Shows the text with the "Print?" question (No the default) and prints it on Yes.
void offerPrint(const InfoMessage& m, int icon) {
  if (msgBox(m.text + QStringLiteral("\r\nPrint?"), vbYesNo | vbDefaultButton2 | icon, m.title) == vbYes)
    printTextDocument(m.title.trimmed(), m.text);
}

}  // namespace

void Form1::mnuEaster_Click() {
  const int year = doc().Year;
  showInfo(easterMessage(year, getEaster(year), isoStyle(), userLocale()));
}

void Form1::mnuPassover_Click() {
  const int year = doc().Year;
  showInfo(passoverMessage(year, getPesach(year), isoStyle(), userLocale()));
}

void Form1::mnuHijra_Click() { offerPrint(hijraMessage(doc().Year, isoStyle(), userLocale()), 0); }

void Form1::mnuJ_Click() { showInfo(julian2Message(doc().Year, infoMonth(view().PageIndex), userLocale())); }

void Form1::mnuViewJulian_Click() {
  offerPrint(julianCalendarMessage(doc().Year, infoMonth(view().PageIndex), isoStyle(), userLocale()), vbInformation);
}

void Form1::mnuUseJulian_Click() {
  // A preference of the program, not of the calendar: nothing to save.
  menus().mnuUseJulian.checked = !menus().mnuUseJulian.checked;
  syncMenus();
  drawCalendar(true);
}

}  // namespace dw
