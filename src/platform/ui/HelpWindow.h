#pragma once
// The help window: the program's HTML help pages in a browser of their own.

#include <QRect>

namespace dw {

// Where a window whose frame has the size goes: centred over the rectangle,
// moved (and made smaller where it must be) to lie wholly in the available area.
QRect placeWithin(const QRect& available, const QRect& over, const QSize& frameSize);

// Installs the help window as the program's help viewer.
void installHelpWindow();

}  // namespace dw
