#include "document/DocumentHost.h"

#include <algorithm>
#include <cmath>

#include "base/DateRules.h"
#include "document/CalendarFile.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/FileCommands.h"
#include "document/MenuState.h"
#include "pictures/PictureCache.h"
#include "platform/Printer.h"

namespace dw {

namespace {
DocumentHost* g_host = nullptr;
}

void DocumentHost::updateTemplateMenus() {
  // TODO(updateTemplateMenus): the main window enables every menu per type;
  // the document itself needs only the bilingual switch.
  menus().mnuLanguageBilingual.enabled = supportsBilingual(doc().CalenderType);
}

void DocumentHost::mnuGTMonth_Click(int n) {
  // TODO(mnuGTMonth_Click): the main window also redraws; here only the page state.
  const int type = doc().CalenderType;
  View& v = view();
  if (isSinglePageType(type)) {
    v.PageIndex = 1;
  } else if (isWeekPlannerType(type)) {
    v.CurrentWeek = std::clamp(v.CurrentWeek, 1, 52);
    if (n >= 1) {
      v.PageIndex = 1;
      v.CurrentWeek = shownWeekPage(doc().Year, n, !menus().mnuAmerican.checked, type == 12);
    } else {
      v.PageIndex = 0;
    }
  } else {
    v.PageIndex = std::clamp(n, 0, 12);
    if (type == 2 && v.PageIndex >= 2 && v.PageIndex % 2 == 0) v.PageIndex -= 1;
  }
}

bool DocumentHost::checkMargins() {
  // TODO(checkMargins): the main window's version also tells the user.
  const PrinterModel& p = printer();
  const double border[4] = {p.offsetLeft, p.offsetTop, p.offsetRight, p.offsetBottom};
  bool raised = false;
  for (int i = 0; i < 4; ++i) {
    if (doc().Margin[i] < border[i]) {
      doc().Margin[i] = int(std::ceil(border[i]));
      raised = true;
    }
  }
  return raised;
}

void DocumentHost::UpdateMenus() { dw::UpdateMenus(); }

bool DocumentHost::mnuSave1_Click() { return dw::mnuSave1_Click(); }

void DocumentHost::clearPagePictures() { pictureCache().clear(); }

void DocumentHost::showWizard() {
  // TODO(frmWizard): the wizard window calls OpenTemplate(type, true) when it
  // builds a calendar.
}

void setDocumentHost(DocumentHost* host) { g_host = host; }

DocumentHost& documentHost() {
  static DocumentHost fallback;
  return g_host ? *g_host : fallback;
}

}  // namespace dw
