// The picture cache at scale: pictures decoded at the size they are drawn at,
// a changed file seen at the next draw, an unchanged one decoded once, and
// the store bounded by its limits.
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <fcntl.h>
#include <future>
#include <vector>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "PictureFiles.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "base/ReadFile.h"
#include "canvas/DrawTarget.h"
#include "pictures/JpegFile.h"
#include "pictures/PictureCache.h"
#include "pictures/PictureLoader.h"

using namespace dw;
using namespace dw::test;

namespace {


// A picture with detail in every block, so that scales and versions differ.
QImage photo(int w, int h, int seed) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) line[x] = qRgb((x * 3 + seed * 40) & 255, (y * 5) & 255, ((x ^ y) + seed * 90) & 255);
  }
  return img;
}

class PictureCacheScale : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = test::freshFolder("picturecache");
    pictureCache().clear();
    pictureCache().setLimits(PictureCache::kDefaultMemoryLimit, PictureCache::kDefaultPictureLimit);
  }
  void TearDown() override {
    pictureCache().clear();
    pictureCache().setLimits(PictureCache::kDefaultMemoryLimit, PictureCache::kDefaultPictureLimit);
  }
  // The picture drawn as a page would draw it: a 200 x 150 pixel box.
  QImage drawPage(const QString& path) {
    QImage page(300, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    ImageTarget target(&page, 300 * 15.0, 200 * 15.0, 1.0);
    if (const std::optional<PictureHolder> p = pictureCache().picture(path))
      paintCachedPicture(target, *p, 0, 0, 200 * 15.0, 150 * 15.0);
    target.finish();
    return page;
  }
  QString dir;
};

}  // namespace

TEST(JpegScale, ChoosesTheSmallestEighthThatCoversTheBox) {
  struct Case {
    QSize full, want;
    int eighths;
  } cases[] = {
      {{4000, 3000}, {470, 350}, 1}, {{4000, 3000}, {501, 10}, 2},  {{4000, 3000}, {1000, 750}, 2},
      {{4000, 3000}, {1001, 750}, 3}, {{4000, 3000}, {3999, 1}, 8}, {{4000, 3000}, {9000, 9000}, 8},
      {{17, 9}, {3, 2}, 1}, {{17, 9}, {4, 2}, 2},  // 17/8 rounds up to 3, 9/8 to 2
  };
  for (const Case& c : cases) {
    EXPECT_EQ(jpegScaleFor(c.full, c.want), c.eighths) << c.want.width() << "x" << c.want.height();
    const QSize s = jpegScaledSize(c.full, c.eighths);
    if (c.eighths < 8) { EXPECT_TRUE(s.width() >= c.want.width() && s.height() >= c.want.height()); }
  }
}

TEST(JpegScale, TheWholeDecodeEqualsThePlatformReaderAndReducedOnesHaveTheirSize) {
  const QByteArray jpeg = encoded(photo(203, 117, 1), "JPEG");
  QImage platform = QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(decodeJpeg(jpeg, 8), platform);
  for (int m = 1; m < 8; ++m) EXPECT_EQ(decodeJpeg(jpeg, m).size(), jpegScaledSize({203, 117}, m)) << m;
  QString error;
  EXPECT_TRUE(decodeJpeg(QByteArray("\xFF\xD8\xFF\xE0 not really", 15), 8, &error).isNull());
  EXPECT_FALSE(error.isEmpty());
}

TEST_F(PictureCacheScale, AnUnchangedPictureIsDecodedOnceAndAReplacedOneIsDrawnNew) {
  for (const char* format : {"JPEG", "PNG"}) {
    SCOPED_TRACE(format);
    pictureCache().clear();
    const QString path = write(dir, QStringLiteral("p.") + format, encoded(photo(1600, 1200, 1), format));
    const QImage first = drawPage(path);
    EXPECT_EQ(pictureCache().decodes(), 1);
    // Redraws take the pixels from the cache.
    EXPECT_EQ(drawPage(path), first);
    EXPECT_EQ(drawPage(path), first);
    EXPECT_EQ(pictureCache().decodes(), 1);
    EXPECT_EQ(pictureCache().reads(), 1);

    // Another picture of the same size written over the file (a new version
    // of it: its size and inode differ), then drawn again.
    const QString other = write(dir, QStringLiteral("other.") + format, encoded(photo(1600, 1200, 2), format));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(other, path));
    const QImage second = drawPage(path);
    EXPECT_NE(second, first);
    EXPECT_EQ(pictureCache().decodes(), 2);
    EXPECT_EQ(drawPage(path), second);
    EXPECT_EQ(pictureCache().decodes(), 2);
  }
}

TEST_F(PictureCacheScale, AJpegIsDecodedAtTheDrawnSizeAndKeepsItsOwnProportions) {
  const QString path = write(dir, "big.jpg", encoded(photo(1600, 1200, 3), "JPEG"));
  const std::optional<PictureHolder> p = pictureCache().picture(path);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Width(), 1600);  // the layout sees the picture's own size
  EXPECT_EQ(p->Height(), 1200);
  EXPECT_EQ(pictureCache().decodes(), 0);  // nothing decoded before it is drawn
  EXPECT_EQ(pictureCache().image(*p, {200, 150}).size(), QSize(200, 150));
  EXPECT_EQ(pictureCache().image(*p, {190, 140}).size(), QSize(200, 150));  // the same eighth: no new decode
  EXPECT_EQ(pictureCache().decodes(), 1);
  EXPECT_EQ(pictureCache().image(*p, {700, 500}).size(), QSize(800, 600));
  EXPECT_EQ(pictureCache().image(*p, {5000, 5000}).size(), QSize(1600, 1200));
  EXPECT_EQ(pictureCache().decodes(), 3);
}

TEST_F(PictureCacheScale, TheStoreStaysWithinItsLimitsLeastRecentlyUsedOut) {
  QStringList paths;
  for (int i = 0; i < 6; ++i)
    paths << write(dir, QStringLiteral("p%1.jpg").arg(i), encoded(photo(400, 300, i), "JPEG"));
  // Room for three pictures as drawn (200 x 150, half their size).
  const qint64 one = 200 * 150 * 4;
  pictureCache().setLimits(3 * one, 100);
  for (const QString& path : paths) drawPage(path);
  EXPECT_EQ(pictureCache().picturesHeld(), 3);
  EXPECT_LE(pictureCache().bytesHeld(), 3 * one);
  EXPECT_EQ(pictureCache().decodes(), 6);
  drawPage(paths[5]);  // still held
  EXPECT_EQ(pictureCache().decodes(), 6);
  drawPage(paths[0]);  // went out first, decoded again
  EXPECT_EQ(pictureCache().decodes(), 7);

  // The count limit holds as well.
  pictureCache().setLimits(PictureCache::kDefaultMemoryLimit, 2);
  for (const QString& path : paths) drawPage(path);
  EXPECT_EQ(pictureCache().picturesHeld(), 2);
}

TEST_F(PictureCacheScale, APictureThatBreaksAfterItsCheckIsDrawnAsNoneAndToldOnce) {
  // Each file's picture data is overwritten from `from` to `keep` bytes
  // before its end: its headers (and a PNG's end chunk) stay whole.
  struct Case {
    const char *format, *name;
    qsizetype from, keep;
  } cases[] = {{"JPEG", "late.jpg", 2, 2}, {"PNG", "late.png", 41, 12}, {"BMP", "late.bmp", 28, 0}};
  // One picture held at a time: a second file's takes the place of the
  // first's, which is then decoded again from its file when drawn.
  pictureCache().setLimits(PictureCache::kDefaultMemoryLimit, 1);
  const QString other = write(dir, "other.png", encoded(photo(32, 24, 5), "PNG"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    pictureCache().clear();
    ScriptedResponder answers;
    const QByteArray bytes = encoded(photo(320, 240, 4), c.format);
    const QString path = write(dir, QString::fromLatin1(c.name), bytes);
    const std::optional<PictureHolder> p = pictureCache().picture(path);
    ASSERT_TRUE(p);
    ASSERT_TRUE(pictureCache().picture(other));
    // Same length, same inode, the data garbled and the time kept: the cache
    // cannot tell, so the decode finds it.
    const FileIdentity before = fileIdentity(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(c.from);
    f.write(QByteArray(int(bytes.size() - c.from - c.keep), '\x01'));
    f.close();
    struct timespec times[2] = {{0, UTIME_OMIT}, {before.modifiedNs / 1000000000, before.modifiedNs % 1000000000}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    ASSERT_EQ(fileIdentity(path), before);
    // Drawn on several threads at once: told once, and counted once as a file
    // the run refused (an unattended run ends with a failure).
    const int refusedBefore = filesRefused();
    std::vector<std::future<QImage>> draws;
    for (int i = 0; i < 4; ++i)
      draws.push_back(std::async(std::launch::async, [&] { return pictureCache().image(*p, {320, 240}); }));
    for (auto& d : draws) EXPECT_TRUE(d.get().isNull());
    EXPECT_FALSE(pictureCache().picture(path));
    ASSERT_EQ(answers.messages.size(), 1);
    EXPECT_TRUE(answers.messages[0].text.startsWith(QLatin1String("The picture data is damaged: ")))
        << answers.messages[0].text.toStdString();
    EXPECT_EQ(filesRefused(), refusedBefore + 1);
  }
}

// A file damaged from the start, asked for by pages drawn on several threads
// at once (and read ahead): read by each thread, told and counted once.
TEST_F(PictureCacheScale, ADamagedFileAskedForOnSeveralThreadsIsToldAndCountedOnce) {
  const QByteArray jpeg = encoded(photo(320, 240, 4), "JPEG"), png = encoded(photo(320, 240, 4), "PNG");
  QByteArray bmp = encoded(photo(320, 240, 4), "BMP");
  bmp[28] = 7;  // bits per pixel
  const struct {
    const char* name;
    QByteArray bytes;
    bool ahead;
    bool fifo = false;  // a FIFO stands at the path
  } cases[] = {{"cut.jpg", jpeg.left(jpeg.size() / 2), false}, {"cut-ahead.jpg", jpeg.left(jpeg.size() / 2), true},
               {"cut.png", png.left(png.size() / 2), false},   {"cut-ahead.png", png.left(png.size() / 2), true},
               {"bad.bmp", bmp, false},                        {"pipe.jpg", {}, false, true},
               {"pipe-ahead.jpg", {}, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pictureCache().clear();
    ScriptedResponder answers;
    QString path = dir + u'/' + QString::fromLatin1(c.name);
    if (c.fifo) {
      ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
      path = write(dir, QString::fromLatin1(c.name), c.bytes);
    }
    const int refusedBefore = filesRefused();
    if (c.ahead) pictureCache().preread({path});
    std::vector<std::future<bool>> asks;
    for (int i = 0; i < 4; ++i)
      asks.push_back(std::async(std::launch::async, [&] { return pictureCache().picture(path).has_value(); }));
    for (auto& a : asks) EXPECT_FALSE(a.get());
    pictureCache().endPreread();
    EXPECT_EQ(answers.messages.size(), 1);
    EXPECT_EQ(filesRefused(), refusedBefore + 1);
  }
}

TEST_F(PictureCacheScale, ABackgroundDecodeGivesTheSamePixelsAndCountsOnce) {
  const QString a = write(dir, "a.jpg", encoded(photo(1600, 1200, 5), "JPEG"));
  const QString b = write(dir, "b.jpg", encoded(photo(1600, 1200, 6), "JPEG"));
  const QImage direct = drawPage(a);
  EXPECT_EQ(pictureCache().drawnSize(a), QSize(200, 150));
  pictureCache().clear();
  pictureCache().prefetch(a, {200, 150});
  pictureCache().prefetch(a, {200, 150});  // already on its way
  pictureCache().prefetch(b, QSize());      // no size known: nothing starts
  EXPECT_EQ(drawPage(a), direct);
  EXPECT_EQ(pictureCache().decodes(), 1);
  // A picture replaced while its decode runs is read anew at the draw.
  pictureCache().prefetch(b, {200, 150});
  const QString other = write(dir, "other.jpg", encoded(photo(1600, 1200, 7), "JPEG"));
  ASSERT_TRUE(QFile::remove(b));
  ASSERT_TRUE(QFile::rename(other, b));
  const QImage fresh = drawPage(b);
  pictureCache().clear();
  EXPECT_EQ(drawPage(b), fresh);
}

TEST(JpegScale, AFileDecodedAsItIsReadIsTheDecodeOfItsWholeData) {
  // Larger than the pieces the file is read in, at every scale; cut short, it
  // fails as its data in memory does, and so does an empty file or a folder.
  const QString dir = test::freshFolder("jpegfile");
  const QByteArray jpeg = encoded(photo(1203, 917, 3), "JPEG");
  ASSERT_GT(jpeg.size(), 2 * 64 * 1024);
  const QString whole = write(dir, "whole.jpg", jpeg);
  for (int m = 1; m <= 8; ++m) EXPECT_EQ(decodeJpegFile(whole, m), decodeJpeg(jpeg, m)) << m;
  for (const QString& bad : {write(dir, "cut.jpg", jpeg.left(jpeg.size() / 2)), write(dir, "empty.jpg", QByteArray()), dir}) {
    QString error;
    EXPECT_TRUE(decodeJpegFile(bad, 8, &error).isNull()) << bad.toStdString();
    EXPECT_FALSE(error.isEmpty()) << bad.toStdString();
  }
}

TEST_F(PictureCacheScale, ReadsAndDecodesAheadStayWithinTheBoundsAndGiveTheSamePixels) {
  QStringList paths;
  QList<QImage> direct;
  for (int i = 0; i < 5; ++i) {
    paths << write(dir, QStringLiteral("p%1.jpg").arg(i).toUtf8().constData(), encoded(photo(1600, 1200, i), "JPEG"));
    direct << drawPage(paths.last());
  }
  pictureCache().clear();
  // Room for four of the 400 x 300 decodes a 200 x 150 box takes, with their files.
  const qint64 one = 400 * 300 * 4 + QFileInfo(paths[0]).size();
  for (const auto& [memory, pictures] : {std::pair{PictureCache::kDefaultMemoryLimit, 4}, std::pair{4 * one + 1, 100}}) {
    SCOPED_TRACE(pictures);
    pictureCache().clear();
    pictureCache().setLimits(memory, pictures);
    pictureCache().preread(paths);
    pictureCache().prefetchWith(paths[0], paths.mid(1));
    EXPECT_EQ(pictureCache().reads(), 5);  // each file read once, ahead or not
    EXPECT_EQ(pictureCache().decodesPending(), 0);  // nothing before the first draw
    EXPECT_EQ(drawPage(paths[0]), direct[0]);
    EXPECT_GT(pictureCache().decodesPending(), 0);
    EXPECT_LE(pictureCache().picturesHeld() + pictureCache().decodesPending(), pictures);
    EXPECT_LE(pictureCache().bytesHeld() + pictureCache().bytesPending(), memory);
    for (int i = 1; i < 5; ++i) {
      pictureCache().prefetch(paths[std::min(i + 1, 4)], {200, 150});
      EXPECT_LE(pictureCache().picturesHeld() + pictureCache().decodesPending(), pictures);
      EXPECT_LE(pictureCache().bytesHeld() + pictureCache().bytesPending(), memory);
      EXPECT_EQ(drawPage(paths[i]), direct[i]) << i;
    }
    EXPECT_EQ(pictureCache().decodes(), 5);
  }
  // A file replaced while it is read ahead is read again as it is now.
  pictureCache().clear();
  pictureCache().preread({paths[1]});
  const QString other = write(dir, "other.jpg", encoded(photo(800, 600, 9), "JPEG"));
  ASSERT_TRUE(QFile::remove(paths[1]));
  ASSERT_TRUE(QFile::rename(other, paths[1]));
  const std::optional<PictureHolder> replaced = pictureCache().picture(paths[1]);
  ASSERT_TRUE(replaced);
  EXPECT_EQ(replaced->size, QSize(800, 600));
}

TEST_F(PictureCacheScale, AYearOfMonthPicturesDecodesSideBySideWithinTheDefaultBounds) {
  // As the first month is drawn, the other eleven months' pictures all start
  // decoding: none waits for an earlier month to be drawn first.
  QStringList paths;
  for (int i = 0; i < 12; ++i)
    paths << write(dir, QStringLiteral("m%1.jpg").arg(i).toUtf8().constData(), encoded(photo(1600, 1200, i), "JPEG"));
  pictureCache().preread(paths);
  pictureCache().prefetchWith(paths[0], paths.mid(1));
  drawPage(paths[0]);
  EXPECT_EQ(pictureCache().decodesPending(), 11);
  EXPECT_LE(pictureCache().picturesHeld() + pictureCache().decodesPending(), PictureCache::kDefaultPictureLimit);
  for (int i = 1; i < 12; ++i) drawPage(paths[i]);
  EXPECT_EQ(pictureCache().decodes(), 12);
  pictureCache().endPreread();
}

TEST_F(PictureCacheScale, APictureReadAheadIsCheckedByTheDecodeThatDrawsIt) {
  ScriptedResponder answers;
  const QString good = write(dir, "good.jpg", encoded(photo(800, 600, 3), "JPEG"));
  const QString bad = write(dir, "bad.jpg", damagedJpeg(photo(800, 600, 4)));
  const QString never = write(dir, "never.jpg", damagedJpeg(photo(800, 600, 5)));
  // Read with its check, the damaged file is no picture, told as cut short.
  const PictureReadResult checked = readPictureFile(bad, true);
  ASSERT_FALSE(checked.result.value_or(true));
  ASSERT_TRUE(checked.message.contains(QLatin1String("cut short")));
  const QImage direct = drawPage(good);
  pictureCache().clear();

  pictureCache().preread({good, bad, never});
  ASSERT_TRUE(pictureCache().picture(bad));  // not decoded yet
  EXPECT_EQ(pictureCache().decodeFailures(), 0);
  EXPECT_EQ(drawPage(good), direct);
  // Its decode finds the damage: told as its check tells it, once, and no
  // picture from then on.
  QImage blank(300, 200, QImage::Format_RGB32);
  blank.fill(Qt::white);
  EXPECT_EQ(drawPage(bad), blank);
  EXPECT_EQ(pictureCache().decodeFailures(), 1);
  EXPECT_FALSE(pictureCache().picture(bad));
  ASSERT_EQ(answers.messages.size(), 1);
  EXPECT_EQ(answers.messages[0].text, checked.message);
  EXPECT_EQ(answers.messages[0].title, checked.title);
  EXPECT_EQ(answers.messages[0].style, checked.style);
  // A JPEG first read during the run, not ahead (a run of more pictures than
  // are read ahead), is not decoded to check it either: the decode that
  // draws it finds the damage.
  const QString later = write(dir, "later.jpg", damagedJpeg(photo(800, 600, 6)));
  ASSERT_TRUE(pictureCache().picture(later));
  EXPECT_EQ(drawPage(later), blank);
  EXPECT_EQ(pictureCache().decodeFailures(), 2);
  EXPECT_EQ(answers.messages.size(), 2);
  // A picture read ahead and never drawn is read and checked anew after the run.
  ASSERT_TRUE(pictureCache().picture(never));
  const int reads = pictureCache().reads();
  pictureCache().endPreread();
  EXPECT_FALSE(pictureCache().picture(never));
  EXPECT_EQ(pictureCache().reads(), reads + 1);
  EXPECT_EQ(answers.messages.size(), 3);
  // What was drawn stays; after the run a JPEG is checked as it is read.
  EXPECT_FALSE(pictureCache().picture(bad));
  EXPECT_EQ(drawPage(good), direct);
  EXPECT_FALSE(pictureCache().picture(write(dir, "after.jpg", damagedJpeg(photo(800, 600, 7)))));
  EXPECT_EQ(answers.messages.size(), 4);
}

TEST_F(PictureCacheScale, APngReadAheadIsDrawnAsItsOwnReadDrawsIt) {
  const QString png = write(dir, "logo.png", encoded(photo(400, 300, 8), "PNG"));
  const QImage direct = drawPage(png);
  for (qint64 limit : {PictureCache::kDefaultMemoryLimit, qint64(1000)}) {  // read ahead, or not: too large
    pictureCache().clear();
    pictureCache().setLimits(limit, PictureCache::kDefaultPictureLimit);
    pictureCache().preread({png});
    EXPECT_EQ(drawPage(png), direct) << limit;
    EXPECT_EQ(pictureCache().reads(), 1);
    pictureCache().endPreread();
    EXPECT_EQ(drawPage(png), direct) << limit;  // kept: read and checked whole
    EXPECT_EQ(pictureCache().reads(), 1);
  }
}
