#include <QFile>
#include <QFileInfo>

#include "../pictures/PictureFiles.h"
#include "ExportFixture.h"
#include "ScriptedResponder.h"
#include "base/Log.h"
#include "canvas/DrawTarget.h"
#include "canvas/PageImage.h"
#include "export/PageExport.h"
#include "export/WindowlessPages.h"
#include "pictures/PictureCache.h"
#include "shell/CommandLine.h"
#include "templates/YearPlanner.h"

using namespace dw;
using namespace dw::test;

namespace {

QString expectedColours(const QList<std::tuple<int, int, bool>>& pages) {
  QString s;
  for (auto [page, offset, pic] : pages) s += colourText(pageColour(page, offset, pic));
  return s;
}

// Progress that cancels once the given number of pages is done.
struct CancellingProgress : ExportProgress {
  int cancelAt = -1, total = 0, last = 0;
  bool finished = false;
  void start(int pages, const QString&) override { total = pages; }
  bool advance(int done) override {
    last = done;
    return cancelAt < 0 || done < cancelAt;
  }
  void finish() override { finished = true; }
};

}  // namespace

TEST_F(ExportTest, PageSequencesOfTheCalendarTypes) {
  TestHost host;
  struct Case {
    int type;
    int pages;  // steps of the walk
  } cases[] = {{1, 13}, {2, 7}, {12, 28}, {11, 54}, {29, 54}, {15, 13}};
  for (const Case& c : cases) EXPECT_EQ(multipageSequence(c.type).size(), c.pages) << c.type;
  QList<ExportStep> strip = multipageSequence(2);
  EXPECT_EQ(strip[1], (ExportStep{1, 0, false}));
  EXPECT_EQ(strip[6], (ExportStep{11, 0, false}));
  // Struck-through buttons leave pages out; weeks above 12 have no button.
  host.struck = {0, 3, 12};
  QList<ExportStep> weeks = multipageSequence(11);
  EXPECT_EQ(weeks.size(), 51);
  EXPECT_EQ(weeks.first(), (ExportStep{1, 0, false}));
  // Multi-month: 36 months of three years, offsets -1, 0, +1.
  host.struck.clear();
  menus().mnuMultiMonth.enabled = menus().mnuMultiMonth.checked = true;
  host.struckExt = {13, 27};
  QList<ExportStep> multi = multipageSequence(15);
  EXPECT_EQ(multi.size(), 1 + 35);
  EXPECT_EQ(multi[1], (ExportStep{1, -1, false}));
  EXPECT_EQ(multi[13], (ExportStep{1, 0, false}));
  EXPECT_EQ(multi[25], (ExportStep{2, 1, false}));  // 27 (January of the year after) is struck
}

TEST_F(ExportTest, StripCalendarGivesSevenPagesInOrder) {
  doc().CalenderType = 2;
  TestHost host(5);
  ScriptedDialogs dialogs;
  ScriptedResponder responder;
  const QString target = dir + QStringLiteral("/strip.TIF");
  dialogs.saveFiles = {target};
  responder.answer(vbNo);   // keep the zoom
  responder.answer(vbNo);   // no TIFF compression
  responder.answer(vbNo);   // do not view
  CancellingProgress progress;
  EXPECT_TRUE(mnuExportMultipage_Click(host, &progress));
  EXPECT_EQ(progress.total, 7);
  EXPECT_TRUE(progress.finished);
  EXPECT_EQ(frameColours(target), expectedColours({{0, 0, false}, {1, 0, false}, {3, 0, false}, {5, 0, false},
                                                   {7, 0, false}, {9, 0, false}, {11, 0, false}}));
  EXPECT_EQ(tiffinfo(target).count(QLatin1String("TIFF Directory")), 7);
  // The compression question comes once, for the front page; the closing message names the file.
  ASSERT_EQ(responder.messages.size(), 3);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Export Resolution"));
  EXPECT_EQ(responder.messages[1].title, QStringLiteral("TIFF Compression (JPEG-IN-TIFF)"));
  EXPECT_TRUE(responder.messages[2].text.startsWith("Calendar has been exported to TIFF format as \"" + target + "\""));
  EXPECT_EQ(responder.messages[2].title, QStringLiteral("TIFF Calendar"));
  // The page shown is back.
  EXPECT_EQ(host.shownPage(), 5);
  ASSERT_EQ(dialogs.fileRequests.size(), 1);
  EXPECT_EQ(dialogs.fileRequests[0].title, QStringLiteral("Save Calender As..."));
  EXPECT_EQ(dialogs.fileRequests[0].folder, dir + QStringLiteral("/Calenders/Exports"));
  EXPECT_TRUE(QFileInfo(dir + QStringLiteral("/Calenders/Exports")).isDir());
}

TEST_F(ExportTest, DuplexMultiMonthWritesSeventyThreePagesAndPutsTheOffsetBack) {
  doc().CalenderType = 15;
  TestHost host(4);
  menus().mnuMultiMonth.enabled = menus().mnuMultiMonth.checked = true;
  view().YearOffset = -1;
  printer().orientation = kLandscape;
  ScriptedDialogs dialogs;
  ScriptedResponder responder;
  const QString target = dir + QStringLiteral("/duplex.pdf");
  dialogs.saveFiles = {target};
  responder.answer(vbNo);
  responder.answer(vbNo);
  EXPECT_TRUE(mnuExportMultipage_Click(host));
  EXPECT_EQ(pdfField(pdfinfo(target), QStringLiteral("Pages")), QStringLiteral("73"));
  // Pages are turned a quarter turn for the landscape printer: landscape page images on landscape paper.
  EXPECT_TRUE(pdfField(pdfinfo(target), QStringLiteral("Page size")).startsWith(QLatin1String("841.9 x 595.3")));
  EXPECT_EQ(view().YearOffset, -1);
  EXPECT_EQ(host.shownPage(), 4);
  EXPECT_EQ(responder.messages.last().title, QStringLiteral("PDF Calendar"));
}

TEST_F(ExportTest, DuplexPagesComePictureFirstAndEveryPageCanBeLeftOut) {
  doc().CalenderType = 21;
  TestHost host;
  host.struck = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  ScriptedDialogs dialogs;
  ScriptedResponder responder;
  const QString target = dir + QStringLiteral("/d.tif");
  dialogs.saveFiles = {target};
  responder.answer(vbNo);
  responder.answer(vbNo);
  EXPECT_TRUE(mnuExportMultipage_Click(host));
  // No front page: no compression question.
  EXPECT_EQ(responder.log().filter(QStringLiteral("TIFF Compression")).size(), 0);
  EXPECT_EQ(frameColours(target), expectedColours({{1, 0, true}, {1, 0, false}}));

  // Everything left out: nothing is written, and that is said.
  host.struck.insert(1);
  const QString none = dir + QStringLiteral("/none.pdf");
  dialogs.saveFiles = {none};
  responder.answer(vbNo);
  EXPECT_FALSE(mnuExportMultipage_Click(host));
  EXPECT_FALSE(QFile::exists(none));
  EXPECT_EQ(responder.messages.last().title, QStringLiteral("Export Calendar"));
}

TEST_F(ExportTest, SavingDialogAndResolutionQuestion) {
  doc().CalenderType = 1;
  TestHost host(2);
  ScriptedDialogs dialogs;
  ScriptedResponder responder;
  // Empty, wildcard and unwritable names bring the dialog back; cancel ends quietly.
  dialogs.saveFiles = {QString(), QStringLiteral("a*.pdf"), dir + QStringLiteral("/x.doc"), std::nullopt};
  EXPECT_FALSE(mnuExportMultipage_Click(host));
  EXPECT_EQ(dialogs.fileRequests.size(), 4);
  EXPECT_EQ(responder.log(), QStringList{"Save Calender As...|Please choose a file name ending in .pdf, .tif."});

  // Cancel at the resolution question: nothing written, zoom and page unchanged.
  responder.messages.clear();
  view().zoomFactor = 0.75f;
  const QString target = dir + QStringLiteral("/cal");  // gets the default extension
  dialogs.saveFiles = {target};
  responder.answer(vbCancel);
  EXPECT_FALSE(mnuExportMultipage_Click(host));
  EXPECT_FALSE(QFile::exists(target + QStringLiteral(".pdf")));
  EXPECT_TRUE(responder.messages[0].text.contains(QLatin1String("Current Zoom Setting is 75%")));
  EXPECT_TRUE(responder.messages[0].text.contains(QLatin1String("About 800kB at 100% Zoom")));
  EXPECT_EQ(view().zoomFactor, 0.75f);

  // Yes: pages at 300 %, then the zoom is back.
  host.zooms.clear();
  dialogs.saveFiles = {target};
  responder.answer(vbYes);
  responder.answer(vbNo);
  EXPECT_TRUE(mnuExportMultipage_Click(host));
  EXPECT_TRUE(QFile::exists(target + QStringLiteral(".pdf")));
  // Each page is drawn once at 300 %: the zoom switch itself draws nothing.
  EXPECT_EQ(host.zooms.mid(0, 13), QList<float>(13, 3.0f));
  EXPECT_EQ(host.zooms.count(3.0f), 13);
  EXPECT_EQ(view().zoomFactor, 0.75f);
  EXPECT_EQ(host.shownPage(), 2);
  // A custom zoom stays as it is.
  view().zoomFactor = 1.2f;
  dialogs.saveFiles = {target};
  responder.answer(vbYes);
  responder.answer(vbNo);
  EXPECT_TRUE(mnuExportMultipage_Click(host));
  EXPECT_EQ(view().zoomFactor, 1.2f);
}

TEST_F(ExportTest, CancelledOrFailedExportLeavesTheOldTarget) {
  doc().CalenderType = 1;
  TestHost host(3);
  ScriptedDialogs dialogs;
  ScriptedResponder responder;
  const QString target = dir + QStringLiteral("/keep.pdf");
  writeBytes(target, "old");
  dialogs.saveFiles = {target};
  responder.answer(vbNo);
  CancellingProgress progress;
  progress.cancelAt = 4;
  EXPECT_FALSE(mnuExportMultipage_Click(host, &progress));
  EXPECT_EQ(progress.last, 4);
  EXPECT_EQ(readAll(target), QByteArray("old"));
  EXPECT_EQ(host.shownPage(), 3);
  EXPECT_EQ(responder.messages.size(), 1);  // no closing message

  // A page with no picture is reported; the others are written.
  host.nullPages = {6};
  dialogs.saveFiles = {target};
  responder.answer(vbNo);
  responder.answer(vbNo);
  EXPECT_TRUE(mnuExportMultipage_Click(host));
  EXPECT_EQ(pdfField(pdfinfo(target), QStringLiteral("Pages")), QStringLiteral("12"));
  EXPECT_TRUE(responder.log().contains(QStringLiteral("Retrieve DIB Error|Failed to retrieve DIB from picture box")));

  // A target that cannot be created: the failure, no success message.
  responder.messages.clear();
  dialogs.saveFiles = {dir + QStringLiteral("/gone/x.pdf")};
  responder.answer(vbNo);
  EXPECT_FALSE(mnuExportMultipage_Click(host));
  ASSERT_EQ(responder.messages.size(), 2);
  EXPECT_EQ(responder.messages[1].title, QStringLiteral("Failure WriteToPDF"));
  EXPECT_TRUE(responder.messages[1].text.startsWith(QLatin1String("Error[-2] occurred during export to")));
}

TEST_F(ExportTest, SinglePageTypesWriteThePageShown) {
  doc().CalenderType = 0;
  TestHost host(1);
  printer().orientation = kLandscape;
  ScriptedDialogs dialogs;
  ScriptedResponder responder;
  dialogs.saveFiles = {dir + QStringLiteral("/y.tif"), dir + QStringLiteral("/y.pdf")};
  responder.answer(vbNo);
  responder.answer(vbYes);  // JPEG-compressed TIFF
  responder.answer(vbNo);
  EXPECT_TRUE(mnuExportMultipage_Click(host));
  // A single-page TIFF is not turned.
  EXPECT_EQ(identify(dir + QStringLiteral("/y.tif"), QStringLiteral("%w %h")), QStringLiteral("40 56"));
  EXPECT_TRUE(tiffinfo(dir + QStringLiteral("/y.tif")).contains(QLatin1String("Compression Scheme: JPEG")));
  responder.answer(vbNo);
  responder.answer(vbNo);
  EXPECT_TRUE(mnuExportMultipage_Click(host));
  const QString info = pdfinfo(dir + QStringLiteral("/y.pdf"));
  EXPECT_EQ(pdfField(info, QStringLiteral("Pages")), QStringLiteral("1"));
  EXPECT_TRUE(pdfField(info, QStringLiteral("Page size")).startsWith(QLatin1String("841.9 x 595.3")));
}

TEST_F(ExportTest, RequestModeTakesTargetAndOptionsFromTheList) {
  doc().CalenderType = 1;
  TestHost host(7);
  view().zoomFactor = 0.5f;
  const QString target = dir + QStringLiteral("/req.pdf");
  struct Case {
    QString options;
    float zoom;
  } cases[] = {{QString(), 1.5f}, {QStringLiteral("Hq"), 3.0f}, {QStringLiteral("lo"), 1.0f}};
  for (const Case& c : cases) {
    QFile::remove(target);
    host.zooms.clear();
    app().CommandLineRequests = {QString(), u' ' + target + u' ', QString()};
    if (!c.options.isNull()) app().CommandLineRequests << c.options;
    EXPECT_TRUE(mnuExportMultipage_Click(host)) << c.options.toStdString();
    EXPECT_EQ(pdfField(pdfinfo(target), QStringLiteral("Pages")), QStringLiteral("13"));
    EXPECT_EQ(host.zooms.value(0), c.zoom) << c.options.toStdString();
    EXPECT_EQ(host.zooms.count(c.zoom), 13) << c.options.toStdString();
    // Each page drawn once; the window keeps its zoom and page.
    EXPECT_EQ(host.zooms.size(), 13) << c.options.toStdString();
    EXPECT_EQ(view().zoomFactor, 0.5f);
    EXPECT_EQ(host.shownPage(), 7);
  }
  // An existing target needs "o" (any case); without it nothing is written.
  writeBytes(target, "old");
  app().CommandLineRequests = {QString(), target, QString(), QStringLiteral("q")};
  EXPECT_FALSE(mnuExportMultipage_Click(host));
  EXPECT_EQ(readAll(target), QByteArray("old"));
  app().CommandLineRequests = {QString(), target, QString(), QStringLiteral("O")};
  EXPECT_TRUE(mnuExportMultipage_Click(host));
  EXPECT_TRUE(fileType(target).startsWith(QLatin1String("PDF document")));
  // Only PDF targets.
  app().CommandLineRequests = {QString(), dir + QStringLiteral("/x.tif")};
  EXPECT_FALSE(mnuExportMultipage_Click(host));
  // A failure becomes a log line, never a dialog.
  app().CommandLineRequests = {QString(), dir + QStringLiteral("/gone/x.pdf")};
  EXPECT_FALSE(mnuExportMultipage_Click(host));
  EXPECT_TRUE(QString::fromUtf8(readAll(logFilePath())).contains(QLatin1String("*** [-2] ") + dir + "/gone/x.pdf"));
}

TEST_F(ExportTest, RunTimeErrorsAskInteractivelyAndAreLoggedUnattended) {
  doc().CalenderType = 1;
  TestHost host(2);
  host.throwPages = {5};
  const QString target = dir + QStringLiteral("/err.pdf");
  {
    ScriptedDialogs dialogs;
    ScriptedResponder responder;
    dialogs.saveFiles = {target};
    responder.answer(vbNo);
    responder.answer(vbAbort);
    EXPECT_FALSE(mnuExportMultipage_Click(host));
    EXPECT_EQ(responder.log().last(), QStringLiteral("Error exporting Calendar to PDF/TIFF File.|7: Out of memory"));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(host.shownPage(), 2);
  }
  // Unattended, the failure is logged and no document with a page missing is written.
  app().CommandLineRequests = {QString(), target, QString(), QString()};
  EXPECT_FALSE(mnuExportMultipage_Click(host));
  EXPECT_FALSE(QFile::exists(target));
  const QString log = QString::fromUtf8(readAll(logFilePath()));
  EXPECT_TRUE(log.contains(QLatin1String("*** [7] Out of memory\r\n")));
  EXPECT_TRUE(log.contains(QLatin1String("1 of 13 pages could not be drawn or written"))) << log.toStdString();
}

TEST_F(ExportTest, ExportPagesAreDrawnByTheTemplatesAtTheZoom) {
  doc().Year = 2027;
  for (auto& f : doc().ElementFont) {
    f.Name = QStringLiteral("Liberation Sans");
    f.Size = 10;
  }
  PageRequest front = shownPageRequest().goneTo(0, 0);
  front.zoom = 1.5f;
  const QImage pic1 = drawExportPage(front).pic1;
  EXPECT_EQ(pic1.size(), ImageTarget::imageSize(printer().widthTwips(), printer().heightTwips(), 1.5));
  // Something is drawn on the white page.
  int dark = 0;
  for (int y = 0; y < pic1.height(); y += 3)
    for (int x = 0; x < pic1.width(); x += 3) dark += qGray(pic1.pixel(x, y)) < 128;
  EXPECT_GT(dark, 50);
}

// A page recorded to be painted later is drawn on a placeholder that is no
// page picture: the page pictures kept for the export's next pages stay kept.
TEST_F(ExportTest, ARecordedPageLeavesTheKeptPagePicturesAlone) {
  doc().Year = 2027;
  releasePageImages();
  const QSize size = ImageTarget::imageSize(printer().widthTwips(), printer().heightTwips(), 3.0);
  newPageImage(size.width(), size.height());  // given back at once, and kept
  ASSERT_EQ(keptPageImages(), 1);
  PageRequest front = shownPageRequest().goneTo(0, 0);
  front.zoom = 3.0f;
  const ExportPage page = drawExportPage(front, true);
  EXPECT_TRUE(page.painting1);
  EXPECT_EQ(keptPageImages(), 1);
  releasePageImages();
}

TEST_F(ExportTest, ImportedDayLabelsAppearOnTheDrawnPage) {
  doc().Year = 2027;
  doc().Margin = {720, 720, 720, 720};
  for (auto& f : doc().ElementFont) {
    f.Name = QStringLiteral("Liberation Sans");
    f.Size = 10;
  }
  // The year planner's own label size: three letters fit its cells.
  doc().ElementFont[kFontDayLabel].Size = 6;
  const QString labels = dir + QStringLiteral("/labels.txt");
  writeBytes(labels, "3||15||Spring||Rain\r\n");
  ASSERT_TRUE(importDayLabelFile(labels));
  auto target = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.5);
  T00YP1(target, false);
  QStringList texts;
  for (const DrawRecord& r : target.records)
    if (r.type == DrawRecord::Text) texts << r.text;
  // The year planner shows the first letters of each label line.
  EXPECT_TRUE(texts.contains(QStringLiteral("Spr")));
  EXPECT_TRUE(texts.contains(QStringLiteral("Rai")));
}

TEST_F(ExportTest, APagePictureFoundDamagedAsItIsDrawnLeavesThePageAsWithoutIt) {
  ScriptedResponder responder;
  doc().Year = 2027;
  doc().CalenderType = 1;
  menus().mnuGraphics.checked = true;
  for (auto& f : doc().ElementFont) {
    f.Name = QStringLiteral("Liberation Sans");
    f.Size = 10;
  }
  QImage photo(400, 300, QImage::Format_RGB32);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) photo.setPixel(x, y, qRgb(x & 255, y & 255, (x ^ y) & 255));
  write(dir, QStringLiteral("good.jpg"), encoded(photo, "JPEG"));
  write(dir, QStringLiteral("bad.jpg"), damagedJpeg(photo));
  PageDrawer host;
  auto exportWith = [&](const QString& second, const QString& name) {
    pictureCache().clear();
    // Framed: a picture box drawn with nothing in it would show.
    for (int slot = 1; slot <= 12; ++slot) {
      doc().Picture[std::size_t(slot)] = dir + QStringLiteral("/good.jpg");
      doc().PictureBorder[std::size_t(slot)] = true;
    }
    doc().Picture[2] = second;
    const QString target = dir + u'/' + name;
    app().CommandLineRequests = {QString(), target, QString(), QStringLiteral("ql")};
    EXPECT_TRUE(mnuExportMultipage_Click(host));
    return readAll(target);
  };
  const QByteArray without = exportWith(QString(), QStringLiteral("without.pdf"));
  const QByteArray damaged = exportWith(dir + QStringLiteral("/bad.jpg"), QStringLiteral("damaged.pdf"));
  EXPECT_FALSE(without.isEmpty());
  EXPECT_EQ(damaged, without);
  EXPECT_EQ(pictureCache().decodeFailures(), 1);
  // Told once, in the log of the unattended run.
  const QString log = QString::fromUtf8(readAll(logFilePath()));
  EXPECT_EQ(log.count(QLatin1String("cut short")), 1) << log.toStdString();
}
