#pragma once
// Event files and the two day-label commands of the main window that add
// labels without the editor: importing the user's preferred events
// ("userpref.txt" in the "Events" folder) and the quick entry of typed lines
// "MM DD Text". An event file holds one label a line: month "||" day, then
// "||" before each line of the label.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "base/SafeFile.h"
#include "document/Document.h"

namespace dw {

// Larger than any real event or day-label file (a year of labels is a few megabytes).
constexpr qint64 kEventFileLimit = qint64(256) << 20;

struct EventRecord {
  int month = 0;
  int day = 0;
  QString text;  // lines joined by CR LF
  QString monthField, dayField;  // the fields as they stand in the file
};

// One line of an event file; nothing for a line whose month is not 1..12 or
// whose day is not 1..31.
std::optional<EventRecord> readEventRecord(const QString& line);

// The text of an event file: UTF-8 after a byte-order mark, else the first
// language's code page. marked: the bytes are a later piece of a file whose
// first piece bore the mark.
QString decodeEventFile(const QByteArray& bytes, bool marked = false);

// Adds text to the user's label of the date in year offset k (-1..1): the
// label itself when the date has none, else a further line. The first form
// adds to the open calendar's labels, the second to a table of its own (the
// day-label editor's working labels).
void mergeDayLabel(int k, int month, int day, const QString& text);
void mergeDayLabel(YearTable<QString>& labels, int k, int month, int day, const QString& text);

// The lines of a text: CR LF, LF and CR each end one.
QStringList eventFileLines(const QString& text);

// What an import brought: the records taken and the report's lines ("Month
// day: text", or "day-month: text" for users of a non-Western character set;
// the month name full or abbreviated) of the first kReportedRecords of them,
// then "... and N more", so that the report of any file fits a screen.
constexpr int kReportedRecords = 30;
struct EventImport {
  int count = 0;
  QString report;
};
// Reads every record of an event file's text into the labels at year offset k;
// records with a month or day outside the table are passed over.
EventImport importEventText(const QString& text, YearTable<QString>& labels, int k, bool fullMonthNames);
// The same for a file (a regular file of at most kEventFileLimit bytes),
// decoded as decodeEventFile says; read piece by piece, so that only the
// labels grow with the file. problem says why nothing was read, and the labels
// then stay as they were.
EventImport importEventFile(const QString& path, YearTable<QString>& labels, int k, bool fullMonthNames,
                            FileProblem& problem);

// The records of every label of the table, month 1..12, within it day 1..31,
// within it year offset -1, 0, 1: month "||" day, "||" before each line of the
// label, CR LF.
QString eventRecords(const YearTable<QString>& labels);
// An event file's bytes: the first language's code page when every label fits
// it, else UTF-8 after a byte-order mark.
QByteArray eventFileBytes(const QString& records);

// "userpref.txt" in the Events folder of the base data folder.
QString userPreferredEventsFile();

// The day-label editor's commands on its working labels. Export asks for a
// file and writes every label to it; Save As Preferred writes them to
// "userpref.txt" after a question; Import asks for a file and reads it into
// year offset k. Each writes through a temporary file that replaces the
// target only when complete; a failure is reported and leaves the old file.
// True when a file was written or read.
bool exportEventFile(const YearTable<QString>& labels);
bool savePreferredEvents(const YearTable<QString>& labels);
bool importEventsInto(YearTable<QString>& labels, int k);

// mnuDLUserPref_Click: reads the preferred events into the labels of the
// shown page's year (creating an empty file when there is none), reports what
// was imported and redraws. The calendar is marked changed when a label was
// added.
void mnuDLUserPref_Click();

// The quick entry of typed lines into the calendar year's labels; each line
// that is not "MM DD Text" with a real month and day is reported and left
// out (Cancel on the format message ends the entry). True when the entry ran
// to its end; the calendar is marked changed when a label was added.
bool quickEntryLabels(const QString& lines);
// mnuDLQuick_Click: asks for the lines, enters them and redraws.
void mnuDLQuick_Click();

}  // namespace dw
