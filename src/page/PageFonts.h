#pragma once
// Page element fonts and the helpers every template calls while it lays out
// a page: the element font of a text, the frame box, the grid line width, the
// day-number font of a date, cell shading, fitting a text to a width, the page
// title position. All of them work on any drawing target.
#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>

#include "base/VbDate.h"
#include "canvas/DrawTarget.h"
#include "document/Document.h"

namespace dw {

// Applies page element font 0..9 of the document: name, the first language's
// character set, colour, italic, bold, underline and (unless keepSize) the
// size: the stored points, at least 4, times the zoom the target's font sizes
// carry (the screen zoom; 1 on the printer). The floor applies to the stored
// size, so screen and paper lay out alike at every zoom.
void SetElementFont(DrawTarget& target, int element, bool keepSize = false);

// While it lives, SetElementFont on this thread sets the given elements at
// factor times their size: a template fits the texts of a room it cannot
// make larger (the day rows of a column) to that room. Scopes nest.
class ElementFontScale {
 public:
  ElementFontScale(std::initializer_list<int> elements, double factor);
  ~ElementFontScale();
  ElementFontScale(const ElementFontScale&) = delete;
  ElementFontScale& operator=(const ElementFontScale&) = delete;

 private:
  std::array<double, kFontElements> previous_;
};

// A frame in the border colour, 1.5 x Border Style pixels wide (2 or 3). Moves
// the current position to the start of the next line first; afterwards the
// fill style is as before and DrawWidth is Border Style.
void drawFrameBox(DrawTarget& target, double x1, double y1, double x2, double y2);

// The grid line width at the start of a page: Border Style pixels on the
// printer; Border Style x zoom on screen, at least 1.
void templateDrawSetup(DrawTarget& target);

// Whether the date is a weekend day by the weekend menu items.
bool isWeekendDay(VbDate date);
// Element font 2 (weekend) or 3 (working day) for the date, then the
// highlight colour the user gave the date. The highlights are those of the
// date's own year when it is Year - 1, Year or Year + 1; other years have none.
void setDayFont(DrawTarget& target, VbDate date, bool keepSize = false);
// The slot of the date's year in the user's tables (-1, 0 or 1 from Year),
// or 2 for the other years, which have no labels, flags or moons of their own.
int yearSlotOf(VbDate date);
// The date's highlight flags (0 outside Year - 1 .. Year + 1).
int dayHighlightOf(VbDate date);
// The user's label of the date in its own year (empty outside Year - 1 .. Year + 1).
QString userDayLabelOf(VbDate date);

// Fills the cell in the shade colour (nothing when it is white).
void addShading(DrawTarget& target, double x, double y, double width, double height);

// Shrinks the current font once, in proportion, so that the text fits
// maxWidth twips; returns the width after fitting (0 when maxWidth < 100).
int fitTextWidth(DrawTarget& target, const QString& text, int maxWidth);


// Sets CurrentX for the title by the title alignment and moves LabTitle onto
// it; draws nothing.
void drawTitle(DrawTarget& target, const QString& text);

// The strip calendars (types 2 and 12).
bool IsStripCal();

}  // namespace dw
