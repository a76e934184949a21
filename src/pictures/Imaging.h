#pragma once
// The imaging library: reading pictures into DIBs, quarter turns, and the
// PDF, TIFF, PNG, GIF, JPEG and BMP writers, including multipage PDF and TIFF
// documents; a PDF document is written page by page as it grows. PDF pages are the size of the printer's paper (turned to the
// page's shape) and hold the page as JPEG data at the library's JPEG quality;
// TIFF pages are RGB, uncompressed or JPEG-compressed as set. Every file is
// written beside its target and replaces an existing file only when complete.
// The library shows no messages; callers turn its result codes into theirs.
#include <QImage>
#include <QString>
#include <memory>

#include "canvas/DrawTarget.h"
#include "pictures/Dib.h"

namespace dw {

// Result codes of the writers.
enum : int {
  kImgOk = 0,
  kImgStopped = -1,      // nothing to write, or no document open
  kImgCannotOpen = -2,   // the file cannot be created in its folder
  kImgBadImage = -3,     // the image cannot be written in this format
  kImgWriteFailed = -4,  // coding or writing failed
};

// TIFF compression codes and pixel types.
constexpr int kTiffNoCompression = 1;
constexpr int kTiffJpegCompression = 7;
constexpr int kPixelBW = 0;
constexpr int kPixelGray = 1;
constexpr int kPixelRGB = 2;
constexpr int kPixelPalette = 3;
constexpr int kMultipageTiff = 0;
constexpr int kMultipagePdf = 1;

// Version x 100.
int TWAIN_EasyVersion();

// A new 24-bit DIB of the picture file; null when it cannot be read.
DibHandle DIB_LoadFromFilename(const QString& path);
DibHandle TWAIN_LoadNativeFromFilename(const QString& path);
int DIB_Width(const PackedDib* dib);
int DIB_Height(const PackedDib* dib);
int DIB_PixelType(const PackedDib* dib);

// Later TIFF writes of that pixel type use JPEG (7) or no (1) compression.
void TWAIN_SetTiffCompression(int pixelType, int compression);
int tiffCompression(int pixelType);
void TWAIN_SetJpegQuality(int quality);
int jpegQuality();

// Multipage documents: always available here.
int TWAIN_IsMultipageAvailable();
void TWAIN_SetMultipageFormat(int format);
// 0 when the document was begun (an open one is abandoned first).
int TWAIN_BeginMultipageFile(const QString& path);
// 0 when the page was added; the caller keeps the DIB.
int TWAIN_DibWritePage(const PackedDib* dib);
// The same, handing the DIB over: a PDF page is then coded and written by a
// worker while the caller draws the next one (a failure shows at a later page
// or at the end).
int TWAIN_DibWritePage(DibHandle dib);
// A page picture as drawn (RGB32, top row first) as the next page: a PDF page
// is coded from the picture's own rows by the worker; a TIFF page goes through
// a 24-bit DIB. A recorded page (painting, no picture) is painted on a page
// picture of paintedSize taken when it is painted: a PDF page then by a
// worker, and a page waiting for one holds no picture.
int TWAIN_ImageWritePage(QImage picture, std::shared_ptr<const PagePainting> painting = nullptr,
                         QSize paintedSize = {});
// The pages of a multipage PDF coded by the worker threads (the default) or
// in the caller's thread; the files are the same byte for byte. A single-page
// file is always coded in the caller's thread.
void setBackgroundPdfCoding(bool on);
// How many worker threads code a multipage PDF's pages of this size (by the
// machine's cores and within a memory bound, two to eight): each holds the
// page it codes, so a run of pages has this many in flight besides those
// being painted, the one handed over and the one being drawn.
int pdfPageCoders(qint64 pageBytes);
// How many threads code the bands of one such page: the cores left to the
// coders, shared among them (one to eight).
int pdfBandThreads(qint64 pageBytes);
// How many worker threads paint a multipage PDF's recorded pages before they
// are coded (started with the first such page); no more pages are being
// painted or wait for a coder than there are painters.
int pdfPagePainters();
bool backgroundPdfCoding();
// Tests: the coding of PDF page number n (from 0) throws std::bad_alloc, as
// running out of memory would (-1: none).
void failPdfCodingForTests(int page);
// 0 when the document was completed and now stands under its name.
int TWAIN_EndMultipageFile();
// Drops a begun document: its partial file goes, an existing target stays.
void abandonMultipageFile();
bool isMultipageFileOpen();
bool isPdfDocumentOpen();

// A new DIB turned a quarter turn: -1 counter-clockwise, 1 clockwise; null on failure.
DibHandle DIB_Rotate90(const PackedDib* dib, int direction);

int DIB_WriteToPdf(const PackedDib* dib, const QString& path);
int DIB_WriteToTiff(const PackedDib* dib, const QString& path);
int DIB_WriteToPng(const PackedDib* dib, const QString& path);
int DIB_WriteToGif(const PackedDib* dib, const QString& path);
int DIB_WriteToJpeg(const PackedDib* dib, const QString& path);
int DIB_WriteToBmp(const PackedDib* dib, const QString& path);

// Asks whether the TIFF about to be written is to be JPEG-compressed, and sets
// the compression for the DIB's pixel type. Nothing when dib is null.
void askTiffCompression(const PackedDib* dib);

// Why the last file the library could not make or finish failed (empty when
// it was not the file: a bad image, nothing to write).
QString imagingFileError();

// Back to the library's defaults (quality 100, no TIFF compression, PDF format);
// abandons an open document.
void resetImaging();

}  // namespace dw
