// Scanning against SANE's test scanner: what a device offers, scans of the
// size scanimage gives with the same options, the failures and Cancel, and
// the options dialog.
#include <gtest/gtest.h>

#include <sane/sane.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QThread>

#include "SaneTestBackend.h"
#include "platform/Scanner.h"
#include "platform/ui/ScanDialogs.h"

using namespace dw;
using namespace dw::test;

namespace {

// Tests call backend() before they touch a scanner, since each sets its own device defaults.
// SANE_CONFIG_DIR is process-wide, so TearDown clears it and no test's configuration reaches the
// next one.
class ScannerTest : public ::testing::Test {
 protected:
  void TearDown() override { qunsetenv("SANE_CONFIG_DIR"); }
  // The test backend with those defaults; false (the test ends) when it is not installed.
  bool backend(const QStringList& settings = {}) { return !useSaneTestBackend(settings).isEmpty(); }
};

// Blocks until the job has ended and hands back the same job. Error, result and the cancelled flag
// are read after this call, when they no longer change.
ScanJob& finish(ScanJob& job) {
  job.wait();
  return job;
}

}  // namespace

TEST_F(ScannerTest, ListsTheTestDevicesAndWhatTheyOffer) {
  if (!backend()) DW_TOOL_MISSING() << "SANE's test backend";
  ScanError error;
  const QList<ScannerDevice> devices = listScanners(&error);
  EXPECT_FALSE(error) << error.text.toStdString();
  // ASSERT rather than EXPECT: with an empty list the indexing below would run out of range.
  ASSERT_EQ(devices.size(), 2);
  EXPECT_EQ(devices[0].name, QStringLiteral("test:0"));
  EXPECT_EQ(devices[0].label(), QStringLiteral("Noname frontend-tester virtual device (test:0)"));

  const ScannerOptions o = describeScanner(QStringLiteral("test:0"), &error);
  EXPECT_FALSE(error);
  EXPECT_EQ(o.modes, (QStringList{QStringLiteral("Gray"), QStringLiteral("Color")}));
  EXPECT_EQ(o.mode, QStringLiteral("Gray"));
  // An empty list means the device takes a range of resolutions, here 1 to 1200, instead of fixed
  // steps. The dialog test at the end covers the other form.
  EXPECT_TRUE(o.resolutions.isEmpty());
  EXPECT_EQ(o.resolutionMin, 1);
  EXPECT_EQ(o.resolutionMax, 1200);
  EXPECT_EQ(o.resolution, 50);
  EXPECT_EQ(o.maxArea, QRectF(0, 0, 200, 200));
  EXPECT_EQ(o.area, QRectF(0, 0, 80, 100));

  // The returned options are ignored; an unknown device shows itself through the error alone,
  // which needs both a code and a text.
  describeScanner(QStringLiteral("nonesuch:9"), &error);
  EXPECT_EQ(error.code, int(SANE_STATUS_INVAL));
  EXPECT_FALSE(error.text.isEmpty());
}

TEST_F(ScannerTest, ScansHaveTheSizeScanimageGivesWithTheSameOptions) {
  DW_SKIP_SANE_SCANS_UNDER_TSAN();
  // conf configures the backend, settings drives ScanJob and scanimage holds the command line for
  // the same scan. The three must agree, or the sizes compared below belong to different scans.
  struct Case {
    const char* what;
    QStringList conf;  // device defaults
    ScanSettings settings;
    QStringList scanimage;
    int channels, depth;
  };
  const QString dev = QStringLiteral("test:0");
  // QRectF(10, 20, 50, 40) is left, top, width, height, which matches -l 10 -t 20 -x 50 -y 40. The
  // cases with an empty rectangle pass scanimage no area options either, so both use the device's
  // own area. Depth, three-pass and hand-scanner have no place in the settings used here and
  // therefore come in through conf.
  const QList<Case> cases = {
      {"colour 75 dpi", {}, {dev, "Color", 75, {}}, {"--mode", "Color", "--resolution", "75"}, 3, 8},
      {"grey area", {}, {dev, "Gray", 100, QRectF(10, 20, 50, 40)},
       {"--mode", "Gray", "--resolution", "100", "-l", "10", "-t", "20", "-x", "50", "-y", "40"}, 1, 8},
      {"line art", {"depth 1"}, {dev, "Gray", 60, {}}, {"--mode", "Gray", "--depth", "1", "--resolution", "60"}, 1, 1},
      {"three-pass colour", {"three-pass true"}, {dev, "Color", 50, {}},
       {"--mode", "Color", "--three-pass=yes", "--resolution", "50"}, 3, 8},
      {"hand scanner: length unknown", {"hand-scanner true"}, {dev, "Gray", 40, {}},
       {"--hand-scanner=yes", "--resolution", "40"}, 1, 8},
      {"16-bit samples", {"depth 16"}, {dev, "Color", 30, {}}, {"--mode", "Color", "--depth", "16", "--resolution", "30"}, 3, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!backend(c.conf)) DW_TOOL_MISSING() << "SANE's test backend";
    // The expected size is measured with the installed tool, not computed, so the test does not
    // depend on how the backend rounds millimetres to pixels. It has to run after backend(), under
    // the same device defaults as the job.
    const std::optional<QSize> expected = scanimageSize(c.scanimage);
    if (!expected) DW_TOOL_MISSING() << "scanimage";
    ScanJob job(c.settings);
    finish(job);
    EXPECT_FALSE(job.error()) << job.error().text.toStdString();
    const ScannedImage& img = job.result();
    EXPECT_EQ(QSize(img.width, img.height), *expected);
    EXPECT_EQ(img.channels, c.channels);
    EXPECT_EQ(img.depth, c.depth);
    // Rows are counted by bytesPerLine, not by width, so the check holds for 1, 8 and 16 bits
    // alike. The cast comes before the product, which is thus not computed in int.
    EXPECT_EQ(img.data.size(), qsizetype(img.bytesPerLine) * img.height);
    // Progress must reach 100 even for the hand scanner, whose length is not known in advance.
    EXPECT_EQ(job.progress(), 100);
  }
}

TEST_F(ScannerTest, AScannerFailingMidScanGivesItsErrorAndNoPicture) {
  DW_SKIP_SANE_SCANS_UNDER_TSAN();
  // The test device's reads fail as a device unplugged during the scan does.
  if (!backend({"read-status-code \"SANE_STATUS_IO_ERROR\""})) DW_TOOL_MISSING() << "SANE's test backend";
  ScanJob job(ScanSettings{QStringLiteral("test:0"), QStringLiteral("Color"), 75, kFailingScanArea});
  finish(job);
  EXPECT_EQ(job.error().code, int(SANE_STATUS_IO_ERROR));
  EXPECT_EQ(job.error().text, QStringLiteral("Error during device I/O"));
  // Either form of "no picture" will do: a null image, or one with dimensions but no data.
  EXPECT_TRUE(job.result().isNull() || job.result().data.isEmpty());
  // A device error must not look like a scan the user stopped.
  EXPECT_FALSE(job.cancelled());
}

TEST_F(ScannerTest, CancelStopsASlowScan) {
  DW_SKIP_SANE_SCANS_UNDER_TSAN();
  // A slow device: each buffer takes 0.2 s, so the scan runs for many seconds.
  if (!backend({"read-delay true", "read-delay-duration 200000", "read-limit true", "read-limit-size 1024"}))
    DW_TOOL_MISSING() << "SANE's test backend";
  // The default area of 80 x 100 mm at 300 dpi is about 945 x 1181 pixels of 3 bytes, some 3.3 MB.
  // At 1024 bytes every 0.2 s that takes over ten minutes, so the job cannot end by itself before
  // the cancel.
  ScanJob job(ScanSettings{QStringLiteral("test:0"), QStringLiteral("Color"), 300, {}});
  while (job.progress() == 0 && !job.finished()) QThread::msleep(5);
  // The loop above also stops when the job ends early. Cancel would then have nothing to
  // interrupt, so the scan must still be running here.
  EXPECT_FALSE(job.finished());
  job.cancel();
  finish(job);
  EXPECT_TRUE(job.cancelled());
  EXPECT_EQ(job.error().code, int(SANE_STATUS_CANCELLED));
  // The device is free again for the next scan.
  ASSERT_TRUE(backend());
  // Empty mode, resolution 0 and an empty area name no wishes, and the scan must still give a
  // picture. The backend() call before it drops the slow settings.
  ScanJob next(ScanSettings{QStringLiteral("test:0"), QString(), 0, {}});
  finish(next);
  EXPECT_FALSE(next.error());
  EXPECT_FALSE(next.result().isNull());
}

// Needs no SANE backend: the options are filled in by hand, with the values the first test reads
// from the device.
TEST(ScanOptionsDialog, GivesTheScanAsFilledInWithinTheBed) {
  ScannerOptions o;
  o.device = QStringLiteral("test:0");
  o.modes = {QStringLiteral("Gray"), QStringLiteral("Color")};
  o.mode = QStringLiteral("Gray");
  o.resolutionMin = 1;
  o.resolutionMax = 1200;
  o.resolution = 50;
  o.maxArea = QRectF(0, 0, 200, 200);
  o.area = QRectF(0, 0, 80, 100);
  ScanOptionsDialog d(o);
  // As the device stands.
  ScanSettings s = d.settings();
  EXPECT_EQ(s.device, QStringLiteral("test:0"));
  EXPECT_EQ(s.mode, QStringLiteral("Gray"));
  EXPECT_EQ(s.resolution, 50);
  EXPECT_EQ(s.area, QRectF(0, 0, 80, 100));
  // Changed; a width past the bed's right edge ends at the edge.
  d.modeBox->setCurrentIndex(1);
  d.resolutionBox->setValue(300);
  // Left 150 plus width 120 would end at 270 on a bed 200 wide, so the width comes back as 200 -
  // 150 = 50. Top and height were not touched and stay 0 and 100.
  d.areaBox[0]->setValue(150);
  d.areaBox[2]->setValue(120);
  s = d.settings();
  EXPECT_EQ(s.mode, QStringLiteral("Color"));
  EXPECT_EQ(s.resolution, 300);
  EXPECT_EQ(s.area, QRectF(150, 0, 50, 100));

  // A device that offers a list of resolutions and no area.
  ScannerOptions listed;
  listed.device = QStringLiteral("other:1");
  listed.resolutions = {75, 150, 300};
  listed.resolution = 150;
  ScanOptionsDialog l(listed);
  ASSERT_NE(l.resolutionList, nullptr);
  EXPECT_EQ(l.settings().resolution, 150);
  l.resolutionList->setCurrentIndex(2);
  EXPECT_EQ(l.settings().resolution, 300);
  // Without modes or a bed the settings stay empty, and the area boxes are disabled so that
  // nothing can be typed into them.
  EXPECT_TRUE(l.settings().mode.isEmpty());
  EXPECT_TRUE(l.settings().area.isEmpty());
  EXPECT_FALSE(l.areaBox[0]->isEnabled());
}
