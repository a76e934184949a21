#pragma once

#include <QImage>

namespace dw {

// A picture of the size of a page (megabytes; an export makes one a page).
// Its memory is taken in large pages where the system offers them, which
// makes the first touch of a fresh picture several times cheaper, and a
// picture given up is kept for the next one of the same size: an export whose
// pages are drawn while earlier ones are still coded cycles through a few
// such pictures instead of mapping and clearing fresh memory each page. The
// pixels are not cleared: the caller paints the whole picture, unless white
// says true (a kept picture of 32-bit pixels is white already). A null image
// when the memory cannot be had.
QImage newPageImage(int width, int height, QImage::Format format = QImage::Format_RGB32, bool* white = nullptr);

// A large picture of its own (a decoded photograph: megabytes), in large
// pages where the system offers them as page pictures are, its memory given
// back to the system as soon as the picture goes: neither is it kept for
// reuse, nor does it stay behind in the allocator's pools. Its pixels are not
// cleared. A null image when the memory cannot be had.
QImage newLargeImage(int width, int height, QImage::Format format);

// Makes `count` pictures of the size ready for reuse in the background
// (mapped and cleared to white, each by several threads), so that the pages of
// a long run of one size (an export) find their memory ready, the first page
// included: a picture asked for while they are made comes from them. Up to
// `count` pictures (at least four, at most sixteen) are kept until
// endPageImageRun().
void reservePageImages(int width, int height, int count, QImage::Format format = QImage::Format_RGB32);
// The run of pages has ended: four pictures are kept again, the others' memory
// given back.
void endPageImageRun();
// Gives back the kept pictures' memory (for tests and memory figures).
void releasePageImages();
// How many pictures are kept for reuse now.
int keptPageImages();

}  // namespace dw
