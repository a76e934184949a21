// Picture loading: every format the program reads, the bad files it must
// refuse with one clear message, the header size checks, and the cache that
// keeps pages from showing each other's pictures.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QThread>
#include <gtest/gtest.h>

#include <limits>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "FifoGuard.h"
#include "PictureFiles.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "base/App.h"
#include "base/ReadFile.h"
#include "pictures/Imaging.h"
#include "pictures/JpegFile.h"
#include "pictures/PictureCache.h"
#include "pictures/PictureLoader.h"

using namespace dw;
using namespace dw::test;

namespace {


void put16le(QByteArray& b, int v) {
  b.append(char(v & 255));
  b.append(char((v >> 8) & 255));
}
void put32le(QByteArray& b, uint32_t v) {
  put16le(b, int(v & 0xFFFF));
  put16le(b, int(v >> 16));
}





// A small placeable Windows metafile: a red filled rectangle.
QByteArray smallWmf() {
  QByteArray records;
  auto rec = [&records](int fn, std::initializer_list<int> params) {
    put32le(records, uint32_t(3 + params.size()));
    put16le(records, fn);
    for (int p : params) put16le(records, p);
  };
  rec(0x020B, {0, 0});              // SetWindowOrg(0, 0)
  rec(0x020C, {1000, 2000});        // SetWindowExt(y = 1000, x = 2000)
  rec(0x02FC, {0, 0x00FF, 0, 0});   // CreateBrushIndirect(solid, red)
  rec(0x012D, {0});                 // SelectObject(0)
  rec(0x041B, {900, 1800, 100, 200});  // Rectangle(bottom, right, top, left)
  put32le(records, 3);
  put16le(records, 0);  // end of file
  QByteArray header;
  put16le(header, 1);
  put16le(header, 9);
  put16le(header, 0x0300);
  put32le(header, uint32_t((18 + records.size()) / 2));
  put16le(header, 1);
  put32le(header, 7);
  put16le(header, 0);
  QByteArray placeable;
  put32le(placeable, 0x9AC6CDD7u);
  put16le(placeable, 0);
  for (int v : {0, 0, 2000, 1000}) put16le(placeable, v);
  put16le(placeable, 1440);  // units per inch
  put32le(placeable, 0);
  int sum = 0;
  for (int i = 0; i < placeable.size(); i += 2) sum ^= uint8_t(placeable[i]) | uint8_t(placeable[i + 1]) << 8;
  put16le(placeable, sum);
  return placeable + header + records;
}

class PictureFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = test::freshFolder("pictures");
    pictureCache().clear();
  }
  QString dir;
};

}  // namespace

TEST_F(PictureFiles, ReadsEveryFormatAtItsOwnSize) {
  const QImage img = sample(40, 20);
  const QStringList paths = {write(dir, "a.png", encoded(img, "PNG")), write(dir, "a.PNG", encoded(img, "PNG")),
                             write(dir, "a.jpg", encoded(img, "JPEG")), write(dir, "a.jpeg", encoded(img, "JPEG")),
                             write(dir, "a.bmp", encoded(img, "BMP")),
                             write(dir, "a.tif", encoded(img, "TIFF"))};
  test::ScriptedResponder answers;
  for (const QString& p : paths) {
    PictureHolder h;
    auto r = loadPictureAny(h, p);
    ASSERT_TRUE(r.has_value() && *r) << p.toStdString();
    EXPECT_EQ(h.Width(), 40) << p.toStdString();
    EXPECT_EQ(h.Height(), 20);
    EXPECT_EQ(h.source, p);
  }
  EXPECT_TRUE(answers.messages.isEmpty()) << answers.log().join("\n").toStdString();
}

// Pictures larger than the image readers' own allocation limit (128 MB: a
// 36-megapixel PNG takes 144 MB) are read whole, as the utilities' sources.
TEST_F(PictureFiles, APictureAboveTheReadersOwnAllocationLimitIsReadWhole) {
  const QString path = write(dir, "wide.png", encoded(sample(6000, 6000), "PNG"));
  test::ScriptedResponder answers;
  const PictureReadResult r = readPictureFile(path);
  ASSERT_TRUE(r.result.value_or(false)) << r.message.toStdString();
  EXPECT_EQ(r.image.size(), QSize(6000, 6000));
  EXPECT_FALSE(checkImageSize(path));
  EXPECT_TRUE(answers.messages.isEmpty());
}

TEST_F(PictureFiles, DrawsWindowsMetafiles) {
  test::ScriptedResponder answers;
  PictureHolder h;
  auto r = loadPictureAny(h, write(dir, "logo.wmf", smallWmf()));
  ASSERT_TRUE(r.value_or(false)) << answers.log().join("\n").toStdString();
  EXPECT_NEAR(double(h.Width()) / h.Height(), 2.0, 0.05);  // 2000 x 1000 units
  EXPECT_EQ(h.Picture.pixelColor(h.Width() / 2, h.Height() / 2), QColor(255, 0, 0));
  // Read again and again, a metafile leaves nothing behind (the sanitizer
  // build's leak check sees every picture the library drew).
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(readPictureFile(dir + "/logo.wmf").result.value_or(false));
}

// A photograph read ahead only to be checked is read in its first and last
// parts where they tell: it says what the whole file says, whole, cut short,
// with a picture begun after its end, with data after its end or headers
// longer than its first part (those two read whole).
TEST_F(PictureFiles, AJpegCheckedAheadSaysWhatItsWholeFileSays) {
  QImage noise(1400, 1000, QImage::Format_RGB32);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 251, (x ^ y) & 255, (x * y) % 253));
  const QByteArray jpg = encoded(noise, "JPEG");
  ASSERT_GT(jpg.size(), 400 << 10);
  QByteArray longHeaders = jpg.left(2);
  for (int i = 0; i < 6; ++i) longHeaders += QByteArray("\xFF\xE2\xFF\xFE", 4) + QByteArray(65532, char(i));
  longHeaders += jpg.mid(2);
  struct Case {
    const char* name;
    QByteArray bytes;
    bool whole;
  } cases[] = {
      {"whole.jpg", jpg, true},
      {"cut.jpg", jpg.left(jpg.size() * 2 / 3), false},
      {"begun-after.jpg", jpg + jpg.left(jpg.indexOf("\xFF\xDA") + 4000), false},
      {"data-after.jpg", jpg + QByteArray(100 << 10, '\0'), true},
      {"long-headers.jpg", longHeaders, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = write(dir, c.name, c.bytes);
    test::ScriptedResponder answers;
    const PictureReadResult ahead = readPictureFile(path, true, true);
    const PictureReadResult checked = readPictureFile(path);
    EXPECT_EQ(ahead.result.value_or(false), c.whole) << ahead.message.toStdString();
    EXPECT_EQ(checked.result.value_or(false), c.whole) << checked.message.toStdString();
    EXPECT_EQ(ahead.message, checked.message);
    if (c.whole) {
      EXPECT_EQ(ahead.size, QSize(1400, 1000));
    }
  }
}

// Each bad file: no picture, exactly one message that names the problem, the
// holder emptied (never the picture that was there before).
TEST_F(PictureFiles, BadFilesGiveOneClearMessageAndNoPicture) {
  QByteArray png = encoded(sample(), "PNG"), jpg = encoded(sample(400, 300), "JPEG");
  // A progressive JPEG cut short inside its second scan: the first scan has its end marker nowhere.
  QByteArray progressive;
  {
    QBuffer b(&progressive);
    b.open(QIODevice::WriteOnly);
    QImageWriter w(&b, "jpeg");
    w.setProgressiveScanWrite(true);
    ASSERT_TRUE(w.write(sample(400, 300)));
  }
  const qsizetype secondScan = progressive.indexOf("\xFF\xDA", progressive.indexOf("\xFF\xDA") + 2);
  ASSERT_GT(secondScan, 0);
  EXPECT_TRUE(readPictureFile(write(dir, "whole-progressive.jpg", progressive)).result.value_or(false));
  // A photograph with a whole thumbnail in its header and the picture itself cut short.
  const QByteArray thumbnail = encoded(sample(40, 30), "JPEG");
  const int app1 = 2 + 6 + int(thumbnail.size());
  ASSERT_LT(app1, 65536);
  const QByteArray withThumbnail = QByteArray("\xFF\xD8\xFF\xE1", 4) + char(app1 >> 8) + char(app1 & 255) +
                                   QByteArray("Exif\0\0", 6) + thumbnail + jpg.mid(2);
  EXPECT_TRUE(readPictureFile(write(dir, "whole-thumbnail.jpg", withThumbnail)).result.value_or(false));
  QByteArray emf(88, '\0');
  emf[0] = 1;
  emf.replace(40, 4, " EMF");
  struct Case {
    QString name;
    QByteArray bytes;
    const char* says;
  };
  const QList<Case> cases = {
      {"zero.png", QByteArray(), "empty"},
      {"text.jpg", QByteArray("This is not a picture.\n"), "not a picture"},
      {"cut.png", png.left(png.size() / 2), "incomplete"},
      {"cut.jpg", jpg.left(jpg.size() / 2), "incomplete"},
      {"cut-progressive.jpg", progressive.left(secondScan + 64), "incomplete"},
      {"cut-thumbnail.jpg", withThumbnail.left(withThumbnail.size() - jpg.size() / 2), "incomplete"},
      // Cut in half with the end marker put back: only the decoder's warnings tell.
      {"cut-marked.jpg", jpg.left(jpg.size() / 2) + QByteArray("\xFF\xD9", 2), "incomplete"},
      {"cut-marked-progressive.jpg", progressive.left(progressive.size() / 2) + QByteArray("\xFF\xD9", 2),
       "incomplete"},
      {"huge.png", pngHeaderOnly(30000, 30000), "too large"},
      {"vector.emf", emf, "EMF"},
      {"notwmf.wmf", QByteArray("\x01\x00\x09\x00\x00\x03garbage", 12), "metafile"},
      // A largest record longer than the whole file (the library would allocate it).
      {"huge-record.wmf", smallWmf().replace(22 + 12, 4, QByteArray("\x65\x65\x65\x65", 4)), "header is damaged"},
      {"bad.tif", QByteArray("no tiff here"), "valid TIFF"},
  };
  for (const Case& c : cases) {
    test::ScriptedResponder answers;
    PictureHolder h;
    h.Picture = sample();  // what an earlier page left
    auto r = loadPictureAny(h, write(dir, c.name, c.bytes));
    EXPECT_FALSE(r.value_or(false)) << c.name.toStdString();
    EXPECT_TRUE(h.isEmpty()) << c.name.toStdString();
    ASSERT_EQ(answers.messages.size(), 1) << c.name.toStdString();
    const QString shown = answers.messages[0].text + u' ' + answers.messages[0].title;
    EXPECT_TRUE(shown.contains(QLatin1String(c.says), Qt::CaseInsensitive)) << shown.toStdString();
  }
  // A .tif without its header answers "empty" rather than False.
  test::ScriptedResponder answers;
  PictureHolder h;
  EXPECT_FALSE(loadPictureAny(h, dir + "/bad.tif").has_value());
  EXPECT_EQ(answers.messages[0].title, "Invalid TIFF");
}

TEST_F(PictureFiles, MissingFileInRequestModeIsLoggedNotAsked) {
  test::ScriptedResponder answers;
  app().programFolder = dir + "/";
  app().CommandLineRequests = {"a.cld"};
  PictureHolder h;
  EXPECT_FALSE(loadPictureAny(h, dir + "/gone.png").value_or(false));
  app().CommandLineRequests.clear();
  EXPECT_TRUE(answers.messages.isEmpty());  // no box opens
  QFile log(dir + "/log.txt");
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QString logged = QString::fromUtf8(log.readAll());
  EXPECT_TRUE(logged.contains("Picture not found")) << logged.toStdString();
  EXPECT_TRUE(logged.contains(dir + "/gone.png"));
  app().programFolder.clear();
}

TEST_F(PictureFiles, PixelCountsFromHeaders) {
  QByteArray bmp("BM");
  bmp.append(QByteArray(16, '\0'));
  put32le(bmp, 70000);             // width above 16 bits
  put32le(bmp, uint32_t(-100));    // top-down: negative height
  QByteArray tiffLE("II\x2a\x00\x08\x00\x00\x00", 8), tiffBE("MM\x00\x2a\x00\x00\x00\x08", 8);
  put16le(tiffLE, 2);
  for (auto [tag, type, v] : {std::tuple{256, 3, 2049}, std::tuple{257, 4, 2048}}) {
    put16le(tiffLE, tag);
    put16le(tiffLE, type);
    put32le(tiffLE, 1);
    put32le(tiffLE, uint32_t(v));
  }
  tiffBE.append("\x00\x02", 2);
  tiffBE.append("\x01\x00\x00\x03\x00\x00\x00\x01\x0b\xb8\x00\x00", 12);  // width SHORT 3000
  tiffBE.append("\x01\x01\x00\x04\x00\x00\x00\x01\x00\x00\x07\xd0", 12);  // height LONG 2000
  QByteArray tiffNoEntries("II\x2a\x00\x08\x00\x00\x00\x00\x00", 10);
  const QByteArray jpg = encoded(sample(123, 45), "JPEG");
  struct Case {
    QString name;
    QByteArray bytes;
    long long pixels;
  };
  const QList<Case> cases = {
      {"wide.bmp", bmp, 7000000LL},
      {"header.png", pngHeaderOnly(65537, 65537), 65537LL * 65537LL},  // no 32-bit overflow
      // Beyond 64 bits: the largest count, never a negative one that passes the checks.
      {"beyond.png", pngHeaderOnly(0xCCCCCCCCu, 0xCCCCCCCCu), std::numeric_limits<long long>::max()},
      {"le.tif", tiffLE, 2049LL * 2048},
      {"be.tif", tiffBE, 3000LL * 2000},
      {"empty-dir.tif", tiffNoEntries, 0},
      {"photo.jpeg", jpg, 123 * 45},  // JPEG known by its signature, whatever the name
      {"unknown.xyz", QByteArray("hello world, nothing here"), 0},
  };
  test::ScriptedResponder answers;
  for (const Case& c : cases)
    EXPECT_EQ(getImagePixelCount(write(dir, c.name, c.bytes)), c.pixels) << c.name.toStdString();
  EXPECT_TRUE(answers.messages.isEmpty());
}

TEST_F(PictureFiles, CheckImageSizeLimitAndAdvice) {
  struct Case {
    QString name;
    QByteArray bytes;
    long long limit;
    bool tooLarge;
    bool advice;
  };
  const auto bmp = [](quint32 width, quint32 height) {
    QByteArray b("BM");
    b.append(QByteArray(16, '\0'));
    put32le(b, width);
    put32le(b, height);
    return b;
  };
  // A page's picture up to 64 megapixels, the editor's up to 24; advice to
  // make a smaller copy up to 128 (not for PNG and TIFF files).
  const QList<Case> cases = {
      {"photo.bmp", bmp(4000, 3000), kPictureSizeLimit, false, false},
      {"exact.png", pngHeaderOnly(8192, 8192), kPictureSizeLimit, false, false},
      {"over.png", pngHeaderOnly(8193, 8192), kPictureSizeLimit, true, false},
      {"seventy.bmp", bmp(10240, 7168), kPictureSizeLimit, true, true},
      {"exact128.bmp", bmp(16384, 8191), kPictureSizeLimit, true, true},
      {"over128.bmp", bmp(16384, 8192), kPictureSizeLimit, true, false},
      {"editor-exact.bmp", bmp(6144, 4096), kPictureEditorSizeLimit, false, false},
      {"editor-over.bmp", bmp(6145, 4096), kPictureEditorSizeLimit, true, true},
  };
  for (const Case& c : cases) {
    test::ScriptedResponder answers;
    const QString path = write(dir, c.name, c.bytes);
    EXPECT_EQ(checkImageSize(path, c.limit), c.tooLarge) << c.name.toStdString();
    ASSERT_EQ(answers.messages.size(), c.tooLarge ? 1 : 0);
    if (!c.tooLarge) continue;
    EXPECT_EQ(answers.messages[0].title, "Huge Image File - [" + path + "]");
    EXPECT_TRUE(answers.messages[0].text.contains("too large to be supported by \"Daywright\"."));
    EXPECT_EQ(answers.messages[0].text.contains("Image File Utilities"), c.advice) << c.name.toStdString();
  }
  test::ScriptedResponder answers;
  EXPECT_FALSE(checkImageSize(dir + "/nothing-here.png"));
  EXPECT_TRUE(answers.messages.isEmpty());
}

TEST_F(PictureFiles, CacheReadsOnceTellsOnceAndNeverShowsAStalePicture) {
  test::ScriptedResponder answers;
  const QString a = write(dir, "a.png", encoded(sample(10, 10), "PNG"));
  const QString b = write(dir, "b.png", encoded(sample(30, 10), "PNG"));
  PictureCache& cache = pictureCache();
  ASSERT_TRUE(cache.picture(a));
  ASSERT_TRUE(cache.picture(a));
  EXPECT_EQ(cache.reads(), 1);  // a redraw of an unchanged file reads nothing
  EXPECT_EQ(cache.picture(b)->Width(), 30);  // another page: its own picture
  EXPECT_EQ(cache.picture(a)->Width(), 10);

  // The file is replaced by a damaged one: the entry empties, one message only.
  QThread::msleep(20);
  write(dir, "a.png", QByteArray("broken"));
  EXPECT_FALSE(cache.picture(a));
  EXPECT_FALSE(cache.picture(a));
  EXPECT_FALSE(cache.picture(a));
  EXPECT_EQ(answers.messages.size(), 1);
  EXPECT_FALSE(cache.picture(dir + "/missing.png"));
  EXPECT_FALSE(cache.picture(dir + "/missing.png"));
  EXPECT_EQ(answers.messages.size(), 2);
  EXPECT_FALSE(cache.picture(QString()));
}

// What stands at a metafile's path and is no regular file is refused by the
// one check that opens the file, and counted once with the files refused.
TEST_F(PictureFiles, AMetafilePathThatIsNoRegularFileIsRefusedAndCountedOnce) {
  const QString fifo = dir + "/fifo.wmf";
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_EQ(::mknod(QFile::encodeName(dir + "/device.wmf").constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
  ASSERT_TRUE(QFile::link(fifo, dir + "/to-fifo.wmf"));
  ASSERT_TRUE(QFile::link(dir + "/loop.wmf", dir + "/loop.wmf"));
  ASSERT_TRUE(QDir().mkpath(dir + "/folder.wmf"));
  for (const char* name : {"fifo.wmf", "device.wmf", "to-fifo.wmf", "loop.wmf", "folder.wmf"}) {
    SCOPED_TRACE(name);
    const QString path = dir + u'/' + QLatin1String(name);
    const int refusedBefore = filesRefused();
    PictureReadResult r;
    EXPECT_TRUE(endsWithoutWaiting(fifo, [&] { r = readPictureFile(path); })) << "the reader waited for a writer";
    EXPECT_EQ(r.result, std::optional<bool>(false));
    EXPECT_EQ(r.message, path + " is not a regular file.");
    EXPECT_EQ(filesRefused(), refusedBefore + 1);
  }
  // A metafile behind a link is read as the file it names.
  write(dir, "logo.wmf", smallWmf());
  ASSERT_TRUE(QFile::link(dir + "/logo.wmf", dir + "/to-logo.wmf"));
  EXPECT_EQ(readPictureFile(dir + "/to-logo.wmf").image.size(), readPictureFile(dir + "/logo.wmf").image.size());
  EXPECT_FALSE(readPictureFile(dir + "/logo.wmf").image.isNull());
}

TEST_F(PictureFiles, WindowsPathFallsBackToTheGraphicsFolder) {
  QDir().mkpath(dir + "/base/Graphics");
  app().BaseFolder = dir + "/base/";
  write(dir + "/base/Graphics", "Sunset.png", encoded(sample(), "PNG"));
  EXPECT_EQ(locatePictureFile("C:\\Users\\Ann\\My Pictures\\sunset.PNG"), dir + "/base/Graphics/Sunset.png");
  EXPECT_EQ(locatePictureFile("/no/such/sunset.png"), "/no/such/sunset.png");  // not a Windows path
  app().BaseFolder.clear();
}

TEST_F(PictureFiles, AFifoOrAFolderNamedAsAPictureIsRefusedWithoutWaiting) {
  const QString fifo = dir + "/page.jpg", folder = dir + "/folder.tif";
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkpath(folder));
  for (const QString& path : {fifo, folder}) {
    SCOPED_TRACE(path.toStdString());
    test::ScriptedResponder answers;
    const bool ended = endsWithoutWaiting(fifo, [&] {
      long long w = 0, h = 0;
      int jw = 0, jh = 0;
      EXPECT_FALSE(isValidTiffFile(path));
      EXPECT_FALSE(getTiffDimensions(path, w, h));
      EXPECT_FALSE(getJPGSize(path, jw, jh));
      EXPECT_EQ(getImagePixelCount(path), 0);
      EXPECT_FALSE(readPictureFile(path).result.value_or(false));
      EXPECT_EQ(DIB_LoadFromFilename(path), nullptr);
      pictureCache().preread({path});
      pictureCache().endPreread();
    });
    EXPECT_TRUE(ended) << "a reader waited for a writer";
    // The size check names the file and says what is wrong with it.
    EXPECT_EQ(answers.log().filter(QStringLiteral("PixelSize Error|")),
              QStringList{"PixelSize Error|An error occurred calculating the pixel size of this image file.\n" + path +
                          " is not a regular file."});
  }
}
