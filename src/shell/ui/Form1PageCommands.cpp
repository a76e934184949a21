// The main window's commands on the page elements: the Pictures, Extra Text,
// Promotion and Front Page menus, the title alignment, the logo popup and the
// double clicks on the markers. The work on the document is in
// page/PageCommands; here the menus open, the texts are asked for and the
// page is redrawn.
#include <QAction>
#include <QMenu>

#include "canvas/DrawTarget.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "document/Properties.h"
#include "page/PageCommands.h"
#include "page/PageFonts.h"
#include "page/ui/FmPic.h"
#include "page/ui/FrmLogoPics.h"
#include "piced/ui/FormPicEd.h"
#include "pictures/ui/Utilities.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "shell/ui/Form1.h"

namespace dw {

namespace {

// Line break of the prompts below, and the form that the promotion's stored "||" takes while the
// text is being edited.
const QString kCrLf = QStringLiteral("\r\n");

// Reads the type of the open document at each call. The picture and logo menus use it to decide
// whether a box is looked up by week or by page slot.
bool weekPlanner() { return isWeekPlannerType(doc().CalenderType); }

// Sets a field from the multi-line text entry; true when the text changed.
bool editField(QString& field, const QString& caption, const QString& prompt, int font) {
  // No answer and an unchanged answer are treated alike: the field and DocumentChanged stay as
  // they are, and the false result tells the caller that no redraw is needed.
  const auto text = editDocumentText(field, caption, prompt, font);
  if (!text || *text == field) return false;
  field = *text;
  doc().DocumentChanged = true;
  return true;
}

// The three items of a radio menu with their captions.
const char* const kAlignCaptions[3] = {"&Left", "&Centre", "&Right"};

}  // namespace

// Creates the menus and registers each item under a name. connectPageCommandMenus looks the items
// up by the same names, so this has to run first and a renamed item must be renamed there too. The
// connections there for mnuGraphics and the mnuTitleAlignH items concern items that are not built
// here.
void Form1::buildPageCommandMenus() {
  // Adds three items named by the stem plus 0, 1 and 2, so "mnuPicAlignH" gives mnuPicAlignH0 to
  // mnuPicAlignH2. The digit is the index the click handler receives, and captions must hold three
  // entries in the same order.
  auto alignItems = [this](QMenu* m, const QString& stem, const char* const* captions, bool checkable) {
    for (int i = 0; i < 3; ++i) addItem(m, stem + QString::number(i), QLatin1String(captions[i]), QString(), checkable);
  };
  QMenu* pictures = addMenu(nullptr, QStringLiteral("mnuPictureS"), QStringLiteral("&Pictures"));
  addItem(pictures, QStringLiteral("mnuPicture"), QStringLiteral("Add/Edit &Image"));
  addItem(pictures, QStringLiteral("mnuPictureSelect"), QStringLiteral("Select Picture"));
  addItem(pictures, QStringLiteral("mnuPicReset"), QStringLiteral("Reset Image to Default &Size && Position"));
  addItem(pictures, QStringLiteral("mnuPicturesApplyAll"),
          QStringLiteral("Apply this Page's Picture Size and Position to All Pages"));
  addItem(pictures, QStringLiteral("mnuPictureFit2Grid"), QStringLiteral("Match Picture Size to Calendar Block"));
  static const char* const picAlign[3] = {"Left", "Centre", "&Right"};
  // Not checkable, unlike the text alignments: these items act once on the current picture's box
  // and keep no choice to show with a check mark.
  alignItems(addMenu(pictures, QStringLiteral("mnuPicAlign"), QStringLiteral("&Align Image")),
             QStringLiteral("mnuPicAlignH"), picAlign, false);
  addItem(pictures, QStringLiteral("mnuClear"), QStringLiteral("&Remove All Pictures from Calendar"));
  pictures->addSeparator();
  addItem(pictures, QStringLiteral("mnuPicPromotional"), QStringLiteral("Promotional Pictures"));
  pictures->addSeparator();
  addItem(pictures, QStringLiteral("mnuPicUtilities"), QStringLiteral("Image File &Utilities"));
  pictures->addSeparator();
  addItem(pictures, QStringLiteral("mnuCompose"), QStringLiteral("Picture &Editor"));

  QMenu* extra = addMenu(nullptr, QStringLiteral("mnuExtraText"), QStringLiteral("Extra &Text"));
  // The captions of these two items are only initial ones; mnuExtraText_Click replaces both each
  // time the menu opens.
  addItem(extra, QStringLiteral("mnuExtraTextEdit0"), QStringLiteral("Add/Edit Extra Text for This Month"));
  addItem(extra, QStringLiteral("mnuExtraTextEdit1"), QStringLiteral("Add/Edit 2"));
  addItem(extra, QStringLiteral("mnuExtraTextQE"), QStringLiteral("&Quick Entry"));
  addItem(extra, QStringLiteral("mnuExtraTextRemove"), QStringLiteral("Remove All"));
  alignItems(addMenu(extra, QStringLiteral("mnuExtraTextJustify"), QStringLiteral("&Justify (all)")),
             QStringLiteral("mnuExtraTextJustifyH"), kAlignCaptions, true);

  QMenu* prom = addMenu(nullptr, QStringLiteral("mnuPromotion"), QStringLiteral("Pro&motion"));
  addItem(prom, QStringLiteral("mnuPromotionInclude"), QStringLiteral("&Include Promotional Message"), QString(), true);
  addItem(prom, QStringLiteral("mnuPromotionEdit"), QStringLiteral("&Edit Promotional Message"));
  alignItems(addMenu(prom, QStringLiteral("mnuPromAlign"), QStringLiteral("&Justify")), QStringLiteral("mnuPromAlignH"),
             kAlignCaptions, true);
  prom->addSeparator();
  addItem(prom, QStringLiteral("mnuPromPic"), QStringLiteral("Promotional Pictures (Logos)"));
  addItem(prom, QStringLiteral("mnuPromPicReset"), QStringLiteral("Reset Size and Position of Logo"));
  addItem(prom, QStringLiteral("mnuPromAll"), QStringLiteral("Use Default Logo on All Pages"));

  QMenu* front = addMenu(nullptr, QStringLiteral("mnuFrontPage"), QStringLiteral("Front Page"));
  // The menu starts out hidden. Its own entry is found in actions_ under the menu's name.
  actions_.value(QStringLiteral("mnuFrontPage"))->setVisible(false);
  QMenu* title = addMenu(front, QStringLiteral("mnuFPTitle"), QStringLiteral("&Title"));
  addItem(title, QStringLiteral("mnuFPTitleEdit"), QStringLiteral("Edit Text"));
  title->addSeparator();
  alignItems(title, QStringLiteral("mnuFPTitleAlign"), kAlignCaptions, true);
  title->addSeparator();
  addItem(title, QStringLiteral("mnuFPTitleFont"), QStringLiteral("&Font"));
  QMenu* text = addMenu(front, QStringLiteral("mnuFPText"), QStringLiteral("Te&xt"));
  addItem(text, QStringLiteral("mnuFPTextEdit"), QStringLiteral("&Edit Text"));
  text->addSeparator();
  alignItems(text, QStringLiteral("mnuFPTextAlign"), kAlignCaptions, true);
  text->addSeparator();
  addItem(text, QStringLiteral("mnuFPTxtFont"), QStringLiteral("&Font"));
  addItem(front, QStringLiteral("mnuFPFonts"), QStringLiteral("&Fonts"));
  addItem(front, QStringLiteral("mnuFPBackground"), QStringLiteral("Back&ground Colour"));
  addItem(front, QStringLiteral("mnuFPBorder"), QStringLiteral("&Border"), QString(), true);
  addItem(front, QStringLiteral("mnuFPBorderColour"), QStringLiteral("Border Colour"));

  // The logo popup: a menu of its own, not on the menu bar.
  auto* popup2 = new QMenu(QStringLiteral("PromoPicPopup"), this);
  popup2->setObjectName(QStringLiteral("mnuPopup2"));
  // Entered by hand because this menu is not made through addMenu; connectPageCommandMenus needs
  // to find it by name to hook its opening.
  menus_.insert(QStringLiteral("mnuPopup2"), popup2);
  addItem(popup2, QStringLiteral("mnuPopup2Change"), QStringLiteral("Change Picture"));
  addItem(popup2, QStringLiteral("mnuPopup2Reset"), QStringLiteral("Reset Size and Position"));
  addItem(popup2, QStringLiteral("mnuPopup2ApplyAll"), QStringLiteral("Apply Size/Position to Logos on All Pages"));
  static const char* const logoAlign[3] = {"Left", "Centre", "Right"};
  alignItems(addMenu(popup2, QStringLiteral("mnuLogoAlignH"), QStringLiteral("Align")), QStringLiteral("mnuLogoAlign"),
             logoAlign, false);
}

// Items run their command when triggered, while whole menus run a handler just before they appear,
// which brings captions and enabled states up to date. Several items share one handler: the logo
// window, for example, opens from the Pictures menu, the Promotion menu and the logo popup.
void Form1::connectPageCommandMenus() {
  // Passing this as the context object makes Qt drop the connection when the window is destroyed,
  // so a slot cannot run on a dead window.
  auto on = [this](const QString& name, auto slot) { connect(action(name), &QAction::triggered, this, slot); };
  // aboutToShow is emitted before the menu is displayed, so what the handler enables or disables
  // is already right when the user sees it.
  auto opens = [this](const QString& name, auto slot) { connect(menu(name), &QMenu::aboutToShow, this, slot); };
  opens(QStringLiteral("mnuPictureS"), [this] { mnuPictureS_Click(); });
  on(QStringLiteral("mnuPicture"), [this] { mnuPicture_Click(); });
  on(QStringLiteral("mnuPictureSelect"), [this] { mnuEditSelect_Click(0); });
  on(QStringLiteral("mnuPicReset"), [this] { mnuPicReset_Click(); });
  on(QStringLiteral("mnuPicturesApplyAll"), [this] { mnuPicturesApplyAll_Click(); });
  on(QStringLiteral("mnuPictureFit2Grid"), [this] { mnuPictureFit2Grid_Click(); });
  on(QStringLiteral("mnuClear"), [this] { mnuClear_Click(); });
  on(QStringLiteral("mnuPicPromotional"), [this] { showLogoWindow(); });
  on(QStringLiteral("mnuPicUtilities"), [this] {
    Utilities window(this);
    window.exec();
  });
  on(QStringLiteral("mnuCompose"), [this] { mnuCompose_Click(); });
  opens(QStringLiteral("mnuExtraText"), [this] { mnuExtraText_Click(); });
  on(QStringLiteral("mnuExtraTextQE"), [this] { mnuExtraTextQE_Click(); });
  on(QStringLiteral("mnuExtraTextRemove"), [this] { mnuExtraTextRemove_Click(); });
  opens(QStringLiteral("mnuPromotion"), [this] { mnuPromotion_Click(); });
  on(QStringLiteral("mnuPromotionInclude"), [this] { mnuPromotionInclude_Click(); });
  on(QStringLiteral("mnuPromotionEdit"), [this] { mnuPromotionEdit_Click(); });
  on(QStringLiteral("mnuPromPic"), [this] { showLogoWindow(); });
  on(QStringLiteral("mnuPromPicReset"), [this] { mnuPromPicReset_Click(); });
  on(QStringLiteral("mnuPromAll"), [this] { mnuPromAll_Click(); });
  on(QStringLiteral("mnuFPTitleEdit"), [this] { mnuFPTitleEdit_Click(); });
  on(QStringLiteral("mnuFPTextEdit"), [this] { mnuFPTextEdit_Click(); });
  // The three font items have no window of their own; they open the one used by the layout menu,
  // which marks the calendar changed and redraws when confirmed.
  for (const char* font : {"mnuFPFonts", "mnuFPTitleFont", "mnuFPTxtFont"})
    on(QLatin1String(font), [this] { mnuLayoutFontsSelect_Click(); });
  on(QStringLiteral("mnuFPBackground"), [this] { mnuFPColour_Click(false); });
  on(QStringLiteral("mnuFPBorderColour"), [this] { mnuFPColour_Click(true); });
  on(QStringLiteral("mnuFPBorder"), [this] { mnuFPBorder_Click(); });
  opens(QStringLiteral("mnuPopup2"), [this] { mnuPopup2_Click(); });
  on(QStringLiteral("mnuPopup2Change"), [this] { showLogoWindow(); });
  on(QStringLiteral("mnuPopup2Reset"), [this] { mnuPromPicReset_Click(); });
  on(QStringLiteral("mnuPopup2ApplyAll"), [this] { mnuPopup2ApplyAll_Click(); });
  on(QStringLiteral("mnuGraphics"), [this] { mnuGraphics_Click(); });
  // The index is captured by value because the slots run long after the loop has ended; a captured
  // reference would dangle.
  for (int i = 0; i < 3; ++i) {
    on(QStringLiteral("mnuPicAlignH%1").arg(i), [this, i] { mnuPicAlignH_Click(i); });
    on(QStringLiteral("mnuLogoAlign%1").arg(i), [this, i] { mnuLogoAlign_Click(i); });
    on(QStringLiteral("mnuExtraTextJustifyH%1").arg(i), [this, i] { mnuExtraTextJustifyH_Click(i); });
    on(QStringLiteral("mnuPromAlignH%1").arg(i), [this, i] { mnuPromAlignH_Click(i); });
    on(QStringLiteral("mnuTitleAlignH%1").arg(i), [this, i] { mnuTitleAlignH_Click(i); });
    on(QStringLiteral("mnuFPTitleAlign%1").arg(i), [this, i] { mnuFPTitleAlign_Click(i); });
    on(QStringLiteral("mnuFPTextAlign%1").arg(i), [this, i] { mnuFPTextAlign_Click(i); });
  }
  for (int i = 0; i < 2; ++i) on(QStringLiteral("mnuExtraTextEdit%1").arg(i), [this, i] { mnuExtraTextEdit_Click(i); });
}

// ---- the picture windows

void Form1::showPictureChooser() {
  // exec returns only when the window is closed, so mnuPicture_Click can look at the resulting
  // page straight after this call.
  FmPic chooser(this);
  chooser.exec();
}

void Form1::showLogoWindow() {
  DragEnd();
  FrmLogoPics logos(this);
  logos.exec();
}

// The path goes both ways: it tells the editor what to open and is then overwritten with the
// editor's own path. The result of exec is not looked at, so this happens however the window was
// closed.
void Form1::showPictureEditor(QString& file) {
  FormPicEd editor(this, file);
  editor.exec();
  file = editor.pictureFileToEdit();
}

// ---- extra texts

void Form1::mnuExtraText_Click() {
  // Runs each time the Extra Text menu opens. The captions, the offer of a second text and Quick
  // Entry depend on the calendar type or the shown page, so they are worked out afresh here.
  DragEnd();
  for (int i = 0; i < 2; ++i) action(QStringLiteral("mnuExtraTextEdit%1").arg(i))->setText(extraTextEditCaption(i));
  action(QStringLiteral("mnuExtraTextEdit1"))->setEnabled(extraTextSecondHalfOffered());
  const int type = doc().CalenderType;
  action(QStringLiteral("mnuExtraTextQE"))->setEnabled(!printsShownPageOnly(type));
}

void Form1::mnuExtraTextEdit_Click(int index) {
  // Any index other than 1 counts as the first text, which keeps i within 0 and 1 for the calls
  // below.
  const int i = index == 1 ? 1 : 0;
  // With CurrentWeek at 53 the first text passes (0 + 53) but the second is refused (1 + 53 = 54).
  if (i + view().CurrentWeek >= 54) return;
  // On the front page both items edit the front page text instead. This must come before the slot
  // is worked out, since the extra texts belong to the other pages.
  if (view().PageIndex == 0) return mnuFPTextEdit_Click();
  const int slot = extraTextSlot(i);
  // Guards the array access below: slots 1 to kPageSlots - 1 are accepted, and slot 0 is refused
  // as well as anything past the end.
  if (slot < 1 || slot >= kPageSlots) return;
  // Cancel (or OK on the same text) leaves the page as it was.
  if (!editField(doc().ExtraText[std::size_t(slot)], QStringLiteral("Extra Text"), extraTextPrompt(i), kFontExtraText))
    return;
  // The new text is drawn before the click is imitated, so that the click acts on the page as it
  // now stands.
  drawCalendar(true);
  // The text block is then selected as a click selects it, which stores its place.
  LabText_MouseDown(i, Qt::LeftButton);
  // Completes the imitated click; without the release the press above would be left open.
  Form_MouseUp(Qt::LeftButton);
}

void Form1::mnuExtraTextQE_Click() {
  if (isSinglePageType(doc().CalenderType)) return;
  // The entry starts empty because its lines are added as new texts; the existing ones are not
  // offered for editing here.
  const auto lines = editDocumentText(QString(), QStringLiteral("Add New Additional Text"), extraTextQuickEntryPrompt(),
                                      kFontExtraText);
  // Cancel and an empty entry both end here, before anything is parsed.
  if (!lines || lines->isEmpty()) return;
  if (quickEntryExtraTexts(*lines)) drawCalendar(true);
}

void Form1::mnuExtraTextRemove_Click() {
  // The second button, No, is the default, so pressing Enter by reflex removes nothing.
  if (msgBox(QStringLiteral("Do you really want to remove all Extra Text from this calendar?"),
             vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Clear All Extra Text")) != vbYes)
    return;
  removeAllExtraTexts();
  drawCalendar(true);
}

// Common path of the five alignment menus below. The choice is set in the menu state first, then
// carried to the menu items, then drawn.
void Form1::checkAlignment(MenuGroup<3>& group, int index, bool fullRedraw) {
  checkOnly(group, index);
  // Every alignment is kept in the calendar file.
  doc().DocumentChanged = true;
  // Qt flips a checkable item by itself when it is clicked, so choosing the one already checked
  // would clear it. Syncing from the menu state puts the marks right again.
  syncMenus();
  // With false the page is still drawn anew, but the scroll ranges are not set up again and the
  // page keeps its scrolled position.
  drawCalendar(fullRedraw);
}

// Extra texts and the promotion pass false and so keep the scroll position; the title and front
// page alignments ask for the full redraw.
void Form1::mnuExtraTextJustifyH_Click(int index) { checkAlignment(menus().mnuExtraTextJustifyH, index, false); }
void Form1::mnuPromAlignH_Click(int index) { checkAlignment(menus().mnuPromAlignH, index, false); }
void Form1::mnuTitleAlignH_Click(int index) { checkAlignment(menus().mnuTitleAlignH, index, true); }
void Form1::mnuFPTitleAlign_Click(int index) { checkAlignment(menus().mnuFPTitleAlign, index, true); }
void Form1::mnuFPTextAlign_Click(int index) { checkAlignment(menus().mnuFPTextAlign, index, true); }

// ---- promotion

void Form1::mnuPromotion_Click() {
  DragEnd();
  const int type = doc().CalenderType;
  const bool logos = offers(type, kLogoOption), promotion = offers(type, kPromotionOption);
  // Alignment asks for more than the text itself: a single-page type that offers a promotion can
  // include and edit it but not align it.
  action(QStringLiteral("mnuPromAlign"))->setEnabled(!isSinglePageType(type) && promotion);
  action(QStringLiteral("mnuPromotionInclude"))->setEnabled(promotion);
  action(QStringLiteral("mnuPromotionEdit"))->setEnabled(promotion);
  action(QStringLiteral("mnuPromPic"))->setEnabled(logos);
  action(QStringLiteral("mnuPromPicReset"))->setEnabled(logos);
  // The file is looked for at every opening of the menu, so the item follows a default logo that
  // is added or deleted while the program runs.
  action(QStringLiteral("mnuPromAll"))->setEnabled(logos && fileExists(defaultLogoFile()));
}

void Form1::mnuPromotionEdit_Click() {
  // The setting holds line breaks as "||": "Name||Town" is edited as two lines and joined again on
  // saving. A "||" typed by the user therefore comes back as a line break the next time.
  const QString text = promotionText().replace(QStringLiteral("||"), kCrLf);
  const auto edited = editDocumentText(text, QStringLiteral("Company Promotion"),
                                       QStringLiteral("Add your company details here") + kCrLf +
                                           QStringLiteral("(eg Tollbrae Software Ltd):"),
                                       kFontHeadings);
  // Only Cancel stops here. Unlike editField there is no test for an unchanged text, so OK saves
  // and redraws in any case.
  if (!edited) return;
  // The promotion is a setting of the program, not of the calendar.
  savePromotionText(QString(*edited).replace(kCrLf, QStringLiteral("||")));
  drawCalendar(true);
}

// Takes the same steps as optionDone except for the last: the redraw is not a full one, so the
// scroll position stays.
void Form1::mnuPromotionInclude_Click() {
  menus().mnuPromotionInclude.checked = !menus().mnuPromotionInclude.checked;
  doc().DocumentChanged = true;
  syncMenus();
  drawCalendar(false);
}

// ---- front page

void Form1::mnuFPTitleEdit_Click() {
  // editField has already marked the calendar changed when it returns true, so only the redraw is
  // left to do.
  if (editField(doc().CalendarTitle, QStringLiteral("Text for Calendar Title"),
                QStringLiteral("Enter title for front page of calendar:"), kFontFrontTitle))
    drawCalendar(true);
}

void Form1::mnuFPTextEdit_Click() {
  if (editField(doc().FPText, QStringLiteral("Calendar Front Page Text"),
                QStringLiteral("Enter text (optional) for front page of calendar:"), kFontFrontText))
    drawCalendar(true);
}

void Form1::mnuFPColour_Click(bool border) {
  // A reference, so that the colour offered at first and the colour stored afterwards belong to
  // the same field, whichever of the two was chosen.
  int& field = border ? doc().FrontPageBorderColour : doc().FrontPageBackgroundColour;
  const auto colour = pickColour(uint32_t(field));
  if (!colour) return;
  field = int(*colour);
  optionDone();
}

void Form1::mnuFPBorder_Click() {
  menus().mnuFPBorder.checked = !menus().mnuFPBorder.checked;
  optionDone();
}

// ---- pictures and logos

void Form1::mnuPictureS_Click() {
  const int type = doc().CalenderType;
  const bool special = isSpecialPlannerType(type);
  action(QStringLiteral("mnuPicPromotional"))->setEnabled(!special);
  // Both start as false, so single-page and special planner types, which set only align below,
  // never offer "apply to all".
  bool align = false, applyAll = false;
  if (!isSinglePageType(type) && !special) {
    // Week planners keep their boxes by week, the other types of this branch by page slot. Without
    // a stored box there is no size or position to align or to copy to other pages.
    align = boxStored(BoxKind::Picture, weekPlanner() ? view().CurrentWeek : getPageSlot());
    applyAll = hasPictures(type) && align;
  } else {
    align = boxStored(BoxKind::Picture, view().PageIndex);
  }
  action(QStringLiteral("mnuPicAlign"))->setEnabled(align);
  action(QStringLiteral("mnuPicturesApplyAll"))->setEnabled(applyAll);
  action(QStringLiteral("mnuPictureFit2Grid"))->setEnabled(pictureFitOffered());
  DragEnd();
}

void Form1::mnuPopup2_Click() {
  const int type = doc().CalenderType;
  bool applyAll = !isSinglePageType(type), align = false;
  if (!isSinglePageType(type) && !isSpecialPlannerType(type)) {
    // Same choice of index as in mnuPictureS_Click, but for the logo's box, and without asking
    // whether the type has pictures.
    align = boxStored(BoxKind::Logo, weekPlanner() ? view().CurrentWeek : getPageSlot());
    applyAll = align;
  } else {
    align = boxStored(BoxKind::Logo, view().PageIndex);
    applyAll = false;
  }
  action(QStringLiteral("mnuLogoAlignH"))->setEnabled(align);
  action(QStringLiteral("mnuPopup2ApplyAll"))->setEnabled(applyAll);
}

void Form1::mnuPicture_Click() {
  showPictureChooser();
  // The chooser of a strip page's second half goes back to the page's first period.
  if (backToOddPeriod()) drawCalendar(true);
}

void Form1::mnuPicAlignH_Click(int index) {
  // The index follows the order of the captions: 0 left, 1 centre, 2 right.
  alignBox(BoxKind::Picture, index);
  drawCalendar(true);
}

void Form1::mnuLogoAlign_Click(int index) {
  alignBox(BoxKind::Logo, index);
  DragEnd();
  drawCalendar(true);
}

void Form1::mnuPicReset_Click() {
  resetBox(BoxKind::Picture);
  drawCalendar(true);
}

// Serves both the Promotion menu and the logo popup.
void Form1::mnuPromPicReset_Click() {
  resetBox(BoxKind::Logo);
  drawCalendar(true);
  DragEnd();
}

void Form1::mnuPicturesApplyAll_Click() {
  // Redraws only when the call reports true; otherwise the page on screen stays as it is.
  if (applyBoxToAll(BoxKind::Picture)) drawCalendar(true);
}

void Form1::mnuPopup2ApplyAll_Click() {
  if (applyBoxToAll(BoxKind::Logo)) drawCalendar(true);
}

void Form1::mnuPictureFit2Grid_Click() {
  // Type 19's heading: two lines of the weekday font at its own size.
  RecordingTarget measure = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1);
  // The font has to be set before measuring, because TextHeight answers for the font currently set
  // on the target.
  SetElementFont(measure, kFontHeadings, true);
  const double H = measure.ScaleHeight();
  // Height of the two lines in thousandths of the page height: a text height of 200 on a page of
  // 16000 gives 2 * 200 / 16000 * 1000 = 25. A page height of zero gives 0 instead of a division
  // by zero.
  const int twoLines = H > 0 ? int(std::lround(2 * measure.TextHeight(QString()) / H * 1000)) : 0;
  if (fitPictureToCalendar(twoLines)) drawCalendar(true);
}

void Form1::mnuClear_Click() {
  if (msgBox(QStringLiteral("Do you really want to remove all pictures from this calendar?") + kCrLf +
                 QStringLiteral("[The picture files will not be deleted by this action]"),
             vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Clear all pictures")) != vbYes)
    return;
  removeAllPictures();
  drawCalendar(true);
}

void Form1::mnuPromAll_Click() {
  if (useDefaultLogoEverywhere()) drawCalendar(true);
}

void Form1::mnuCompose_Click() {
  if (composePagePicture()) drawCalendar(true);
}

// Does not go through optionDone: switching this does not mark the calendar changed, and only
// switching it on redraws at once.
void Form1::mnuGraphics_Click() {
  MenuItem& g = menus().mnuGraphics;
  g.checked = !g.checked;
  syncMenus();
  // Hidden pictures go at the next redraw.
  if (g.checked) drawCalendar(true);
}

}  // namespace dw
