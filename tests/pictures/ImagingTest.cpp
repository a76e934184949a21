/*
 * Runs the picture writers and loaders against real files and judges the results with outside
 * tools as well as with the program's own calls. Pictures become packed bitmaps, which the writers
 * turn into single files or, between a begin and an end call, into multipage documents.
 * Compression settings and an open document outlast a single call, so the fixture resets them
 * after each test. Failures are checked by result code, by the messages shown and by what is left
 * on disk.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

#include "ImagingTestUtil.h"
#include "SmallDisk.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "pictures/Dib.h"
#include "pictures/DibSection.h"
#include "pictures/ImageWriters.h"
#include "pictures/Imaging.h"
#include "pictures/JpegFile.h"
#include "platform/Printer.h"
#include "platform/StepRunner.h"
#include "shell/ProgramState.h"

using namespace dw;
using namespace dw::test;

namespace {

// A page-like picture: white with a coloured corner mark at the top right.
QImage pagePicture(int w, int h, int shade = 0) {
  // The red mark covers the ten columns at the right edge and the top ten rows, so a turned or
  // mirrored picture gives itself away. The shade is taken off the blue of the background, so it
  // must stay within 0 to 255; it makes pages of one size differ.
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(qRgb(255, 255, 255 - shade));
  QPainter p(&img);
  p.fillRect(w - 10, 0, 10, 10, QColor(255, 0, 0));
  p.fillRect(0, h / 2, w, 3, QColor(0, 0, 128));
  return img;
}

class Imaging : public ::testing::Test {
 protected:
  void SetUp() override {
    resetProgramState();
    dir = freshFolder(QStringLiteral("imaging"));
  }
  // The reset runs even when an assertion ended the test early, so no setting or open document
  // reaches the next test.
  void TearDown() override { resetImaging(); }
  QString dir;
};

}  // namespace

TEST_F(Imaging, EverySinglePageFormatIsAcceptedByOutsideReaders) {
  DibHandle dib = dibFromImage(pagePicture(120, 170));
  // The writers share one signature, so a table of function pointers can run the same checks on
  // each format.
  struct Case {
    const char* name;
    int (*write)(const PackedDib*, const QString&);
    const char* type;
  } cases[] = {
      {"p.png", DIB_WriteToPng, "PNG image data, 120 x 170"},
      {"p.gif", DIB_WriteToGif, "GIF image data"},
      {"p.jpg", DIB_WriteToJpeg, "JPEG image data"},
      {"p.bmp", DIB_WriteToBmp, "PC bitmap"},
      {"p.tif", DIB_WriteToTiff, "TIFF image data"},
      {"p.pdf", DIB_WriteToPdf, "PDF document"},
  };
  for (const Case& c : cases) {
    const QString path = dir + u'/' + QLatin1String(c.name);
    ASSERT_EQ(c.write(dib.get(), path), kImgOk) << c.name;
    // The type is judged from the content of the file, not from its name.
    EXPECT_TRUE(fileType(path).startsWith(QLatin1String(c.type))) << c.name << ": " << fileType(path).toStdString();
    // A PDF has a paper size rather than a pixel size, so it is checked separately below.
    if (QLatin1String(c.name) != QLatin1String("p.pdf")) {
      EXPECT_EQ(identify(path, QStringLiteral("%w %h")), QStringLiteral("120 170")) << c.name;
    }
    // No temporary file is left beside the target.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".p.")).size(), 0);
  }
  // Lossless formats keep the exact pixels, the red mark at the top right included.
  for (const char* name : {"p.png", "p.gif", "p.bmp", "p.tif"})
    EXPECT_EQ(pixelOf(dir + u'/' + QLatin1String(name), 115, 3), QStringLiteral("srgb(255,0,0)")) << name;
  // A twip is a twentieth of a point and pdfinfo reports points: 11906 / 20 is 595.3 and 16838 /
  // 20 is 841.9.
  const QString info = pdfinfo(dir + QStringLiteral("/p.pdf"));
  EXPECT_EQ(pdfField(info, QStringLiteral("Pages")), QStringLiteral("1"));
  // A4 paper: 11906 x 16838 twips.
  EXPECT_TRUE(pdfField(info, QStringLiteral("Page size")).startsWith(QLatin1String("595.3 x 841.9"))) << info.toStdString();
  // The page image stays JPEG data.
  EXPECT_TRUE(pdfImages(dir + QStringLiteral("/p.pdf")).contains(QLatin1String("jpeg")));
  EXPECT_EQ(tiffinfo(dir + QStringLiteral("/p.tif")).contains(QLatin1String("Compression Scheme: None")), true);

  // Failures: no DIB, a folder that does not exist.
  EXPECT_EQ(DIB_WriteToPng(nullptr, dir + QStringLiteral("/n.png")), kImgBadImage);
  EXPECT_EQ(DIB_WriteToPdf(dib.get(), dir + QStringLiteral("/missing/n.pdf")), kImgCannotOpen);
  EXPECT_EQ(DIB_WriteToTiff(dib.get(), dir + QStringLiteral("/missing/n.tif")), kImgCannotOpen);
  EXPECT_EQ(DIB_WriteToGif(dib.get(), dir + QStringLiteral("/missing/n.gif")), kImgCannotOpen);
}

TEST_F(Imaging, GifOfManyColoursIsQuantisedToAValidFile) {
  // Red and blue follow x and green follows y, which gives thousands of colours, far beyond the
  // 256 a GIF palette can hold.
  QImage grad(300, 40, QImage::Format_RGB32);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 300; ++x) grad.setPixel(x, y, qRgb(x * 255 / 299, y * 6, 255 - x * 255 / 299));
  DibHandle dib = dibFromImage(grad);
  const QString path = dir + QStringLiteral("/g.gif");
  ASSERT_EQ(DIB_WriteToGif(dib.get(), path), kImgOk);
  EXPECT_EQ(identify(path, QStringLiteral("%w %h %m")), QStringLiteral("300 40 GIF"));
  const int colours = identify(path, QStringLiteral("%k")).toInt();
  // The lower bound catches a palette that collapses to a few colours while the file is still
  // valid.
  EXPECT_GT(colours, 100);
  EXPECT_LE(colours, 256);
}

TEST_F(Imaging, TiffCompressionFollowsTheSettingForThePixelType) {
  DibHandle dib = dibFromImage(pagePicture(64, 90));
  // The setting is kept per pixel type; here it is changed only for the type of this 24-bit
  // picture.
  TWAIN_SetTiffCompression(DIB_PixelType(dib.get()), kTiffJpegCompression);
  const QString path = dir + QStringLiteral("/c.tif");
  ASSERT_EQ(DIB_WriteToTiff(dib.get(), path), kImgOk);
  EXPECT_TRUE(tiffinfo(path).contains(QLatin1String("Compression Scheme: JPEG"))) << tiffinfo(path).toStdString();
  EXPECT_EQ(identify(path, QStringLiteral("%w %h")), QStringLiteral("64 90"));
  // Another pixel type keeps no compression.
  int bits = 8;
  // Eight bits give a picture with a palette, hence a different pixel type that the setting above
  // does not touch.
  DibHandle pal = GetDIBFromPictureBox(pagePicture(64, 90), bits, false);
  const QString path8 = dir + QStringLiteral("/c8.tif");
  ASSERT_EQ(DIB_WriteToTiff(pal.get(), path8), kImgOk);
  EXPECT_TRUE(tiffinfo(path8).contains(QLatin1String("Compression Scheme: None")));
}

TEST_F(Imaging, TiffCompressionQuestionSetsTheLibrary) {
  ScriptedResponder responder;
  DibHandle dib = dibFromImage(pagePicture(20, 20));
  // The answer has to be queued before the question is asked.
  responder.answer(vbYes);
  askTiffCompression(dib.get());
  EXPECT_EQ(tiffCompression(kPixelRGB), kTiffJpegCompression);
  responder.answer(vbNo);
  askTiffCompression(dib.get());
  EXPECT_EQ(tiffCompression(kPixelRGB), kTiffNoCompression);
  // Without a picture there is no question, so the message count below stays at two.
  askTiffCompression(nullptr);
  ASSERT_EQ(responder.messages.size(), 2);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("TIFF Compression (JPEG-IN-TIFF)"));
  EXPECT_EQ(responder.messages[0].style, vbYesNo);
}

TEST_F(Imaging, MultipageDocumentsReplaceTheTargetOnlyWhenComplete) {
  for (int format : {kMultipagePdf, kMultipageTiff}) {
    const QString path = dir + (format == kMultipagePdf ? QStringLiteral("/m.pdf") : QStringLiteral("/m.tif"));
    // The old content is a marker that shows when the target is really replaced.
    writeBytes(path, "old");
    TWAIN_SetMultipageFormat(format);
    ASSERT_EQ(TWAIN_BeginMultipageFile(path), kImgOk);
    for (int i = 0; i < 3; ++i) {
      // The middle page is turned to 170 x 120, and the shades 0, 40 and 80 make the pages differ.
      DibHandle dib = dibFromImage(pagePicture(i == 1 ? 170 : 120, i == 1 ? 120 : 170, i * 40));
      EXPECT_EQ(TWAIN_DibWritePage(dib.get()), kImgOk);
    }
    // A missing page is refused, but the document stays open and can still be completed.
    EXPECT_EQ(TWAIN_DibWritePage(nullptr), kImgBadImage);
    // Three pages are written by now, yet the target changes only with the end call.
    EXPECT_EQ(readAll(path), QByteArray("old"));
    EXPECT_EQ(TWAIN_EndMultipageFile(), kImgOk);
    EXPECT_FALSE(isMultipageFileOpen());
    if (format == kMultipagePdf) {
      const QString info = pdfinfo(path);
      EXPECT_EQ(pdfField(info, QStringLiteral("Pages")), QStringLiteral("3"));
      // The wide page lies on landscape paper.
      const QString sizes =
          tool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                           QStringLiteral("3"), path});
      EXPECT_TRUE(sizes.contains(QLatin1String("Page    2 size:  841.9 x 595.3"))) << sizes.toStdString();
    } else {
      // The format is applied once per page, so the bar separates the pages and the order can be
      // read off the text.
      EXPECT_EQ(identify(path, QStringLiteral("%w %h|")), QStringLiteral("120 170|170 120|120 170|"));
      // A TIFF holds one directory per page.
      EXPECT_EQ(tiffinfo(path).count(QLatin1String("TIFF Directory")), 3);
    }
  }

  // A document that is abandoned, or ended without pages, leaves the old target alone.
  const QString keep = dir + QStringLiteral("/keep.pdf");
  writeBytes(keep, "old");
  TWAIN_SetMultipageFormat(kMultipagePdf);
  ASSERT_EQ(TWAIN_BeginMultipageFile(keep), kImgOk);
  // Ending without a page fails but still closes the document, so the next begin call succeeds.
  EXPECT_NE(TWAIN_EndMultipageFile(), kImgOk);
  ASSERT_EQ(TWAIN_BeginMultipageFile(keep), kImgOk);
  DibHandle dib = dibFromImage(pagePicture(50, 70));
  EXPECT_EQ(TWAIN_DibWritePage(dib.get()), kImgOk);
  abandonMultipageFile();
  EXPECT_EQ(readAll(keep), QByteArray("old"));
  // The target itself has no dot in front of its name, so the filter would find only a temporary
  // file left beside it.
  EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".keep")).size(), 0);
  // Without a begun document, and into a missing folder.
  EXPECT_EQ(TWAIN_DibWritePage(dib.get()), kImgStopped);
  EXPECT_EQ(TWAIN_EndMultipageFile(), kImgStopped);
  // The missing folder is noticed at the begin call, before any page is written.
  EXPECT_EQ(TWAIN_BeginMultipageFile(dir + QStringLiteral("/none/x.pdf")), kImgCannotOpen);
}

TEST_F(Imaging, QuarterTurnIsCounterClockwise) {
  QImage img(4, 2, QImage::Format_RGB32);
  img.fill(Qt::white);
  img.setPixel(3, 0, qRgb(255, 0, 0));  // top right
  DibHandle dib = dibFromImage(img);
  // With a width of 4, pixel (x, y) moves to (y, 3 - x), so (3, 0) comes to (0, 0). A clockwise
  // turn would put it at (1, 3).
  DibHandle turned = DIB_Rotate90(dib.get(), -1);
  ASSERT_TRUE(turned);
  EXPECT_EQ(DIB_Width(turned.get()), 2);
  EXPECT_EQ(DIB_Height(turned.get()), 4);
  // Counter-clockwise: the top-right corner comes to the top left.
  EXPECT_EQ(turned->toImage().pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(DIB_Rotate90(nullptr, -1), nullptr);
}

TEST_F(Imaging, JpegFilesAtQualityHundredAndTheirSize) {
  cDIBSection d;
  // A width of 99 takes 297 bytes, padded to 300, so the writer must skip three bytes at the end
  // of each row.
  d.CreateFromPicture(pagePicture(99, 61));
  const QString path = dir + QStringLiteral("/j.jpg");
  ASSERT_TRUE(SaveJPG(d, path, 100));
  EXPECT_TRUE(fileType(path).startsWith(QLatin1String("JPEG image data")));
  EXPECT_EQ(identify(path, QStringLiteral("%w %h %Q")), QStringLiteral("99 61 100"));
  int w = 0, h = 0;
  EXPECT_TRUE(getJPGSize(path, w, h));
  EXPECT_EQ(w, 99);
  EXPECT_EQ(h, 61);

  // Replacing keeps the old file's permissions.
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
  ASSERT_TRUE(SaveJPG(d, path, 100));
  // Qt reports owner and current user in separate bits. The mask keeps user, group and others,
  // which is why the expected value names the user where the owner was set.
  EXPECT_EQ(QFile::permissions(path) & 0x0777,
            QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup);

  // A file that is no JPEG.
  ScriptedResponder responder;
  writeBytes(dir + QStringLiteral("/t.jpg"), "not a picture");
  // A file that cannot be read gives both a false result and a message.
  EXPECT_FALSE(getJPGSize(dir + QStringLiteral("/t.jpg"), w, h));
  ASSERT_EQ(responder.log(), QStringList{QStringLiteral("Daywright|Failed to read JPG")});
  EXPECT_EQ(responder.messages[0].icon(), vbExclamation);

  // A write that cannot be made raises 26001; the picture writer shows it.
  EXPECT_THROW(SaveJPG(d, dir + QStringLiteral("/none/j.jpg"), 100), VbError);
  EXPECT_FALSE(SavePictureJPG(pagePicture(10, 10), dir + QStringLiteral("/none/j.jpg")));
  EXPECT_EQ(responder.log().last(), QStringLiteral("Error Saving to JPG File|[26001] Failed to save to JPG -2\r\n") +
                                       QString::fromLocal8Bit(std::strerror(ENOENT)) + u'.');
  EXPECT_TRUE(SavePictureJPG(pagePicture(10, 10), dir + QStringLiteral("/k.jpg")));
}

TEST_F(Imaging, JpegOfPackedDibsConvertsPalettesAndRefusesOtherDepths) {
  ScriptedResponder responder;
  int bits = 8;
  DibHandle pal = GetDIBFromPictureBox(pagePicture(33, 21), bits, true);
  // Makes sure that the source really is run-length coded, otherwise the conversion below would
  // not test decoding.
  ASSERT_EQ(pal->compression(), kBiRle8);
  const QByteArray before = pal->block();
  const QString path = dir + QStringLiteral("/p8.jpg");
  ASSERT_TRUE(SaveJPGConvert24(*pal, path, 100));
  EXPECT_EQ(pal->block(), before);  // the caller's DIB is untouched
  EXPECT_EQ(identify(path, QStringLiteral("%w %h %[colorspace]")), QStringLiteral("33 21 sRGB"));

  QByteArray block = dibFromImage(pagePicture(4, 4))->block();
  // The bit count is a little-endian 16-bit field at offset 14. Its high byte is already 0, so
  // changing the low byte from 24 to 16 is enough.
  block[14] = 16;  // biBitCount 16
  PackedDib sixteen(block);
  EXPECT_FALSE(SaveJPGConvert24(sixteen, dir + QStringLiteral("/s.jpg"), 100));
  // The depth is refused without leaving a file.
  EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/s.jpg")));
  EXPECT_EQ(responder.log(), QStringList{QStringLiteral("Saving JPG|Sorry - 16 bit colour not supported")});
}

TEST_F(Imaging, EditorWritersReportBothNumbers) {
  ScriptedResponder responder;
  const QImage pic = pagePicture(40, 30);
  EXPECT_TRUE(SavePictureBoxToGIFFile(pic, dir + QStringLiteral("/e.gif")));
  EXPECT_TRUE(SavePictureBoxToPNGFile(pic, dir + QStringLiteral("/e.png")));
  responder.answer(vbYes);
  EXPECT_TRUE(SavePictureBoxToTIFFFile(pic, dir + QStringLiteral("/e.tif")));
  responder.answer(vbNo);
  // The same file is written again, this time with compression declined, so the check below finds
  // it uncompressed.
  EXPECT_TRUE(SavePictureBoxToTIFFFile(pic, dir + QStringLiteral("/e.tif")));
  EXPECT_TRUE(fileType(dir + QStringLiteral("/e.gif")).startsWith(QLatin1String("GIF image data")));
  EXPECT_TRUE(fileType(dir + QStringLiteral("/e.png")).startsWith(QLatin1String("PNG image data")));
  EXPECT_TRUE(tiffinfo(dir + QStringLiteral("/e.tif")).contains(QLatin1String("Compression Scheme: None")));
  // The question comes before every TIFF write.
  EXPECT_EQ(responder.messages.size(), 2);

  // An empty picture already fails in the conversion to a bitmap and gives 4014; the missing
  // folders fail in the writer and give 4015 with the writer's own code.
  EXPECT_FALSE(SavePictureBoxToPNGFile(QImage(), dir + QStringLiteral("/n.png")));
  EXPECT_FALSE(SavePictureBoxToPNGFile(pic, dir + QStringLiteral("/none/n.png")));
  EXPECT_FALSE(SavePictureBoxToGIFFile(pic, dir + QStringLiteral("/none/n.gif")));
  {
    // The disk counts as full only while this object lives, so the block keeps it from affecting
    // anything later.
    FullDiskSeam full(0);
    EXPECT_FALSE(SavePictureBoxToGIFFile(pic, dir + QStringLiteral("/e.gif")));
  }
  // The writer's failure keeps both numbers and adds the system's reason.
  const QString missing = QStringLiteral("\r\n") + QString::fromLocal8Bit(std::strerror(ENOENT)) + u'.';
  // Entries 0 and 1 are the two compression questions; the four failures follow in the order of
  // the calls.
  const QStringList log = responder.log();
  ASSERT_EQ(log.size(), 6);
  EXPECT_EQ(log[2], QStringLiteral("SavePictureBoxToPNGFile Error|Failed GetDIBFromPictureBox [4014]"));
  EXPECT_EQ(log[3], QStringLiteral("SavePictureBoxToPNGFile Error|Failed DIB_WriteToPng [-2] [4015]") + missing);
  EXPECT_EQ(log[4], QStringLiteral("SavePictureBoxToGIFFile Error|Failed DIB_WriteTogif [-2] [4015]") + missing);
  EXPECT_EQ(log[5], QStringLiteral("SavePictureBoxToGIFFile Error|Failed DIB_WriteTogif [-4] [4015]\r\n") +
                        QString::fromLocal8Bit(std::strerror(ENOSPC)) + u'.');
  // The write on the full disk went to an existing GIF, which must still be a GIF afterwards.
  EXPECT_TRUE(fileType(dir + QStringLiteral("/e.gif")).startsWith(QLatin1String("GIF image data")));
}

TEST_F(Imaging, PicturesLoadIntoDibsAndGoToTheClipboard) {
  const QString path = dir + QStringLiteral("/in.png");
  ASSERT_TRUE(pagePicture(30, 20).save(path));
  DibHandle dib = DIB_LoadFromFilename(path);
  ASSERT_TRUE(dib);
  EXPECT_EQ(DIB_Width(dib.get()), 30);
  EXPECT_EQ(DIB_Height(dib.get()), 20);
  EXPECT_EQ(DIB_PixelType(dib.get()), kPixelRGB);
  // Columns 20 to 29 of the 30 carry the red mark, so this pixel also shows that the picture was
  // loaded the right way up.
  EXPECT_EQ(dib->toImage().pixel(25, 2), qRgb(255, 0, 0));
  writeBytes(dir + QStringLiteral("/bad.png"), "no picture");
  EXPECT_FALSE(TWAIN_LoadNativeFromFilename(dir + QStringLiteral("/bad.png")));

  ScriptedResponder responder;
  cDIBSection section;
  section.CreateFromPicture(pagePicture(30, 20));
  // The argument asks for the DIB form, which is refused with a message; the plain bitmap form
  // below is the one that works.
  EXPECT_FALSE(section.CopyToClipboard(true));
  EXPECT_EQ(responder.log(),
            QStringList{"Daywright|I don't know how to put a DIB on the clipboard! Copy as bitmap instead!!!"});
  EXPECT_TRUE(section.CopyToClipboard(false));
  // The clipboard may hand the picture back in another pixel format, so it is converted before the
  // comparison.
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), pagePicture(30, 20));
}
