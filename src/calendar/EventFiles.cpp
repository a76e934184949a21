#include "calendar/EventFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include "base/App.h"
#include "base/ReadFile.h"
#include "base/SafeFile.h"
#include "base/DateRules.h"
#include "base/VbConv.h"
#include "calendar/DayLabelMenus.h"
#include "document/Document.h"
#include "document/Redraw.h"
#include "platform/CodePage.h"
#include "platform/Dialogs.h"
#include "platform/LocaleText.h"
#include "platform/MsgBox.h"

namespace dw {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A field's whole number (halves to the even one), clamped to 16 bits.
int wholeNumber(const QString& field) { return vbCIntClamped(vbVal(field)); }

// The report line of an imported record: "day-month: text" for users of a
// non-Western character set, else "Month day: text".
QString reportLine(const EventRecord& r, bool fullMonthName) {
  if (app().SystemCharSet != 0) return r.dayField + u'-' + r.monthField + QStringLiteral(": ") + r.text + kCrLf;
  return getUserMonthName(r.month, !fullMonthName) + u' ' + r.dayField + QStringLiteral(": ") + r.text + kCrLf;
}

// The "Events" folder of the base data folder.
QString eventsFolder() {
  QString base = app().BaseFolder;
  if (!base.isEmpty() && !base.endsWith(u'/')) base += u'/';
  return base + QStringLiteral("Events");
}

QString trimBlanks(const QString& s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s[b] == u' ') ++b;
  while (e > b && s[e - 1] == u' ') --e;
  return s.mid(b, e - b);
}

}  // namespace

std::optional<EventRecord> readEventRecord(const QString& line) {
  const QStringList fields = line.split(QStringLiteral("||"));
  if (fields.size() < 2) return std::nullopt;
  EventRecord r;
  r.month = wholeNumber(fields[0]);
  r.day = wholeNumber(fields[1]);
  // The rounded numbers decide: 12.6 is month 13, no month of the table.
  if (r.month < 1 || r.month > 12 || r.day < 1 || r.day > 31) return std::nullopt;
  r.monthField = fields[0];
  r.dayField = fields[1];
  QString text;
  for (qsizetype i = 2; i < fields.size(); ++i) text += fields[i] + kCrLf;
  if (text.size() > 1) text.chop(2);
  r.text = trimBlanks(text);
  return r;
}

QString decodeEventFile(const QByteArray& bytes, bool marked) {
  return decodeMarkedText(bytes, doc().LanguageCharSet[0], marked);
}

void mergeDayLabel(YearTable<QString>& labels, int k, int month, int day, const QString& text) {
  // Appended in place: the day's text grows, never copied whole per label.
  QString& entry = labels(k, month, day);
  if (!entry.isEmpty()) entry += kCrLf;
  entry += text;
}

void mergeDayLabel(int k, int month, int day, const QString& text) { mergeDayLabel(doc().DayLabel, k, month, day, text); }

namespace {

// Hands each line of the text to take, one at a time.
template <typename Take>
void forEachLine(const QString& text, Take take) {
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    take(QStringView(text).sliced(start, i - start));
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) take(QStringView(text).sliced(start));
}

// Merges the records of the lines it is given; the report keeps the first few.
struct RecordTaker {
  YearTable<QString>& labels;
  int k;
  bool fullMonthNames;
  EventImport result;
  void take(QStringView line) {
    const auto r = readEventRecord(line.toString());
    if (!r) return;
    mergeDayLabel(labels, k, r->month, r->day, r->text);
    if (++result.count <= kReportedRecords) result.report += reportLine(*r, fullMonthNames);
  }
  void takeText(const QString& text) {
    forEachLine(text, [this](QStringView line) { take(line); });
  }
  EventImport finish() {
    if (result.count > kReportedRecords)
      result.report += QStringLiteral("... and ") + QString::number(result.count - kReportedRecords) +
                       QStringLiteral(" more") + kCrLf;
    return std::move(result);
  }
};

}  // namespace

QStringList eventFileLines(const QString& text) {
  QStringList lines;
  forEachLine(text, [&lines](QStringView line) { lines << line.toString(); });
  return lines;
}

EventImport importEventText(const QString& text, YearTable<QString>& labels, int k, bool fullMonthNames) {
  RecordTaker taker{labels, k, fullMonthNames, {}};
  taker.takeText(text);
  return taker.finish();
}

EventImport importEventFile(const QString& path, YearTable<QString>& labels, int k, bool fullMonthNames,
                            FileProblem& problem) {
  // Merged into a copy (its labels are shared until one changes): a read that
  // fails half-way leaves the labels as they were.
  YearTable<QString> merged = labels;
  RecordTaker taker{merged, k, fullMonthNames, {}};
  // The bytes up to the last line break of what has come are decoded and
  // taken; the rest waits for the next piece. A line break is a byte of its
  // own in every code page of the event files, never part of a character.
  QByteArray pending;
  bool first = true, marked = false;
  auto takeBytes = [&](qsizetype n) {
    if (first) marked = pending.startsWith("\xEF\xBB\xBF");
    taker.takeText(decodeEventFile(n == pending.size() ? pending : pending.first(n), marked && !first));
    first = false;
    pending.remove(0, n);
  };
  problem = readRegularFileInPieces(path, kEventFileLimit, [&](QByteArrayView piece) {
    // Only the new piece is looked through: what came before holds no break.
    const qsizetype from = pending.size();
    pending += piece;
    qsizetype end = pending.size();
    while (end > from && pending[end - 1] != '\r' && pending[end - 1] != '\n') --end;
    if (end > from) takeBytes(end);
  });
  if (problem != FileProblem::None) return {};
  if (!pending.isEmpty()) takeBytes(pending.size());
  labels = std::move(merged);
  return taker.finish();
}

QString eventRecords(const YearTable<QString>& labels) {
  QString out;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d)
      for (int k = -1; k <= 1; ++k) {
        const QString& label = labels(k, m, d);
        if (label.isEmpty()) continue;
        out += QString::number(m) + QStringLiteral("||") + QString::number(d);
        for (const QString& part : label.split(kCrLf)) out += QStringLiteral("||") + part;
        out += kCrLf;
      }
  return out;
}

QByteArray eventFileBytes(const QString& records) {
  const int codePage = charSetCodePage(doc().LanguageCharSet[0]);
  bool fits = false;
  QByteArray bytes = encodeCodePage(records, codePage, &fits);
  if (fits) return bytes;
  return QByteArray("\xEF\xBB\xBF") + records.toUtf8();
}

QString userPreferredEventsFile() { return eventsFolder() + QStringLiteral("/userpref.txt"); }

namespace {

// Writes the records; Retry writes again, Abort and Ignore end the command.
bool writeEventFile(const QString& path, const YearTable<QString>& labels, int style, const QString& title) {
  const QByteArray bytes = eventFileBytes(eventRecords(labels));
  QDir().mkpath(QFileInfo(path).absolutePath());
  for (;;) {
    QString reason;
    if (writeFileSafely(path, bytes, &reason)) return true;
    if (msgBox(QStringLiteral("75: ") + reason + kCrLf + path, style, title) != vbRetry) return false;
  }
}

}  // namespace

bool exportEventFile(const YearTable<QString>& labels) {
  FileDialogRequest request;
  request.folder = eventsFolder();
  request.title = QStringLiteral("Export   day labels (fixed) for complete year As...");
  request.defaultSuffix = QStringLiteral("txt");
  request.fileName = QString::number(doc().Year) + QStringLiteral("evnt.txt");
  request.filter = QStringLiteral("exported language files (*evnt.txt)|*evnt.txt|text files (*.txt)|*.txt");
  const std::optional<QString> name = askFileName([&] { return saveFileDialog(request); });
  if (!name) return false;
  return writeEventFile(*name, labels, vbExclamation | vbAbortRetryIgnore, QStringLiteral("Problem - Export Day Labels"));
}

bool savePreferredEvents(const YearTable<QString>& labels) {
  if (msgBox(QStringLiteral("This will save your current user defined events as User Preferred Events in "
                            "\"userpref.txt\"") +
                 kCrLf + QStringLiteral("Continue?"),
             vbQuestion | vbYesNo, QStringLiteral("User Preferred Events")) != vbYes)
    return false;
  return writeEventFile(userPreferredEventsFile(), labels, vbExclamation, QStringLiteral("Problem - Export Day Labels"));
}

bool importEventsInto(YearTable<QString>& labels, int k) {
  FileDialogRequest request;
  request.folder = eventsFolder();
  request.title = QStringLiteral("Import Day Labels") +
                  (k < 0 ? QStringLiteral(" (Year - 1)") : k > 0 ? QStringLiteral(" (Year + 1)") : QString());
  request.defaultSuffix = QStringLiteral("txt");
  request.fileName = QStringLiteral("*.txt");
  request.filter = QStringLiteral("exported events text files (*.txt)|*.txt");
  const std::optional<QString> name = askFileName([&] { return openFileDialog(request); });
  if (!name) return false;
  for (;;) {
    FileProblem problem = FileProblem::None;
    // A file that fails leaves the labels as they were.
    const EventImport imported = importEventFile(*name, labels, k, false, problem);
    if (problem == FileProblem::None) {
      msgBox(QStringLiteral("Import from ") + *name + QStringLiteral(" completed.") + kCrLf +
                 QString::number(imported.count) + QStringLiteral(" labels were imported:") + kCrLf +
                 QStringLiteral("Press [Enter] to continue") + kCrLf + kCrLf + imported.report,
             vbInformation, QStringLiteral("Imported Day Labels"));
      return true;
    }
    const int number = problem == FileProblem::ReadFailed ? 57 : problem == FileProblem::TooLarge ? 7 : 75;
    if (msgBox(QString::number(number) + QStringLiteral(": ") + fileProblemText(problem) + kCrLf + *name,
               vbExclamation | vbAbortRetryIgnore, QStringLiteral("Problem - Import Day Labels")) != vbRetry)
      return false;
  }
}

void mnuDLUserPref_Click() {
  const QString path = userPreferredEventsFile();
  auto problem = [&](int number, const QString& reason) {
    msgBox(QString::number(number) + QStringLiteral(": ") + reason + kCrLf + path, vbExclamation,
           QStringLiteral("Problem - Import Day Labels"));
  };
  // A missing file is created empty, as the place to keep the preferred events.
  if (pathKind(path) == PathKind::Missing) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString reason;
    if (!writeFileSafely(path, QByteArray(), &reason)) return problem(75, reason);
  }
  // Only a regular file is read (a FIFO would wait for ever).
  FileProblem read = FileProblem::None;
  const EventImport imported = importEventFile(path, doc().DayLabel, view().YearOffset, true, read);
  if (read != FileProblem::None) return problem(read == FileProblem::ReadFailed ? 57 : 75, fileProblemText(read));
  const int count = imported.count;
  const QString& report = imported.report;
  const QString done = QStringLiteral("Import from userpref.txt completed.") + kCrLf;
  if (count > 0) {
    msgBox(done + QString::number(count) + QStringLiteral(" labels were imported:") + kCrLf + report, vbInformation,
           QStringLiteral("Imported Day Labels"));
    doc().DocumentChanged = true;
  } else {
    msgBox(done + QStringLiteral("0 labels were imported") + kCrLf + kCrLf + QStringLiteral("To set User Preferred Events:") +
               kCrLf + QStringLiteral("Select \"Edit User Defined\" from Day Labels menu") + kCrLf +
               QStringLiteral("Enter Events for dates as desired") + kCrLf +
               QStringLiteral("Then click [Save as Preferred]"),
           vbInformation, QStringLiteral("Imported Day Labels"));
  }
  drawCalendar(true);
}

bool quickEntryLabels(const QString& lines) {
  static const QRegularExpression format(QStringLiteral("^[0-9]{2} [0-9]{2} "));
  const QString title = QStringLiteral("Incorrect Format");
  const QString wanted = kCrLf + kCrLf + QStringLiteral("Lines must be in the format MM DD Text") + kCrLf;
  const int year = doc().Year;
  int n = 0;
  for (const QString& line : lines.split(kCrLf)) {
    ++n;
    // An empty line (an imported text's last break, a blank line typed) is no entry.
    if (line.isEmpty()) continue;
    const QString quoted = u'"' + line + u'"';
    const QString ignored = QStringLiteral("Line ") + QString::number(n) + QStringLiteral(" was ignored.");
    if (line.size() < 7 || !format.match(line).hasMatch()) {
      const int answer = msgBox(QStringLiteral("Line ") + QString::number(n) +
                                    QStringLiteral(" is incorrectly formatted and was ignored.") + kCrLf + kCrLf +
                                    quoted + wanted + QStringLiteral("eg 12 04 Mum's birthday"),
                                vbExclamation | vbOKCancel, title);
      if (answer == vbCancel) return false;
      continue;
    }
    const int month = line.left(2).toInt(), day = line.mid(3, 2).toInt();
    if (month < 1 || month > 12) {
      msgBox(line.left(2) + QStringLiteral(" is not a valid month number (01 to 12)") + kCrLf + ignored + kCrLf + kCrLf +
                 quoted + wanted + QStringLiteral("eg 02 19 Mum's birthday"),
             vbExclamation, title);
      continue;
    }
    const int days = daysInMonth(month, year);
    if (day < 1 || day > days) {
      msgBox(line.mid(3, 2) + QStringLiteral(" is not a valid day number (01 to ") + QString::number(days) +
                 QStringLiteral(")") + kCrLf + ignored + kCrLf + kCrLf + quoted + wanted +
                 QStringLiteral("eg 02 19 Mum's birthday"),
             vbExclamation, title);
      continue;
    }
    mergeDayLabel(0, month, day, line.mid(6));
    doc().DocumentChanged = true;
  }
  return true;
}

void mnuDLQuick_Click() {
  const auto answer = editDocumentText(QString(), QStringLiteral("Add New User Defined Day Labels"),
                                       QStringLiteral("Enter lines in format MM DD Text") + kCrLf +
                                           QStringLiteral("eg 02 19 Mum's Birthday"),
                                       kFontDayLabel);
  if (!answer || answer->isEmpty()) return;
  if (quickEntryLabels(*answer)) drawCalendar(true);
}

}  // namespace dw
