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

// Why a file or address could not be opened.
enum class OpenFailure {
  NoProgram,  // nothing to open it with: no opener, or the opener knows no program for it
  Failed,     // the address is not valid, or the program could not be started or show it
};

// Opens a file or address with the desktop's default program. The desktop's
// opener is started and the call returns at once; failed runs when it could
// not be opened: at once when there is no opener or no valid address, and from
// the event loop when the opener ends with a failure. An opener still running
// when the program ends goes on running.
void openWithDesktop(const QString& pathOrUrl, std::function<void(OpenFailure)> failed = {});

// Opens a page or web address in the desktop's browser. A failure is told
// when it comes: "Could not find associated Browser" ("Browser Not Found")
// when there is no browser for it, else "Web Page not Opened" ("URL Failed").
void openInBrowser(const QString& pathOrUrl);

// The web address of a "Preferences" setting when it is a valid https
// address, else empty.
QString webAddressSetting(const QString& key);

}  // namespace dw
