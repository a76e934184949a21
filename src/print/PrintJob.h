#pragma once
// One print document. Its pages are drawn into a PDF (full paper, origin at
// the paper's corner, one PDF page per sheet side); ending the document hands
// the PDF to the print system with the job's options, or, for the virtual
// PDF printer, writes it to the file the user named. A document in which no
// page was drawn sends nothing and uses no paper.
#include <QString>
#include <memory>
#include <optional>

#include "platform/Printer.h"

class QPdfWriter;
class QTemporaryFile;

namespace dw {

class DrawTarget;

// The IPP options a job is submitted with, from the printer's settings.
struct JobOptions {
  int copies = 1;
  bool collate = false;
  int duplex = 1;        // 1 one-sided, 2 long edge, 3 short edge
  QString media;         // the queue's media name; empty leaves the queue's default
  QString mediaSource;   // empty leaves the queue's default
  int printQuality = 0;  // -1 draft, -2 low, -3 medium, -4 high, or a resolution in dpi; 0 the default
};

// The options for the current printer: its copies, sides, paper, source and quality.
JobOptions jobOptionsFor(const PrinterModel& p);
// IPP "sides" of a duplex mode.
QString sidesKeyword(int duplex);

// Asks for the PDF file of the virtual PDF printer, proposing proposedBase
// plus ".pdf" in the exports folder; a name typed without a suffix gets
// ".pdf". nullopt (or an empty name) when the user cancels.
std::optional<QString> askPdfFileName(const QString& proposedBase);

// Puts the printer's font back to a neutral state before a printout: "MS Sans
// Serif" 10 pt, character set 0, not bold, not italic; and one copy.
void resetPrinterFont(DrawTarget& printerTarget);

class PrintJob {
 public:
  // A document for the printer as it is now (its paper, orientation and
  // resolution). For the virtual PDF printer, outputFile names the PDF.
  PrintJob(const PrinterModel& printer, const QString& title, const QString& outputFile = QString());
  ~PrintJob();  // an unfinished document is discarded
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // False when the PDF cannot be made; error() says why.
  bool isValid() const { return writer_ != nullptr; }
  // The device the pages are painted on; pages open as they are drawn.
  QPdfWriter* device() const { return writer_.get(); }
  double pageWidthTwips() const { return pageW_; }
  double pageHeightTwips() const { return pageH_; }

  JobOptions& options() { return options_; }

  // Ends the document of pagesDrawn pages (the painter on device() must be
  // ended) and sends it. True on success; with no page drawn nothing is sent
  // and the result is true.
  bool endDoc(int pagesDrawn);
  // Discards the document; nothing is sent.
  void killDoc();

  // Id of the submitted job (0 before or without one).
  int jobId() const { return jobId_; }
  QString error() const { return error_; }

 private:
  bool submit(const QString& pdfPath);
  PrinterModel printer_;
  QString title_, outputFile_;
  std::unique_ptr<QTemporaryFile> pdf_;
  std::unique_ptr<QPdfWriter> writer_;
  JobOptions options_;
  double pageW_ = 0, pageH_ = 0;
  int jobId_ = 0;
  bool done_ = false;
  QString error_;
};

}  // namespace dw
