#include "pictures/Imaging.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cerrno>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>
#include <cstdio>
#include <map>
#include <memory>

#include <unistd.h>

#include "base/ReadFile.h"
#include "base/SafeFile.h"
#include "pictures/DibPalette.h"
#include "pictures/JpegFile.h"
#include "pictures/Rotate.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"

extern "C" {
#include <gif_lib.h>
#include <tiffio.h>
}

namespace dw {

namespace {

// The PDF page whose coding throws, for tests (-1: none).
std::atomic<int> g_failCodingAt{-1};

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

class PageDocument {
 public:
  virtual ~PageDocument() = default;
  virtual int addPage(const PackedDib& dib) = 0;
  // The document may keep the DIB until the page is written.
  virtual int addPage(DibHandle dib) { return dib ? addPage(*dib) : kImgBadImage; }
  // A page picture as drawn (RGB32), or a recorded page (painting) painted
  // on a page picture of the size given.
  virtual int addPicture(QImage picture, const std::shared_ptr<const PagePainting>& painting, QSize size) {
    if (painting) picture = painting->paintedPicture(size);
    return picture.isNull() ? kImgBadImage : addPage(dibFromImage(picture));
  }
  virtual int finish() = 0;
  // Why the file could not be made or written.
  virtual QString error() const = 0;
};

// --- TIFF ---

void quietTiff(const char*, const char*, va_list) {}

class TiffDocument : public PageDocument {
 public:
  using PageDocument::addPage;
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
      if (TIFFWriteScanline(tif_, line.data(), uint32_t(y), 0) < 0) return writeFailed();
    }
    if (!TIFFWriteDirectory(tif_)) return writeFailed();
    ++pages_;
    return kImgOk;
  }

  int finish() override {
    if (!tif_) return kImgStopped;
    if (!TIFFFlush(tif_)) writeFailed();
    TIFFClose(tif_);
    tif_ = nullptr;
    if (failed_) return kImgWriteFailed;
    if (pages_ == 0) return kImgStopped;
    return file_.commit() ? kImgOk : kImgWriteFailed;
  }
  QString error() const override { return file_.errorString(); }

 private:
  // The library wrote through the file's descriptor: errno holds the reason.
  int writeFailed() {
    file_.setFailed(errno);
    failed_ = true;
    return kImgWriteFailed;
  }

  SafeFile file_;
  TIFF* tif_ = nullptr;
  int pages_ = 0;
  bool failed_ = false;
};

// --- PDF ---

// A number as PDF writes it: at most four decimals, no trailing zeros.
QByteArray pdfNumber(double v) {
  QByteArray n = QByteArray::number(v, 'f', 4);
  while (n.endsWith('0')) n.chop(1);
  if (n.endsWith('.')) n.chop(1);
  return n == "-0" ? QByteArray("0") : n;
}

// One page as the writer takes it: the JPEG data of the page picture and where
// it lies on its paper.
struct PdfPage {
  QByteArray jpeg;
  int width = 0, height = 0;
  QSizeF paper;
};

// A page waiting for the worker, with the settings of the moment it was added.
struct PdfJob {
  DibHandle dib;    // a DIB page, or
  QImage picture;   // a page picture coded from its own rows, or
  std::shared_ptr<const PagePainting> painting;  // a recorded page, painted first
  QSize size;       // the picture's size (of the one a painting is painted on)
  int quality = 100;
  QSizeF paper;
  int sequence = 0;  // its place in the document
};

// A PDF document written as it grows: each page's picture and its page
// objects go to the file as soon as the page is coded, so memory stays flat in
// the number of pages. With background coding pdfPageCoders() worker threads
// (started with the first page, as many as its size allows) code the pages
// handed over while the caller draws the next; pages leave in the order given
// and the file is the same byte for byte as without the workers.
class PdfDocument : public PageDocument {
 public:
  // coders: pages are coded by the worker threads (a document of several pages).
  PdfDocument(const QString& path, bool coders) : file_(path), coding_(coders) {
    if (!file_.open()) return;
    open_ = true;
    // Objects 1 and 2 are the catalogue and the page tree, written last.
    write("%PDF-1.3\n%\xE2\xE3\xCF\xD3\n");
    offsets_ = {0, 0};
  }
  ~PdfDocument() override { stopWorker(); }
  bool ok() const { return open_ && !failed_; }

  int addPage(const PackedDib& source) override {
    // The coders get a copy, as the caller keeps its DIB; without them the
    // page is coded from the caller's DIB at once.
    if (coding_) return addPage(std::make_unique<PackedDib>(source));
    if (int r = refusal(source.valid())) return r;
    const QSizeF paper = paperPointsFor(source.width(), source.height());
    return writePage(codeDib(&source, jpegQuality(), paper)) ? kImgOk : kImgWriteFailed;
  }

  int addPage(DibHandle dib) override {
    if (int r = refusal(dib && dib->valid())) return r;
    PdfJob job;
    job.dib = std::move(dib);
    job.quality = jpegQuality();
    job.paper = paperPointsFor(job.dib->width(), job.dib->height());
    return hand(std::move(job));
  }

  int addPicture(QImage picture, const std::shared_ptr<const PagePainting>& painting, QSize size) override {
    if (!painting) size = picture.size();
    if (int r = refusal(!size.isEmpty())) return r;
    const QSizeF paper = paperPointsFor(size.width(), size.height());
    PdfJob job;
    job.size = size;
    if (painting) job.painting = painting;
    else job.picture = std::move(picture);
    job.quality = jpegQuality();
    job.paper = paper;
    return hand(std::move(job));
  }

  int finish() override {
    if (!open_) return kImgStopped;
    stopWorker();
    if (failed_) return kImgWriteFailed;
    if (pages_.isEmpty()) return kImgStopped;
    offsets_[0] = offset_;
    write("1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
    offsets_[1] = offset_;
    QByteArray kids;
    for (int page : pages_) kids += QByteArray::number(page) + " 0 R ";
    write("2 0 obj\n<< /Type /Pages /Kids [ " + kids + "] /Count " + QByteArray::number(pages_.size()) +
          " >>\nendobj\n");
    const int info = beginObject();
    write("<< /Creator (Daywright) >>\nendobj\n");
    const qint64 xref = offset_;
    QByteArray table = "xref\n0 " + QByteArray::number(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    for (qint64 o : offsets_) table += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    write(table);
    write("trailer\n<< /Size " + QByteArray::number(offsets_.size() + 1) + " /Root 1 0 R /Info " +
          QByteArray::number(info) + " 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n");
    flush();
    open_ = false;
    if (failed_) return kImgWriteFailed;
    return file_.commit() ? kImgOk : kImgWriteFailed;
  }
  QString error() const override { return file_.errorString(); }

 private:
  // Why a page cannot be added now; 0 when it can.
  int refusal(bool validPage) const {
    if (!open_) return kImgStopped;
    if (!validPage) return kImgBadImage;
    return failed_ ? kImgWriteFailed : kImgOk;
  }

  int hand(PdfJob job) {
    if (!coding_) {
      job.sequence = handed_++;
      return guarded([&] { writePage(code(job)); }) && !failed_ ? kImgOk : kImgWriteFailed;
    }
    if (workers_.empty()) {
      const qint64 bytes = job.dib ? qint64(job.dib->width()) * job.dib->height() * 4
                                   : qint64(job.size.width()) * job.size.height() * 4;
      bandThreads_ = pdfBandThreads(bytes);
      for (int i = 0; i < pdfPageCoders(bytes); ++i) workers_.emplace_back([this] { work(); });
    }
    // The painters start with the first recorded page: most documents have none.
    if (job.painting && painters_ == 0) {
      painters_ = pdfPagePainters();
      for (int i = 0; i < painters_; ++i) workers_.emplace_back([this] { paintWork(); });
    }
    std::unique_lock lock(mutex_);
    // The painter is behind: the caller paints its page itself rather than
    // wait for it. Where there are several, the page waits for one of them
    // (the caller would set up the fonts it paints with once more, which
    // costs it more than the wait).
    if (job.painting && !queue_.empty() && painters_ < 2) {
      lock.unlock();
      guarded([&] { paint(job); });
      lock.lock();
    }
    // A page waits while the coders work on others: memory stays flat.
    changed_.wait(lock, [this] { return queue_.empty() || failed_; });
    if (failed_) return kImgWriteFailed;
    job.sequence = handed_++;
    queue_.push_back(std::move(job));
    changed_.notify_all();
    return kImgOk;
  }

  // Runs a coding or writing step; any exception (out of memory above all)
  // fails the document, whose file then goes while the old target stays.
  template <typename Step>
  bool guarded(Step step) {
    try {
      step();
      return true;
    } catch (...) {
      failed_ = true;
      return false;
    }
  }

  PdfPage code(PdfJob& job) const {
    if (job.sequence == g_failCodingAt) throw std::bad_alloc();
    PdfPage page;
    page.paper = job.paper;
    paint(job);
    if (!job.picture.isNull()) {
      page.width = job.picture.width();
      page.height = job.picture.height();
      page.jpeg = encodeJpeg(job.picture, job.quality, nullptr, bandThreads_);
      return page;
    }
    return codeDib(job.dib.get(), job.quality, job.paper);
  }

  // A recorded page is painted (once), on a page picture taken now; with no
  // memory for one the document fails, as it does when coding runs out of
  // memory.
  static void paint(PdfJob& job) {
    if (!job.painting) return;
    job.picture = job.painting->paintedPicture(job.size);
    if (job.picture.isNull()) throw std::bad_alloc();
    job.painting.reset();
  }

  PdfPage codeDib(const PackedDib* source, int quality, QSizeF paper) const {
    PdfPage page;
    page.paper = paper;
    DibHandle holder;
    const PackedDib* dib = as24(source, holder);
    if (!dib) return page;
    page.width = dib->width();
    page.height = dib->height();
    page.jpeg = encodeJpeg(dib->bits(), dib->width(), dib->height(), dib->stride(), quality, nullptr, bandThreads_);
    return page;
  }

  // Writes go out in large pieces: a page's picture at once, the small
  // objects gathered.
  void write(const QByteArray& bytes) {
    if (failed_) return;
    buffer_ += bytes;
    offset_ += bytes.size();
    if (buffer_.size() >= (1 << 18)) flush();
  }
  void flush() {
    if (!failed_ && !buffer_.isEmpty() && !file_.write(buffer_)) failed_ = true;
    buffer_.clear();
  }

  int beginObject() {
    offsets_.push_back(offset_);
    const int number = int(offsets_.size());
    write(QByteArray::number(number) + " 0 obj\n");
    return number;
  }

  bool writePage(const PdfPage& p) {
    if (p.jpeg.isEmpty()) {
      failed_ = true;
      return false;
    }
    const int image = beginObject();
    write("<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(p.width) + " /Height " +
          QByteArray::number(p.height) + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode /Length " +
          QByteArray::number(p.jpeg.size()) + " >>\nstream\n");
    write(p.jpeg);
    write("\nendstream\nendobj\n");
    // The page fills the paper; a picture of another shape is centred.
    const QSizeF paper = p.paper;
    const double scale = std::min(paper.width() / p.width, paper.height() / p.height);
    const double w = p.width * scale, h = p.height * scale;
    const QByteArray content = "q\n" + pdfNumber(w) + " 0 0 " + pdfNumber(h) + ' ' +
                               pdfNumber((paper.width() - w) / 2) + ' ' + pdfNumber((paper.height() - h) / 2) +
                               " cm\n/X1 Do\nQ\n";
    const int contents = beginObject();
    write("<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream\nendobj\n");
    const int page = beginObject();
    write("<< /Type /Page /Parent 2 0 R /MediaBox [ 0 0 " + pdfNumber(paper.width()) + ' ' +
          pdfNumber(paper.height()) + " ] /Resources << /XObject << /X1 " + QByteArray::number(image) +
          " 0 R >> /ProcSet [ /PDF /ImageC ] >> /Contents " + QByteArray::number(contents) + " 0 R >>\nendobj\n");
    pages_.append(page);
    return !failed_;
  }

  // A recorded page is painted by one of the few painter threads and then
  // coded by a coder: each painter sets up the fonts it draws with once, and
  // the fonts are not set up again by every coder. Other pages go to the
  // coders at once.
  bool paintable() const { return !queue_.empty() && queue_.front().painting; }
  bool codable() const { return !painted_.empty() || (!queue_.empty() && !queue_.front().painting); }

  void paintWork() {
    for (;;) {
      PdfJob job;
      {
        std::unique_lock lock(mutex_);
        // No more pages are painted or wait for a coder than there are painters.
        changed_.wait(lock, [this] {
          return (paintable() && painting_ + int(painted_.size()) < painters_) || (stopping_ && queue_.empty());
        });
        if (!paintable()) return;
        job = std::move(queue_.front());
        queue_.pop_front();
        ++painting_;
        changed_.notify_all();
      }
      guarded([&] { paint(job); });
      std::lock_guard lock(mutex_);
      --painting_;
      painted_.push_back(std::move(job));
      changed_.notify_all();
    }
  }

  // A coder takes the next page, codes it outside the lock, and writes every
  // coded page whose turn has come: the pages leave in the order handed over.
  // One coder at a time writes, outside the lock, so that neither the caller
  // nor the other coders wait for the disk.
  void work() {
    for (;;) {
      PdfJob job;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] {
          return codable() || (stopping_ && queue_.empty() && painting_ == 0 && painted_.empty());
        });
        if (!codable()) return;
        std::deque<PdfJob>& from = painted_.empty() ? queue_ : painted_;
        job = std::move(from.front());
        from.pop_front();
        // The caller may hand over the next page.
        changed_.notify_all();
      }
      const int sequence = job.sequence;
      PdfPage page;
      guarded([&] { page = code(job); });
      job = PdfJob();
      std::unique_lock lock(mutex_);
      coded_.emplace(sequence, std::move(page));
      // The coder writing takes this page too when its turn comes.
      if (writing_) continue;
      writing_ = true;
      for (auto it = coded_.find(written_); it != coded_.end(); it = coded_.find(written_)) {
        const PdfPage ready = std::move(it->second);
        coded_.erase(it);
        lock.unlock();
        guarded([&] { writePage(ready); });
        lock.lock();
        ++written_;
      }
      writing_ = false;
      changed_.notify_all();
    }
  }

  void stopWorker() {
    if (workers_.empty()) return;
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      changed_.notify_all();
    }
    for (std::thread& w : workers_) w.join();
    workers_.clear();
  }

  SafeFile file_;
  const bool coding_;  // by the coders
  bool open_ = false;
  QByteArray buffer_;
  qint64 offset_ = 0;
  std::vector<qint64> offsets_;  // of objects 1, 2, ...
  QList<int> pages_;
  std::atomic<bool> failed_ = false;
  // Threads coding the bands of one page: all a page coded in the caller's
  // thread may use, a share of the cores for each coder.
  int bandThreads_ = std::clamp(int(std::thread::hardware_concurrency()), 1, 8);

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<PdfJob> queue_;
  std::deque<PdfJob> painted_;    // recorded pages painted, waiting for a coder
  int painting_ = 0;              // recorded pages being painted
  int painters_ = 0;
  std::map<int, PdfPage> coded_;  // coded, waiting for their turn
  int handed_ = 0, written_ = 0;
  bool writing_ = false;  // a coder is writing pages
  bool stopping_ = false;
};

// The reason of the last file that could not be written.
QString& lastFileError() {
  static QString e;
  return e;
}

// coders: a PDF document's pages are coded by worker threads.
std::unique_ptr<PageDocument> openDocument(int format, const QString& path, int* result, bool coders) {
  lastFileError().clear();
  std::unique_ptr<PageDocument> doc;
  if (format == kMultipageTiff) {
    auto tiff = std::make_unique<TiffDocument>(path);
    if (tiff->ok()) return tiff;
    doc = std::move(tiff);
  } else {
    auto pdf = std::make_unique<PdfDocument>(path, coders);
    if (pdf->ok()) return pdf;
    doc = std::move(pdf);
  }
  lastFileError() = doc->error();
  *result = kImgCannotOpen;
  return nullptr;
}

// The document's end, its failure's reason kept.
int finishDocument(PageDocument& doc) {
  const int r = doc.finish();
  if (r) lastFileError() = doc.error();
  return r;
}

int writeSinglePage(int format, const PackedDib* dib, const QString& path) {
  if (!dib || !dib->valid()) return kImgBadImage;
  int result = kImgOk;
  // One page gains nothing from the coders.
  std::unique_ptr<PageDocument> doc = openDocument(format, path, &result, false);
  if (!doc) return result;
  if (int r = doc->addPage(*dib)) return r;
  return finishDocument(*doc);
}

// --- library state ---

struct ImagingState {
  bool backgroundPdfCoding = true;
  int jpegQuality = 100;
  std::map<int, int> tiffCompression;
  int multipageFormat = kMultipagePdf;
  std::unique_ptr<PageDocument> document;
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
  QFile file;
  if (!openRegularFile(file, path)) return nullptr;
  QImageReader reader(&file);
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
  state().document = openDocument(state().multipageFormat, path, &result, backgroundPdfCoding());
  return result;
}

namespace {
// A page's result; when the document's file failed, its reason is kept.
int pageResult(int r) {
  lastFileError() = r && state().document ? state().document->error() : QString();
  return r;
}
}  // namespace

int TWAIN_DibWritePage(const PackedDib* dib) {
  if (!state().document) return kImgStopped;
  if (!dib || !dib->valid()) return kImgBadImage;
  return pageResult(state().document->addPage(*dib));
}

int TWAIN_DibWritePage(DibHandle dib) {
  if (!state().document) return kImgStopped;
  if (!dib || !dib->valid()) return kImgBadImage;
  return pageResult(state().document->addPage(std::move(dib)));
}

int TWAIN_ImageWritePage(QImage picture, std::shared_ptr<const PagePainting> painting, QSize paintedSize) {
  if (!state().document) return kImgStopped;
  if (painting ? paintedSize.isEmpty() : picture.isNull()) return kImgBadImage;
  return pageResult(state().document->addPicture(std::move(picture), painting, paintedSize));
}

// The caller draws on one core; of the others two paint (one on a small
// machine) and the rest code. Each coder holds the page it codes: their pages
// stay within 100 MB, so that an A4 page at 150 % has eight coders and one at
// 300 % three, each of those coding its bands on four threads (the file is
// written in page order, so more pages at once would hold more memory than
// they save time).
int pdfPagePainters() { return std::thread::hardware_concurrency() >= 8 ? 2 : 1; }
int pdfPageCoders(qint64 pageBytes) {
  constexpr qint64 kCodedPagesBytes = qint64(100) << 20;
  const int byCores = std::clamp(int(std::thread::hardware_concurrency()) - 1 - pdfPagePainters(), 2, 8);
  return std::min<qint64>(byCores, std::clamp<qint64>(kCodedPagesBytes / std::max<qint64>(1, pageBytes), 2, 8));
}
int pdfBandThreads(qint64 pageBytes) {
  const int cores = int(std::thread::hardware_concurrency()) - 1 - pdfPagePainters();
  return std::clamp(cores / pdfPageCoders(pageBytes), 1, 8);
}

void setBackgroundPdfCoding(bool on) { state().backgroundPdfCoding = on; }
void failPdfCodingForTests(int page) { g_failCodingAt = page; }
bool backgroundPdfCoding() { return state().backgroundPdfCoding; }

int TWAIN_EndMultipageFile() {
  if (!state().document) return kImgStopped;
  int r = finishDocument(*state().document);
  state().document.reset();
  return r;
}

void abandonMultipageFile() { state().document.reset(); }
bool isMultipageFileOpen() { return state().document != nullptr; }
bool isPdfDocumentOpen() { return dynamic_cast<PdfDocument*>(state().document.get()) != nullptr; }

DibHandle DIB_Rotate90(const PackedDib* dib, int direction) {
  if (!dib || !dib->valid()) return nullptr;
  // Palette and RLE bitmaps turn as 24-bit copies.
  DibHandle wide;
  if (dib->bitCount() != 24 || dib->compression() != kBiRgb) {
    wide = dibFromImage(dib->toImage());
    if (!wide) return nullptr;
    dib = wide.get();
  }
  auto turned = std::make_unique<PackedDib>(dib->height(), dib->width(), 24);
  const ConstPixelGrid src{dib->bits(), dib->stride(), dib->width(), dib->height()};
  const PixelGrid dst{turned->bits(), turned->stride(), turned->width(), turned->height()};
  // Rows are stored bottom-up: a positive direction turns clockwise on the screen.
  rotateQuarterGrid(src, dst, 3, direction > 0);
  return turned;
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
  s.backgroundPdfCoding = true;
}

}  // namespace dw
