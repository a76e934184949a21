#pragma once
// The logo of a page: its box (stored by the user or placed by default in a
// corner or at the bottom centre), the logo marker moved onto the box, and the
// picture painted into it while pictures are shown or printing is under way.
#include "canvas/DrawTarget.h"

namespace dw {

// Default places of a logo box that has no stored rectangle.
enum LogoPlacement : int {
  kLogoBottomRight = 0,
  kLogoBottomCentre = 1,
  kLogoBottomLeft = 2,
  kLogoTopRight = 3,
  kLogoTopLeft = 4,
};

// logoIndex 0 or 1 (1: the second half of a strip page, the next slot);
// placement 0..4 (any other value keeps the box where it is). A logo file
// that is missing or cannot be read leaves the page without a logo (told once
// per file).
void drawLogoGraphics(DrawTarget& target, int logoIndex, int placement);
// The same for a given page slot (0..53) with logoIndex added: the one-page
// calendars always show the logo of page 1, on screen as on paper.
void drawLogoGraphicsOfSlot(DrawTarget& target, int logoIndex, int placement, int pageSlot);

}  // namespace dw
