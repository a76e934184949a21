/*
 * Copies the drawn page to the clipboard, empties it again, and works out which Edit menu items
 * fit the page shown and which label each one presses. Page 0 of the shown request is the front
 * page and decides most cases, together with the calendar type. The enabled flag of mnuClearClip
 * is the shared state: copying sets it, clearing resets it, and closing asks only while it is set.
 */
#include "export/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "document/PageRequest.h"
#include "document/Redraw.h"
#include "export/WindowlessPages.h"
#include "platform/MsgBox.h"
#include "platform/StepRunner.h"
#include "platform/WaitCursor.h"

namespace dw {

namespace {


void clearClipboard() {
  if (QClipboard* clip = QGuiApplication::clipboard()) clip->clear();
}

}  // namespace

void MnuEdit_Click() {
  const int type = doc().CalenderType;
  const bool front = shownPageRequest().page == 0;
  auto& items = menus().mnuEditSelect;
  // On the front page this leaves items 0 and 5 enabled whatever the type, as items 1, 2, 4 and 7
  // all need a later page.
  items[0].enabled = hasPictures(type) || front;
  items[1].enabled = isStripType(type) && !front;
  items[7].enabled = isStripType(type) && !front;
  items[2].enabled = (!isSinglePageType(type) || hasPictures(type)) && !front;
  items[4].enabled = items[1].enabled;
  items[5].enabled = front;
}

EditPress mnuEditSelect_Click(int index) {
  const int type = doc().CalenderType;
  const bool front = shownPageRequest().page == 0;
  switch (index) {
    case 0: return isDuplexType(type) ? EditPress::DuplexPicLab : EditPress::PicLab0;
    case 1: return isStripType(type) ? EditPress::PicLab1 : EditPress::None;
    case 3: return EditPress::LabText0;
    case 4: return EditPress::LabText1;
    case 5: return front ? EditPress::LabTitle : EditPress::None;
    case 6: return EditPress::LogoPicLab0;
    case 7: return EditPress::LogoPicLab1;
    default: return front ? EditPress::None : EditPress::LabCalArea;  // 2 and any index above 7
  }
}

bool mnuCopy_Click(PageDrawer& pages) {
  WaitCursor wait;
  try {
    const QImage page = pages.drawPage(shownPageRequest(), false).pic1;
    // Both checks come before clip->clear(), so a page that was not drawn leaves the earlier
    // clipboard contents in place.
    if (page.isNull()) throw VbError(481, QStringLiteral("Invalid picture"));
    QClipboard* clip = QGuiApplication::clipboard();
    if (!clip) throw VbError(521, QStringLiteral("Can't open Clipboard"));
    clip->clear();
    clip->setImage(page);
    // Set only once the image is handed over; askClearClipboardOnClose takes this flag as the sign
    // that a page is stored.
    menus().mnuClearClip.enabled = true;
    drawCalendar(true);
    return true;
  } catch (const VbError& e) {
    msgBox(QString::number(e.number) + QStringLiteral(": ") + e.description, vbExclamation,
           QStringLiteral("Problem Copying to Clipboard"));
  }
  return false;
}

void mnuClearClip_Click() {
  clearClipboard();
  menus().mnuClearClip.enabled = false;
}

void askClearClipboardOnClose() {
  if (!menus().mnuClearClip.enabled) return;
  if (msgBox(QStringLiteral("Clipboard has image stored.\rDo you want to clear Clipboard?"), vbYesNo,
             QStringLiteral("Clipboard")) == vbYes)
    mnuClearClip_Click();
}

}  // namespace dw
