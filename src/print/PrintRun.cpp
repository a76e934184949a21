#include "print/PrintRun.h"

#include <QDate>
#include <QLocale>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>
#include <exception>

#include "base/App.h"
#include "calendar/DayLabels.h"
#include "calendar/MoonPhases.h"
#include "canvas/DrawTarget.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "document/PageNavigation.h"
#include "document/PrinterServices.h"
#include "document/Redraw.h"
#include "templates/FrontPage.h"
#include "page/PageSteps.h"
#include "platform/LocaleText.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/StepRunner.h"
#include "print/PrintJob.h"
#include "print/PrinterSetup.h"
#include "templates/TemplateDispatch.h"

namespace dw {

PrintOptions& printOptions() {
  static PrintOptions o;
  return o;
}

PrintMarks& printMarks() {
  static PrintMarks m;
  return m;
}

namespace {

constexpr int kDuplexMinimumMargin = 1134;  // 20 mm
const QString kPrintError = QStringLiteral("Print Error");

PrintPageServices& services() {
  static PrintPageServices s;
  return s;
}

// Pages of the open calendar drawn for the printer by the templates.
bool defaultDrawPage(DrawTarget& target, PrintPage page, const PageRequest& request) {
  switch (page) {
    case PrintPage::Front: {
      const DrawingPage drawing(request);
      drawFrontPage(target);
      return true;
    }
    case PrintPage::DuplexPicture: {
      // The dispatcher draws the picture page on its second target and the
      // calendar page on the first; only the picture page is wanted here.
      RecordingTarget calendarPage = RecordingTarget::printer(target.ScaleWidth(), target.ScaleHeight(), 600);
      drawTemplatePage(request, calendarPage, &target);
      return true;
    }
    case PrintPage::DuplexCalendar:
    case PrintPage::Page:
    case PrintPage::YearPlanner:
      drawTemplatePage(request, target, nullptr);
      return true;
  }
  return true;
}

// The day labels and moon phases of the request's year.
void defaultPrepareYear(const PageRequest& page) {
  BuildAddLabels(page.pageYear());
  if (menus().mnuDLMoon.checked) calcMoonPhases(page.pageYear());
}

// Every page starts from the same drawing state.
void startPage(DrawTarget& t, const TargetFont& font) {
  t.DrawWidth = 1;
  t.DrawStyle = 0;
  t.FillStyle = 1;
  t.ForeColor = 0;
  t.CurrentX = 0;
  t.CurrentY = 0;
  t.Font = font;
}

struct Failure {
  bool failed = false;
  QString text;
};

Failure tryDraw(DrawTarget& t, PrintPage page, const PageRequest& request, const TargetFont& font) {
  Failure f;
  const int failedSteps = pageStepFailures();
  try {
    startPage(t, font);
    if (!printPageServices().drawPage(t, page, request) || pageStepFailures() != failedSteps) {
      f.failed = true;
      f.text = QStringLiteral("The page could not be drawn completely.");
    }
  } catch (const VbError& e) {
    f.failed = true;
    f.text = QString::number(e.number) + QStringLiteral("\n\n") + e.description;
  } catch (const std::exception& e) {
    f.failed = true;
    f.text = QStringLiteral("5\n\n") + QString::fromLocal8Bit(e.what());
  }
  return f;
}

QString jobTitle() {
  QString name = doc().FilePath.section(u'/', -1);
  if (name.isEmpty()) name = QStringLiteral("Calendar");
  return QStringLiteral("Daywright - ") + name;
}

// One run of the Print command.
class Run {
 public:
  explicit Run(PrintRunHost& host) : host_(host) {}
  PrintResult exec();

 private:
  enum class Step { Go, Abort };
  Step printPage(PrintPage kind);
  Step frontPage();
  void restorePrinter();
  void restoreYear();
  PrintResult abandon(PrintResult result);

  PrintRunHost& host_;
  PageRequest shown_;  // the page the window shows
  PageRequest page_;   // the page printed
  PrinterModel savedPrinter_;
  std::unique_ptr<PrintJob> job_;
  std::unique_ptr<PrinterTarget> target_;
  TargetFont startFont_;
  bool yearsPrepared_ = false;
};

Run::Step Run::printPage(PrintPage kind) {
  const PrinterModel& p = printer();
  for (;;) {
    // The page is drawn on a recording target first: a page whose drawing
    // fails is reported and never reaches the paper half-drawn.
    RecordingTarget trial = RecordingTarget::printer(job_->pageWidthTwips(), job_->pageHeightTwips(),
                                                     p.resolutionDpi > 0 ? p.resolutionDpi : 600);
    Failure f = tryDraw(trial, kind, page_, startFont_);
    if (!f.failed) {
      // A PDF file cannot make copies itself: the virtual printer repeats
      // each page as a printer does for uncollated copies.
      const int repeats = p.isVirtual ? std::max(1, p.copies) : 1;
      for (int r = 0; r < repeats; ++r) {
        target_->openPage();
        f = tryDraw(*target_, kind, page_, startFont_);
        if (f.failed) {
          msgBox(f.text, vbOKOnly | vbExclamation, kPrintError);
          return Step::Abort;
        }
        if (kind != PrintPage::Front) drawSampleCross(*target_);
        target_->newPage();
      }
      return Step::Go;
    }
    const int answer = msgBox(f.text, vbAbortRetryIgnore | vbExclamation, kPrintError);
    if (answer == vbRetry) continue;
    if (answer == vbIgnore) return Step::Go;  // the page is left out
    return Step::Abort;
  }
}

Run::Step Run::frontPage() {
  // The cover is its own page: page 0 of the calendar's year, whatever the
  // loops have reached.
  const PageRequest reached = page_;
  page_ = page_.at(0, page_.week, 0);
  const Step s = printPage(PrintPage::Front);
  page_ = reached;
  return s;
}

void Run::restorePrinter() {
  PrinterModel& p = printer();
  p.orientation = savedPrinter_.orientation;
  p.paperSize = savedPrinter_.paperSize;
  if (p.duplex != savedPrinter_.duplex) setDuplex(savedPrinter_.duplex);
  p.copies = 1;
}

void Run::restoreYear() {
  // The labels are those of the shown year again.
  if (page_.yearOffset != shown_.yearOffset || yearsPrepared_) printPageServices().prepareYear(shown_);
}

PrintResult Run::abandon(PrintResult result) {
  if (target_) target_->finish();
  if (job_) job_->killDoc();
  restorePrinter();
  if (app().PrintingInProgress) host_.closeProgress();
  app().PrintingInProgress = false;
  restoreYear();
  drawCalendar(true);
  return result;
}

PrintResult Run::exec() {
  shown_ = shownPageRequest();
  page_ = shown_;
  savedPrinter_ = printer();
  const Document& d = doc();
  const int type = d.CalenderType;

  if (duplexMarginsTooSmall()) {
    const QString text =
        QStringLiteral("Current margins may cause the calendar to print incorrectly if automatic Duplex Printing is "
                       "used.\r\nIf you want to use automatic Duplex Printing on an inkjet printer, then set all "
                       "margins to 20mm or greater.\r\nDo you want to continue?");
    if (msgBox(text, vbYesNo | vbQuestion, QStringLiteral("Margins for Duplex Printing")) == vbNo)
      return PrintResult::NotStarted;
  }

  {
    // The printer's neutral font for every page, and one copy until the
    // options say otherwise.
    RecordingTarget neutral = RecordingTarget::printer(printer().widthTwips(), printer().heightTwips(), 600);
    resetPrinterFont(neutral);
    startFont_ = neutral.Font;
  }
  PrintOptions& o = printOptions();
  o.PrintCancelled = false;
  host_.showPrintOptions();
  if (o.PrintCancelled) {
    // Nothing has been changed yet: the printer stays as it was found.
    printer().copies = savedPrinter_.copies;
    return PrintResult::Cancelled;
  }
  // The options dialog may have changed the printer; what follows uses the
  // current one.
  if (o.AutoDuplex) setDuplex(printer().orientation == kPortrait ? 3 : 2);
  getPrinterOffsets();

  QString pdfFile;
  if (printer().isVirtual) {
    std::optional<QString> file = host_.pdfFileName();
    if (!file || file->isEmpty()) {
      restorePrinter();
      return PrintResult::Cancelled;
    }
    pdfFile = *file;
  }
  job_ = std::make_unique<PrintJob>(printer(), jobTitle(), pdfFile);
  if (!job_->isValid()) {
    msgBox(job_->error(), vbOKOnly | vbExclamation, kPrintError);
    job_.reset();
    restorePrinter();
    return PrintResult::Failed;
  }
  target_ = std::make_unique<PrinterTarget>(job_->device(), job_->pageWidthTwips(), job_->pageHeightTwips());

  host_.openProgress();
  app().PrintingInProgress = true;
  page_.printing = true;

  const bool yearPlanner = printsShownPageOnly(type);
  const bool weekPlanner = isWeekPlannerType(type);
  const bool duplexType = isDuplexType(type);
  const bool threeYear = menus().mnuMultiMonth.checked && menus().mnuMultiMonth.enabled;
  const int copies = o.ProgramCopies > 0 ? o.ProgramCopies : 1;
  int yFirst = threeYear ? -1 : 0, yLast = threeYear ? 1 : 0;
  if (o.ReverseOrder) {
    yFirst = -yFirst;
    yLast = -yLast;
  }
  const int yStep = o.ReverseOrder ? -1 : 1;
  int pFirst = 1, pLast = 12, pStep = 1;
  // The week planners print weeks 1-53 one by one.
  if (weekPlanner) pLast = 53;
  else pStep = pageRun(type).step, pLast = pageRun(type).last;
  if (o.ReverseOrder) {
    std::swap(pFirst, pLast);
    pStep = -pStep;
  }
  if (!threeYear) page_ = page_.at(page_.page, page_.week, 0);
  // The cover prints in the odd pass; with automatic duplex by its status alone.
  const bool cover = o.PrintStatus(0, 0) && (o.AutoDuplex || o.OddPages);
  auto printed = [&](int first, int last, int step, auto&& body) -> bool {
    for (int i = first; step > 0 ? i <= last : i >= last; i += step)
      if (!body(i)) return false;
    return true;
  };

  for (int copy = 1; copy <= copies; ++copy) {
    page_ = page_.at(0, page_.week, page_.yearOffset);
    if (yearPlanner) {
      // The one page prints as the screen shows it (the Advent calendar's
      // page is page 12, not the front page).
      page_ = page_.at(shown_.page, page_.week, page_.yearOffset);
      printPageServices().prepareYear(page_);
      yearsPrepared_ = true;
      if (printPage(PrintPage::YearPlanner) == Step::Abort) return abandon(PrintResult::Aborted);
      continue;
    }
    if (!o.ReverseOrder && cover && frontPage() == Step::Abort) return abandon(PrintResult::Aborted);
    bool cancelled = false, aborted = false;
    printed(yFirst, yLast, yStep, [&](int y) {
      // A year beyond the calendar's range is left out; the others still print.
      if (d.Year + y > 9999) return true;
      page_ = page_.at(page_.page, page_.week, y);
      printPageServices().prepareYear(page_);
      yearsPrepared_ = true;
      return printed(pFirst, pLast, pStep, [&](int page) {
        page_ = weekPlanner ? page_.at(page_.page, page, y) : page_.at(page, page_.week, y);
        host_.showProgressPage(progressPageLabel(page_));
        if (!o.PrintStatus(page, y)) return true;
        Step s;
        if (!duplexType) {
          s = printPage(PrintPage::Page);
        } else if (o.AutoDuplex) {
          s = printPage(PrintPage::DuplexPicture);
          if (s == Step::Go) s = printPage(PrintPage::DuplexCalendar);
        } else {
          s = printPage(o.EvenPages ? PrintPage::DuplexPicture : PrintPage::DuplexCalendar);
        }
        if (s == Step::Abort) {
          aborted = true;
          return false;
        }
        host_.processEvents();
        if (!app().PrintingInProgress) {
          cancelled = true;
          return false;
        }
        return true;
      });
    });
    if (aborted) return abandon(PrintResult::Aborted);
    if (cancelled) return abandon(PrintResult::Cancelled);
    if (o.ReverseOrder && cover && frontPage() == Step::Abort) return abandon(PrintResult::Aborted);
  }

  host_.processEvents();
  if (!app().PrintingInProgress) return abandon(PrintResult::Cancelled);

  target_->finish();
  const bool sent = job_->endDoc(target_->pagesStarted());
  if (!sent) msgBox(job_->error(), vbOKOnly | vbExclamation, kPrintError);
  restorePrinter();
  host_.closeProgress();
  app().PrintingInProgress = false;
  restoreYear();
  drawCalendar(true);
  return sent ? PrintResult::Printed : PrintResult::Failed;
}

bool g_running = false;

}  // namespace

void setPrintPageServices(const PrintPageServices& s) {
  services().drawPage = s.drawPage;
  services().prepareYear = s.prepareYear;
}

void resetPrinting() {
  printOptions().reset();
  printMarks() = PrintMarks();
  setPrintPageServices({});
}

PrintPageServices& printPageServices() {
  PrintPageServices& s = services();
  if (!s.drawPage) s.drawPage = defaultDrawPage;
  if (!s.prepareYear) s.prepareYear = defaultPrepareYear;
  return s;
}

bool duplexMarginsTooSmall() {
  if (!isDuplexType(doc().CalenderType)) return false;
  for (int m : doc().Margin)
    if (m < kDuplexMinimumMargin) return true;
  return false;
}

QString progressPageLabel(const PageRequest& page) {
  if (isWeekPlannerType(doc().CalenderType)) return QString::number(page.week);
  if (app().SystemCharSet != 0) return QString::number(page.page);
  if (page.page < 1 || page.page > 12) return QString();
  return QLocale::system().monthName(page.page, QLocale::LongFormat);
}

PrintResult printCalendar(PrintRunHost& host) {
  if (g_running || app().PrintingInProgress) return PrintResult::NotStarted;
  g_running = true;
  struct Clear {
    ~Clear() { g_running = false; }
  } clear;
  Run run(host);
  return run.exec();
}

}  // namespace dw
