#pragma once
// The commands on the page elements that need no window: the extra texts
// (their slots, menu captions, prompts and quick entry) and the picture and logo boxes (alignment, reset, copying to every page,
// fitting to the calendar block, removing all pictures, the default logo).
// Each command that changes a field of the calendar file marks it changed;
// the main window redraws.
#include <QString>

namespace dw {

// ---- extra texts
// The slot of text block index (0, or 1 for the second half of a strip page)
// on the page shown: the week on the week planners, 1 on the one-page types,
// else the shown month's slot.
int extraTextSlot(int index);
// The caption of mnuExtraTextEdit(item) for the page shown.
QString extraTextEditCaption(int item);
// The prompt of the dialog that edits text block index.
QString extraTextPrompt(int index);
// Whether mnuExtraTextEdit(1), the strip page's second half, is offered.
bool extraTextSecondHalfOffered();
// The quick entry's dialog prompt ("Enter lines in format MM Text" ...).
QString extraTextQuickEntryPrompt();
// Enters typed lines "MM Text" ("WW Text" on the week planners) into the
// extra texts, appending to a text already there. A bad line or an
// out-of-range number is reported (OK skips it, Cancel ends the entry); empty
// lines are passed over. False when the user ended the entry. The calendar is
// marked changed when a text was stored.
bool quickEntryExtraTexts(const QString& lines);
// Empties the extra texts of slots 1 to 53 (not the front page's).
void removeAllExtraTexts();

// ---- picture and logo boxes
enum class BoxKind { Picture, Logo };
// The slot of the box the commands act on: 0 on the front page, the week on
// the week planners, else the shown month's slot; a logo on the one-page
// types and on 18 and 19 uses slot 1 for alignment.
int boxSlot(BoxKind kind, bool forAlignment = false);
// Whether the box of the slot is stored (width and height above 0).
bool boxStored(BoxKind kind, int slot);
// Moves the box of the page shown to the left margin (0), the middle (1) or
// the right margin (2) of the page, or of the half of a strip page.
void alignBox(BoxKind kind, int index);
// Gives the box of the page shown back its default place.
void resetBox(BoxKind kind);
// Copies the box of the page shown to every page (the other half of a strip
// page keeps to its own half). Pictures: only on types with month pictures.
bool applyBoxToAll(BoxKind kind);
// Sets the picture box to the calendar block of the page shown;
// twoLinesHeight: two lines of the weekday font in thousandths of the page
// height (type 19's heading). False on the front page.
bool fitPictureToCalendar(int twoLinesHeight);
// Whether the picture box can be fitted to the calendar block.
bool pictureFitOffered();
// Empties picture, caption and frame of every slot the calendar file holds.
void removeAllPictures();
// The default logo file (settings "DefaultLOGO").
QString defaultLogoFile();
// Puts the default logo on every page; false (with a message) when the file is missing.
bool useDefaultLogoEverywhere();

// The picture editor (the document host's) on the picture of the page shown;
// a picture saved under another name is offered for the page. True when the
// page is to be redrawn.
bool composePagePicture();

}  // namespace dw
