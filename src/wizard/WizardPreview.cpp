#include "wizard/WizardPreview.h"

#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "export/WindowlessPages.h"

namespace dw {

QImage drawTypePreview(int type, int widthPx) {
  // The open calendar as the type, drawn from a copy: what the drawing notes
  // in the document and the menus stays in the copy.
  Document calendar = doc();
  MenuState calendarMenus = menus();
  calendar.CalenderType = type;
  calendarMenus.mnuLanguageBilingual.enabled = supportsBilingual(type);
  const CalendarScope scope(calendar, &calendarMenus);
  const int page = calendarTypeInfo(type).pages == PageModel::December ? 12 : 1;
  const PageRequest shown = shownPageRequest();
  return drawExportPageAtWidth(shown.at(page, shown.week, 0), widthPx);
}

}  // namespace dw
