#pragma once
// The Print command: prints the selected pages of the open calendar on the
// current printer, copy by copy, year by year and page by page, with the
// template of the calendar's type and the print job as the drawing target.
//
// Each page is drawn from a request of its own; the view is left as it is,
// and the printer's settings are put back on every way out; the screen is
// redrawn at the end whether the run finished, was cancelled or failed.
#include <QString>
#include <functional>
#include <optional>

#include "document/PageRequest.h"
#include "print/PrintOptions.h"

namespace dw {

class DrawTarget;

// What the run needs of the windows. The main window installs the real one
// (options dialog, progress window); tests and headless runs their own.
class PrintRunHost {
 public:
  virtual ~PrintRunHost() = default;
  // Shows the print options dialog modally; it fills printOptions() and sets
  // PrintCancelled when the user cancels.
  virtual void showPrintOptions() = 0;
  // The file the virtual PDF printer writes; nullopt when the user cancels.
  virtual std::optional<QString> pdfFileName() = 0;
  // The progress window: opening it sets app().PrintingInProgress, closing
  // it (also by its Cancel) clears it.
  virtual void openProgress() = 0;
  virtual void showProgressPage(const QString& label) = 0;
  // Lets waiting window events run: the progress window's Cancel lands here.
  virtual void processEvents() = 0;
  virtual void closeProgress() = 0;
};

// The pages a template draws for the print run.
enum class PrintPage {
  Front,           // the front (cover) page
  Page,            // the month or week page of the request
  DuplexPicture,   // picture page of the duplex types 15 and 21
  DuplexCalendar,  // calendar page of the duplex types
  YearPlanner,     // the one page of a year planner (and the Advent calendar)
};

// How pages are drawn and years prepared. The defaults call the templates
// and the day-label build; tests install their own.
struct PrintPageServices {
  // Draws the requested page; false (or an exception) when the drawing failed.
  std::function<bool(DrawTarget&, PrintPage, const PageRequest&)> drawPage;
  // Rebuilds the day labels (and moon phases when shown) of the request's year.
  std::function<void(const PageRequest&)> prepareYear;
};
void setPrintPageServices(const PrintPageServices& services);  // empty members restore the defaults
PrintPageServices& printPageServices();
// The print options, marks and page services back to their defaults.
void resetPrinting();

// Outcome of a run, for callers and tests.
enum class PrintResult { Printed, NotStarted, Cancelled, Aborted, Failed };

// mnuPrint_Click. Returns at once (NotStarted) while a run is printing.
PrintResult printCalendar(PrintRunHost& host);

// The duplex margin question applies: type 15 or 21 with a margin below 20 mm.
bool duplexMarginsTooSmall();
// The progress label of the requested page.
QString progressPageLabel(const PageRequest& page);

}  // namespace dw
