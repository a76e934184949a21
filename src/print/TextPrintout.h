#pragma once
// A plain text printed on the current printer as one document: portrait, in
// the printer's neutral font, lines split at CR LF, a tab moving on to the
// next inch, a new sheet when one is full. The printer's orientation and
// paper size are what they were before once it has printed (or failed). On
// the virtual PDF printer the user names the PDF file first.
#include <QString>
#include <functional>

namespace dw {

class PrinterTarget;

enum class TextPrintResult { Printed, Cancelled, Failed };

// Lays a document out on the printer's pages (in page twips), starting new
// pages itself; the printer's font has been reset before.
using PrintoutLayout = std::function<void(PrinterTarget& target, double pageWidthTwips, double pageHeightTwips)>;

// The job that printTextDocument runs, with another layout: portrait, the PDF
// file asked for on the virtual printer, the printer put back afterwards.
TextPrintResult printDocument(const QString& title, const PrintoutLayout& layout);

// title names the job (and the proposed PDF file); a failure is reported in
// a message box.
TextPrintResult printTextDocument(const QString& title, const QString& text);

}  // namespace dw
