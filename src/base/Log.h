#pragma once
#include <QString>

namespace dw {

// Appends the text and a line break (CR LF) to "log.txt" in the program folder.
// The file is opened and closed for every entry; failures are not reported.
void log(const QString& text);
QString logFilePath();

}  // namespace dw
