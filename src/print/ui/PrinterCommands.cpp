/*
 * Runs the main window's printer commands, where dialogs work on the shared printer state and the
 * code here brings the document, menus and page into line afterwards. Set-up and landscape note
 * the old printer value first, compare it once the change is made, offer default font sizes, and
 * redraw last so that the page shows the result. Printing goes through a host object that lends
 * the print run its windows.
 */
#include "print/ui/PrinterCommands.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>

#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/DocumentHost.h"
#include "document/MenuState.h"
#include "document/PrinterServices.h"
#include "document/Redraw.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "print/PrintJob.h"
#include "print/PrintRun.h"
#include "print/ui/FmMargin.h"
#include "print/ui/FmPrint.h"
#include "print/ui/FmPrintOptions.h"
#include "print/ui/FormPrinters.h"

namespace dw {

namespace {

const QString kFontQuestionTitle = QStringLiteral("Use Default Font Sizes");

// The windows of a print run: the options dialog and the progress window.
class WindowPrintHost : public PrintRunHost {
 public:
  explicit WindowPrintHost(QWidget* parent) : parent_(parent) {}
  // Covers a run that ends without closeProgress. After closeProgress the QPointer is already
  // null, and deleting null does nothing.
  ~WindowPrintHost() override { delete progress_; }

  void showPrintOptions() override {
    FmPrintOptions dialog(parent_);
    dialog.exec();
  }
  std::optional<QString> pdfFileName() override {
    // A calendar that has no file yet gives an empty base name, so "Calendar" is proposed;
    // "/home/a/Plan.cld" proposes "Plan".
    const QString base = QFileInfo(doc().FilePath).completeBaseName();
    return askPdfFileName(base.isEmpty() ? QStringLiteral("Calendar") : base);
  }
  void openProgress() override {
    progress_ = new FmPrint(parent_);
    progress_->load();
  }
  void showProgressPage(const QString& label) override {
    if (progress_) progress_->setPage(label);
  }
  void processEvents() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
  void closeProgress() override {
    if (progress_) progress_->unload();
    delete progress_;
  }

 private:
  QWidget* parent_;
  // The window is a child of parent_, which may delete it first. QPointer then turns null, so
  // later page labels are skipped and nothing is deleted twice.
  QPointer<FmPrint> progress_;
};

// The print options read the printing marks of the main window's month
// toolbars, whichever window the command comes from: a struck-through button
// is a page left out.
void useMonthMarks() {
  // The callbacks ask documentHost() at each call, so they see the button state of that moment.
  // They capture nothing and may outlive this command.
  printMarks().month = [](int i) { return documentHost().monthButtonPrinted(i); };
  printMarks().monthExt = [](int i) { return documentHost().monthExtButtonPrinted(i); };
}

}  // namespace

void mnuFilePrinterSETUP_Click(QWidget* parent) {
  // Must be read before the dialog, since OK changes the current printer. After Cancel the sizes
  // match and no question appears, but the redraw still happens.
  const int savedPaperSize = printer().paperSize;
  {
    FormPrinters dialog(parent);
    dialog.exec();
  }
  setOrientation(printer().orientation);
  if (printer().paperSize != savedPaperSize &&
      msgBox(QStringLiteral("Do you want to use default font sizes for new paper size?"), vbYesNo | vbQuestion,
             kFontQuestionTitle) == vbYes)
    documentHost().useDefaultFontSizes();
  documentHost().showPrinterMenuState();
  drawCalendar(true);
}

void mnuPaperSize_Click(QWidget* parent) { mnuFilePrinterSETUP_Click(parent); }

void mnuLandscape_Click() {
  const int before = printer().orientation;
  // The direction comes from the menu check, not from the printer: a checked item asks for
  // portrait.
  setOrientation(menus().mnuLandscape.checked ? kPortrait : kLandscape);
  // The check follows the printer's real orientation; a refused turn marks nothing.
  menus().mnuLandscape.checked = printer().orientation != kPortrait;
  // Ends a refused turn before the font question, so the calendar is neither marked changed nor
  // redrawn.
  if (printer().orientation == before) return;
  if (hasLandscapeFontSizes(doc().CalenderType) &&
      msgBox(QStringLiteral("Do you want to use default font sizes for new orientation?"), vbYesNo | vbQuestion,
             kFontQuestionTitle) == vbYes)
    documentHost().useDefaultFontSizes();
  doc().DocumentChanged = true;
  drawCalendar(true);
}

void mnuPrint_Click(QWidget* parent) {
  // Has to come before printCalendar, whose options dialog reads these marks.
  useMonthMarks();
  WindowPrintHost host(parent);
  printCalendar(host);
}

void mnuMargins_Click(QWidget* parent) {
  FmMargin dialog(parent);
  dialog.exec();
}

}  // namespace dw
