// The printer layer against a private print server: capabilities, the print
// job and its options; and the virtual PDF printer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>

#include "CupsServer.h"
#include "PdfInfo.h"
#include "TestEnv.h"
#include "base/App.h"
#include "platform/Printer.h"
#include "platform/PrinterList.h"
#include "print/PrintJob.h"
#include "print/PrinterSetup.h"
#include "platform/SettingsStore.h"
#include "platform/IniFile.h"
#include "shell/Preferences.h"

using namespace dw;

namespace {

// The macro leaves a local named cups in the calling test, so use it once per scope and ahead of
// the first cups call. The semicolon at the call site ends the streamed message.
#define NEED_CUPS()                                                                        \
  test::CupsServer* cups = test::CupsServer::instance();                                   \
  if (!cups) DW_TOOL_MISSING() << "no private print server: " << test::CupsServer::skipReason().toStdString()

// Draws n pages, each with its number as text.
int drawPages(PrintJob& job, int n) {
  // The painter lives only inside this function. In endDoc(drawPages(job, 2)) the argument is
  // evaluated first, so painting has ended before endDoc runs.
  QPainter p(job.device());
  for (int i = 1; i <= n; ++i) {
    // A new page is started between pages only: n = 2 calls newPage once. Calling it for i = 1 as
    // well would put a blank page in front.
    if (i > 1) job.device()->newPage();
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 24));
    p.drawText(QPointF(300, 600), QStringLiteral("Page %1").arg(i));
  }
  p.end();
  // The count is handed back so that the call can stand as endDoc's argument, which tells the job
  // how many pages were drawn.
  return n;
}

}  // namespace

// Sizes go in as millimetres and match in either orientation: 210 x 297 and 297 x 210 both give 9.
// A size without a match, or with a zero side, gives 0.
TEST(PaperCodes, SizesMapToWindowsCodes) {
  struct Case {
    double w, h;
    int code;
  } cases[] = {
      {210, 297, 9}, {297, 210, 9}, {215.9, 279.4, 1}, {297, 420, 8}, {148, 210, 11},
      {184.15, 266.7, 7},  // Executive, 7 1/4 x 10 1/2 in
      {215.9, 355.6, 5}, {100, 100, 0}, {0, 297, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(paperCodeForSize(c.w, c.h), c.code) << c.w << " x " << c.h;
  double w = 0, h = 0;
  ASSERT_TRUE(paperSizeTwips(9, &w, &h));
  // A twip is 1/1440 inch, and the result is rounded to whole twips: 210 / 25.4 * 1440 = 11905.5
  // becomes 11906, and 297 mm becomes 16838.
  EXPECT_EQ(w, 11906);
  EXPECT_EQ(h, 16838);
  EXPECT_EQ(paperSizeKey(9), QStringLiteral("A4"));
}

TEST(PaperSources, KnownKeywordsCarryBinCodes) {
  EXPECT_EQ(binCodeForSource(QStringLiteral("top")), 1);
  EXPECT_EQ(binCodeForSource(QStringLiteral("bottom")), 2);
  EXPECT_EQ(binCodeForSource(QStringLiteral("manual")), 4);
  EXPECT_EQ(binCodeForSource(QStringLiteral("auto")), 7);
  EXPECT_EQ(binCodeForSource(QStringLiteral("large-capacity")), 11);
  // 0 means that the keyword has no fixed code. It is not a usable bin number: in a queue's
  // capabilities such a source is listed with a code from 256 instead.
  EXPECT_EQ(binCodeForSource(QStringLiteral("tray-3")), 0);
}

TEST(VirtualPrinter, WritesTheNamedPdfAndNothingForAnEmptyJob) {
  resetPrinter();
  // The settings are changed on a copy, so the current printer keeps its own paper and
  // orientation.
  PrinterModel p = printer();
  p.paperSize = kPaperA4;
  p.orientation = kLandscape;
  const QString out = test::freshFolder(QStringLiteral("virtual")) + QStringLiteral("/calendar.pdf");
  {
    // The block ends the job's life before the PDF is read back.
    PrintJob job(p, QStringLiteral("Calendar"), out);
    ASSERT_TRUE(job.isValid());
    // Landscape swaps the sides of A4, so the long one, 16838 twips, is now the width. At 20 twips
    // to the point that is the 841.9 pt checked in the file below.
    EXPECT_EQ(job.pageWidthTwips(), 16838);
    EXPECT_EQ(job.pageHeightTwips(), 11906);
    ASSERT_TRUE(job.endDoc(drawPages(job, 2)));
  }
  test::PdfFacts f = test::pdfInfo(out);
  EXPECT_EQ(f.pages, 2);
  EXPECT_NEAR(f.widthPt, 841.89, 0.5);
  EXPECT_NEAR(f.heightPt, 595.28, 0.5);
  EXPECT_EQ(test::pdfPageTexts(out), (QStringList{QStringLiteral("Page 1"), QStringLiteral("Page 2")}));

  const QString none = QFileInfo(out).absolutePath() + QStringLiteral("/empty.pdf");
  {
    PrintJob job(p, QStringLiteral("Calendar"), none);
    // A job without pages still counts as a success; it just leaves no file.
    EXPECT_TRUE(job.endDoc(0));
  }
  EXPECT_FALSE(QFile::exists(none));
  {
    // The path can be used again because the empty job left nothing there. This time a page has
    // been drawn before killDoc, and still no file may remain.
    PrintJob job(p, QStringLiteral("Calendar"), none);
    drawPages(job, 1);
    job.killDoc();
  }
  EXPECT_FALSE(QFile::exists(none));
}

TEST(ForceDuplex, UserCopyThenShippedCopyAndEntryWritten) {
  app().programFolder = test::freshFolder(QStringLiteral("prog")) + u'/';
  app().resourceFolder = test::freshFolder(QStringLiteral("res")) + u'/';
  clearIniCache();
  QFile shipped(shippedPrinterIniPath());
  ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
  shipped.write("[Shipped]\nForceDuplex=TRUE\n");
  // Closing flushes QFile's buffer, so the entry is on disk before getForceDuplex looks for it.
  shipped.close();
  resetPrinter();
  printer().deviceName = QStringLiteral("Shipped");
  // The user's own file does not exist yet, as the check below confirms, so this answer can only
  // come from the shipped copy.
  EXPECT_TRUE(getForceDuplex());
  ensureForceDuplexEntry();  // the shipped value counts: nothing written
  EXPECT_FALSE(QFile::exists(printerIniPath()));

  printer().deviceName = QStringLiteral("Office");
  // Neither file has a section for this device. The answer is then false, and
  // ensureForceDuplexEntry writes that default to the user's file.
  EXPECT_FALSE(getForceDuplex());
  ensureForceDuplexEntry();
  EXPECT_EQ(getINI(QStringLiteral("Office"), QStringLiteral("ForceDuplex"), printerIniPath()), QStringLiteral("False"));
  // An entry that is already there keeps its spelling, and its value is read without regard to
  // case.
  setINI(QStringLiteral("Office"), QStringLiteral("ForceDuplex"), QStringLiteral("tRuE"), printerIniPath());
  ensureForceDuplexEntry();
  EXPECT_EQ(getINI(QStringLiteral("Office"), QStringLiteral("ForceDuplex"), printerIniPath()), QStringLiteral("tRuE"));
  EXPECT_TRUE(getForceDuplex());

  // Modes outside the range fall back to 1. The accepted 3 is tried last because it differs from
  // that fallback, so it shows that the value was really stored.
  for (int mode : {0, 4, -1}) {
    setDuplex(mode);
    EXPECT_EQ(printer().duplex, 1) << mode;
  }
  setDuplex(3);
  EXPECT_EQ(printer().duplex, 3);
  // The folders set above live in the shared app state and would otherwise carry over into later
  // tests.
  app().reset();
  resetPrinter();
}

TEST(CupsQueue, CapabilitiesOfThePdfQueue) {
  NEED_CUPS();
  ASSERT_TRUE(cups->addQueue(QStringLiteral("pdf")));
  const PrinterCapabilities caps = printerCapabilities(QStringLiteral("pdf"));
  ASSERT_TRUE(caps.reachable);
  const PaperChoice* a4 = caps.paper(kPaperA4);
  // The lookup gives a null pointer for a code the queue does not list, so the test must stop here
  // before a4 is dereferenced.
  ASSERT_TRUE(a4);
  EXPECT_EQ(a4->widthTwips, 11906);
  EXPECT_EQ(a4->heightTwips, 16838);
  EXPECT_TRUE(caps.paper(kPaperLetter));
  // Papers are looked up by code, so two entries with the same code would make caps.paper()
  // ambiguous.
  QSet<int> codes;
  for (const PaperChoice& p : caps.papers) {
    EXPECT_FALSE(codes.contains(p.code)) << "listed twice: " << p.code;
    codes << p.code;
  }
  EXPECT_TRUE(caps.duplex);
  EXPECT_TRUE(caps.resolutions.contains(qMakePair(600, 600)));
  EXPECT_TRUE(caps.bins.isEmpty());

  EXPECT_FALSE(printerCapabilities(QStringLiteral("no-such-queue")).reachable);
  EXPECT_FALSE(makePrinterCurrent(QStringLiteral("no-such-queue")));

  ASSERT_TRUE(makePrinterCurrent(QStringLiteral("pdf")));
  EXPECT_EQ(printer().deviceName, QStringLiteral("pdf"));
  EXPECT_FALSE(printer().isVirtual);
  EXPECT_TRUE(printer().port.startsWith(QStringLiteral("file:")));
  EXPECT_EQ(printer().paperSize, caps.defaultPaper);
  EXPECT_TRUE(getForceDuplex());  // the queue reports two-sided printing

  // The preferred printer comes with its queue's settings.
  resetPrinter();
  // The name is stored in capitals on purpose: the preferred printer is found regardless of case,
  // and deviceName takes the queue's own spelling.
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("PreferredPrinter"), QStringLiteral("PDF"));
  selectPreferredPrinter();
  EXPECT_EQ(printer().deviceName, QStringLiteral("pdf"));
  EXPECT_EQ(printer().paperSize, caps.defaultPaper);
  EXPECT_EQ(printer().resolutionDpi, caps.defaultResolution);
  resetPrinter();
}

TEST(CupsQueue, TraysMarginsAndResolutionsOfAQueueWithSources) {
  NEED_CUPS();
  ASSERT_TRUE(cups->addQueue(QStringLiteral("trays"), test::fixture(QStringLiteral("print/trays.ppd"))));
  const PrinterCapabilities caps = printerCapabilities(QStringLiteral("trays"));
  ASSERT_TRUE(caps.reachable);
  QStringList bins;
  // The joined list serves only as the failure message of the size check.
  for (const BinChoice& b : caps.bins) bins << QStringLiteral("%1=%2").arg(b.code).arg(b.keyword);
  // Every source is listed: known ones by their bin codes, others from 256.
  ASSERT_EQ(caps.bins.size(), 3) << bins.join(u' ').toStdString();
  // Codes 7 and 1 are those of the keywords "auto" and "top".
  EXPECT_EQ(caps.bins[0].code, 7);
  EXPECT_EQ(caps.bins[1].code, 1);
  EXPECT_GE(caps.bins[2].code, 256);
  EXPECT_FALSE(caps.duplex);
  // The odd card has no Windows code: it gets one from 256 with its own size.
  const PaperChoice* card = nullptr;
  // The pointer refers to an element of caps.papers, so it is valid only as long as caps is.
  for (const PaperChoice& p : caps.papers)
    if (p.code >= 256) card = &p;
  ASSERT_TRUE(card);
  EXPECT_NEAR(card->widthTwips, 6000, 2);
  EXPECT_NEAR(card->heightTwips, 8000, 2);
  ASSERT_TRUE(caps.paper(kPaperA4));
  // Margins are held in twips, 20 to the point: 18 * 20 = 360 and 36 * 20 = 720.
  EXPECT_NEAR(caps.paper(kPaperA4)->marginLeft, 360, 2);   // 18 pt
  EXPECT_NEAR(caps.paper(kPaperA4)->marginBottom, 720, 2); // 36 pt
  EXPECT_TRUE(caps.resolutions.contains(qMakePair(1200, 600)));

  ASSERT_TRUE(makePrinterCurrent(QStringLiteral("trays")));
  EXPECT_EQ(printer().paperBin, 7);  // the server names no default source
  EXPECT_NEAR(printer().offsetLeft, 360, 2);
  // A code from 256 has a meaning only within its own queue's list, so the capabilities must be
  // passed along with it.
  setPrinterPaper(card->code, caps);
  EXPECT_NEAR(printer().widthTwips(), 6000, 2);
  printer().paperBin = caps.bins[2].code;
  // The job options carry keywords, not numbers: the bin and paper codes are translated back to
  // the names the queue gave them.
  const JobOptions o = jobOptionsFor(printer());
  EXPECT_EQ(o.mediaSource, caps.bins[2].keyword);
  EXPECT_EQ(o.media, card->keyword);
  resetPrinter();
}

TEST(CupsQueue, CollatedCopiesArriveWithTheirOptions) {
  NEED_CUPS();
  ASSERT_TRUE(cups->addQueue(QStringLiteral("pdf")));
  ASSERT_TRUE(makePrinterCurrent(QStringLiteral("pdf")));
  printer().paperSize = kPaperA4;
  // Other tests may have printed to this queue, so the count is compared with its earlier value
  // and not with 0.
  const int before = cups->jobCount(QStringLiteral("pdf"));

  {  // an empty document sends no job
    PrintJob empty(printer(), QStringLiteral("Nothing"));
    EXPECT_TRUE(empty.endDoc(0));
    EXPECT_EQ(empty.jobId(), 0);
  }
  EXPECT_EQ(cups->jobCount(QStringLiteral("pdf")), before);

  PrintJob job(printer(), QStringLiteral("Two pages"));
  // Options belong to the job and have to be set before endDoc, which sends it.
  job.options().copies = 2;
  job.options().collate = true;
  job.options().duplex = 3;
  ASSERT_TRUE(job.endDoc(drawPages(job, 2))) << job.error().toStdString();
  ASSERT_GT(job.jobId(), 0);
  // Sending returns before the queue has finished, so the output may be read only after this wait.
  ASSERT_TRUE(cups->waitForJob(job.jobId(), QStringLiteral("pdf")));

  const QString out = cups->outputFile(QStringLiteral("pdf"));
  test::PdfFacts f = test::pdfInfo(out);
  // Two pages in two copies make 4. Collating shows in their order: 1, 2, 1, 2, where uncollated
  // copies would come as 1, 1, 2, 2.
  EXPECT_EQ(f.pages, 4);
  EXPECT_NEAR(f.widthPt, 595.28, 1);
  EXPECT_NEAR(f.heightPt, 841.89, 1);
  EXPECT_EQ(test::pdfPageTexts(out), (QStringList{QStringLiteral("Page 1"), QStringLiteral("Page 2"),
                                                  QStringLiteral("Page 1"), QStringLiteral("Page 2")}));

  const QString attrs = cups->jobAttributes(QStringLiteral("pdf"), job.jobId());
  EXPECT_TRUE(attrs.contains(QStringLiteral("copies (integer) = 2"))) << attrs.toStdString();
  EXPECT_TRUE(attrs.contains(QStringLiteral("collate (boolean) = true"))) << attrs.toStdString();
  // Duplex mode 3 is flipping on the short edge.
  EXPECT_TRUE(attrs.contains(QStringLiteral("sides (keyword) = two-sided-short-edge"))) << attrs.toStdString();
  EXPECT_TRUE(attrs.contains(QStringLiteral("media (keyword) = iso_a4_210x297mm"))) << attrs.toStdString();
  resetPrinter();
}
