#pragma once
// The image file utilities: a reduced copy of a large picture (about two
// megapixels, as a Windows bitmap) and a copy in another file format. Both
// ask for the source and the destination through the file dialogs, refuse a
// source above 128 megapixels and a destination that is the source itself,
// and only read the source.
#include <QSize>
#include <QString>

namespace dw {

enum class ImageCopyMode { Reduce = 0, Convert = 1 };

// The pixels a reduced copy holds at most.
constexpr long long kReducedCopyPixels = 2097152;

// The factor of the reduced copy of a picture of that many pixels (above 1:
// the picture is small enough already); 0 when the count is 0.
float reduceFactor(long long pixels);
// The copy's size at the factor: width and height cut to whole pixels, at least 1.
QSize reducedCopySize(QSize source, float factor);

// Runs one operation with its dialogs and messages; true when the copy was written.
bool copyImageFile(ImageCopyMode mode);

}  // namespace dw
