#pragma once
// Colour-depth conversion of the picture editor: a picture's colours reduced
// to 256 (the program's quantiser), to the 16 VGA colours or to black and
// white, the picture staying a full-colour picture.
#include <QImage>
#include <QList>
#include <QRgb>

namespace dw {

struct PicEdState;

// The 16 standard VGA colours.
const QList<QRgb>& vgaPalette();

// The picture with its colours reduced for a depth of 1, 4 or 8 bits; null for another depth.
QImage reducedColours(const QImage& picture, int bits);

// Writes src's colours reduced for the depth (1, 4 or 8 bits) into dest, only
// inside the selection when dest is the master picture and a selection is
// shown (the clip mask is left for the redisplay to remove). Pictures of
// different sizes are refused with "Incompatible source and destination for
// conversion"; a failure is reported and leaves dest as it was.
void ConvertPBPicture(PicEdState& ed, QImage& dest, const QImage& src, int bits);

// A Convert command with a depth of 8, 4 or 1 bits: an undo snapshot, the
// conversion of level 0 into the master picture, the redisplay.
void convertMasterPicture(PicEdState& ed, int bits);

}  // namespace dw
