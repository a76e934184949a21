#pragma once
// Desktop services: the program that opens a file, opening a document or web
// address. External programs always get an argument list, never a shell string.
#include <QString>
#include <QStringList>
#include <functional>

namespace dw {

// Runs a program with arguments and returns its standard output (trimmed);
// empty when it is missing, fails or takes longer than timeoutMs.
QString runProgram(const QString& program, const QStringList& args, int timeoutMs = 5000, int* exitCode = nullptr);

// The .desktop entry that opens the file's type ("" when none).
QString associatedDesktopEntry(const QString& file);

// Opens a file or address with the desktop's default program. The desktop's
// opener is started and the call returns at once; failed runs when no program
// could be started for it: at once when there is no opener or no valid
// address, and from the event loop when the opener ends with a failure.
void openWithDesktop(const QString& pathOrUrl, std::function<void()> failed = {});

// The web address of a "Preferences" setting when it is a valid https
// address, else empty.
QString webAddressSetting(const QString& key);

}  // namespace dw
