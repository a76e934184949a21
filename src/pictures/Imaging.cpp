#include "pictures/Imaging.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTransform>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include <unistd.h>

#include "base/SafeFile.h"
#include "pictures/DibPalette.h"
#include "pictures/JpegFile.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"

extern "C" {
#include <gif_lib.h>
#include <hpdf.h>
#include <tiffio.h>
}

namespace dw {

namespace {

// The page size in points for an image of that shape: the printer's paper,
// with its long side along the image's long side.
QSizeF paperPointsFor(int width, int height) {
  const double a = printer().widthTwips() / 20.0, b = printer().heightTwips() / 20.0;
  double shortSide = std::min(a, b), longSide = std::max(a, b);
  if (shortSide <= 0) {
    shortSide = 595.3;
    longSide = 841.9;
  }
  return width > height ? QSizeF(longSide, shortSide) : QSizeF(shortSide, longSide);
}

// A 24-bit DIB for writers that take only 24 bits.
const PackedDib* as24(const PackedDib* dib, DibHandle& holder) {
  if (!dib || !dib->valid()) return nullptr;
  if (dib->bitCount() == 24 && dib->compression() == kBiRgb) return dib;
  holder = dibFromImage(dib->toImage());
  return holder.get();
}

class Document {
 public:
  virtual ~Document() = default;
  virtual int addPage(const PackedDib& dib) = 0;
  virtual int finish() = 0;
  // Why the file could not be made or written.
  virtual QString error() const = 0;
};

// --- TIFF ---

void quietTiff(const char*, const char*, va_list) {}

class TiffDocument : public Document {
 public:
  explicit TiffDocument(const QString& path) : file_(path) {
    if (!file_.open()) return;
    TIFFSetErrorHandler(quietTiff);
    TIFFSetWarningHandler(quietTiff);
    // The library closes the descriptor it is given: it gets a copy, and the
    // file's own descriptor stays open for the sync at the commit.
    const int fd = ::dup(file_.handle());
    if (fd < 0) return;
    tif_ = TIFFFdOpen(fd, QFile::encodeName(file_.tempPath()).constData(), "w");
    if (!tif_) ::close(fd);
  }
  ~TiffDocument() override {
    if (tif_) TIFFClose(tif_);
  }
  bool ok() const { return tif_ != nullptr; }

  int addPage(const PackedDib& source) override {
    if (!tif_) return kImgStopped;
    DibHandle holder;
    const PackedDib* dib = as24(&source, holder);
    if (!dib) return kImgBadImage;
    const int w = dib->width(), h = dib->height();
    const bool jpeg = tiffCompression(DIB_PixelType(&source)) == kTiffJpegCompression;
    const QSizeF paper = paperPointsFor(w, h);
    TIFFSetField(tif_, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
    TIFFSetField(tif_, TIFFTAG_IMAGEWIDTH, uint32_t(w));
    TIFFSetField(tif_, TIFFTAG_IMAGELENGTH, uint32_t(h));
    TIFFSetField(tif_, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif_, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif_, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif_, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tif_, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tif_, TIFFTAG_XRESOLUTION, float(w * 72.0 / paper.width()));
    TIFFSetField(tif_, TIFFTAG_YRESOLUTION, float(h * 72.0 / paper.height()));
    TIFFSetField(tif_, TIFFTAG_PAGENUMBER, uint16_t(pages_), uint16_t(0));
    TIFFSetField(tif_, TIFFTAG_SOFTWARE, "Daywright");
    if (jpeg) {
      TIFFSetField(tif_, TIFFTAG_COMPRESSION, COMPRESSION_JPEG);
      TIFFSetField(tif_, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_YCBCR);
      TIFFSetField(tif_, TIFFTAG_JPEGQUALITY, std::clamp(jpegQuality(), 1, 100));
      TIFFSetField(tif_, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
      // Strips of whole 16-row blocks, as the 2x2 subsampled YCbCr data needs.
      TIFFSetField(tif_, TIFFTAG_ROWSPERSTRIP, uint32_t(64));
    } else {
      TIFFSetField(tif_, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
      TIFFSetField(tif_, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
      TIFFSetField(tif_, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif_, 0));
    }
    std::vector<uchar> line(size_t(w) * 3);
    for (int y = 0; y < h; ++y) {
      const uchar* src = dib->row(h - 1 - y);
      for (int x = 0; x < w; ++x) {
        line[3 * x] = src[3 * x + 2];
        line[3 * x + 1] = src[3 * x + 1];
        line[3 * x + 2] = src[3 * x];
      }
      if (TIFFWriteScanline(tif_, line.data(), uint32_t(y), 0) < 0) {
        failed_ = true;
        return kImgWriteFailed;
      }
    }
    if (!TIFFWriteDirectory(tif_)) {
      failed_ = true;
      return kImgWriteFailed;
    }
    ++pages_;
    return kImgOk;
  }

  int finish() override {
    if (!tif_) return kImgStopped;
    if (!TIFFFlush(tif_)) failed_ = true;
    TIFFClose(tif_);
    tif_ = nullptr;
    if (failed_) return kImgWriteFailed;
    if (pages_ == 0) return kImgStopped;
    return file_.commit() ? kImgOk : kImgWriteFailed;
  }
  QString error() const override { return file_.errorString(); }

 private:
  SafeFile file_;
  TIFF* tif_ = nullptr;
  int pages_ = 0;
  bool failed_ = false;
};

// --- PDF ---

void onPdfError(HPDF_STATUS, HPDF_STATUS, void* user) { *static_cast<bool*>(user) = true; }

class PdfDocument : public Document {
 public:
  explicit PdfDocument(const QString& path) : file_(path) {
    if (!file_.open()) return;
    pdf_ = HPDF_New(onPdfError, &error_);
    if (pdf_) HPDF_SetInfoAttr(pdf_, HPDF_INFO_CREATOR, "Daywright");
  }
  ~PdfDocument() override {
    if (pdf_) HPDF_Free(pdf_);
  }
  bool ok() const { return pdf_ != nullptr && !error_; }

  int addPage(const PackedDib& source) override {
    if (!pdf_) return kImgStopped;
    DibHandle holder;
    const PackedDib* dib = as24(&source, holder);
    if (!dib) return kImgBadImage;
    QByteArray jpeg = encodeJpeg(dib->bits(), dib->width(), dib->height(), dib->stride(), jpegQuality());
    if (jpeg.isEmpty()) return kImgWriteFailed;
    error_ = false;
    HPDF_Image image = HPDF_LoadJpegImageFromMem(pdf_, reinterpret_cast<const HPDF_BYTE*>(jpeg.constData()),
                                                 HPDF_UINT(jpeg.size()));
    HPDF_Page page = image && !error_ ? HPDF_AddPage(pdf_) : nullptr;
    if (!page || error_) {
      HPDF_ResetError(pdf_);
      failed_ = true;
      return kImgWriteFailed;
    }
    const QSizeF paper = paperPointsFor(dib->width(), dib->height());
    HPDF_Page_SetWidth(page, HPDF_REAL(paper.width()));
    HPDF_Page_SetHeight(page, HPDF_REAL(paper.height()));
    // The page fills the paper; a picture of another shape is centred.
    const double scale = std::min(paper.width() / dib->width(), paper.height() / dib->height());
    const double w = dib->width() * scale, h = dib->height() * scale;
    HPDF_Page_DrawImage(page, image, HPDF_REAL((paper.width() - w) / 2), HPDF_REAL((paper.height() - h) / 2),
                        HPDF_REAL(w), HPDF_REAL(h));
    if (error_) {
      HPDF_ResetError(pdf_);
      failed_ = true;
      return kImgWriteFailed;
    }
    ++pages_;
    return kImgOk;
  }

  int finish() override {
    if (!pdf_) return kImgStopped;
    if (failed_) return kImgWriteFailed;
    if (pages_ == 0) return kImgStopped;
    error_ = false;
    // The document is made in memory and written through the file, whose
    // every write is checked (the library's own file writer does not check
    // the last flush).
    if (HPDF_SaveToStream(pdf_) != HPDF_OK || error_) return kImgWriteFailed;
    HPDF_ResetStream(pdf_);
    std::vector<HPDF_BYTE> chunk(1 << 20);
    for (;;) {
      HPDF_UINT32 size = HPDF_UINT32(chunk.size());
      const HPDF_STATUS r = HPDF_ReadFromStream(pdf_, chunk.data(), &size);
      if (size > 0 && !file_.write(QByteArrayView(reinterpret_cast<const char*>(chunk.data()), qsizetype(size))))
        return kImgWriteFailed;
      if (r == HPDF_STREAM_EOF) break;
      if (r != HPDF_OK) return kImgWriteFailed;
    }
    HPDF_Free(pdf_);
    pdf_ = nullptr;
    return file_.commit() ? kImgOk : kImgWriteFailed;
  }
  QString error() const override { return file_.errorString(); }

 private:
  SafeFile file_;
  HPDF_Doc pdf_ = nullptr;
  bool error_ = false;
  int pages_ = 0;
  bool failed_ = false;
};

// The reason of the last file that could not be written.
QString& lastFileError() {
  static QString e;
  return e;
}

std::unique_ptr<Document> openDocument(int format, const QString& path, int* result) {
  lastFileError().clear();
  std::unique_ptr<Document> doc;
  if (format == kMultipageTiff) {
    auto tiff = std::make_unique<TiffDocument>(path);
    if (tiff->ok()) return tiff;
    doc = std::move(tiff);
  } else {
    auto pdf = std::make_unique<PdfDocument>(path);
    if (pdf->ok()) return pdf;
    doc = std::move(pdf);
  }
  lastFileError() = doc->error();
  *result = kImgCannotOpen;
  return nullptr;
}

// The document's end, its failure's reason kept.
int finishDocument(Document& doc) {
  const int r = doc.finish();
  if (r) lastFileError() = doc.error();
  return r;
}

int writeSinglePage(int format, const PackedDib* dib, const QString& path) {
  if (!dib || !dib->valid()) return kImgBadImage;
  int result = kImgOk;
  std::unique_ptr<Document> doc = openDocument(format, path, &result);
  if (!doc) return result;
  if (int r = doc->addPage(*dib)) return r;
  return finishDocument(*doc);
}

// --- library state ---

struct ImagingState {
  int jpegQuality = 100;
  std::map<int, int> tiffCompression;
  int multipageFormat = kMultipagePdf;
  std::unique_ptr<Document> document;
};

ImagingState& state() {
  static ImagingState s;
  return s;
}

// --- GIF ---

int gifOutput(GifFileType* gif, const GifByteType* data, int size) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), size);
  return size;
}

QByteArray encodeGif(const QImage& image) {
  QuantisedImage q = quantiseImage(image, 256);
  if (q.palette.isEmpty()) return {};
  int bits = 1;
  while ((1 << bits) < q.palette.size()) ++bits;
  QByteArray out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, gifOutput, &error);
  if (!gif) return {};
  ColorMapObject* map = GifMakeMapObject(1 << bits, nullptr);
  if (!map) {
    EGifCloseFile(gif, &error);
    return {};
  }
  for (int i = 0; i < q.palette.size(); ++i)
    map->Colors[i] = GifColorType{GifByteType(qRed(q.palette[i])), GifByteType(qGreen(q.palette[i])),
                                  GifByteType(qBlue(q.palette[i]))};
  bool ok = EGifPutScreenDesc(gif, q.width, q.height, bits, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, q.width, q.height, false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < q.height; ++y)
    ok = EGifPutLine(gif, reinterpret_cast<GifPixelType*>(q.indexes.data() + qsizetype(y) * q.width), q.width) ==
         GIF_OK;
  GifFreeMapObject(map);
  if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
  return ok ? out : QByteArray();
}

int writeBytes(const QString& path, const QByteArray& bytes) {
  lastFileError().clear();
  if (bytes.isEmpty()) return kImgWriteFailed;
  return writeFileReplacing(path, bytes, &lastFileError());
}

}  // namespace

int TWAIN_EasyVersion() { return 400; }

DibHandle DIB_LoadFromFilename(const QString& path) {
  QImageReader reader(path);
  reader.setAutoTransform(false);
  QImage img = reader.read();
  return img.isNull() ? nullptr : dibFromImage(img);
}

DibHandle TWAIN_LoadNativeFromFilename(const QString& path) { return DIB_LoadFromFilename(path); }

int DIB_Width(const PackedDib* dib) { return dib ? dib->width() : 0; }
int DIB_Height(const PackedDib* dib) { return dib ? dib->height() : 0; }
int DIB_PixelType(const PackedDib* dib) {
  if (!dib) return kPixelRGB;
  switch (dib->bitCount()) {
    case 1: return kPixelBW;
    case 4:
    case 8: return kPixelPalette;
    default: return kPixelRGB;
  }
}

void TWAIN_SetTiffCompression(int pixelType, int compression) { state().tiffCompression[pixelType] = compression; }
int tiffCompression(int pixelType) {
  auto it = state().tiffCompression.find(pixelType);
  return it == state().tiffCompression.end() ? kTiffNoCompression : it->second;
}
void TWAIN_SetJpegQuality(int quality) { state().jpegQuality = std::clamp(quality, 1, 100); }
int jpegQuality() { return state().jpegQuality; }

int TWAIN_IsMultipageAvailable() { return 1; }
void TWAIN_SetMultipageFormat(int format) { state().multipageFormat = format == kMultipageTiff ? 0 : 1; }

int TWAIN_BeginMultipageFile(const QString& path) {
  abandonMultipageFile();
  int result = kImgOk;
  state().document = openDocument(state().multipageFormat, path, &result);
  return result;
}

int TWAIN_DibWritePage(const PackedDib* dib) {
  if (!state().document) return kImgStopped;
  if (!dib || !dib->valid()) return kImgBadImage;
  return state().document->addPage(*dib);
}

int TWAIN_EndMultipageFile() {
  if (!state().document) return kImgStopped;
  int r = finishDocument(*state().document);
  state().document.reset();
  return r;
}

void abandonMultipageFile() { state().document.reset(); }
bool isMultipageFileOpen() { return state().document != nullptr; }

DibHandle DIB_Rotate90(const PackedDib* dib, int direction) {
  if (!dib || !dib->valid()) return nullptr;
  QImage img = dib->toImage();
  if (img.isNull()) return nullptr;
  // Screen coordinates run downwards: a negative angle turns counter-clockwise.
  QImage turned = img.transformed(QTransform().rotate(direction < 0 ? -90 : 90));
  if (turned.isNull()) return nullptr;
  return dibFromImage(turned);
}

int DIB_WriteToPdf(const PackedDib* dib, const QString& path) { return writeSinglePage(kMultipagePdf, dib, path); }
int DIB_WriteToTiff(const PackedDib* dib, const QString& path) { return writeSinglePage(kMultipageTiff, dib, path); }

int DIB_WriteToPng(const PackedDib* dib, const QString& path) {
  if (!dib || !dib->valid()) return kImgBadImage;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!dib->toImage().save(&buffer, "PNG")) return kImgWriteFailed;
  return writeBytes(path, bytes);
}

int DIB_WriteToGif(const PackedDib* dib, const QString& path) {
  if (!dib || !dib->valid()) return kImgBadImage;
  return writeBytes(path, encodeGif(dib->toImage()));
}

int DIB_WriteToJpeg(const PackedDib* dib, const QString& path) {
  DibHandle holder;
  const PackedDib* d = as24(dib, holder);
  if (!d) return kImgBadImage;
  return writeBytes(path, encodeJpeg(d->bits(), d->width(), d->height(), d->stride(), jpegQuality()));
}

int DIB_WriteToBmp(const PackedDib* dib, const QString& path) {
  if (!dib || !dib->valid()) return kImgBadImage;
  return writeBytes(path, bmpFileBytes(*dib));
}

void askTiffCompression(const PackedDib* dib) {
  if (TWAIN_EasyVersion() < 303 || !dib) return;
  int answer = msgBox(QStringLiteral("Do you want to use (jpeg) compression for this TIFF file?\r\n\r\n"
                                     "The file size of compressed TIFF files is much smaller.\r\n"
                                     "However, compressed TIFF files may not be read by some older graphic programs"),
                      vbYesNo, QStringLiteral("TIFF Compression (JPEG-IN-TIFF)"));
  TWAIN_SetTiffCompression(DIB_PixelType(dib), answer == vbYes ? kTiffJpegCompression : kTiffNoCompression);
}

QString imagingFileError() { return lastFileError(); }

void resetImaging() {
  ImagingState& s = state();
  s.document.reset();
  s.jpegQuality = 100;
  s.tiffCompression.clear();
  s.multipageFormat = kMultipagePdf;
}

}  // namespace dw
