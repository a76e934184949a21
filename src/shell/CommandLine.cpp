#include "shell/CommandLine.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <stdexcept>

#include "base/App.h"
#include "base/ReadFile.h"
#include "base/SafeFile.h"
#include "base/Log.h"
#include "base/VbConv.h"
#include "calendar/EventFiles.h"
#include "document/Document.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "platform/SettingsStore.h"
#include "platform/StepRunner.h"

namespace dw {

namespace {

constexpr qint64 kLogLimit = 1048576;

QString item(const QStringList& list, int number) {
  return list.size() >= number ? list.at(number - 1).trimmed() : QString();
}

bool endsWithNoCase(const QString& text, const QString& tail) { return text.endsWith(tail, Qt::CaseInsensitive); }

QString generalNow() {
  const QDateTime now = QDateTime::currentDateTime();
  return QLocale::system().toString(now.date(), QLocale::ShortFormat) + u' ' + now.time().toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace

QStringList SplitQuoted(const QString& text, const QString& separator, const QString& quotes) {
  QStringList items;
  if (text.isEmpty()) return items;
  const QChar sep = separator.isEmpty() ? QChar(u',') : separator.front();
  const QChar open = quotes.isEmpty() ? QChar() : quotes.front();
  const QChar close = quotes.isEmpty() ? QChar() : quotes.back();
  const qsizetype n = text.size();
  qsizetype start = 0, endMark = -1, i = 0;
  while (i < n) {
    const QChar c = text.at(i);
    if (c == sep) {
      items.append(text.mid(start, (endMark >= 0 ? endMark : i) - start));
      start = i + 1;
      endMark = -1;
      ++i;
    } else if (!quotes.isEmpty() && c == open) {
      start = i + 1;
      const qsizetype closing = text.indexOf(close, i + 1);
      if (closing < 0) {
        // Never closed: the rest of the text is the last item.
        endMark = n;
        i = n;
      } else {
        endMark = closing;
        i = closing + 1;
      }
    } else {
      ++i;
    }
  }
  items.append(text.mid(start, (endMark >= 0 ? endMark : n) - start));
  return items;
}

CommandLineForm readCommandLine(const QString& commandLine) {
  if (endsWithNoCase(commandLine, QStringLiteral(".cld")) && fileExists(commandLine)) return CommandLineForm::PlainFile;
  static const QRegularExpression requestForm(QStringLiteral("\\.cld.*,"),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::DotMatchesEverythingOption);
  if (requestForm.match(commandLine).hasMatch()) {
    app().CommandLineRequests = SplitQuoted(commandLine, QStringLiteral(","), QStringLiteral("\""));
    return CommandLineForm::Requests;
  }
  return CommandLineForm::None;
}

QString commandLineCalendar(const QString& commandLine, CommandLineForm form) {
  if (form == CommandLineForm::PlainFile) return commandLine;
  if (form == CommandLineForm::Requests) {
    const QString first = item(app().CommandLineRequests, 1);
    if (fileExists(first)) return first;
  }
  return QString();
}

bool ValidPath(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  if (slash < 0) return false;
  const QString folder = slash == 0 ? QStringLiteral("/") : path.left(slash);
  const QFileInfo info(folder);
  return info.exists() && info.isDir();
}

namespace {
// The entry of a named file that is not there, or that is there but no regular
// file (a folder, a FIFO, a device): "*** CALENDAR NOT FOUND: <path>".
QString unreadableEntry(const QString& what, const QString& path) {
  return QStringLiteral("*** ") + what +
         (pathKind(path) == PathKind::Other ? QStringLiteral(" NOT A REGULAR FILE: ") : QStringLiteral(" NOT FOUND: ")) +
         path;
}
}  // namespace

bool importDayLabelFile(const QString& path) {
  if (!fileExists(path)) return false;
  // The one event-file reader: records whose month or day is outside the
  // table are passed over, the others merged into the shown year's labels.
  FileProblem problem = FileProblem::None;
  const EventImport imported = importEventFile(path, doc().DayLabel, view().YearOffset, true, problem);
  if (imported.count > 0) doc().DocumentChanged = true;
  if (problem == FileProblem::None) return true;
  const VbError e = problem == FileProblem::TooLarge ? VbError(7, QStringLiteral("Out of memory: the file is too large"))
                    : problem == FileProblem::ReadFailed ? VbError(57, QStringLiteral("Device I/O error"))
                                                         : VbError(75, QStringLiteral("Path/File access error"));
  log(QStringLiteral("*** ") + path + QStringLiteral("\r\n[") + QString::number(e.number) + QStringLiteral("] ") +
      e.description);
  return false;
}

CommandLineOutcome processCommandLine(const CommandLineServices& services) {
  CommandLineOutcome outcome;
  const QStringList list = app().CommandLineRequests;
  const QString calendar = item(list, 1), target = item(list, 2), labels = item(list, 3), options = item(list, 4);
  // Every step goes on after a failure, which is logged.
  StepRunner steps(QStringLiteral("processCommandLine"), StepPolicy::LogAll);
  auto guarded = [&steps](const std::function<void()>& step) {
    const int before = steps.failures();
    steps.step(step);
    return steps.failures() == before;
  };
  auto status = [&](const QString& text) {
    if (services.showStatus) services.showStatus(text);
  };

  guarded([] {
    QFileInfo logInfo(logFilePath());
    if (logInfo.isFile() && !logInfo.isSymLink() && logInfo.size() > kLogLimit) QFile::remove(logFilePath());
  });
  guarded([] { log(QStringLiteral("\r\n") + generalNow()); });
  // A request that is not carried out: its entry says why, and the run fails.
  auto refuse = [&outcome](const QString& entry) {
    outcome.failed = true;
    log(entry);
  };
  // A calendar named but not opened: nothing is done for it, least of all an
  // export of some other calendar over the target.
  bool opened = true;
  guarded([&] {
    if (!doc().FilePath.isEmpty()) log(QStringLiteral("OPEN: ") + doc().FilePath);
    if (calendar.isEmpty() || !doc().FilePath.isEmpty()) return;
    opened = false;
    refuse(fileExists(calendar) ? QStringLiteral("*** CALENDAR NOT OPENED: ") + calendar
                                : unreadableEntry(QStringLiteral("CALENDAR"), calendar));
  });
  if (!guarded([&] {
        if (labels.isEmpty()) return;
        if (!endsWithNoCase(labels, QStringLiteral(".txt")))
          return refuse(QStringLiteral("*** DAYLABELS NOT A .txt FILE: ") + labels);
        if (!fileExists(labels)) return refuse(unreadableEntry(QStringLiteral("DAYLABELS"), labels));
        if (!opened) return refuse(QStringLiteral("*** DAYLABELS NOT IMPORTED (no calendar open): ") + labels);
        status(QStringLiteral("Processing command line...importing Day Labels from ") + list.at(2));
        if (importDayLabelFile(labels)) log(QStringLiteral("DAYLABELS: ") + labels);
        else outcome.failed = true;  // the import logged why
      }))
    outcome.failed = true;
  if (!guarded([&] {
        if (target.isEmpty()) return;
        // Only PDF targets are exported from the command line.
        if (!endsWithNoCase(target, QStringLiteral(".pdf")))
          return refuse(QStringLiteral("*** EXPORT TARGET NOT A .pdf FILE: ") + target);
        status(QStringLiteral("Processing command line...exporting to ") + list.at(1));
        if (!opened) return refuse(QStringLiteral("*** NOT EXPORTED (no calendar open): ") + target);
        if (!ValidPath(target)) return refuse(QStringLiteral("*** INVALID PATH: ") + target);
        if (services.exportMultipage && services.exportMultipage()) log(QStringLiteral("EXPORT TO: ") + target);
        else refuse(QStringLiteral("*** NOT EXPORTED: ") + target);
      }))
    outcome.failed = true;
  guarded([] { log(generalNow()); });
  guarded([&] {
    if (services.closeStartWindow) services.closeStartWindow();
  });
  // A setting that could not be saved (logged by the store) fails the run too.
  if (settingsWriteFailures() > 0) outcome.failed = true;
  // So does every picture or other file the run refused (not one that is missing).
  if (filesRefused() > 0) outcome.failed = true;
  outcome.quit = options.contains(u'q', Qt::CaseInsensitive);
  // The list goes in every case: later interactive commands must not act on it.
  app().CommandLineRequests.clear();
  return outcome;
}

}  // namespace dw
