#pragma once
// The Edit menu: copying the drawn page to the clipboard as a bitmap,
// clearing it, and selecting a page element from the menu instead of with the
// mouse. The menu's enabled and check states live in menus().
namespace dw {

class PageDrawer;

// The labels over the page that a Select item presses.
enum class EditPress {
  None,
  DuplexPicLab,  // the picture of a duplex month's picture page
  PicLab0,
  PicLab1,
  LabCalArea,
  LabText0,
  LabText1,
  LabTitle,
  LogoPicLab0,
  LogoPicLab1,
};

// Enables the Select items that apply to the page shown (the Edit menu opens).
// Items 3 and 6 are left as they are.
void MnuEdit_Click();
// The label a click on Select item index presses (left button at 0, 0), or
// None; the main window then releases the button with its Form_MouseUp.
EditPress mnuEditSelect_Click(int index);
// Puts Pic1 on the clipboard as a bitmap, enables Clear Clipboard and redraws
// the page. False after the "Problem Copying to Clipboard" message.
bool mnuCopy_Click(PageDrawer& pages);
void mnuClearClip_Click();
// When the main window closes with the page on the clipboard: asks whether to
// clear it, and clears it on Yes.
void askClearClipboardOnClose();

}  // namespace dw
