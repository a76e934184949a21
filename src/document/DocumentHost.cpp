#include "document/DocumentHost.h"

#include "document/CalendarFile.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/FileCommands.h"
#include "document/MenuState.h"
#include "document/NewCalendar.h"
#include "document/PageNavigation.h"
#include "pictures/PictureCache.h"

namespace dw {

namespace {
DocumentHost* g_host = nullptr;
}

void DocumentHost::updateTemplateMenus() {
  // Of the menus the type enables, the document reads the bilingual switch only.
  menus().mnuLanguageBilingual.enabled = supportsBilingual(doc().CalenderType);
}

void DocumentHost::mnuGTMonth_Click(int n) {
  // The page state only: without the main window there is nothing to redraw.
  View& v = view();
  const PagePosition to = goToPage(doc().CalenderType, {doc().Year, v.PageIndex, v.CurrentWeek}, n, isoWeeks());
  v.PageIndex = to.page;
  v.CurrentWeek = to.week;
}

void DocumentHost::UpdateMenus() { dw::UpdateMenus(); }

// Without the main window there are no toolbars: every page is printed.
bool DocumentHost::monthButtonPrinted(int) const { return true; }
bool DocumentHost::monthExtButtonPrinted(int) const { return true; }

void DocumentHost::useDefaultFontSizes() { setDefaultFontSizes(); }

bool DocumentHost::mnuSave1_Click() { return dw::mnuSave1_Click(); }

void DocumentHost::clearPagePictures() { pictureCache().clear(); }

// Without the main window there is no wizard to show.
void DocumentHost::showWizard() {}

void setDocumentHost(DocumentHost* host) { g_host = host; }

DocumentHost& documentHost() {
  static DocumentHost fallback;
  if (DocumentHost* scoped = DocumentHostScope::current()) return *scoped;
  return g_host ? *g_host : fallback;
}

}  // namespace dw
