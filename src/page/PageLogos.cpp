/*
 * Places a page's logo box and paints the logo into it. drawLogoGraphics works out the slot from
 * the page being drawn and hands over to drawLogoGraphicsOfSlot, which moves the logo marker first
 * and then paints at the marker's rectangle. A stored rectangle takes precedence over the
 * placement asked for.
 */
#include "page/PageLogos.h"

#include "base/App.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/PageRequest.h"
#include "document/MenuState.h"
#include "page/PageElements.h"
#include "page/PageFonts.h"
#include "pictures/PictureCache.h"
#include "platform/Printer.h"

namespace dw {

void drawLogoGraphics(DrawTarget& target, int logoIndex, int placement) {
  const int li = logoIndex == 1 ? 1 : 0;
  const bool week = isWeekPlannerType(doc().CalenderType);
  const PageRequest& page = drawnPage();
  // The second half of week 53 would be a week 54, so its marker is left untouched.
  if (week && li + page.week > 53) return;
  drawLogoGraphicsOfSlot(target, li, placement, week ? page.week : page.slot());
}

void drawLogoGraphicsOfSlot(DrawTarget& target, int logoIndex, int placement, int pageSlot) {
  const int li = logoIndex == 1 ? 1 : 0;
  ElementMarker& box = pageElements().LogoPicLab[std::size_t(li)];
  const Document& d = doc();
  const int slot = pageSlot + li;
  if (slot < 0 || slot >= kPageSlots) return;
  const double W = printer().widthTwips(), H = printer().heightTwips();
  const auto& m = d.Margin;
  // An empty box at the left and bottom margins replaces whatever the marker held from an earlier
  // drawing.
  if (d.LogoPicture[std::size_t(slot)].isEmpty()) {
    box.Move(m[0], H - m[3], 0, 0);
    return;
  }
  const int availW = int(W) - m[0] - m[2];
  // The strip templates show two logos of different slots on one page.
  const std::optional<PictureHolder> pic = pictureCache().picture(d.LogoPicture[std::size_t(slot)]);

  QRectF stored;
  if (storedRectTwips(d.LogoPicLeft[std::size_t(slot)], d.LogoPicTop[std::size_t(slot)],
                      d.LogoPicWidth[std::size_t(slot)], d.LogoPicHeight[std::size_t(slot)], W, H, &stored)) {
    box.Move(float(stored.left()), float(stored.top()), float(stored.width()), float(stored.height()));
  } else if (placement >= 0 && placement <= 4 && pic) {
    // The square's side is a fifth of the width between the margins, or a tenth for placement 0 on
    // strip pages: 10000 twips give 2000 or 1000.
    const double S = (IsStripCal() && placement == 0) ? availW / 10.0 : availW / 5.0;
    const double BR = H - m[3], RR = W - m[2];
    auto leftFor = [&](double w) {
      switch (placement) {
        case kLogoBottomRight:
          // The first logo of a strip page ends short of the page's middle, leaving the right half
          // to the second.
          if (IsStripCal() && li == 0) return W / 2 - m[2] - w;
          return RR - w;
        case kLogoBottomCentre: return m[0] + availW / 2.0 - w / 2;
        case kLogoBottomLeft: return double(m[0]);
        case kLogoTopRight: return RR - w;
        default: return double(m[0]);
      }
    };
    auto topFor = [&](double h) {
      return (placement == kLogoTopRight || placement == kLogoTopLeft) ? double(m[1]) : BR - h;
    };
    // Keep the picture's proportions inside an S x S square.
    double w = float(pic->Width() * S / pic->Height()), h = S;
    // Full height is tried first. A 400 x 200 picture with S = 2000 would be 4000 wide, so the
    // width becomes 2000 and the height 1000.
    if (float(S) < w) {
      w = S;
      h = float(pic->Height() * w / pic->Width());
    }
    box.Move(float(leftFor(w)), float(topFor(h)), float(w), float(h));
  } else if (placement >= 0 && placement <= 4) {
    // No picture to size the default box by: an empty box on the bottom margin.
    box.Move(m[0], H - m[3], 0, 0);
  }
  // With pictures switched off on screen only the painting is skipped; the marker has already
  // moved. For a placement outside 0 to 4 without a stored rectangle, the logo is painted where
  // the marker last stood.
  if (pic && (menus().mnuGraphics.checked || drawnPage().printing))
    paintCachedPicture(target, *pic, box.Left, box.Top, box.Width, box.Height);
}

}  // namespace dw
