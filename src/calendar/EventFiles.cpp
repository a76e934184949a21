#include "calendar/EventFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include "base/App.h"
#include "base/SafeFile.h"
#include "base/DateRules.h"
#include "base/VbConv.h"
#include "calendar/DayLabelMenus.h"
#include "document/Document.h"
#include "platform/CodePage.h"
#include "platform/LocaleText.h"
#include "platform/MsgBox.h"

namespace dw {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A field's whole number (halves to the even one), clamped to 16 bits.
int wholeNumber(const QString& field) { return vbCIntClamped(vbVal(field)); }

// The report line of an imported record: "day-month: text" for users of a
// non-Western character set, else "Month day: text".
QString reportLine(const EventRecord& r) {
  if (app().SystemCharSet != 0) return r.dayField + u'-' + r.monthField + QStringLiteral(": ") + r.text + kCrLf;
  return getUserMonthName(r.month, false) + u' ' + r.dayField + QStringLiteral(": ") + r.text + kCrLf;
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

QString decodeEventFile(const QByteArray& bytes) { return decodeMarkedText(bytes, doc().LanguageCharSet[0]); }

void mergeDayLabel(int k, int month, int day, const QString& text) {
  // Appended in place: the day's text grows, never copied whole per label.
  QString& entry = doc().DayLabel(k, month, day);
  if (!entry.isEmpty()) entry += kCrLf;
  entry += text;
}

QString userPreferredEventsFile() {
  QString base = app().BaseFolder;
  if (!base.isEmpty() && !base.endsWith(u'/')) base += u'/';
  return base + QStringLiteral("Events/userpref.txt");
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
  QByteArray bytes;
  const FileProblem read = readRegularFile(path, kEventFileLimit, bytes);
  if (read != FileProblem::None) return problem(read == FileProblem::ReadFailed ? 57 : 75, fileProblemText(read));

  const int k = view().YearOffset;
  int count = 0;
  QString report;
  for (QString line : decodeEventFile(bytes).split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    const auto r = readEventRecord(line);
    if (!r) continue;
    mergeDayLabel(k, r->month, r->day, r->text);
    ++count;
    report += reportLine(*r);
  }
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
  redrawDayLabelPage();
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
  if (quickEntryLabels(*answer)) redrawDayLabelPage();
}

}  // namespace dw
