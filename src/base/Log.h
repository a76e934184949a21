#pragma once
#include <QString>

namespace dw {

// Appends the text and a line break (CR LF) to "log.txt" in the program folder.
// The file is opened and closed for every entry. The first entry that cannot
// be written (a full disk, a FIFO or a folder in its place, a read-only
// folder) goes to standard error, with a note that the log is lost; of the
// later ones only those that record a failure ("*** ...") go there too.
void log(const QString& text);
QString logFilePath();
// Tests: the next failure is reported again.
void resetLogFailureForTests();

}  // namespace dw
