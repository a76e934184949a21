// The print run: page order, copies, duplex passes, cancel, failures and the
// state it leaves behind. Pages carry their names as text, read back from the
// PDF with pdftotext.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <cups/cups.h>

#include "CupsServer.h"
#include "PdfInfo.h"
#include "PrintTestState.h"
#include "RedrawCounter.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "base/App.h"
#include "canvas/DrawTarget.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "page/MonthNames.h"
#include "page/PageSteps.h"
#include "platform/Printer.h"
#include "platform/PrinterList.h"
#include "platform/StepRunner.h"
#include "print/PrintRun.h"

using namespace dw;

namespace {

// Names each page by what the run asked for and the page requested.
QString pageName(PrintPage kind, const PageRequest& r) {
  // A month page gives, for example, "M4/2026" and a picture page "P4". The year comes from the
  // request, so neighbouring years can be told apart.
  switch (kind) {
    case PrintPage::Front: return QStringLiteral("F%1").arg(r.yearOffset);
    case PrintPage::YearPlanner: return QStringLiteral("Y%1p%2").arg(r.pageYear()).arg(r.page);
    case PrintPage::DuplexPicture: return QStringLiteral("P%1").arg(r.page);
    case PrintPage::DuplexCalendar: return QStringLiteral("C%1").arg(r.page);
    case PrintPage::Page:
      // Week planners are identified by the request's week; the other calendars by its page.
      if (isWeekPlannerType(doc().CalenderType)) return QStringLiteral("W%1").arg(r.week);
      return QStringLiteral("M%1/%2").arg(r.page).arg(r.pageYear());
  }
  return QString();
}

// Takes the place of the options, file name and progress windows that printCalendar() calls on.
// The two sides share app().PrintingInProgress: openProgress() sets it, and clearing it is how a
// cancel reaches the run.
class TestHost : public PrintRunHost {
 public:
  std::function<void()> options;  // what the user chooses; nullptr cancels
  QString pdf;
  // pagesSeen is raised before it is compared and so starts at 1; the default of -1 therefore
  // never cancels.
  int cancelAfterPages = -1;       // the user presses Cancel after this many pages
  int pagesSeen = 0, progressOpened = 0;
  QStringList labels;

  void showPrintOptions() override {
    if (options)
      options();
    else
      printOptions().PrintCancelled = true;
  }
  std::optional<QString> pdfFileName() override { return pdf; }
  void openProgress() override {
    ++progressOpened;
    app().PrintingInProgress = true;
  }
  void showProgressPage(const QString& label) override { labels << label; }
  void processEvents() override {
    ++pagesSeen;
    if (pagesSeen == cancelAfterPages) app().PrintingInProgress = false;
  }
  void closeProgress() override { app().PrintingInProgress = false; }
};

// Chooses every page of the calendar's year (and the others in three-year
// mode), one pass for the duplex types as asked.
void allPages(bool odd = true, bool even = true, bool autoDuplex = false) {
  PrintOptions& o = printOptions();
  // Covers page 0, the cover, as well as months 1 to 12 and weeks up to 53, for the years before,
  // of and after the calendar. Copies and order are left as they are, so tests set those after
  // this call.
  for (int p = 0; p <= 53; ++p)
    for (int y = -1; y <= 1; ++y) o.PrintStatus(p, y) = true;
  o.OddPages = odd;
  o.EvenPages = even;
  o.AutoDuplex = autoDuplex;
}

// The sign of step gives the direction, and to is included if it is hit: 11 down to 1 by -2 gives
// 11, 9, 7, 5, 3, 1. The step must not be 0.
QStringList seq(const QString& pattern, int from, int to, int step = 1) {
  QStringList out;
  for (int i = from; step > 0 ? i <= to : i >= to; i += step) out << pattern.arg(i);
  return out;
}

class PrintRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::resetPrintState();
    // 1134 twips are 20 mm; DuplexMarginQuestion shows that one twip less on one side is enough to
    // raise the margin question.
    doc().Margin = {1134, 1134, 1134, 1134};
    // This page, week and zoom are what expectViewRestored() looks for after a run has moved
    // through other pages.
    view().PageIndex = 4;
    view().CurrentWeek = 17;
    view().zoomFactor = 0.75f;
    host.pdf = test::freshFolder(QStringLiteral("run")) + QStringLiteral("/out.pdf");
    // Replaces the real templates with pages that carry just their name, so the text of the PDF
    // shows which pages came out and in what order.
    setPrintPageServices({[this](DrawTarget& t, PrintPage kind, const PageRequest& r) {
                            const QString name = pageName(kind, r);
                            // Recorded before a failure can be thrown, so drawn lists the attempts
                            // and printed() the pages that reached the file.
                            drawn << name;
                            // take() removes the entry, so a page fails at its first attempt and a
                            // retry goes through.
                            if (failing.contains(name) && failing.take(name) > 0) {
                              throw VbError(11, QStringLiteral("Division by zero"));
                            }
                            // 1440 twips are one inch, which puts the name well inside the sheet.
                            t.CurrentX = 1440;
                            t.CurrentY = 1440;
                            t.Font.Size = 20;
                            t.Print(name);
                            return true;
                          },
                          [this](const PageRequest& r) {
                            // The run asks for a year's labels while it prints and again when it
                            // puts the shown year back. The flag is cleared by then, which tells
                            // the two apart.
                            if (app().PrintingInProgress)
                              years << r.pageYear();
                            else
                              restoredYear = r.pageYear();
                          }});
  }
  void TearDown() override {
    // The page functions hold a pointer to this fixture and must not outlive it; empty services
    // bring the real templates back.
    setPrintPageServices({});
    app().PrintingInProgress = false;
  }
  // A missing file gives an empty list, so comparing page lists fails cleanly instead of reading
  // an absent PDF.
  QStringList printed() const { return QFile::exists(host.pdf) ? test::pdfPageTexts(host.pdf) : QStringList(); }
  void expectViewRestored() {
    EXPECT_EQ(view().PageIndex, 4);
    EXPECT_EQ(view().YearOffset, 0);
    EXPECT_EQ(view().CurrentWeek, 17);
    EXPECT_FLOAT_EQ(view().zoomFactor, 0.75f);
    EXPECT_FALSE(app().PrintingInProgress);
    // Exactly one redraw is expected, so a test with several runs sets the counter to 0 before the
    // run it checks.
    EXPECT_EQ(redrawn.redraws, 1);
  }

  TestHost host;
  test::RedrawCounter redrawn;  // the screen's redraws
  test::ScriptedResponder responder;
  QStringList drawn;
  QHash<QString, int> failing;  // page name -> failures left
  QList<int> years;
  int restoredYear = 0;
};

}  // namespace

TEST_F(PrintRunTest, MonthCalendarPrintsFrontPageAndTwelveMonthsOfItsPaper) {
  host.options = [] { allPages(); };
  EXPECT_EQ(printCalendar(host), PrintResult::Printed);
  const QStringList expected = QStringList{QStringLiteral("F0")} + seq(QStringLiteral("M%1/2026"), 1, 12);
  EXPECT_EQ(printed(), expected);
  test::PdfFacts f = test::pdfInfo(host.pdf);
  EXPECT_NEAR(f.widthPt, 595.28, 0.5);
  EXPECT_NEAR(f.heightPt, 841.89, 0.5);
  // Thirteen pages but twelve labels: the front page is printed without being announced.
  EXPECT_EQ(host.labels.size(), 12);
  EXPECT_EQ(host.labels.first(), QLocale::system().monthName(1, QLocale::LongFormat));
  expectViewRestored();
  EXPECT_TRUE(responder.messages.isEmpty());
}

TEST_F(PrintRunTest, MonthPlannersPrintTheirOwnPagesWithTheMonthNames) {
  setPrintPageServices({});  // the real templates
  host.options = [] { allPages(); };
  for (int type : {4, 16, 20, 24}) {
    doc().CalenderType = type;
    ASSERT_EQ(printCalendar(host), PrintResult::Printed) << type;
    const QStringList pages = printed();
    // The front page is at index 0, so month m is found at pages[m] below.
    ASSERT_EQ(pages.size(), 13) << type;
    for (int m = 1; m <= 12; ++m) EXPECT_TRUE(pages[m].contains(GetMonth(m, 0) + " 2026") ||
                                              (type == 24 && pages[m].contains(GetMonth(m, 0))))
        << type << " " << pages[m].toStdString();
  }
  EXPECT_TRUE(responder.messages.isEmpty()) << responder.log().join("; ").toStdString();
}

TEST_F(PrintRunTest, CollatedCopiesReverseOrderAndUnselectedPages) {
  host.options = [] {
    allPages();
    printOptions().ProgramCopies = 2;
    printOptions().ReverseOrder = true;
    printOptions().PrintStatus(5, 0) = false;
  };
  EXPECT_EQ(printCalendar(host), PrintResult::Printed);
  // One set is M12 down to M1 without M5 and then the cover, 12 pages. Collated copies repeat the
  // whole set, so the file holds 24.
  QStringList set = seq(QStringLiteral("M%1/2026"), 12, 1, -1);
  set.removeAll(QStringLiteral("M5/2026"));
  set << QStringLiteral("F0");
  EXPECT_EQ(printed(), set + set);
  EXPECT_EQ(host.labels.size(), 24);  // skipped pages are still announced
  expectViewRestored();
}

TEST_F(PrintRunTest, APdfFileGetsThePrintersCopiesPageByPage) {
  doc().CalenderType = 2;
  host.options = [] {
    allPages();
    printer().copies = 2;
  };
  EXPECT_EQ(printCalendar(host), PrintResult::Printed);
  QStringList twice;
  // Here the copies are made page by page: F0, F0, M1, M1, M3, M3 and so on to M11. The cover and
  // six month pages give 14 pages.
  for (const QString& p : QStringList{QStringLiteral("F0")} + seq(QStringLiteral("M%1/2026"), 1, 11, 2)) twice << p << p;
  EXPECT_EQ(printed(), twice);
  // The run leaves the printer at one copy, so the next document does not inherit the two.
  EXPECT_EQ(printer().copies, 1);
}

TEST_F(PrintRunTest, StripCalendarPrintsTwoMonthPagesAndReversesToo) {
  doc().CalenderType = 2;
  host.options = [] {
    allPages();
    printOptions().ReverseOrder = true;
  };
  EXPECT_EQ(printCalendar(host), PrintResult::Printed);
  // A page holding two months goes by the first of them, so the reversed order is 11, 9, 7, 5, 3,
  // 1 and the cover comes last.
  EXPECT_EQ(printed(), seq(QStringLiteral("M%1/2026"), 11, 1, -2) + QStringList{QStringLiteral("F0")});
}

TEST_F(PrintRunTest, DuplexCalendarPassesAndAutomaticDuplex) {
  doc().CalenderType = 15;
  // The three runs share one output file. Each overwrites the one before, so printed() has to be
  // read between them.
  host.options = [] { allPages(true, false); };  // the odd pass
  EXPECT_EQ(printCalendar(host), PrintResult::Printed);
  EXPECT_EQ(printed(), QStringList{QStringLiteral("F0")} + seq(QStringLiteral("C%1"), 1, 12));

  host.options = [] { allPages(false, true); };  // the even pass: no cover
  EXPECT_EQ(printCalendar(host), PrintResult::Printed);
  EXPECT_EQ(printed(), seq(QStringLiteral("P%1"), 1, 12));

  // Automatic duplex prints the cover by its status alone, then each picture
  // page before its calendar page.
  host.options = [] { allPages(false, true, true); };
  EXPECT_EQ(printCalendar(host), PrintResult::Printed);
  // The cover and twelve pairs of picture and calendar page make 25 sides.
  QStringList pairs{QStringLiteral("F0")};
  for (int m = 1; m <= 12; ++m) pairs << QStringLiteral("P%1").arg(m) << QStringLiteral("C%1").arg(m);
  EXPECT_EQ(printed(), pairs);
  EXPECT_EQ(printer().duplex, 1);  // put back after the run
}

TEST_F(PrintRunTest, ThreeYearsAtYear9999SkipOnlyTheMissingYear) {
  doc().Year = 9999;
  menus().mnuMultiMonth.checked = true;
  // This also selects the year after the calendar's, which would be 10000. The run itself has to
  // drop it and still print the other two.
  host.options = [] { allPages(); };
  EXPECT_EQ(printCalendar(host), PrintResult::Printed);
  EXPECT_EQ(printed(), QStringList{QStringLiteral("F0")} + seq(QStringLiteral("M%1/9998"), 1, 12) +
                           seq(QStringLiteral("M%1/9999"), 1, 12));
  // Read before the second run, which would add its own years to the same list.
  EXPECT_EQ(years, (QList<int>{9998, 9999}));
  EXPECT_EQ(restoredYear, 9999);  // the shown year's labels are built again

  host.options = [] {
    allPages();
    printOptions().ReverseOrder = true;
  };
  EXPECT_EQ(printCalendar(host), PrintResult::Printed);
  // Reversing turns round the years as well as the months. The cover still moves to the end and
  // keeps offset 0, although the year before is printed next to it.
  EXPECT_EQ(printed(), seq(QStringLiteral("M%1/9999"), 12, 1, -1) + seq(QStringLiteral("M%1/9998"), 12, 1, -1) +
                           QStringList{QStringLiteral("F0")});  // the cover of the calendar's own year
}

TEST_F(PrintRunTest, YearPlannersAndAdventPrintOnePagePerCopy) {
  for (int type : {0, 19}) {
    doc().CalenderType = type;
    // These types print the page the view shows, so the expected names take their number from
    // PageIndex: three times Y2026p0, then three times Y2026p12.
    view().PageIndex = type == 19 ? 12 : 0;  // the Advent calendar shows its page 12
    host.options = [] {
      allPages();
      printOptions().ProgramCopies = 3;
    };
    EXPECT_EQ(printCalendar(host), PrintResult::Printed) << type;
    EXPECT_EQ(printed(), (QStringList(3, QStringLiteral("Y2026p%1").arg(view().PageIndex)))) << type;
  }
}

TEST_F(PrintRunTest, WeekPlannerPrintsTheChosenWeeks) {
  doc().CalenderType = 11;
  host.options = [] {
    PrintOptions& o = printOptions();
    o.OddPages = o.EvenPages = true;
    // Just these three weeks are chosen. Page 0 is not, and accordingly no cover is expected.
    for (int w = 3; w <= 5; ++w) o.PrintStatus(w, 0) = true;
  };
  EXPECT_EQ(printCalendar(host), PrintResult::Printed);
  EXPECT_EQ(printed(), seq(QStringLiteral("W%1"), 3, 5));
  EXPECT_EQ(host.labels.first(), QStringLiteral("1"));
  // The progress window goes through all 53 weeks, although three of them are printed.
  EXPECT_EQ(host.labels.size(), 53);
  expectViewRestored();
}

TEST_F(PrintRunTest, CancelledOptionsChangeNothingAndNothingPrints) {
  doc().CalenderType = 15;
  // With the options cancelled, this leftover must not switch the printer to two-sided printing.
  printOptions().AutoDuplex = true;  // as an earlier run left it
  host.options = nullptr;
  EXPECT_EQ(printCalendar(host), PrintResult::Cancelled);
  EXPECT_EQ(printer().duplex, 1);
  EXPECT_EQ(host.progressOpened, 0);
  EXPECT_TRUE(drawn.isEmpty());
  EXPECT_FALSE(QFile::exists(host.pdf));
}

TEST_F(PrintRunTest, CancelInTheProgressWindowDiscardsTheDocumentAndRestoresTheView) {
  menus().mnuMultiMonth.checked = true;
  view().YearOffset = 0;
  host.options = [] { allPages(); };
  // The year before takes twelve month pages, so the fourteenth call falls early in 2026. The
  // month in hand is still drawn, but no file may remain.
  host.cancelAfterPages = 14;  // during the calendar's own year
  EXPECT_EQ(printCalendar(host), PrintResult::Cancelled);
  EXPECT_EQ(drawn.last(), QStringLiteral("M2/2026"));  // the page in hand was finished
  EXPECT_FALSE(QFile::exists(host.pdf));
  expectViewRestored();
}

TEST_F(PrintRunTest, AFailingPageIsReportedNotPrintedHalfDrawn) {
  host.options = [] { allPages(); };
  // The same page fails in three runs, which are answered with Retry, Ignore and Abort.
  failing[QStringLiteral("M3/2026")] = 1;
  responder.answer(vbRetry);  // drawn again, and this time it works
  EXPECT_EQ(printCalendar(host), PrintResult::Printed);
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Print Error"));
  EXPECT_EQ(responder.messages[0].text, QStringLiteral("11\n\nDivision by zero"));
  EXPECT_EQ(responder.messages[0].buttons(), vbAbortRetryIgnore);
  // The failed attempt leaves no sheet behind: a cover and twelve months, with March there once.
  EXPECT_EQ(printed().size(), 13);

  failing[QStringLiteral("M3/2026")] = 1;
  responder.answer(vbIgnore);  // the page is left out
  // The earlier run has already raised the counter, and a single run is checked at the end.
  redrawn.redraws = 0;
  EXPECT_EQ(printCalendar(host), PrintResult::Printed);
  EXPECT_FALSE(printed().contains(QStringLiteral("M3/2026")));
  EXPECT_EQ(printed().size(), 12);

  // The previous run's file is removed, so that finding none afterwards shows that the aborted run
  // wrote nothing.
  QFile::remove(host.pdf);
  failing[QStringLiteral("M3/2026")] = 1;
  responder.answer(vbAbort);
  redrawn.redraws = 0;
  EXPECT_EQ(printCalendar(host), PrintResult::Aborted);
  EXPECT_FALSE(QFile::exists(host.pdf));
  expectViewRestored();
}

TEST_F(PrintRunTest, AStepThatFailsInsideATemplateKeepsThePageOffThePaper) {
  setPrintPageServices({[](DrawTarget& t, PrintPage kind, const PageRequest& r) {
                          const QString name = pageName(kind, r);
                          return runPageSteps(t, QStringLiteral("Error during drawing of Calendar [Style 1]"),
                                              {[&] {
                                                 if (name == QStringLiteral("M2/2026"))
                                                   throw VbError(9, QStringLiteral("Subscript out of range"));
                                               },
                                               [&] { t.Print(name); }});
                        },
                        nullptr});
  host.options = [] { allPages(); };
  // The answers are used in this order. After the first, the next step does draw the page's name,
  // yet the run must still treat the page as failed and ask for itself.
  responder.answer(vbIgnore);  // the template's own question: go on with the next step
  responder.answer(vbIgnore);  // the print run's: leave the page out
  EXPECT_EQ(printCalendar(host), PrintResult::Printed);
  ASSERT_EQ(responder.messages.size(), 2);
  EXPECT_EQ(responder.messages[1].title, QStringLiteral("Print Error"));
  EXPECT_FALSE(printed().contains(QStringLiteral("M2/2026")));
  // The cover and eleven months; February is missing although part of it had been drawn.
  EXPECT_EQ(printed().size(), 12);
}

TEST_F(PrintRunTest, TheTemplatesPrintEveryPageOnTheCalendarsPaper) {
  // Empty services select the real templates, so this test checks actual pages instead of names.
  setPrintPageServices({});
  printer().orientation = kLandscape;
  doc().CalenderType = 0;
  host.options = [] { allPages(); };
  EXPECT_EQ(printCalendar(host), PrintResult::Printed);
  test::PdfFacts f = test::pdfInfo(host.pdf);
  // This type is a year planner on a single sheet; in landscape the A4 width and height change
  // places.
  EXPECT_EQ(f.pages, 1);
  EXPECT_NEAR(f.widthPt, 841.89, 0.5);
  EXPECT_NEAR(f.heightPt, 595.28, 0.5);
  EXPECT_TRUE(test::pdfPageTexts(host.pdf).value(0).contains(QStringLiteral("2026")));

  // A month calendar: the front page and twelve month pages, each its own
  // sheet even where a page has nothing drawn on it yet.
  doc().CalenderType = 1;
  // The second run must follow the changed orientation, not keep the sheet of the first.
  printer().orientation = kPortrait;
  EXPECT_EQ(printCalendar(host), PrintResult::Printed);
  f = test::pdfInfo(host.pdf);
  EXPECT_EQ(f.pages, 13);
  EXPECT_NEAR(f.widthPt, 595.28, 0.5);
  EXPECT_NEAR(f.heightPt, 841.89, 0.5);
}

TEST_F(PrintRunTest, LandscapeMonthPagesPrintTheirYearMonthAndDays) {
  setPrintPageServices({});
  printer().orientation = kLandscape;
  doc().CalenderType = 9;
  host.options = [] { allPages(); };
  EXPECT_EQ(printCalendar(host), PrintResult::Printed);
  const QStringList pages = printed();
  ASSERT_EQ(pages.size(), 13);
  // January 2026 has 31 days; the year is the title, the month heads the days.
  for (const QString& word : {QStringLiteral("2026"), QStringLiteral("January"), QStringLiteral("31")})
    EXPECT_TRUE(pages[1].contains(word)) << pages[1].toStdString();
  // The front page is at index 0, so this is February. 2026 is not a leap year, and its days stop
  // at 28.
  EXPECT_TRUE(pages[2].contains(QStringLiteral("February")));
  EXPECT_FALSE(pages[2].contains(QStringLiteral("29")));
}

TEST_F(PrintRunTest, AJobThePrintSystemRefusesIsReportedAsAFailure) {
  test::NoPrintServer none;
  // With the virtual printer off, the job goes to a queue of the print system, where the guard
  // above leaves no server to take it.
  printer().isVirtual = false;
  printer().deviceName = QStringLiteral("office");
  host.options = [] { allPages(); };
  EXPECT_EQ(printCalendar(host), PrintResult::Failed);
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Print Error"));
  // The wording comes from the print system, so the test asks just for some text.
  EXPECT_FALSE(responder.messages[0].text.isEmpty());
  expectViewRestored();
}

TEST_F(PrintRunTest, SampleCalendarsCarryTheRedCrossExceptOnTheFrontPage) {
  // This menu mark is what makes the run draw the cross.
  menus().mnuDisable.checked = true;
  host.options = [] { allPages(); };
  ASSERT_EQ(printCalendar(host), PrintResult::Printed);
  // Converts one page to SVG and counts the strokes in pure red. -1 means that no SVG could be
  // read, a value none of the checks below accepts.
  auto redStrokes = [&](int page) {
    const QString svg = test::outputFolder() + QStringLiteral("/print-sample-%1.svg").arg(page);
    QProcess::execute(QStringLiteral("pdftocairo"), {QStringLiteral("-svg"), QStringLiteral("-f"), QString::number(page),
                                                     QStringLiteral("-l"), QString::number(page), host.pdf, svg});
    QFile f(svg);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return int(f.readAll().count("stroke:rgb(100%,0%,0%)"));
  };
  EXPECT_EQ(redStrokes(1), 0);  // the front page
  // A cross is two lines, so two strokes are expected; page 13 is December, the last page.
  EXPECT_EQ(redStrokes(2), 2);
  EXPECT_EQ(redStrokes(13), 2);
}

TEST_F(PrintRunTest, DuplexMarginQuestion) {
  doc().CalenderType = 21;
  // One side is a single twip below the other three, and that is enough for the question.
  // Answering No ends the run before a page is drawn.
  doc().Margin = {1134, 1134, 1134, 1133};
  host.options = [] { allPages(); };
  responder.answer(vbNo);
  EXPECT_EQ(printCalendar(host), PrintResult::NotStarted);
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Margins for Duplex Printing"));
  EXPECT_TRUE(drawn.isEmpty());

  // Exactly 1134 is accepted, so the limit itself is not too small.
  doc().Margin[3] = 1134;
  EXPECT_FALSE(duplexMarginsTooSmall());
  // This type is not a duplex calendar, so even margins of 100 twips raise no question.
  doc().CalenderType = 1;
  doc().Margin = {100, 100, 100, 100};
  EXPECT_FALSE(duplexMarginsTooSmall());
}

TEST_F(PrintRunTest, NoSecondRunWhilePrinting) {
  // The inner call arrives while the outer run is still asking for its options, before
  // openProgress() has been called. It must be refused without disturbing the outer run, which
  // goes on to print.
  host.options = [this] {
    allPages();
    EXPECT_EQ(printCalendar(host), PrintResult::NotStarted);
  };
  EXPECT_EQ(printCalendar(host), PrintResult::Printed);
  // Here no other run is active; the flag alone has to be enough for a refusal.
  app().PrintingInProgress = true;
  EXPECT_EQ(printCalendar(host), PrintResult::NotStarted);
}

TEST_F(PrintRunTest, AMonthCalendarOnTheTestQueue) {
  test::CupsServer* cups = test::CupsServer::instance();
  if (!cups) DW_TOOL_MISSING() << "no private print server: " << test::CupsServer::skipReason().toStdString();
  ASSERT_TRUE(cups->addQueue(QStringLiteral("pdf")));
  // Makes the queue the current printer in place of the virtual one, so the run sends a job
  // instead of writing host.pdf.
  ASSERT_TRUE(makePrinterCurrent(QStringLiteral("pdf")));
  printer().paperSize = kPaperLetter;
  const QString out = cups->outputFile(QStringLiteral("pdf"));
  // Job numbers rise, so the highest one belongs to the job just sent. Finished jobs are included,
  // because a short job may be done before the query.
  auto lastJob = [] {
    cups_job_t* jobs = nullptr;
    int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "pdf", 0, CUPS_WHICHJOBS_ALL);
    int id = 0;
    for (int i = 0; i < n; ++i) id = std::max(id, jobs[i].id);
    cupsFreeJobs(n, jobs);
    return id;
  };
  const QStringList set = QStringList{QStringLiteral("F0")} + seq(QStringLiteral("M%1/2026"), 1, 12);

  host.options = [] {
    allPages();
    printOptions().ProgramCopies = 2;  // collated by the program
  };
  ASSERT_EQ(printCalendar(host), PrintResult::Printed);
  ASSERT_TRUE(cups->waitForJob(lastJob(), QStringLiteral("pdf")));
  test::PdfFacts f = test::pdfInfo(out);
  // Two collated sets of 13 pages. Letter paper is 8.5 x 11 inches, or 612 x 792 points.
  EXPECT_EQ(f.pages, 26);
  EXPECT_NEAR(f.widthPt, 612, 1);
  EXPECT_NEAR(f.heightPt, 792, 1);
  EXPECT_EQ(test::pdfPageTexts(out), set + set);

  host.options = [] {
    allPages();
    // A count of 0 still prints one set.
    printOptions().ProgramCopies = 0;
    printOptions().ReverseOrder = true;
  };
  ASSERT_EQ(printCalendar(host), PrintResult::Printed);
  // The queue writes to the same file again. Waiting for the new job's number keeps the test from
  // reading the first job's output.
  ASSERT_TRUE(cups->waitForJob(lastJob(), QStringLiteral("pdf")));
  QStringList reversed = set;
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(test::pdfPageTexts(out), reversed);
  // The printer still points at the test queue, and later tests expect the usual one.
  resetPrinter();
}

TEST_F(PrintRunTest, AQueueGetsTheDuplexPassesAndCopiesAsAsked) {
  test::CupsServer* cups = test::CupsServer::instance();
  if (!cups) DW_TOOL_MISSING() << "no private print server: " << test::CupsServer::skipReason().toStdString();
  ASSERT_TRUE(cups->addQueue(QStringLiteral("pdf")));
  ASSERT_TRUE(makePrinterCurrent(QStringLiteral("pdf")));
  printer().paperSize = kPaperA4;
  doc().CalenderType = 15;
  host.options = [] {
    // Automatic duplex sends cover, pictures and calendar pages in one job, not in an odd and an
    // even pass.
    allPages(true, true, true);
    printer().copies = 2;  // the printer makes the copies
  };
  ASSERT_EQ(printCalendar(host), PrintResult::Printed);
  cups_job_t* jobs = nullptr;
  int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "pdf", 0, CUPS_WHICHJOBS_ALL);
  int id = 0;
  // Takes the highest number, since the shared server may still list jobs that another test sent
  // to this queue.
  for (int i = 0; i < n; ++i) id = std::max(id, jobs[i].id);
  cupsFreeJobs(n, jobs);
  ASSERT_TRUE(cups->waitForJob(id, QStringLiteral("pdf")));
  // 25 sides a copy; on two-sided paper each copy starts on a fresh sheet.
  EXPECT_EQ(test::pdfInfo(cups->outputFile(QStringLiteral("pdf"))).pages, 2 * 26);
  // The server's own record shows what was asked of it; the page count alone could not tell copies
  // made by the printer from copies made by the program.
  const QString attrs = cups->jobAttributes(QStringLiteral("pdf"), id);
  EXPECT_TRUE(attrs.contains(QStringLiteral("copies (integer) = 2"))) << attrs.toStdString();
  EXPECT_TRUE(attrs.contains(QStringLiteral("collate (boolean) = false"))) << attrs.toStdString();
  EXPECT_TRUE(attrs.contains(QStringLiteral("sides (keyword) = two-sided-short-edge"))) << attrs.toStdString();
  // The copies and two-sided setting belonged to that job; both are back at 1 afterwards.
  EXPECT_EQ(printer().duplex, 1);
  EXPECT_EQ(printer().copies, 1);
  resetPrinter();
}
