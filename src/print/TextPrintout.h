#pragma once
// A plain text printed on the current printer as one document: portrait, in
// the printer's neutral font, lines split at CR LF, a tab moving on to the
// next inch, a new sheet when one is full. The printer's orientation and
// paper size are what they were before once it has printed (or failed). On
// the virtual PDF printer the user names the PDF file first.
#include <QString>

namespace dw {

enum class TextPrintResult { Printed, Cancelled, Failed };

// title names the job (and the proposed PDF file); a failure is reported in
// a message box.
TextPrintResult printTextDocument(const QString& title, const QString& text);

}  // namespace dw
