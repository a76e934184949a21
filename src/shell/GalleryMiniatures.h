#pragma once
// The pictures of the template gallery: a miniature of each calendar type's
// first page, drawn by the type's own template on a calendar set up as a new
// one of that type, kept in the user's cache folder and read back from there.
#include <QImage>
#include <QString>

namespace dw {

// The miniature of the type, widthPx wide in the page's shape: from the cache
// when a readable one of this program version is there, else drawn afresh
// (and written to the cache when it can be; a cache that cannot be written
// only costs the drawing next time, and is logged once). A cache entry that
// is not a regular file (a link, a FIFO, an empty folder) is replaced by one;
// nothing is ever written through a link. The open calendar, the page shown and
// the printer set-up are as they were afterwards.
QImage galleryMiniature(int type, int widthPx);

// The cache file of a type's miniature.
QString galleryMiniatureFile(int type, int widthPx);

}  // namespace dw
