/*
 * Carries one document from drawn pages to paper or to a PDF file. The constructor derives the job
 * options and opens a PDF writer on a temporary file, which the caller paints through device().
 * endDoc closes the writer, then either copies the PDF to the named file for the virtual printer
 * or streams it to CUPS through submit. Changes made through options() count only until then.
 * done_ lets a document end once, by endDoc or killDoc, and error_ holds the reason for a failure.
 */
#include "print/PrintJob.h"

#include <cups/cups.h>

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryFile>

#include "base/App.h"
#include "base/SafeFile.h"
#include "canvas/DrawTarget.h"
#include "platform/Dialogs.h"
#include "platform/PrinterList.h"

namespace dw {

QString sidesKeyword(int duplex) {
  switch (duplex) {
    case 2: return QStringLiteral("two-sided-long-edge");
    case 3: return QStringLiteral("two-sided-short-edge");
    default: return QStringLiteral("one-sided");
  }
}

JobOptions jobOptionsFor(const PrinterModel& p) {
  JobOptions o;
  // The virtual printer's copies are pages of the file (the print run repeats them).
  o.copies = p.isVirtual || p.copies < 1 ? 1 : p.copies;
  o.duplex = p.duplex;
  o.printQuality = p.printQuality;
  // endDoc never submits a virtual printer's job, so the queue's names are not looked up.
  if (p.isVirtual) return o;
  const PrinterCapabilities caps = printerCapabilities(p.deviceName);
  if (const PaperChoice* paper = caps.paper(p.paperSize)) {
    o.media = paper->keyword;
  } else {
    // Without a match in the queue's list the paper goes through its PPD name to the PWG one; if
    // that fails too, media stays empty and submit sends none.
    const QString key = paperSizeKey(p.paperSize);
    if (pwg_media_t* m = key.isEmpty() ? nullptr : pwgMediaForPPD(key.toUtf8().constData()))
      o.media = QString::fromUtf8(m->pwg);
  }
  if (const BinChoice* bin = caps.bin(p.paperBin)) o.mediaSource = bin->keyword;
  // A resolution the queue does not offer, or a quality code it does not
  // know, is left to the queue's default.
  if (o.printQuality > 0) {
    // If the queue lists 300 and 600, a setting of 1200 becomes 0 and submit adds neither
    // resolution nor quality.
    bool offered = false;
    for (const auto& r : caps.resolutions) offered = offered || r.first == o.printQuality;
    if (!offered) o.printQuality = 0;
  }
  return o;
}

PrintJob::PrintJob(const PrinterModel& printer, const QString& title, const QString& outputFile)
    : printer_(printer), title_(title), outputFile_(outputFile) {
  options_ = jobOptionsFor(printer_);
  pageW_ = printer_.widthTwips();
  pageH_ = printer_.heightTwips();

  pdf_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/daywright-job-XXXXXX.pdf"));
  if (!pdf_->open()) {
    // writer_ is still null on this path, which is what isValid() reports.
    error_ = QStringLiteral("Cannot create the print file: ") + pdf_->errorString();
    pdf_.reset();
    return;
  }
  // The writer holds a bare pointer to the file, so it must go first; the member order and both
  // ending methods keep to that.
  writer_ = std::make_unique<QPdfWriter>(pdf_.get());
  writer_->setTitle(title_);
  writer_->setCreator(QStringLiteral("Daywright"));
  writer_->setResolution(printer_.resolutionDpi > 0 ? printer_.resolutionDpi : 600);
  // The PDF page is the paper in portrait measure; the layout's orientation
  // turns it.
  const double wPortrait = printer_.orientation == kLandscape ? pageH_ : pageW_;
  const double hPortrait = printer_.orientation == kLandscape ? pageW_ : pageH_;
  // A paper number Qt does not know comes back as Custom and is measured instead: landscape 15840
  // x 12240 twips gives 612 x 792 points.
  QPageSize size = QPageSize::id(printer_.paperSize) != QPageSize::Custom
                       ? QPageSize(QPageSize::id(printer_.paperSize))
                       : QPageSize(QSizeF(wPortrait / 20.0, hPortrait / 20.0), QPageSize::Point);
  writer_->setPageLayout(QPageLayout(size,
                                     printer_.orientation == kLandscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
}

PrintJob::~PrintJob() {
  if (!done_) killDoc();
}

void PrintJob::killDoc() {
  done_ = true;
  writer_.reset();
  pdf_.reset();
}

bool PrintJob::endDoc(int pagesDrawn) {
  if (done_) return false;
  done_ = true;
  writer_.reset();  // the painter has ended: the PDF is complete
  if (!pdf_) return false;
  // submit opens the file again by name, so buffered bytes must reach the disk first.
  pdf_->flush();
  bool ok = true;
  if (pagesDrawn > 0) {
    if (printer_.isVirtual) {
      QString reason;
      pdf_->seek(0);
      ok = !outputFile_.isEmpty() && pdf_->error() == QFileDevice::NoError &&
           writeFileSafely(outputFile_, pdf_->readAll(), &reason);
      if (!ok) error_ = QStringLiteral("Cannot write ") + QDir::toNativeSeparators(outputFile_) + u' ' + reason;
    } else {
      ok = submit(pdf_->fileName());
    }
  }
  // Removes the temporary file, so this has to follow the upload.
  pdf_.reset();
  return ok;
}

bool PrintJob::submit(const QString& pdfPath) {
  const QByteArray queue = printer_.deviceName.toUtf8();
  cups_option_t* opts = nullptr;
  int n = 0;
  // Each call may move the array and returns the new count, so n and opts are passed on together.
  n = cupsAddIntegerOption("copies", options_.copies, n, &opts);
  n = cupsAddOption("collate", options_.collate ? "true" : "false", n, &opts);
  n = cupsAddOption("sides", sidesKeyword(options_.duplex).toUtf8().constData(), n, &opts);
  if (!options_.media.isEmpty()) n = cupsAddOption("media", options_.media.toUtf8().constData(), n, &opts);
  if (!options_.mediaSource.isEmpty())
    n = cupsAddOption("media-source", options_.mediaSource.toUtf8().constData(), n, &opts);
  if (options_.printQuality > 0) {
    n = cupsAddOption("printer-resolution", QByteArray::number(options_.printQuality).append("dpi").constData(), n,
                      &opts);
  } else if (options_.printQuality < 0) {
    // -1 and -2 both come out as draft.
    const int q = options_.printQuality == -4 ? IPP_QUALITY_HIGH
                  : options_.printQuality == -3 ? IPP_QUALITY_NORMAL
                                                : IPP_QUALITY_DRAFT;
    n = cupsAddIntegerOption("print-quality", q, n, &opts);
  }

  QFile file(pdfPath);
  bool ok = file.open(QIODevice::ReadOnly);
  if (!ok) error_ = file.errorString();
  if (ok) {
    jobId_ = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title_.toUtf8().constData(), n, opts);
    ok = jobId_ > 0;
  }
  if (ok) {
    ok = cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), jobId_, title_.toUtf8().constData(),
                           CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
    while (ok && !file.atEnd()) {
      const QByteArray chunk = file.read(64 * 1024);
      ok = cupsWriteRequestData(CUPS_HTTP_DEFAULT, chunk.constData(), size_t(chunk.size())) ==
           HTTP_STATUS_CONTINUE;
    }
    // Called even after a failed write, to end the request; a separate variable keeps && from
    // skipping it.
    const bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) == IPP_STATUS_OK;
    ok = ok && finished;
  }
  if (!ok && error_.isEmpty()) error_ = QString::fromUtf8(cupsLastErrorString());
  // A job created but not completely sent is cancelled so that it does not stay in the queue.
  if (!ok && jobId_ > 0) cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), jobId_, 0);
  cupsFreeOptions(n, opts);
  return ok;
}

std::optional<QString> askPdfFileName(const QString& proposedBase) {
  FileDialogRequest r;
  r.title = QStringLiteral("Print to PDF File");
  r.folder = app().BaseFolder.isEmpty() ? QString() : app().BaseFolder + QStringLiteral("Calenders/Exports");
  r.fileName = proposedBase + QStringLiteral(".pdf");
  r.filter = QStringLiteral("PDF files (*.pdf)|*.pdf");
  // The dialog adds it to a name typed without one, before it asks about replacing a file.
  r.defaultSuffix = QStringLiteral("pdf");
  return saveFileDialog(r);
}

void resetPrinterFont(DrawTarget& printerTarget) {
  TargetFont f;
  f.Name = QStringLiteral("MS Sans Serif");
  f.Size = 10;
  f.Charset = 0;
  f.Bold = false;
  f.Italic = false;
  printerTarget.Font = f;
  // This goes to the program's current printer, not the target; Run::exec puts the old count back
  // when the options are cancelled.
  printer().copies = 1;
}

}  // namespace dw
