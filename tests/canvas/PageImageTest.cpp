// Page pictures: their memory is kept for the next picture of the same size,
// given back from any thread, and let go when the size changes.
#include <gtest/gtest.h>

#include <QPainter>
#include <cerrno>
#include <climits>
#include <sys/mman.h>
#include <thread>

#include "canvas/PageImage.h"

using namespace dw;

namespace {

class PageImages : public ::testing::Test {
 protected:
  void SetUp() override { releasePageImages(); }
  void TearDown() override { releasePageImages(); }
};

}  // namespace

TEST_F(PageImages, APictureGivenUpIsTheNextOfItsSize) {
  QImage first = newPageImage(1240, 1754);
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first.format(), QImage::Format_RGB32);
  EXPECT_EQ(first.bytesPerLine(), 1240 * 4);
  const uchar* memory = first.constBits();
  first.fill(Qt::red);
  first = QImage();
  EXPECT_EQ(keptPageImages(), 1);
  bool white = false;
  QImage next = newPageImage(1240, 1754, QImage::Format_RGB32, &white);
  EXPECT_EQ(next.constBits(), memory);
  EXPECT_EQ(keptPageImages(), 0);
  // It comes back cleared to white, and says so; fresh memory does not.
  EXPECT_TRUE(white);
  QImage blank(1240, 1754, QImage::Format_RGB32);
  blank.fill(Qt::white);
  EXPECT_EQ(next, blank);
  next.fill(Qt::red);
  QImage fresh = newPageImage(1240, 1754, QImage::Format_RGB32, &white);
  EXPECT_FALSE(white);
  // A picture of another size lets the kept ones go.
  next = QImage();
  fresh = QImage();
  QImage other = newPageImage(620, 877);
  EXPECT_NE(other.constBits(), memory);
  EXPECT_EQ(keptPageImages(), 0);
}

TEST_F(PageImages, AtMostFourAreKeptAndAnyThreadGivesThemBack) {
  std::vector<QImage> pages;
  for (int i = 0; i < 6; ++i) pages.push_back(newPageImage(800, 600));
  // The last copies are dropped by another thread, as the PDF coders do.
  std::thread coder([moved = std::move(pages)]() mutable { moved.clear(); });
  coder.join();
  EXPECT_EQ(keptPageImages(), 4);
}

TEST_F(PageImages, ARunOfPagesKeepsWhatItReservedUntilItEnds) {
  reservePageImages(800, 600, 6);
  // The first picture asked for comes from the reserve, white, while the
  // others are still being made ready.
  bool white = false;
  QImage first = newPageImage(800, 600, QImage::Format_RGB32, &white);
  EXPECT_TRUE(white);
  QImage blank(800, 600, QImage::Format_RGB32);
  blank.fill(Qt::white);
  EXPECT_EQ(first, blank);
  std::vector<QImage> pages{first};
  for (int i = 0; i < 7; ++i) pages.push_back(newPageImage(800, 600));
  pages.clear();
  EXPECT_EQ(keptPageImages(), 6);
  endPageImageRun();
  EXPECT_EQ(keptPageImages(), 4);
  // More than sixteen are never kept.
  reservePageImages(800, 600, 40);
  for (int i = 0; i < 20; ++i) pages.push_back(newPageImage(800, 600));
  pages.clear();
  EXPECT_EQ(keptPageImages(), 16);
  endPageImageRun();
  EXPECT_EQ(keptPageImages(), 4);
}

TEST_F(PageImages, APageIsAnOrdinaryPictureToPaintAndToShare) {
  QImage page = newPageImage(200, 100);
  page.fill(Qt::white);
  QImage shared = page;
  {
    QPainter p(&shared);  // writing into a shared copy copies it first
    p.fillRect(0, 0, 50, 50, Qt::blue);
  }
  EXPECT_EQ(page.pixel(10, 10), qRgb(255, 255, 255));
  EXPECT_EQ(shared.pixel(10, 10), qRgb(0, 0, 255));
  EXPECT_EQ(newPageImage(3, 3, QImage::Format_RGB888).bytesPerLine(), 12);  // rows on 32-bit boundaries
}

TEST_F(PageImages, ImpossibleSizesGiveNoPicture) {
  for (auto [w, h] : {std::pair{0, 10}, {10, 0}, {-5, 10}, {INT_MAX, INT_MAX}, {INT_MAX / 2, 3}})
    EXPECT_TRUE(newPageImage(w, h).isNull()) << w << " x " << h;
}

TEST_F(PageImages, ALargePictureIsItsOwnAndGoesBackToTheSystemWithIt) {
  // A decoded photograph's memory: neither kept for reuse nor taken from the
  // kept page pictures, and unmapped (no longer readable) once it goes.
  QImage page = newPageImage(800, 600);
  page = QImage();
  ASSERT_EQ(keptPageImages(), 1);
  QImage photo = newLargeImage(1001, 751, QImage::Format_RGB32);
  ASSERT_FALSE(photo.isNull());
  EXPECT_EQ(photo.size(), QSize(1001, 751));
  EXPECT_EQ(photo.bytesPerLine(), 1001 * 4);
  photo.fill(Qt::green);
  EXPECT_EQ(photo.pixel(1000, 750), qRgb(0, 255, 0));
  void* memory = const_cast<uchar*>(photo.constBits());
  const size_t length = size_t(photo.sizeInBytes());
  EXPECT_EQ(keptPageImages(), 1);
  photo = QImage();
  EXPECT_EQ(keptPageImages(), 1);
  // msync on memory no longer mapped fails with ENOMEM.
  EXPECT_NE(::msync(memory, length, MS_ASYNC), 0);
  EXPECT_EQ(errno, ENOMEM);
  for (auto [w, h] : {std::pair{0, 10}, {INT_MAX, INT_MAX}})
    EXPECT_TRUE(newLargeImage(w, h, QImage::Format_RGB32).isNull()) << w << " x " << h;
}
