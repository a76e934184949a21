#pragma once
// Reading picture files: one loader for every picture the program shows
// (page pictures, logos, the choosers, the editor) and the size checks made
// before a file is accepted. (The TIFF compression question is in Imaging.h,
// the JPEG size in JpegFile.h.)
//
// Formats: whatever Qt's readers take (PNG, JPEG, BMP, GIF, TIFF ...; EXIF
// orientation is ignored), and Windows metafiles (WMF) drawn through libwmf.
// Enhanced metafiles (EMF) are refused with a message. A file that is missing,
// empty, truncated, not a picture, or too large to hold is refused with one
// clear message (logged instead in request mode), and the holder is emptied.
#include <QImage>
#include <QString>
#include <optional>

namespace dw {

// The size limits of pictures the user chooses (checkImageSize): a page's
// picture and a picture pasted onto a page; the picture editor's own
// pictures (opened, pasted, scanned), which it holds and changes whole; and
// the largest picture the loader holds at all, which the image file
// utilities take as a source. A page's picture between the first and the
// last gets the advice to make a smaller copy with the utilities.
constexpr long long kPictureSizeLimit = 67108864;        // 64 megapixels
constexpr long long kPictureEditorSizeLimit = 25165824;  // 24 megapixels
constexpr long long kPictureAdviceLimit = 134217728;     // 128 megapixels
// The message that refuses a picture of n pixels as too large (the file's
// name decides whether it advises making a smaller copy).
QString hugePictureMessage(long long n, const QString& fileName);

// A picture holder (the hidden picture boxes Graphic1, LogoGraphic1 ...).
// A holder of the picture cache keeps no pixels: it has the picture's size
// and its cache key, and the pixels come from PictureCache::image at the size
// they are drawn at.
struct PictureHolder {
  QImage Picture;  // null when the holder is empty, and in the cache's holders
  QString source;  // the file it was loaded from
  QSize size;      // the picture's own size (cache holders)
  quint64 key = 0; // the cache's number of this version of the file
  bool isEmpty() const { return Picture.isNull() && size.isEmpty(); }
  // The picture's own size in pixels (its proportions for the fits).
  int Width() const { return Picture.isNull() ? size.width() : Picture.width(); }
  int Height() const { return Picture.isNull() ? size.height() : Picture.height(); }
  void clear() {
    Picture = QImage();
    source.clear();
    size = QSize();
    key = 0;
  }
};

// What reading a file gave: the picture, or the message that says why not.
struct PictureReadResult {
  QImage image;
  std::optional<bool> result;  // true loaded; false failed; nullopt a bad TIFF header
  QString message, title;      // empty when loaded
  int style = 0;               // message box icon and buttons
  QSize size;                  // the picture's size (also when only checked)
  bool jpegChecked = false;    // a JPEG only checked: no image, decoded when drawn
  bool jpegUnchecked = false;  // and its data not decoded for the check either
  bool refused = false;        // refused: no regular file, or for what it holds (countRefusedPicture)
};

// Reads the file; shows nothing. With jpegHeaderOnly a JPEG that passes every
// check is not decoded: the result has its size and no image. With
// jpegUnchecked too, a complete JPEG's data is not decoded to check it: the
// decode that draws it tells whether it is damaged (cutShortFailure). A file
// refused (no regular file, or for what it holds) is counted with the files
// the run refused (filesRefused).
PictureReadResult readPictureFile(const QString& fileName, bool jpegHeaderOnly = false, bool jpegUnchecked = false);
// The same, leaving the count of a refused file to the caller: a file read on
// several threads at once is counted once, by the one whose result is kept.
PictureReadResult readPictureFileUncounted(const QString& fileName, bool jpegHeaderOnly = false,
                                           bool jpegUnchecked = false);
// Counts the file of r with the files the run refused when r refused it.
void countRefusedPicture(const PictureReadResult& r);
// The pixels of a PNG picture by its file's first 24 bytes; -1 for another file.
long long pngHeaderPixels(const QByteArray& head);
// What readPictureFile tells of a file cut short, or of a JPEG whose data does
// not decode.
PictureReadResult cutShortFailure(const QString& fileName);
// What is told of a picture whose data does not decode for the reason given
// (also when the decode that draws a checked picture finds it). Both refuse
// the file as readPictureFileUncounted does: countRefusedPicture counts it.
PictureReadResult damagedPictureFailure(const QString& fileName, const QString& why);

// Loads any picture file into the holder; on failure the holder is emptied
// and one message is shown. nullopt: a ".tif" file without a TIFF header
// ("Invalid TIFF"); callers that test the result read it as false.
std::optional<bool> loadPictureAny(PictureHolder& target, const QString& fileName);

// True when the file starts with a TIFF header ("II" 42 0 or "MM" 0 42).
bool isValidTiffFile(const QString& fileName);
// low + 256 x high.
int bytesToWord(int low, int high);
// Width and height from the first TIFF image directory, in the file's byte
// order and field types; true when both were found.
bool getTiffDimensions(const QString& fileName, long long& width, long long& height);
// Width x height read from the file's header (BMP, GIF, PNG, JPEG, TIFF by
// their signatures); 0 when the type is not recognised or holds no size.
long long getImagePixelCount(const QString& fileName);
// True when the picture has more pixels than the limit and cannot be used
// (the message has been shown).
bool checkImageSize(const QString& fileName, long long limit = kPictureSizeLimit);

// The file to read for a stored picture path: the path itself, or, when it is
// missing and names a Windows path, the file of that name in the base data
// folder's "Graphics" folder. The stored path is never changed.
QString locatePictureFile(const QString& storedPath);

}  // namespace dw
