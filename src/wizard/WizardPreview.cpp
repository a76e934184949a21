#include "wizard/WizardPreview.h"

#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "export/WindowlessPages.h"

namespace dw {

QImage drawTypePreview(int type, int widthPx) {
  // Drawing may note sizes in the document and move the view: all put back.
  const Document keptDoc = doc();
  const View keptView = view();
  const MenuState keptMenus = menus();
  doc().CalenderType = type;
  view().YearOffset = 0;
  menus().mnuLanguageBilingual.enabled = supportsBilingual(type);
  const int page = calendarTypeInfo(type).pages == PageModel::December ? 12 : 1;
  QImage preview = drawExportPageAtWidth(page, widthPx);
  doc() = keptDoc;
  view() = keptView;
  menus() = keptMenus;
  return preview;
}

}  // namespace dw
