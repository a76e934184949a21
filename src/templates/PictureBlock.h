#pragma once
// The one page picture of the illustrated year planners, the obstetric and
// the Advent planner: the picture of a page slot in PicLab(0), in the
// rectangle the user stored or in a default rectangle fitted to the picture's
// proportions, painted, framed and captioned.
#include <QRectF>

#include "canvas/DrawTarget.h"

namespace dw {

// How a picture is fitted into its default rectangle: first to the
// rectangle's height, centred on centreX; when it is then wider than
// maxWidth, maxWidth wide from leftWhenWide with the picture's height, its top
// on the rectangle's top or, with centreWhenWide, centred in its height.
struct PictureFit {
  double centreX = 0;
  double maxWidth = 0;
  double leftWhenWide = 0;
  bool centreWhenWide = false;
};

// The default rectangle box fitted to a picture of iw x ih.
QRectF fitPictureBox(const QRectF& box, double iw, double ih, const PictureFit& fit);

// The picture block of page slot: PicLab(0) on the stored rectangle, or on box
// fitted to the picture (on box itself without a picture); the picture
// painted while pictures are shown, framed when the frame switch of frameSlot
// (-1: slot) is on, and, with caption, the slot's caption under it.
void drawPictureBlock(DrawTarget& target, int slot, const QRectF& box, const PictureFit& fit,
                      int frameSlot = -1, bool caption = true);

}  // namespace dw
