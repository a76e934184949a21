/*
 * Runs a print job around a layout callback and supplies one such layout for plain text.
 * printDocument sets the orientation, gets a PDF name if one is needed, opens the job, lets the
 * callback draw and then ends the job with the number of pages started. The text layout works
 * through the target's CurrentX and CurrentY, which carry the position from cell to cell and line
 * to line.
 */
#include "print/TextPrintout.h"

#include <QPdfWriter>
#include <QStringList>
#include <cmath>
#include <optional>

#include "canvas/DrawTarget.h"
#include "platform/LocaleText.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "print/PrintJob.h"

namespace dw {

namespace {

constexpr double kMargin = 1440;  // twips: one inch all round
constexpr double kTabStop = 1440;

QString proposedPdfName(const QString& title) {
  QString base = title.trimmed();
  // A slash in the title would be read as a folder separator in the proposed file name.
  base.replace(QLatin1Char('/'), QLatin1Char('-'));
  return base.isEmpty() ? QStringLiteral("Printout") : base;
}

// Puts the printer's orientation and paper back on every way out.
struct PrinterRestore {
  int orientation = printer().orientation;
  int paperSize = printer().paperSize;
  ~PrinterRestore() {
    printer().orientation = orientation;
    printer().paperSize = paperSize;
  }
};

void printLine(PrinterTarget& t, const QString& line) {
  const QStringList cells = line.split(QLatin1Char('\t'));
  for (int i = 0; i < cells.size(); ++i) {
    if (i > 0) {
      // On to the next tab stop after the text so far.
      const double done = t.CurrentX - kMargin;
      // Text ending 2000 twips past the margin moves on to 2880 past it: floor(1.39) + 1 = 2
      // stops. Text ending exactly on a stop moves a full stop further, so a tab always advances.
      t.CurrentX = kMargin + (std::floor(done / kTabStop) + 1) * kTabStop;
    }
    t.Print(cells[i], true);
  }
}

}  // namespace

TextPrintResult printDocument(const QString& title, const PrintoutLayout& layout) {
  // Declared before the job, so it is destroyed after it: the settings come back only once the job
  // is gone, on the early returns too.
  PrinterRestore restore;
  // Must precede the job, which is made from the printer's settings.
  printer().orientation = kPortrait;
  QString pdfFile;
  if (printer().isVirtual) {
    const std::optional<QString> file = askPdfFileName(proposedPdfName(title));
    if (!file || file->isEmpty()) return TextPrintResult::Cancelled;
    pdfFile = *file;
  }
  PrintJob job(printer(), title, pdfFile);
  if (!job.isValid()) {
    msgBox(job.error(), vbOKOnly | vbExclamation, QStringLiteral("Print Error"));
    return TextPrintResult::Failed;
  }
  int pages = 0;
  {
    PrinterTarget t(job.device(), job.pageWidthTwips(), job.pageHeightTwips());
    resetPrinterFont(t);
    layout(t, job.pageWidthTwips(), job.pageHeightTwips());
    // The last page is finished before the pages are counted, and the target goes out of scope
    // before endDoc closes the job it draws on.
    t.finish();
    pages = t.pagesStarted();
  }
  if (!job.endDoc(pages)) {
    msgBox(job.error(), vbOKOnly | vbExclamation, QStringLiteral("Print Error"));
    return TextPrintResult::Failed;
  }
  return TextPrintResult::Printed;
}

TextPrintResult printTextDocument(const QString& title, const QString& text) {
  return printDocument(title, [&text](PrinterTarget& t, double, double pageHeight) {
    const double bottom = pageHeight - kMargin;
    QStringList lines = text.split(QStringLiteral("\r\n"));
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    t.CurrentY = kMargin;
    const double height = t.TextHeight(QStringLiteral("Ag"));  // one font throughout
    for (const QString& line : lines) {
      // Tested before drawing, so a line that would cross the bottom margin goes whole to the next
      // sheet.
      if (t.CurrentY + height > bottom) {
        t.newPage();
        t.CurrentY = kMargin;
      }
      t.CurrentX = kMargin;
      printLine(t, line);
      t.CurrentY += height;
    }
  });
}

}  // namespace dw
