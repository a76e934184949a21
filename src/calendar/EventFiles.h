#pragma once
// Event files and the two day-label commands of the main window that add
// labels without the editor: importing the user's preferred events
// ("userpref.txt" in the "Events" folder) and the quick entry of typed lines
// "MM DD Text". An event file holds one label a line: month "||" day, then
// "||" before each line of the label.
#include <QByteArray>
#include <QString>
#include <optional>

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
// language's code page.
QString decodeEventFile(const QByteArray& bytes);

// Adds text to the user's label of the date in year offset k (-1..1): the
// label itself when the date has none, else a further line.
void mergeDayLabel(int k, int month, int day, const QString& text);

// "userpref.txt" in the Events folder of the base data folder.
QString userPreferredEventsFile();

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
