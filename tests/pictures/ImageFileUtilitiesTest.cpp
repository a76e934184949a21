// The image file utilities: the reduced copy within two megapixels, the
// copy in another format chosen by the name, the sources refused, the
// destination that is the source under another name, and a failed write.
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FifoGuard.h"

#include "PictureFiles.h"
#include "ProgramState.h"
#include "ScriptedResponder.h"
#include "pictures/ImageFileUtilities.h"

using namespace dw;
using namespace dw::test;

namespace {

// Each test gets its own fixture object, so the dialog and message scripts start empty. Both are
// constructed before SetUp runs, and are therefore in place during the first start.
class ImageFileUtilities : public ::testing::Test {
 protected:
  void SetUp() override {
    firstStart();
    folder = freshFolder(QStringLiteral("utilities"));
  }
  QString folder;
  ScriptedResponder responder;
  ScriptedDialogs dialogs;
};

// Both helpers question the file through the reader without decoding a whole picture.
QSize sizeOf(const QString& file) { return QImageReader(file).size(); }
QByteArray formatOf(const QString& file) { return QImageReader(file).format(); }

}  // namespace

TEST_F(ImageFileUtilities, ReduceMakesABitmapWithinTwoMegapixelsAndLeavesTheSource) {
  const QString source = write(folder, QStringLiteral("big.jpg"), encoded(sample(4000, 3000), "JPEG"));
  const QByteArray before = fileBytes(source);
  const QString target = folder + QStringLiteral("/small.bmp");
  // The scripted dialogs hand out their answers in the order they were queued: one source, then
  // two destinations, which makes the three requests counted below.
  dialogs.openFiles.push_back(source);
  dialogs.saveFiles.push_back(folder + QStringLiteral("/small.jpg"));  // not a bitmap: asked again
  dialogs.saveFiles.push_back(target);
  ASSERT_TRUE(copyImageFile(ImageCopyMode::Reduce));
  ASSERT_EQ(dialogs.fileRequests.size(), 3);
  // Request 0 is the source dialog, so index 1 is the first time the destination is asked for.
  EXPECT_EQ(dialogs.fileRequests[1].folder, app().BaseFolder + QStringLiteral("Graphics"));
  EXPECT_EQ(dialogs.fileRequests[1].fileName, QStringLiteral("*.bmp"));
  EXPECT_EQ(responder.log(), QStringList{QStringLiteral("Enter Destination Filename|Please choose a file name ending in .bmp.")});
  const QSize copy = sizeOf(target);
  EXPECT_EQ(formatOf(target), "bmp");
  EXPECT_LE(qint64(copy.width()) * copy.height(), kReducedCopyPixels);
  // Two megapixels are 2097152 pixels. At a ratio of 4 to 3 the width is the root of 2097152 x 4 /
  // 3, about 1672.2, and the height about 1254.1. 1672 x 1254 is 2096688, just inside the limit;
  // the tolerance of one leaves room for rounding.
  EXPECT_NEAR(copy.width(), 1672, 1);
  EXPECT_NEAR(copy.height(), 1254, 1);
  EXPECT_EQ(fileBytes(source), before);
  EXPECT_EQ(app().PictureFolder, folder + u'/');
  // The refused name must not leave a file behind.
  EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/small.jpg")));
}

TEST_F(ImageFileUtilities, SourcesRefusedBySize) {
  struct Case {
    ImageCopyMode mode;
    uint32_t w, h;
    QString title, text;
  };
  // A megapixel counts as 1048576 pixels: 12000 x 12000 is 137.3 of them. 16385 x 8192 is one
  // column over the limit of 128, yet still shows as 128.0. 2097151 x 1 is one pixel short of two
  // megapixels, which leaves nothing to reduce.
  const Case cases[] = {
      {ImageCopyMode::Reduce, 16385, 8192, QStringLiteral("Huge Image File - %1 - 128.0 MPixels"),
       QStringLiteral("Sorry, at 128.0 Megapixels, Source Image is too large for Daywright to perform this action.")},
      {ImageCopyMode::Convert, 12000, 12000, QStringLiteral("Huge Image File - %1 - 137.3 MPixels"),
       QStringLiteral("Sorry, at 137.3 Megapixels, Source Image is too large for Daywright to perform this action.")},
      {ImageCopyMode::Reduce, 2097151, 1, QStringLiteral("Reduce Image Size As Copy"),
       QStringLiteral("Source Image is already 2 MPixel or less and can be edited through \"Picture Editor\".")},
  };
  for (const Case& c : cases) {
    // Messages and requests pile up across rounds, so both are emptied before the counts are
    // taken.
    responder.messages.clear();
    dialogs.fileRequests.clear();
    // The file only claims its size in the header and holds no picture data, so the refusal has to
    // come from that claim, before any decoding.
    const QString source = write(folder, QStringLiteral("claim.png"), pngHeaderOnly(c.w, c.h));
    dialogs.openFiles.push_back(source);
    EXPECT_FALSE(copyImageFile(c.mode));
    ASSERT_EQ(responder.messages.size(), 1);
    // Only the titles for huge files name the source; calling arg() on a text without a place
    // marker would print a warning.
    EXPECT_EQ(responder.messages[0].title, c.title.contains(u'%') ? c.title.arg(source) : c.title);
    EXPECT_EQ(responder.messages[0].text, c.text);
    EXPECT_EQ(dialogs.fileRequests.size(), 1);  // no destination asked for
  }
  // 16384 x 8192 (128 megapixels) passes, and 2048 x 1024 is copied at its own size.
  for (const auto& [w, h] : {std::pair{16384u, 8192u}, {2048u, 1024u}}) {
    responder.messages.clear();
    dialogs.fileRequests.clear();
    // Both sizes sit exactly on a limit, the upper and the lower one, and must be let through.
    dialogs.openFiles.push_back(write(folder, QStringLiteral("claim.png"), pngHeaderOnly(w, h)));
    EXPECT_FALSE(copyImageFile(ImageCopyMode::Reduce));  // the destination dialog cancelled
    EXPECT_TRUE(responder.messages.isEmpty());
    // The second request is the destination dialog, which shows that the size check was passed.
    EXPECT_EQ(dialogs.fileRequests.size(), 2);
  }
}

TEST_F(ImageFileUtilities, ConvertWritesTheFormatTheNameAsksForInAnyLetterCase) {
  const QString source = write(folder, QStringLiteral("pic.png"), encoded(sample(60, 30), "PNG"));
  const QByteArray before = fileBytes(source);
  // The ending decides the format whatever its letter case, and a name without an ending becomes a
  // bitmap. The names stay distinct once that ending is added, so no round overwrites another's
  // file.
  const std::pair<const char*, QByteArray> cases[] = {
      {"photo.JPG", "jpeg"}, {"photo.jpeg", "jpeg"}, {"photo", "bmp"},
      {"copy.Png", "png"},   {"copy.tiff", "tiff"},  {"copy.bmp", "bmp"},
  };
  for (const auto& [name, format] : cases) {
    dialogs.openFiles.push_back(source);
    dialogs.saveFiles.push_back(folder + u'/' + QLatin1String(name));
    ASSERT_TRUE(copyImageFile(ImageCopyMode::Convert)) << name;
    // When the bare name does not exist, the file is looked for with .bmp added, as happens for
    // "photo".
    const QString written = QFile::exists(folder + u'/' + QLatin1String(name)) ? folder + u'/' + QLatin1String(name)
                                                                                 : folder + u'/' + QLatin1String(name) + ".bmp";
    EXPECT_EQ(formatOf(written), format) << name;
    EXPECT_EQ(sizeOf(written), QSize(60, 30)) << name;
  }
  EXPECT_TRUE(responder.messages.isEmpty());
  EXPECT_EQ(fileBytes(source), before);
}

TEST_F(ImageFileUtilities, TheSourceUnderAnotherNameIsRefusedAndAFailedWriteIsTold) {
  const QString source = write(folder, QStringLiteral("pic.bmp"), encoded(sample(60, 30), "BMP"));
  const QByteArray before = fileBytes(source);
  const QString link = folder + QStringLiteral("/link.bmp");
  const QString hard = folder + QStringLiteral("/hard.bmp");
  ASSERT_TRUE(QFile::link(source, link));
  // QFile::link makes a symbolic link, so the hard link needs the system call. A hard link has no
  // target path to resolve; only the identity of the file itself shows that it is the source.
  ASSERT_EQ(::link(QFile::encodeName(source).constData(), QFile::encodeName(hard).constData()), 0);
  const QString plain = write(folder, QStringLiteral("plain"), "x");
  dialogs.openFiles.push_back(source);
  // Four names for one file: the path itself, a path with a detour, the symbolic link and the hard
  // link.
  for (const QString& same : {source, folder + QStringLiteral("/./pic.bmp"), link, hard})
    dialogs.saveFiles.push_back(same);
  dialogs.saveFiles.push_back(plain + QStringLiteral("/inside.jpg"));  // below a plain file: cannot be made
  // One call uses up all five names, because each refusal leads to another question for the
  // destination.
  EXPECT_FALSE(copyImageFile(ImageCopyMode::Convert));
  ASSERT_EQ(responder.messages.size(), 5);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(responder.messages[i].title, QStringLiteral("File Conversion"));
    EXPECT_EQ(responder.messages[i].text, QStringLiteral("The Destination file must not be the same as the Source File"));
  }
  // Only the beginning is compared, and the full text is printed if it differs.
  EXPECT_TRUE(responder.messages[4].text.startsWith(QStringLiteral("[-2] Could not write to new file")))
      << responder.messages[4].text.toStdString();
  // Writing through any of the four names would have destroyed the source, so its bytes are
  // compared last.
  EXPECT_EQ(fileBytes(source), before);

  // An unreadable source in the conversion.
  responder.messages.clear();
  dialogs.openFiles.push_back(write(folder, QStringLiteral("bad.png"), "not a picture"));
  dialogs.saveFiles.push_back(folder + QStringLiteral("/out.png"));
  EXPECT_FALSE(copyImageFile(ImageCopyMode::Convert));
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Copy to Different File Format"));
  // A source that cannot be decoded must not leave an output file.
  EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/out.png")));
}

TEST_F(ImageFileUtilities, AFifoOrAFolderAsTheSourceIsRefusedWithoutWaiting) {
  // Both names carry picture endings, so the ending alone cannot be the ground for refusing them.
  const QString fifo = folder + QStringLiteral("/pipe.jpg"), dir = folder + QStringLiteral("/folder.bmp");
  // Opening a FIFO for reading normally blocks until a writer appears, so the file type has to be
  // checked before the file is opened.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkpath(dir));
  for (const QString& source : {fifo, dir})
    for (const ImageCopyMode mode : {ImageCopyMode::Reduce, ImageCopyMode::Convert}) {
      responder.messages.clear();
      dialogs.fileRequests.clear();
      dialogs.openFiles.push_back(source);
      // The guard reports whether the call came back by itself; the inner check looks at its
      // result.
      EXPECT_TRUE(endsWithoutWaiting(fifo, [&] { EXPECT_FALSE(copyImageFile(mode)); })) << source.toStdString();
      // Both modes give the same title and text.
      EXPECT_EQ(responder.log(), QStringList{QStringLiteral("File Conversion Error|") + source +
                                             QStringLiteral(" is not a regular file.")});
      EXPECT_EQ(dialogs.fileRequests.size(), 1);  // no destination asked for
    }
}
