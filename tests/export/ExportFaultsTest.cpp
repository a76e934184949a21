// An export that cannot be written whole keeps the old file and says so;
// pages that fail are reported and never pass as blank pages; the calendar's
// own file is never an export target.
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

#include "ExportFixture.h"
#include "ScriptedResponder.h"
#include "SmallDisk.h"
#include "base/Log.h"
#include "base/SafeFile.h"
#include "document/Zoom.h"
#include "export/PageExport.h"

using namespace dw;
using namespace dw::test;

namespace {

// Hidden files of a folder (temporary files of a writer).
QStringList hiddenFiles(const QString& folder) {
  QStringList out;
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (name.startsWith(u'.')) out << name;
  return out;
}

class ExportFaultsTest : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    doc().CalenderType = 1;
  }
  // An unattended export of the month calendar to target, replacing it.
  bool exportUnattended(TestHost& host, const QString& target) {
    app().CommandLineRequests = {QString(), target, QString(), QStringLiteral("o")};
    return mnuExportMultipage_Click(host);
  }
};

}  // namespace

TEST_F(ExportFaultsTest, AnExportThatCannotBeWrittenWholeKeepsTheOldFile) {
  TestHost host(1);
  const QString target = dir + QStringLiteral("/cal.pdf");
  ASSERT_TRUE(exportUnattended(host, target));
  const QByteArray old = fileBytes(target);
  ASSERT_EQ(pdfField(pdfinfo(target), QStringLiteral("Pages")), QStringLiteral("13"));
  // Short by a byte, by a few hundred and by more than a stream buffer.
  for (qint64 shortBy : {qint64(1), qint64(300), qint64(1500), qint64(old.size())}) {
    bool written;
    {
      FullDiskSeam seam(old.size() - shortBy);
      written = exportUnattended(host, target);
    }
    EXPECT_FALSE(written) << shortBy;
    EXPECT_EQ(fileBytes(target), old) << shortBy;
    EXPECT_EQ(hiddenFiles(dir), QStringList()) << shortBy;
  }
  EXPECT_TRUE(QString::fromUtf8(fileBytes(logFilePath())).contains(QString::fromLocal8Bit(std::strerror(ENOSPC))));
}

TEST_F(ExportFaultsTest, AFullSmallDiskKeepsTheOldPdfAndTiff) {
  SmallDisk disk(dir + QStringLiteral("/disk"), 256);
  if (!disk.mounted()) GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root)";
  TestHost host(1);
  for (const char* name : {"cal.pdf", "cal.tif"}) {
    const QString target = disk.path() + u'/' + QLatin1String(name);
    app().CommandLineRequests.clear();
    ScriptedDialogs dialogs;
    ScriptedResponder responder;
    dialogs.saveFiles = {target, target};
    responder.answer(vbNo);  // the zoom's resolution
    responder.answer(vbNo);  // no TIFF compression
    ASSERT_TRUE(mnuExportMultipage_Click(host)) << name << responder.log().join(u'\n').toStdString();
    const QByteArray old = fileBytes(target);
    disk.fill(old.size() / 2);
    responder.messages.clear();
    responder.answer(vbNo);
    responder.answer(vbNo);
    EXPECT_FALSE(mnuExportMultipage_Click(host)) << name;
    EXPECT_EQ(fileBytes(target), old) << name;
    ASSERT_FALSE(responder.messages.isEmpty());
    // Titled by the format that failed.
    EXPECT_EQ(responder.messages.last().title,
              QString::fromLatin1(name).endsWith(QLatin1String(".tif")) ? QStringLiteral("Failure WriteToTIFF")
                                                                       : QStringLiteral("Failure WriteToPDF"))
        << name;
    EXPECT_TRUE(responder.messages.last().text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << responder.messages.last().text.toStdString();
    EXPECT_EQ(hiddenFiles(disk.path()), QStringList{QStringLiteral(".filler")}) << name;
    QFile::remove(disk.path() + QStringLiteral("/.filler"));
  }
}

TEST_F(ExportFaultsTest, PagesThatFailToDrawAreReportedAndNeverExportedBlank) {
  const QString target = dir + QStringLiteral("/pages.pdf");
  // Shown before and after: a page outside the calendar's, which draws; the
  // zoom is the export's, so that putting it back draws nothing.
  view().zoomFactor = zoomOfEntry(1);
  TestHost host(13);
  for (int p = 0; p <= 12; ++p) host.throwPages.insert(p);
  // Unattended: nothing is written, the failure is logged, the run fails.
  EXPECT_FALSE(exportUnattended(host, target));
  EXPECT_FALSE(QFile::exists(target));
  EXPECT_TRUE(QString::fromUtf8(fileBytes(logFilePath())).contains(QLatin1String("13 of 13 pages could not be drawn")));

  // With a user: each failure asks; ignored all, nothing is exported and the
  // message says why (not that the pages are left out of printing).
  app().CommandLineRequests.clear();
  {
    ScriptedDialogs dialogs;
    ScriptedResponder responder;
    dialogs.saveFiles = {target};
    responder.answer(vbNo);
    for (int i = 0; i < 13; ++i) responder.answer(vbIgnore);
    EXPECT_FALSE(mnuExportMultipage_Click(host));
    EXPECT_FALSE(QFile::exists(target));
    const QString last = responder.log().last();
    EXPECT_TRUE(last.startsWith(QLatin1String("Export Calendar|Nothing was exported: 13 of 13 pages could not be drawn")))
        << last.toStdString();
  }
  // Two pages ignored: the others are exported and the two are named missing.
  host.throwPages = {3, 4};
  ScriptedDialogs dialogs;
  ScriptedResponder responder;
  dialogs.saveFiles = {target};
  responder.answer(vbNo);
  responder.answer(vbIgnore);
  responder.answer(vbIgnore);
  EXPECT_TRUE(mnuExportMultipage_Click(host));
  EXPECT_EQ(pdfField(pdfinfo(target), QStringLiteral("Pages")), QStringLiteral("11"));
  EXPECT_TRUE(responder.log().join(u'\n').contains(QLatin1String("2 pages could not be exported and are missing")))
      << responder.log().join(u'\n').toStdString();
}

TEST_F(ExportFaultsTest, TheCalendarsOwnFileIsNeverAnExportTarget) {
  TestHost host(1);
  const QString calendar = dir + QStringLiteral("/x.pdf");
  {
    QFile f(calendar);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Calendar]\r\nYear=2027\r\n");
  }
  doc().FilePath = calendar;
  const QString link = dir + QStringLiteral("/link.pdf");
  ASSERT_TRUE(QFile::link(calendar, link));
  for (const QString& target : {calendar, link, dir + QStringLiteral("/./x.pdf")}) {
    EXPECT_FALSE(exportUnattended(host, target)) << target.toStdString();
    EXPECT_EQ(fileBytes(calendar), "[Calendar]\r\nYear=2027\r\n");
  }
  EXPECT_TRUE(QString::fromUtf8(fileBytes(logFilePath()))
                  .contains(QLatin1String("The calendar cannot be exported to its own file")));
}

TEST_F(ExportFaultsTest, AFileThatFailsInMidDocumentEndsTheExportWithOneMessage) {
  // Pages of noise: each is coded into a large JPEG, so the document is
  // written while it grows and the full disk is met after the first page.
  // Landscape pages are turned for the printer and go the other way in.
  // Coded in the caller's thread the export stops at the first page; with
  // the coders pages already handed over may still be drawn, but it stops
  // long before the end of the calendar's 13 pages. The pages are drawn on
  // one thread, none ahead of the writer.
  setPageThreads(1);
  for (const bool background : {false, true})
  for (const int orientation : {kPortrait, kLandscape}) {
    SCOPED_TRACE(orientation == kLandscape ? "landscape" : "portrait");
    SCOPED_TRACE(background ? "coders" : "caller's thread");
    setBackgroundPdfCoding(background);
    printer().orientation = orientation;
    documentHost().mnuGTMonth_Click(1);
    DrawingHost host([](const PageRequest& request) {
      ExportPage drawn;
      drawn.pic1 = QImage(700, 990, QImage::Format_RGB32);
      quint32 x = 2463534242u + quint32(request.page);
      for (int y = 0; y < drawn.pic1.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(drawn.pic1.scanLine(y));
        for (int i = 0; i < drawn.pic1.width(); ++i) {
          x ^= x << 13, x ^= x >> 17, x ^= x << 5;
          line[i] = 0xFF000000u | (x & 0xFFFFFF);
        }
      }
      drawn.pic2 = drawn.pic1;
      return drawn;
    });
    const QString target = dir + QStringLiteral("/noise.pdf");
    {
      QFile f(target);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("the old file");
    }
    ScriptedDialogs dialogs;
    ScriptedResponder responder;
    dialogs.saveFiles = {target};
    responder.answer(vbNo);
    {
      FullDiskSeam seam(0);
      EXPECT_FALSE(mnuExportMultipage_Click(host));
    }
    EXPECT_EQ(fileBytes(target), "the old file");
    EXPECT_EQ(hiddenFiles(dir), QStringList());
    const QStringList log = responder.log();
    EXPECT_EQ(log.filter(QStringLiteral("Failure DibWritePage|")).size(), 0) << log.join(u'\n').toStdString();
    ASSERT_EQ(log.filter(QStringLiteral("Failure WriteToPDF|")).size(), 1) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log.last().contains(QString::fromLocal8Bit(std::strerror(ENOSPC))));
    // It stopped at the failure, and the window still shows its page 1.
    if (background) EXPECT_LT(host.draws(), 13);
    else EXPECT_EQ(host.draws(), 1);
    EXPECT_EQ(view().PageIndex, 1);
  }
  setBackgroundPdfCoding(true);
  setPageThreads(0);
}
