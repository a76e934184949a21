// "&Acquire to File" against SANE's test scanner: the picture written as JPEG
// or BMP under the name given, of the size scanimage gives with the same
// options, and the refusals and failures that keep what was there.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImageReader>

#include "../pictures/PictureFiles.h"
#include "ProgramState.h"
#include "SaneTestBackend.h"
#include "SmallDisk.h"
#include "ScriptedResponder.h"
#include "pictures/ScanPicture.h"
#include "pictures/ui/ScanToFile.h"

using namespace dw;
using namespace dw::test;

namespace {

class ScanToFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    firstStart();
    folder = freshFolder(QStringLiteral("scan-to-file"));
  }
  void TearDown() override { qunsetenv("SANE_CONFIG_DIR"); }
  // Scans to the name with the settings; the status texts are collected.
  QString scan(const QString& name, const ScanSettings& settings) {
    dialogs.saveFiles.push_back(name.isEmpty() ? QString() : folder + u'/' + name);
    dialogs.scans.push_back(settings);
    return scanPictureToFile(nullptr, [this](const QString& t) { statuses << t; });
  }
  QString folder;
  QStringList statuses;
  ScriptedResponder responder;
  ScriptedDialogs dialogs;
};

const ScanSettings kColour75{QString(), QStringLiteral("Color"), 75, {}};
const QStringList kColour75Args{"--mode", "Color", "--resolution", "75"};

}  // namespace

TEST_F(ScanToFileTest, AJpegOrBmpNameGivesThatFileOfTheScannedSize) {
  DW_SKIP_SANE_SCANS_UNDER_TSAN();
  if (useSaneTestBackend({"test-picture \"Color pattern\""}).isEmpty()) DW_TOOL_MISSING() << "SANE's test backend";
  const std::optional<QSize> colour = scanimageSize(kColour75Args);
  const std::optional<QSize> grey = scanimageSize({"--mode", "Gray", "--resolution", "60", "-x", "50", "-y", "30"});
  if (!colour || !grey) DW_TOOL_MISSING() << "scanimage";
  struct Case {
    const char* name;
    ScanSettings settings;
    QSize size;
    QByteArray format;
  };
  const QList<Case> cases = {
      {"colour.jpg", kColour75, *colour, "jpeg"},
      {"capitals.JPG", kColour75, *colour, "jpeg"},  // the extension in any case gives a JPEG
      {"grey.bmp", {QString(), QStringLiteral("Gray"), 60, QRectF(0, 0, 50, 30)}, *grey, "bmp"},
      {"typed-without-suffix", kColour75, *colour, "bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    responder.messages.clear();
    statuses.clear();
    const QString path = scan(QLatin1String(c.name), c.settings);
    ASSERT_FALSE(path.isEmpty()) << responder.log().join(u'\n').toStdString();
    EXPECT_EQ(QFileInfo(path).path(), folder);
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), c.format);
    EXPECT_EQ(reader.size(), c.size);
    // Only the resolution advice was shown; the status bar ends empty.
    EXPECT_EQ(responder.log().size(), 1);
    EXPECT_TRUE(responder.log().value(0).startsWith(QStringLiteral("Recommended Scanning Resolutions|")));
    EXPECT_EQ(statuses.value(1), QStringLiteral("Scanning picture..."));
    EXPECT_EQ(statuses.last(), QString());
  }
  // The dialog asked in the base folder's Graphics folder, with both types.
  ASSERT_FALSE(dialogs.fileRequests.isEmpty());
  EXPECT_EQ(dialogs.fileRequests[0].title, QStringLiteral("Enter filename for picture to be scanned"));
  EXPECT_EQ(dialogs.fileRequests[0].folder, app().BaseFolder + QStringLiteral("Graphics"));
  EXPECT_TRUE(QFileInfo(app().BaseFolder + QStringLiteral("Graphics")).isDir());
}

TEST_F(ScanToFileTest, RefusalsAndFailuresWriteNothingAndKeepWhatWasThere) {
  DW_SKIP_SANE_SCANS_UNDER_TSAN();
  if (useSaneTestBackend().isEmpty()) DW_TOOL_MISSING() << "SANE's test backend";
  const QString kept = folder + QStringLiteral("/kept.jpg");
  {
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("the old picture");
  }
  // Cancel in the Save dialog: no advice, no scan.
  dialogs.saveFiles.push_back(std::nullopt);
  EXPECT_TRUE(scanPictureToFile(nullptr).isEmpty());
  EXPECT_TRUE(responder.messages.isEmpty());
  // Cancel in the options dialog: nothing more is said.
  dialogs.saveFiles.push_back(kept);
  EXPECT_TRUE(scanPictureToFile(nullptr).isEmpty());
  EXPECT_EQ(responder.messages.size(), 1);  // the advice

  struct Case {
    const char* what;
    QStringList conf;
    const char* name;
    QString message;  // "title|text"
    QRectF area = {};
  };
  const QList<Case> cases = {
      {"16-bit under a BMP name", {"depth 16"}, "kept.bmp", "Scan to File|Sorry - 48 bit colour not supported"},
      {"16-bit under a JPEG name", {"depth 16"}, "kept.jpg", "Saving JPG|Sorry - 48 bit colour not supported"},
      {"the scanner fails mid-scan", {"read-status-code \"SANE_STATUS_IO_ERROR\""}, "kept.jpg",
       "Acquire|9: Error during device I/O", kFailingScanArea},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(useSaneTestBackend(c.conf).isEmpty());
    responder.messages.clear();
    EXPECT_TRUE(scan(QLatin1String(c.name), {QString(), QStringLiteral("Color"), 75, c.area}).isEmpty());
    EXPECT_EQ(responder.log().value(1), c.message);
    EXPECT_EQ(fileBytes(kept), QByteArray("the old picture"));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/kept.bmp")));
  }
  // A full disk and a read-only one: the writer's failure is shown, nothing is left there.
  ASSERT_FALSE(useSaneTestBackend().isEmpty());
  SmallDisk full(folder + QStringLiteral("/full"), 64);
  SmallDisk readOnly(folder + QStringLiteral("/readonly"), 64, true);
  if (full.mounted() && readOnly.mounted()) {
    full.fill();
    responder.messages.clear();
    EXPECT_TRUE(scan(QStringLiteral("full/scan.jpg"), kColour75).isEmpty());
    EXPECT_EQ(responder.log().value(1), QStringLiteral("Acquire|26001: Failed to save to JPG -4\r\n") +
                                            QString::fromLocal8Bit(std::strerror(ENOSPC)) + u'.');
    responder.messages.clear();
    EXPECT_TRUE(scan(QStringLiteral("readonly/scan.bmp"), kColour75).isEmpty());
    EXPECT_TRUE(responder.log().value(1).startsWith(
        QStringLiteral("Failed to save to disk| - possibly invalid filename or path or access denied")));
    EXPECT_EQ(QDir(folder + QStringLiteral("/full")).entryList(QDir::Files | QDir::Hidden), QStringList{".filler"});
  }
  // No scanner any more (SANE finds no device).
  const QString none = freshFolder(QStringLiteral("sane-none"));
  write(none, QStringLiteral("dll.conf"), QByteArray());
  qputenv("SANE_CONFIG_DIR", none.toLocal8Bit());
  responder.messages.clear();
  EXPECT_TRUE(scan(QStringLiteral("kept.jpg"), kColour75).isEmpty());
  EXPECT_EQ(responder.log().value(1), QStringLiteral("Acquire Image to File|Failed to acquire image [hDIB=0]"));
  EXPECT_EQ(fileBytes(kept), QByteArray("the old picture"));
}

TEST_F(ScanToFileTest, AScanTooLargeToUseStaysOnDiskButIsNotTaken) {
  DW_SKIP_SANE_SCANS_UNDER_TSAN();
  if (useSaneTestBackend().isEmpty()) DW_TOOL_MISSING() << "SANE's test backend";
  // 200 x 200 mm at 1100 dpi: 8661 x 8661, over the 67,108,864 pixels a page's picture may have.
  EXPECT_TRUE(scan(QStringLiteral("big.jpg"), {QString(), QStringLiteral("Gray"), 1100, QRectF(0, 0, 200, 200)})
                  .isEmpty());
  EXPECT_TRUE(responder.log().value(1).startsWith(QStringLiteral("Huge Image File - [")));
  EXPECT_EQ(QImageReader(folder + QStringLiteral("/big.jpg")).size(), QSize(8661, 8661));
}

TEST(ScanPicture, LineArtGreyAndColourRowsBecomeBottomUpDibs) {
  // Two rows of 2 pixels each, top row first as the scanner sends them.
  ScannedImage lineArt{9, 2, 1, 1, 2, QByteArray("\x80\x00\x7f\x80", 4)};
  QImage img = dibFromScan(lineArt)->toImage();
  EXPECT_EQ(img.size(), QSize(9, 2));
  EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));  // 1 is black
  EXPECT_EQ(img.pixel(1, 0), qRgb(255, 255, 255));
  EXPECT_EQ(img.pixel(0, 1), qRgb(255, 255, 255));
  EXPECT_EQ(img.pixel(8, 1), qRgb(0, 0, 0));

  ScannedImage grey{2, 2, 1, 8, 3, QByteArray("\x10\x20\xff\x30\x40\xff", 6)};  // one byte of padding a row
  img = dibFromScan(grey)->toImage();
  EXPECT_EQ(img.pixel(1, 0), qRgb(0x20, 0x20, 0x20));
  EXPECT_EQ(img.pixel(0, 1), qRgb(0x30, 0x30, 0x30));

  ScannedImage colour{1, 2, 3, 8, 3, QByteArray("\x01\x02\x03\x04\x05\x06", 6)};
  img = dibFromScan(colour)->toImage();
  EXPECT_EQ(img.pixel(0, 0), qRgb(1, 2, 3));
  EXPECT_EQ(img.pixel(0, 1), qRgb(4, 5, 6));

  // Data shorter than its rows: none.
  EXPECT_EQ(dibFromScan(ScannedImage{4, 4, 3, 8, 12, QByteArray(10, '\0')}), nullptr);
}
