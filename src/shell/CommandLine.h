#pragma once
// The command line: a calendar file alone, or a request list of up to four
// comma-separated items (calendar file, PDF export target, day-label file,
// option letters) that the program carries out unattended, writing what it did
// to "log.txt". While a list is held no dialog opens.
#include <QString>
#include <QStringList>
#include <functional>

namespace dw {

// Splits text at the first character of separator. The first character of
// quotes opens a quoted part and its last character closes it: the quoted part
// without its quotes is the item, separators inside it stay, and text before
// the opening or after the closing quote is dropped. No blanks are trimmed. An
// empty text gives no items; an opening quote that is never closed makes the
// rest of the text the last item.
QStringList SplitQuoted(const QString& text, const QString& separator, const QString& quotes);

enum class CommandLineForm {
  None,      // nothing usable: the start-up opens the last file or a new calendar
  PlainFile, // a calendar file alone, opened at start
  Requests,  // a request list, now held in CommandLineRequests
};
// Reads the command line (the text after the program's name) as the start-up
// does: a whole line ending in ".cld" that names a file is the plain form; a
// line with ".cld" followed later by a comma is a request list (stored in
// app().CommandLineRequests).
CommandLineForm readCommandLine(const QString& commandLine);
// The calendar file the start-up opens for the command line ("" for none).
QString commandLineCalendar(const QString& commandLine, CommandLineForm form);

// Whether the folder part of the path (everything before the last "/") is an
// existing folder. A name without a folder part is not a valid path.
bool ValidPath(const QString& path);

// Reads a day-label file into the user day labels of the shown page's year
// (view().YearOffset): one label per line, "month||day||text||more text". Lines
// with fewer than three fields, a month outside 1-12, a day outside 1-31, and
// empty lines are skipped. A field that is not a number stops the import (the
// labels read so far stay) with a log entry, and false. True when the whole
// file was read; false too when it does not exist.
bool importDayLabelFile(const QString& path);

// What the request run needs of the windows around it.
struct CommandLineServices {
  std::function<void(const QString&)> showStatus;  // start-up window's status panel
  // The multipage export in request mode; true when the target was written.
  std::function<bool()> exportMultipage;
  std::function<void()> closeStartWindow;
};

struct CommandLineOutcome {
  bool failed = false;  // the open, import or export of a request did not happen
  bool quit = false;    // the fourth item holds "q": the program ends now
  int exitStatus() const { return failed ? 1 : 0; }
};

// Carries out the held request list: the day-label import, then the export,
// each logged. Every step goes on after a failure, which is logged with its
// reason (a day-label file that is missing or not ".txt", a target that is not
// ".pdf"). When the named calendar did not open, nothing is imported or
// exported. The list is released at the end in every case.
CommandLineOutcome processCommandLine(const CommandLineServices& services);

}  // namespace dw
