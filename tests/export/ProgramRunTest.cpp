// The program started with a request list and no display: it writes the PDF,
// appends the run to "log.txt" and ends with its exit status.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "../pictures/PictureFiles.h"
#include "ExportFixture.h"
#include "document/CalendarFile.h"
#include "document/NewCalendar.h"
#include "export/ui/ExportProgressDialog.h"

using namespace dw;
using namespace dw::test;

namespace {

// The outcome of one run. The -1 stays when the program hangs or crashes, so a test that expects 0
// or 1 fails in both cases and cannot take a crash for an orderly refusal.
struct ProgramRun {
  int exitCode = -1;
  QString log;
};

// Without a display, or (offscreen) on Qt's offscreen platform as if one were
// there. A run that has not ended after a minute counts as hanging (-1).
ProgramRun runProgram(const QString& commandLine, const QString& home, bool offscreen = false,
                      const QStringList& extraEnvironment = {}) {
  QProcess p;
  QProcessEnvironment env = programEnvironment(home, offscreen);
  // Splits at the first equals sign and leaves later ones in the value: "A=b=c" sets A to "b=c".
  for (const QString& e : extraEnvironment) env.insert(e.section(u'=', 0, 0), e.section(u'=', 1));
  p.setProcessEnvironment(env);
  // The whole request list goes in as one argument, with commas between calendar, target, label
  // file and options. No shell is involved, so spaces in a path need no quoting.
  p.start(QStringLiteral(DAYWRIGHT_EXECUTABLE), {commandLine});
  ProgramRun run;
  if (!p.waitForFinished(60000)) {
    // Returns before the log is read, so a hanging run has an empty log as well as the status -1.
    p.kill();
    return run;
  }
  // The exit code has no meaning after a crash, so it is replaced by -1.
  run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  // The program appends to this file, so the text covers all runs made in the same home. A test
  // that looks for an entry of one run, or for its absence, needs a fresh home or has to mind the
  // order of its runs.
  run.log = QString::fromUtf8(readAll(home + QStringLiteral("/data/Daywright/log.txt")));
  return run;
}

// Settings of the program run in home, as the user's settings file holds them.
void writeSettings(const QString& home, const QByteArray& ini) {
  // The folder must exist before the file can be written, and the file must be there before
  // runProgram, since the program reads it while starting.
  QDir().mkpath(home + QStringLiteral("/config/Daywright"));
  writeBytes(home + QStringLiteral("/config/Daywright/Daywright.ini"), ini);
}

}  // namespace

// The calendar is a good one and the target can be written, so the refused setting is the one
// thing that can make these runs fail. Both platforms are tried because a message box could open
// on the offscreen one and wait for an answer.
TEST_F(ExportTest, AFailedStartUpEndsAnUnattendedRunAtOnceWithAFailureStatus) {
  const QString cld = dir + QStringLiteral("/month.cld");
  int type = 1;
  OpenTemplate(type, false);
  // SaveAll takes its file name from the document, so the path has to be set first.
  doc().FilePath = cld;
  ASSERT_TRUE(SaveAll());
  for (bool offscreen : {true, false}) {
    // A value the strict setting refuses makes the start-up fail; Abort is the unattended answer.
    const QString home = freshFolder(QStringLiteral("failed-start"));
    writeSettings(home, "[Preferences]\r\nSundayStart=banana\r\n");
    const QString target = dir + QStringLiteral("/never.pdf");
    ProgramRun run = runProgram(cld + u',' + target + QStringLiteral(",,qo"), home, offscreen);
    // 1 is the program's own failure status; a box left waiting would show up as -1 after the
    // minute.
    EXPECT_EQ(run.exitCode, 1) << "offscreen " << offscreen << ": " << run.log.toStdString();
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(run.log.contains(QLatin1String("*** Main Form - Load Error: 13: Type mismatch [Abort]\r\n")));
    EXPECT_TRUE(run.log.contains(QLatin1String("*** START-UP FAILED: no request was carried out\r\n")));
  }
}

TEST_F(ExportTest, AnUnattendedRunWhoseCalendarDoesNotOpenLeavesTheTargetAsItWas) {
  // The last file of an earlier session must not stand in for the named calendar either.
  const QString last = dir + QStringLiteral("/last.cld");
  int type = 1;
  OpenTemplate(type, false);
  doc().FilePath = last;
  ASSERT_TRUE(SaveAll());
  // This file exists but holds no calendar, while missing.cld below does not exist. The log has a
  // different entry for each.
  const QString refused = dir + QStringLiteral("/refused.cld");
  writeBytes(refused, "no calendar in here\r\n");
  const QString target = dir + QStringLiteral("/keep.pdf");
  struct Case {
    QString calendar, entry;
  } cases[] = {
      {dir + "/missing.cld", "*** CALENDAR NOT FOUND: " + dir + "/missing.cld\r\n"},
      {refused, "*** CALENDAR NOT OPENED: " + refused + "\r\n"},
  };
  for (const Case& c : cases) {
    const QString home = freshFolder(QStringLiteral("not-opened"));
    // LastFile names a calendar that opens without trouble, so falling back on it would give a
    // successful export and overwrite the target.
    writeSettings(home, "[Preferences]\r\nLastFile=" + last.toUtf8() + "\r\n");
    // Written anew for each case, so that the comparison after the run does not depend on what the
    // case before left there.
    writeBytes(target, "the user's own file");
    ProgramRun run = runProgram(c.calendar + u',' + target + QStringLiteral(",,qo"), home);
    EXPECT_EQ(run.exitCode, 1) << run.log.toStdString();
    EXPECT_EQ(readAll(target), QByteArray("the user's own file"));
    EXPECT_TRUE(run.log.contains(c.entry)) << run.log.toStdString();
    EXPECT_TRUE(run.log.contains("*** NOT EXPORTED (no calendar open): " + target + "\r\n"));
    // The search minds upper and lower case and the space, so neither "NOT OPENED: " nor "(no
    // calendar open): " matches. The entry would be there if the last file had been opened
    // instead.
    EXPECT_FALSE(run.log.contains(QLatin1String("OPEN: "))) << run.log.toStdString();
  }
}

TEST_F(ExportTest, AnUnattendedRunNeverWaitsOnAFifoAndSaysWhatIsNotARegularFile) {
  const QString fifo = dir + QStringLiteral("/fifo.jpg"), folder = dir + QStringLiteral("/folder.cld");
  const QString fifoCalendar = dir + QStringLiteral("/fifo.cld"), fifoLabels = dir + QStringLiteral("/labels.txt");
  // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody does
  // so here. A program that opened one without looking first would hang and come back with -1.
  for (const QString& f : {fifo, fifoCalendar, fifoLabels}) ASSERT_EQ(::mkfifo(QFile::encodeName(f).constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkpath(folder));
  // A month calendar whose January picture is a FIFO: exported without it.
  const QString cld = dir + QStringLiteral("/month.cld");
  int type = 1;
  OpenTemplate(type, false);
  // The path is stored in the calendar file, so the program meets the FIFO when it draws the page,
  // not when it reads its command line.
  doc().Picture[1] = fifo;
  doc().FilePath = cld;
  ASSERT_TRUE(SaveAll());
  const QString target = dir + QStringLiteral("/month.pdf");
  const QString home = freshFolder(QStringLiteral("fifo-home"));
  ProgramRun run = runProgram(cld + u',' + target + QStringLiteral(",,qo"), home);
  // The status is a failure although all 13 pages are written: the page stays in the PDF without
  // its picture, and the status tells the caller that something was left out.
  EXPECT_EQ(run.exitCode, 1) << run.log.toStdString();
  EXPECT_EQ(pdfField(pdfinfo(target), QStringLiteral("Pages")), QStringLiteral("13"));
  EXPECT_TRUE(run.log.contains(fifo + QStringLiteral(" is not a regular file."))) << run.log.toStdString();
  // A FIFO or a folder as the calendar or the label file: refused and told so.
  struct Case {
    QString commandLine, entry;
  } cases[] = {
      {fifoCalendar + u',' + target + QStringLiteral(",,qo"), "*** CALENDAR NOT A REGULAR FILE: " + fifoCalendar},
      {folder + u',' + target + QStringLiteral(",,qo"), "*** CALENDAR NOT A REGULAR FILE: " + folder},
      {cld + u',' + target + u',' + fifoLabels + QStringLiteral(",qo"), "*** DAYLABELS NOT A REGULAR FILE: " + fifoLabels},
  };
  for (const Case& c : cases) {
    // A new home for each case, so that the entry found below comes from this run and not from an
    // earlier one.
    const QString caseHome = freshFolder(QStringLiteral("fifo-home"));
    ProgramRun refused = runProgram(c.commandLine, caseHome);
    EXPECT_EQ(refused.exitCode, 1) << refused.log.toStdString();
    EXPECT_TRUE(refused.log.contains(c.entry + QStringLiteral("\r\n"))) << refused.log.toStdString();
    // The path does exist, so an entry that calls it not found would send the user looking for the
    // wrong cause.
    EXPECT_FALSE(refused.log.contains(QLatin1String("NOT FOUND"))) << refused.log.toStdString();
  }
}

TEST_F(ExportTest, EveryPictureOrLogoRefusedEndsAnUnattendedRunWithAFailureAndAMissingOneDoesNot) {
  const QString huge = dir + QStringLiteral("/huge.png"), fifo = dir + QStringLiteral("/logo-fifo.png");
  const QString device = dir + QStringLiteral("/logo-device.png"), good = dir + QStringLiteral("/good.png");
  // The header claims 100000 by 100000 pixels, which at four bytes each would take 40 GB. The
  // program has to refuse it by its size.
  writeBytes(huge, pngHeaderOnly(100000, 100000));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // Making a device node needs a privilege on Linux that ordinary users lack; without it the test
  // stops at this assertion.
  ASSERT_EQ(::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
  ASSERT_TRUE(sample(40, 20).save(good));
  // Whole headers and end, garbled data: only the decode that draws it tells.
  QImage photo(400, 300, QImage::Format_RGB32);
  // The colour values wrap at 256, so x = 300 gives red 44, and neighbouring pixels differ across
  // the whole picture.
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) photo.setPixel(x, y, qRgb(x & 255, y & 255, (x ^ y) & 255));
  const QString damaged = write(dir, QStringLiteral("damaged.jpg"), damagedJpeg(photo));
  const QString damagedLogo = write(dir, QStringLiteral("logo-damaged.jpg"), damagedJpeg(photo, false));
  // A row has at most one file that cannot be used, and the other slot gets the good picture, so
  // the status can be put down to that file. Refused files give 1; the missing one gives 0 and is
  // merely logged.
  struct Case {
    const char* name;
    QString picture, logo;
    int status;
    QString logged;  // what the log says of it
  } cases[] = {
      {"picture too large", huge, good, 1, QStringLiteral("too large to be supported")},
      {"picture damaged", damaged, good, 1, QStringLiteral("cut short")},
      {"logo damaged in the middle", good, damagedLogo, 1, QStringLiteral("cut short")},
      {"logo a FIFO", good, fifo, 1, fifo + QStringLiteral(" is not a regular file.")},
      {"logo a device", good, device, 1, device + QStringLiteral(" is not a regular file.")},
      {"picture missing", dir + QStringLiteral("/gone.png"), good, 0, QStringLiteral("could not be found")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString cld = dir + QStringLiteral("/refused.cld");
    int type = 1;
    OpenTemplate(type, false);
    doc().Picture[1] = c.picture;
    doc().LogoPicture[1] = c.logo;
    doc().FilePath = cld;
    // The calendar is saved again for each row, since the program sees the picture and logo
    // through the file and not through this process's document.
    ASSERT_TRUE(SaveAll());
    const QString target = dir + QStringLiteral("/refused.pdf");
    ProgramRun run = runProgram(cld + u',' + target + QStringLiteral(",,qo"), freshFolder(QStringLiteral("refused")));
    EXPECT_EQ(run.exitCode, c.status) << run.log.toStdString();
    EXPECT_TRUE(run.log.contains(c.logged)) << run.log.toStdString();
    // The page count is the same in all rows: a picture that cannot be used costs its place on the
    // page, not the page.
    EXPECT_EQ(pdfField(pdfinfo(target), QStringLiteral("Pages")), QStringLiteral("13"));
  }
}

TEST_F(ExportTest, TheShippedSampleExportsWithAPictureOnEveryPage) {
  const QString home = freshFolder(QStringLiteral("sample-home"));
  const QString target = dir + QStringLiteral("/sample.pdf");
  ProgramRun run = runProgram(QStringLiteral(DAYWRIGHT_SOURCE_RESOURCES "/samples/month-calendar-2027.cld,") + target +
                                  QStringLiteral(",,qo"),
                              home);
  EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
  EXPECT_FALSE(run.log.contains(QLatin1String("Missing Picture"))) << run.log.toStdString();
  // An assertion that ends the test, because the loop below counts on 13 page files.
  ASSERT_EQ(pdfField(pdfinfo(target), QStringLiteral("Pages")), QStringLiteral("13"));
  // Where each page's picture stands (the middle of the front page, the top
  // of a month page) a photograph has many colours; text on a plain page has
  // a few hundred at most.
  const QString pages = outputFolder() + QStringLiteral("/sample-page");
  tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), target, pages});
  for (int n = 1; n <= 13; ++n) {
    // pdftoppm pads its page numbers to the width of the last one, so with 13 pages the first file
    // ends in "-01.png"; the field width of 2 matches that.
    const QImage page(pages + QStringLiteral("-%1.png").arg(n, 2, 10, QLatin1Char('0')));
    ASSERT_FALSE(page.isNull()) << "page " << n;
    // On a page 350 pixels high, page 1 is sampled in rows 175 to 244 and a month page in rows 63
    // to 132, both across the middle half of the width.
    const int top = n == 1 ? page.height() / 2 : page.height() * 18 / 100;
    QSet<QRgb> colours;
    for (int y = top; y < top + page.height() / 5; ++y)
      for (int x = page.width() / 4; x < page.width() * 3 / 4; ++x) colours.insert(page.pixel(x, y));
    // 800 lies well above the few hundred colours of smoothed text, so a page whose picture was
    // left out fails here.
    EXPECT_GT(colours.size(), 800) << "page " << n;
  }
}

TEST_F(ExportTest, ALogoNamedBesideTheCalendarIsOnItsFrontPage) {
  const QString home = freshFolder(QStringLiteral("logo-home"));
  const QString target = dir + QStringLiteral("/logo.pdf");
  // The comma at the end of the fixture's name is the separator before the target, not part of the
  // file name.
  ProgramRun run = runProgram(fixture(QStringLiteral("document/plain-month-calendar-2027.cld,")) + target +
                                  QStringLiteral(",,qo"),
                              home);
  EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
  EXPECT_FALSE(run.log.contains(QLatin1String("Missing Picture"))) << run.log.toStdString();
  EXPECT_EQ(pdfField(pdfinfo(target), QStringLiteral("Pages")), QStringLiteral("13"));
  // The front page shows the logo (dark blue on the pale page) in its middle.
  const QString front = outputFolder() + QStringLiteral("/logo-front-page");
  // With -singlefile the picture is named front plus ".png", without a page number.
  tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                                    QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                                    QStringLiteral("-l"), QStringLiteral("1"), target, front});
  const QImage page(front + QStringLiteral(".png"));
  ASSERT_FALSE(page.isNull());
  int logoPixels = 0;
  for (int y = page.height() * 2 / 5; y < page.height() * 3 / 4; ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      // Pale paper fails on red and black text fails on blue: (20, 40, 120) counts, while white
      // (255, 255, 255) and black (0, 0, 0) do not.
      if (c.blue() > 90 && c.red() < 80) ++logoPixels;
    }
  // The limit is two hundredths of the whole page, although only the rows from 2/5 to 3/4 are
  // searched. A page of 250 by 350 pixels needs more than 1750 logo pixels, which a few stray blue
  // ones do not reach.
  EXPECT_GT(logoPixels, page.width() * page.height() / 50);
}

TEST_F(ExportTest, AnUnattendedExportLoadsNoPictureFormatReaders) {
  // The calendar's only picture is a PNG, which the built-in reader reads; the
  // menu bar, whose icon would ask every format reader, is never made. The
  // loader's own report names every library the run loads.
  for (bool offscreen : {false, true}) {
    const QString home = freshFolder(QStringLiteral("lean-home"));
    const QString report = home + QStringLiteral("/loaded");
    const QString target = dir + QStringLiteral("/lean.pdf");
    // Both turns write to the same target, so the PDF of the first must go before the second is
    // judged by it.
    QFile::remove(target);
    ProgramRun run = runProgram(fixture(QStringLiteral("document/plain-month-calendar-2027.cld,")) + target +
                                    QStringLiteral(",,qo"),
                                home, offscreen, {QStringLiteral("LD_DEBUG=files"), "LD_DEBUG_OUTPUT=" + report});
    EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
    EXPECT_EQ(pdfField(pdfinfo(target), QStringLiteral("Pages")), QStringLiteral("13"));
    QByteArray loaded;
    // The loader adds a dot and the process number to the name it is given, so the report is found
    // by pattern, and one from a child process is read too.
    for (const QFileInfo& f : QDir(home).entryInfoList({QStringLiteral("loaded.*")}, QDir::Files))
      loaded += readAll(f.filePath());
    // Shows that the report was written and read. With an empty report the check below would pass
    // without proving anything.
    ASSERT_TRUE(loaded.contains("libQt6Gui")) << "the loader wrote no report";
    // Qt keeps its picture format plugins in a folder of this name, so a single one loaded would
    // leave its path in the report.
    EXPECT_FALSE(loaded.contains("/imageformats/")) << "offscreen " << offscreen;
  }
}

TEST_F(ExportTest, ProgramRunsARequestListWithoutADisplay) {
  const QString home = freshFolder(QStringLiteral("run-home"));
  const QString cld = dir + QStringLiteral("/year.cld");
  // A new year planner for 2027, saved as the program saves it.
  int type = 0;
  OpenTemplate(type, false);
  doc().Year = 2027;
  doc().FilePath = cld;
  ASSERT_TRUE(SaveAll());
  const QString labels = dir + QStringLiteral("/labels.txt");
  writeBytes(labels, "3||15||Spring\r\n");
  const QString target = dir + QStringLiteral("/out.pdf");

  // This run has to be the first in its home: the search for "***" below covers the whole log, and
  // the next run adds such an entry on purpose.
  ProgramRun ok = runProgram(cld + u',' + target + u',' + labels + QStringLiteral(",qo"), home);
  EXPECT_EQ(ok.exitCode, 0) << ok.log.toStdString();
  EXPECT_EQ(pdfField(pdfinfo(target), QStringLiteral("Pages")), QStringLiteral("1"));
  EXPECT_TRUE(ok.log.contains("OPEN: " + cld + "\r\n"));
  EXPECT_TRUE(ok.log.contains("DAYLABELS: " + labels + "\r\n"));
  EXPECT_FALSE(ok.log.contains(QLatin1String("***"))) << ok.log.toStdString();
  // The exported page, for people to look at.
  tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                    QStringLiteral("-singlefile"), target,
                                    outputFolder() + QStringLiteral("/export-command-line-2027")});
  EXPECT_TRUE(ok.log.contains("EXPORT TO: " + target + "\r\n"));

  // The folder "missing" is not made in this test. The program must refuse the path and end with
  // 1.
  ProgramRun bad = runProgram(cld + u',' + dir + QStringLiteral("/missing/out.pdf,,q"), home);
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_TRUE(bad.log.contains("*** INVALID PATH: " + dir + "/missing/out.pdf\r\n"));

  // A month calendar: the front page and twelve months.
  const QString monthly = dir + QStringLiteral("/monthly.cld");
  type = 1;
  OpenTemplate(type, false);
  doc().FilePath = monthly;
  ASSERT_TRUE(SaveAll());
  const QString months = dir + QStringLiteral("/months.pdf");
  ProgramRun month = runProgram(monthly + u',' + months + QStringLiteral(",,q"), home);
  // The log still holds the failure of the run before, so the 0 shows that the status is that of
  // this run alone.
  EXPECT_EQ(month.exitCode, 0) << month.log.toStdString();
  EXPECT_EQ(pdfField(pdfinfo(months), QStringLiteral("Pages")), QStringLiteral("13"));

  // Without "q" the run still ends when there is no display to stay open on.
  QFile::remove(target);
  // The list stops after the target, with neither label file nor options. The PDF of the first run
  // was removed above, so the one found afterwards is from this run.
  ProgramRun noQuit = runProgram(cld + u',' + target, home);
  EXPECT_EQ(noQuit.exitCode, 0);
  EXPECT_TRUE(QFile::exists(target));
}

TEST_F(ExportTest, ProgressWindowCountsPagesAndCancels) {
  ExportProgressDialog progress;
  // start() must come first: it gives the dialog its page total, which the maximum below shows.
  progress.start(13, dir + QStringLiteral("/a.pdf"));
  EXPECT_EQ(progress.dialog()->maximum(), 13);
  EXPECT_EQ(progress.dialog()->windowModality(), Qt::ApplicationModal);
  // The result tells the exporter whether to go on: true while nobody has cancelled, false from
  // then on.
  EXPECT_TRUE(progress.advance(3));
  EXPECT_EQ(progress.dialog()->value(), 3);
  // Cancels through the dialog itself, as its button would; the next advance() is where the
  // exporter learns of it.
  progress.dialog()->cancel();
  EXPECT_FALSE(progress.advance(4));
  // finish() is called after a cancel as well, and the dialog must not be visible afterwards.
  progress.finish();
  EXPECT_FALSE(progress.dialog()->isVisible());
}
