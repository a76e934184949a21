// The PDF document written as it grows: the worker that codes page n while
// page n + 1 is drawn writes the same file as the caller's own thread, pages
// in their order, each page's picture embedded as coded; and the pixel rows
// of a page picture turn into the 24-bit rows the coder reads.
#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>

#include "ImagingTestUtil.h"
#include "TestEnv.h"
#include "canvas/DrawTarget.h"
#include "pictures/Dib.h"
#include "pictures/Imaging.h"
#include "pictures/JpegFile.h"
#include "platform/Printer.h"
#include "shell/ProgramState.h"

extern "C" {
#include <jpeglib.h>
}

using namespace dw;
using namespace dw::test;

namespace {

// A page with text and a gradient, different on every page.
QImage page(int n, int w = 240, int h = 340) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) line[x] = qRgb((x + n * 17) & 255, (y * 3) & 255, (x * y + n) & 255);
  }
  QPainter p(&img);
  p.drawText(20, 40, QStringLiteral("Page %1").arg(n));
  return img;
}

QByteArray writeDocument(const QString& path, bool background, int pages) {
  setBackgroundPdfCoding(background);
  TWAIN_SetMultipageFormat(kMultipagePdf);
  TWAIN_SetJpegQuality(100);
  EXPECT_EQ(TWAIN_BeginMultipageFile(path), kImgOk);
  for (int i = 0; i < pages; ++i) {
    // A landscape page among the portrait ones.
    DibHandle dib = dibFromImage(i == 2 ? page(i, 340, 240) : page(i));
    EXPECT_EQ(TWAIN_DibWritePage(std::move(dib)), kImgOk);
  }
  EXPECT_EQ(TWAIN_EndMultipageFile(), kImgOk);
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

class PdfStream : public ::testing::Test {
 protected:
  void SetUp() override {
    resetProgramState();
    dir = freshFolder(QStringLiteral("pdfstream"));
  }
  void TearDown() override { resetImaging(); }
  QString dir;
};

}  // namespace

TEST_F(PdfStream, TheWorkerWritesTheSameFileAsTheCallersThread) {
  const QByteArray threaded = writeDocument(dir + QStringLiteral("/threaded.pdf"), true, 7);
  const QByteArray sequential = writeDocument(dir + QStringLiteral("/sequential.pdf"), false, 7);
  ASSERT_FALSE(threaded.isEmpty());
  EXPECT_EQ(threaded, sequential);

  // Outside readers take it: seven pages in order, the landscape one on turned paper.
  const QString path = dir + QStringLiteral("/threaded.pdf");
  EXPECT_EQ(pdfField(pdfinfo(path), QStringLiteral("Pages")), QStringLiteral("7"));
  const QString sizes =
      tool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("7"), path});
  EXPECT_TRUE(sizes.contains(QLatin1String("Page    1 size:  595.3 x 841.9"))) << sizes.toStdString();
  EXPECT_TRUE(sizes.contains(QLatin1String("Page    3 size:  841.9 x 595.3"))) << sizes.toStdString();
  // Each page holds its picture's JPEG data as coded.
  for (int i : {0, 3, 6}) {
    DibHandle dib = dibFromImage(page(i));
    const QByteArray jpeg = encodeJpeg(dib->bits(), dib->width(), dib->height(), dib->stride(), 100, nullptr, 1);
    EXPECT_EQ(threaded.count(jpeg), 1) << i;
  }
}

TEST_F(PdfStream, AFailedOrAbandonedDocumentLeavesTheOldTarget) {
  for (bool background : {true, false}) {
    setBackgroundPdfCoding(background);
    const QString path = dir + QStringLiteral("/keep.pdf");
    writeBytes(path, "old");
    TWAIN_SetMultipageFormat(kMultipagePdf);
    ASSERT_EQ(TWAIN_BeginMultipageFile(path), kImgOk);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TWAIN_DibWritePage(dibFromImage(page(i))), kImgOk);
    abandonMultipageFile();
    EXPECT_EQ(readAll(path), QByteArray("old"));
    EXPECT_EQ(TWAIN_DibWritePage(dibFromImage(page(0))), kImgStopped);
    EXPECT_EQ(TWAIN_DibWritePage(DibHandle()), kImgStopped);
  }
}

// Running out of memory while a page is coded, by a coder thread or by the
// caller's: that export fails, the old target stays, and the program goes on.
TEST_F(PdfStream, AFailureWhileCodingFailsTheDocumentAndKeepsTheOldTarget) {
  for (bool background : {true, false}) {
    setBackgroundPdfCoding(background);
    const QString path = dir + QStringLiteral("/keep.pdf");
    writeBytes(path, "old");
    TWAIN_SetMultipageFormat(kMultipagePdf);
    failPdfCodingForTests(1);
    ASSERT_EQ(TWAIN_BeginMultipageFile(path), kImgOk);
    int failed = 0;
    for (int i = 0; i < 4; ++i) failed += TWAIN_DibWritePage(dibFromImage(page(i))) != kImgOk;
    EXPECT_NE(TWAIN_EndMultipageFile(), kImgOk) << background;
    failPdfCodingForTests(-1);
    EXPECT_EQ(readAll(path), QByteArray("old")) << background;
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden).size(), 1) << background;  // no temporary left
    if (!background) { EXPECT_GT(failed, 0); }
  }
}

namespace {
// A page drawn through the drawing target: recorded, or painted at once.
struct DrawnPage {
  QImage picture;
  std::shared_ptr<const PagePainting> painting;
};
DrawnPage drawnPage(int n, bool recorded) {
  constexpr double w = 11906, h = 16838, zoom = 0.5;
  DrawnPage page{QImage(ImageTarget::imageSize(w, h, zoom), QImage::Format_RGB32), nullptr};
  page.picture.fill(Qt::white);
  ImageTarget t(&page.picture, w, h, zoom);
  if (recorded) t.recordPainting();
  t.Font.Size = 24;
  t.CurrentX = 1000;
  t.CurrentY = 1000 + 300 * n;
  t.Print(QStringLiteral("Month %1").arg(n));
  t.Line(1000, 4000, 9000, 4000 + 500 * n, 0x0000FF);
  t.Line(2000, 6000, 5000, 9000, 0x00C000, LineMode::BoxFill);
  if (recorded) page.painting = t.takePainting();
  return page;
}
}  // namespace

// Recorded pages are painted by the painter threads, each on a page picture
// taken then, and coded: the file is the one of pages painted in the caller's
// thread. A failure while such a page is coded fails the document and keeps
// the old target.
TEST_F(PdfStream, RecordedPagesGiveTheFileOfPaintedPages) {
  enum class Page { Painted, PictureTakenWhenPainted };
  auto write = [&](const QString& path, Page how, bool background, int failAt) {
    setBackgroundPdfCoding(background);
    TWAIN_SetMultipageFormat(kMultipagePdf);
    TWAIN_SetJpegQuality(100);
    failPdfCodingForTests(failAt);
    EXPECT_EQ(TWAIN_BeginMultipageFile(path), kImgOk);
    for (int i = 0; i < 9; ++i) {
      DrawnPage page = drawnPage(i, how != Page::Painted);
      if (how == Page::Painted) TWAIN_ImageWritePage(page.picture);
      else TWAIN_ImageWritePage(QImage(), page.painting, page.picture.size());
    }
    const int r = TWAIN_EndMultipageFile();
    failPdfCodingForTests(-1);
    return r;
  };
  const QString painted = dir + QStringLiteral("/painted.pdf");
  ASSERT_EQ(write(painted, Page::Painted, false, -1), kImgOk);
  for (bool background : {true, false}) {
    const QString recorded = dir + QStringLiteral("/recorded.pdf");
    ASSERT_EQ(write(recorded, Page::PictureTakenWhenPainted, background, -1), kImgOk);
    EXPECT_EQ(readAll(recorded), readAll(painted)) << background;
    EXPECT_EQ(pdfField(pdfinfo(recorded), QStringLiteral("Pages")), QStringLiteral("9"));

    const QString keep = dir + QStringLiteral("/keep.pdf");
    writeBytes(keep, "old");
    EXPECT_NE(write(keep, Page::PictureTakenWhenPainted, background, 4), kImgOk) << background;
    EXPECT_EQ(readAll(keep), QByteArray("old")) << background;
  }
  // A painting with neither a picture nor the size of one is no page.
  ASSERT_EQ(TWAIN_BeginMultipageFile(dir + QStringLiteral("/none.pdf")), kImgOk);
  EXPECT_EQ(TWAIN_ImageWritePage(QImage(), drawnPage(0, true).painting), kImgBadImage);
  abandonMultipageFile();
}

TEST(DibRows, WholeRowsTurnIntoBlueGreenRedBytes) {
  // Widths around the four-pixel step, every channel distinct.
  for (int w : {1, 3, 4, 5, 8, 13}) {
    QImage img(w, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 10 + y, 100 + x, 200 - x - y));
    DibHandle dib = dibFromImage(img);
    ASSERT_TRUE(dib);
    for (int y = 0; y < 3; ++y) {
      const uchar* row = dib->row(2 - y);  // bottom row first
      for (int x = 0; x < w; ++x) {
        EXPECT_EQ(row[3 * x], qBlue(img.pixel(x, y))) << w << ' ' << x << ' ' << y;
        EXPECT_EQ(row[3 * x + 1], qGreen(img.pixel(x, y)));
        EXPECT_EQ(row[3 * x + 2], qRed(img.pixel(x, y)));
      }
    }
    EXPECT_EQ(dib->toImage().convertToFormat(QImage::Format_RGB32), img) << w;
  }
}

namespace {
// The coder itself, told to restart every band of 128 rows: what the banded
// coding must give byte for byte.
QByteArray codedWithRestarts(const QImage& img, int quality) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = JDIMENSION(img.width());
  cinfo.image_height = JDIMENSION(img.height());
  cinfo.input_components = 4;
  cinfo.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  cinfo.restart_in_rows = 8;
  // All rows handed over at once (the coder takes as many as it can each call).
  std::vector<JSAMPROW> rows;
  for (int y = 0; y < img.height(); ++y) rows.push_back(const_cast<uchar*>(img.constScanLine(y)));
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height)
    jpeg_write_scanlines(&cinfo, rows.data() + cinfo.next_scanline, cinfo.image_height - cinfo.next_scanline);
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  const QByteArray out(reinterpret_cast<const char*>(buffer), qsizetype(size));
  std::free(buffer);
  return out;
}
}  // namespace

// Bands coded side by side and joined are the whole picture coded with a
// restart every band, on any number of threads, and they decode to the
// pixels of the picture coded as one run. Heights: one short band, exactly
// one band, several with a short last one, more bands than threads.
TEST(JpegRows, BandsCodedSideBySideAreThePictureWithARestartEveryBand) {
  for (QSize size : {QSize(17, 5), QSize(300, 128), QSize(241, 600), QSize(130, 2100)}) {
    const QImage img = page(size.height(), size.width(), size.height());
    for (int quality : {75, 100}) {
      const QByteArray expected = codedWithRestarts(img, quality);
      for (int threads : {1, 3, 8}) {
        QString error;
        const QByteArray banded = encodeJpeg(img, quality, &error, threads);
        EXPECT_EQ(banded, expected) << size.width() << 'x' << size.height() << " q" << quality << " on " << threads
                                    << ": " << error.toStdString();
      }
      const QImage plain = decodeJpeg(encodeJpeg(img, quality), 8);
      ASSERT_FALSE(plain.isNull());
      EXPECT_EQ(decodeJpeg(expected, 8), plain) << size.width() << 'x' << size.height();
    }
  }
  // The 24-bit rows band the same way.
  const QImage img = page(3, 200, 700);
  DibHandle dib = dibFromImage(img);
  EXPECT_EQ(encodeJpeg(dib->bits(), dib->width(), dib->height(), dib->stride(), 100, nullptr, 4),
            encodeJpeg(img, 100, nullptr, 2));
}

TEST(JpegRows, APagePictureCodesAsItsTwentyFourBitCopy) {
  // The formats a page picture comes in, and widths around the row padding.
  const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888,
                                    QImage::Format_Indexed8};
  for (QImage::Format format : formats) {
    for (int w : {1, 7, 240}) {
      const QImage img = page(w, w, 61).convertToFormat(format);
      DibHandle dib = dibFromImage(img);
      ASSERT_TRUE(dib);
      for (int quality : {60, 100}) {
        const QByteArray rows = encodeJpeg(img, quality);
        ASSERT_FALSE(rows.isEmpty()) << format << ' ' << w;
        EXPECT_EQ(rows, encodeJpeg(dib->bits(), dib->width(), dib->height(), dib->stride(), quality))
            << format << ' ' << w << ' ' << quality;
      }
    }
  }
}
