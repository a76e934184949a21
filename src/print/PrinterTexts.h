#pragma once
// The texts that describe the printer's settings in the print options dialog.
#include <QString>

namespace dw {

// "Print Quality: High" ... or "Print Quality: 600 dpi".
QString printQualityText(int quality);
// "Paper Source: Upper Bin" ...; a source of the queue's own (code 256 and
// up) by the name the queue gives it; "Paper Source: Default" otherwise.
QString paperSourceText(int bin, const QString& queueName = QString());
// "Paper Size: A4, 210 x 297 mm" ...; a paper of the queue's own (code 257
// and up) by its name; empty for a code without a text.
QString paperSizeText(int paper, const QString& queueName = QString());

}  // namespace dw
