/*
 * Checks a start-up command line from its raw text to the log of the finished run. SplitQuoted
 * cuts the text into items, readCommandLine tells a plain calendar path from a request list and
 * stores the list in app(), and processCommandLine works through it by position: calendar, export
 * target, day label file, option letters. The window and the exporter are replaced by callbacks,
 * so the results show in counters, the log file and the exit status. Application, document and
 * view are shared globals, which the fixture resets before each of its tests.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "TestEnv.h"
#include "base/App.h"
#include "base/Log.h"
#include "document/Document.h"
#include "shell/CommandLine.h"
#include "shell/ProgramState.h"

using namespace dw;

namespace {

// The function returns void because ASSERT_TRUE needs that; a failure leaves only this helper, not
// the calling test. Opening with WriteOnly truncates, so a second call replaces the file's
// content.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QStringList logLines() {
  QFile f(logFilePath());
  // A missing log reads as no lines, so an empty result covers both "no log" and "empty log".
  if (!f.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(f.readAll());
  EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));  // every line ends in CR LF
  QStringList lines = text.split(QStringLiteral("\r\n"));
  // Text ending in CR LF leaves one empty piece after the split. Just that one is removed, so real
  // empty lines survive: "\r\nA\r\n" gives "" and "A".
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first, so that it cannot undo the folder set after it.
    resetProgramState();
    dir = test::freshFolder(QStringLiteral("cmdline"));
    // programFolder carries its trailing slash, while dir has none; paths built from dir therefore
    // start their own part with "/".
    app().programFolder = dir + u'/';
  }
  void TearDown() override { app().reset(); }
  QString dir;
};

}  // namespace

// An empty text has no items, but a lone separator has two empty ones. Separators count only
// outside quotes, and a quote that is never closed runs to the end of the text.
TEST(SplitQuoted, ItemsFromTheGrammarsEdgeCases) {
  const QString q = QStringLiteral("\"");
  struct Case {
    QString text;
    QStringList items;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a,b", {"a", "b"}},
      {"a,,b", {"a", "", "b"}},
      {"a,b,", {"a", "b", ""}},
      {",", {"", ""}},
      {" a , b ", {" a ", " b "}},  // no trimming here
      {"\"/home/u/My, calendar.cld\",/tmp/out.pdf", {"/home/u/My, calendar.cld", "/tmp/out.pdf"}},
      {"pre\"quoted\"post,z", {"quoted", "z"}},  // text around the quotes is dropped
      {"a,\"b,c\"", {"a", "b,c"}},
      {"a,\"never closed,x", {"a", "never closed,x"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitQuoted(c.text, QStringLiteral(","), q), c.items) << c.text.toStdString();
  // The first character of quotes opens, the last closes.
  EXPECT_EQ(SplitQuoted(QStringLiteral("[a;b];c"), QStringLiteral(";"), QStringLiteral("[]")),
            (QStringList{"a;b", "c"}));
}

TEST_F(CommandLine, FormsOfTheCommandLine) {
  // The extension is in capitals to show that it is recognised in any case.
  const QString cld = dir + QStringLiteral("/Year.CLD");
  writeFile(cld, "[Daywright]\r\n");
  EXPECT_EQ(readCommandLine(cld), CommandLineForm::PlainFile);
  EXPECT_FALSE(app().requestMode());
  EXPECT_EQ(commandLineCalendar(cld, CommandLineForm::PlainFile), cld);
  // The same path in quotes is neither the plain form nor a request list.
  EXPECT_EQ(readCommandLine(u'"' + cld + u'"'), CommandLineForm::None);
  EXPECT_EQ(readCommandLine(QStringLiteral("notes.txt,x")), CommandLineForm::None);

  // The line reads "<cld>", /tmp/out.pdf ,,qo and splits into four items. The empty third must be
  // kept, since the position of an item decides its meaning, and the spaces around the target stay
  // at this stage.
  const QString line = u'"' + cld + QStringLiteral("\", /tmp/out.pdf ,,qo");
  EXPECT_EQ(readCommandLine(line), CommandLineForm::Requests);
  EXPECT_EQ(app().CommandLineRequests, (QStringList{cld, " /tmp/out.pdf ", "", "qo"}));
  EXPECT_EQ(commandLineCalendar(line, CommandLineForm::Requests), cld);
  readCommandLine(QStringLiteral("/missing/x.cld,/tmp/o.pdf"));
  // The line passed here is empty, so the calendar can come only from the stored list. As that
  // file does not exist, the result is an empty string and not the path.
  EXPECT_EQ(commandLineCalendar(QString(), CommandLineForm::Requests), QString());
}

// Only the folder has to exist: out.pdf itself has not been created in dir, yet its path is valid.
TEST_F(CommandLine, ValidPathTestsTheFolderPart) {
  writeFile(dir + QStringLiteral("/afile"), "x");
  struct Case {
    QString path;
    bool valid;
  } cases[] = {
      {dir + QStringLiteral("/out.pdf"), true},
      {QStringLiteral("/out.pdf"), true},  // directly below the root
      {QStringLiteral("out.pdf"), false},  // no folder part
      {dir + QStringLiteral("/missing/out.pdf"), false},
      {dir + QStringLiteral("/afile/out.pdf"), false},  // the folder part is a file
      {QString(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(ValidPath(c.path), c.valid) << c.path.toStdString();
}

TEST_F(CommandLine, DayLabelFileLinesByTable) {
  const QString path = dir + QStringLiteral("/labels.txt");
  // A record is month||day||text, and further fields are further lines of the label. A second
  // record for the same date is added below the first, so 3||15 ends up with three lines.
  writeFile(path,
            "3||15||Line one||Line two\r\n"
            "3||15||More\r\n"
            "4||1\r\n"          // two fields
            "0||5||month 0\r\n"
            "13||5||month 13\r\n"
            "5||0||day 0\r\n"
            "5||32||day 32\r\n"
            "\r\n"              // an empty line is skipped
            "plain text\r\n"
            "12||31||Year end\n");  // a bare line feed ends a line too
  // Skipped records do not make the import fail, nor are they logged.
  EXPECT_TRUE(importDayLabelFile(path));
  EXPECT_EQ(doc().DayLabel(0, 3, 15), QStringLiteral("Line one\r\nLine two\r\nMore"));
  EXPECT_EQ(doc().DayLabel(0, 12, 31), QStringLiteral("Year end"));
  EXPECT_EQ(doc().DayLabel(0, 4, 1), QString());
  // This date would be filled if the record with day 0 were moved to the nearest valid day instead
  // of being dropped.
  EXPECT_EQ(doc().DayLabel(0, 5, 1), QString());
  EXPECT_TRUE(doc().DocumentChanged);
  EXPECT_TRUE(logLines().isEmpty());

  // The year slot of the shown page; UTF-8 with its mark.
  view().YearOffset = 1;
  // The literals are split because a hex escape takes in all hex digits that follow: "\xBF1" and
  // "\x9Cbe" would otherwise be read as single, oversized escapes.
  writeFile(path, "\xEF\xBB\xBF" "1||2||\xC3\x9C" "ber\r\n");
  EXPECT_TRUE(importDayLabelFile(path));
  EXPECT_EQ(doc().DayLabel(1, 1, 2), QStringLiteral("Über"));
  // Western code page without the mark.
  writeFile(path, "1||3||Caf\xE9\r\n");
  EXPECT_TRUE(importDayLabelFile(path));
  EXPECT_EQ(doc().DayLabel(1, 1, 3), QStringLiteral("Café"));
  view().YearOffset = 0;

  // A missing file is reported by the return value alone; the log entry for it comes from
  // processCommandLine.
  EXPECT_FALSE(importDayLabelFile(dir + QStringLiteral("/missing.txt")));
  EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(CommandLine, DayLabelFileReadsFieldsByTheirLeadingNumberAndSkipsDatesOutsideTheTable) {
  // The reader every import shares: a field counts by the number it starts
  // with; a month that rounds to 13 is no month, so its record is passed over.
  const QString path = dir + QStringLiteral("/bad.txt");
  // "3x" counts as 3, while 12.6 rounds to 13 and drops its record. The last record shows that
  // reading goes on after a dropped one.
  writeFile(path, "2||1||kept\r\n2||3x||text after the number\r\n12.6||4||x\r\n2||5||read on\r\n");
  EXPECT_TRUE(importDayLabelFile(path));
  EXPECT_EQ(doc().DayLabel(0, 2, 1), QStringLiteral("kept"));
  EXPECT_EQ(doc().DayLabel(0, 2, 3), QStringLiteral("text after the number"));
  // The dropped record must turn up neither in December, by cutting 12.6 to 12, nor in January, by
  // wrapping 13 round to 1.
  EXPECT_EQ(doc().DayLabel(0, 12, 4), QString());
  EXPECT_EQ(doc().DayLabel(0, 1, 4), QString());
  EXPECT_EQ(doc().DayLabel(0, 2, 5), QStringLiteral("read on"));
  EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(CommandLine, RequestRunLogsEachRequestAndReleasesTheList) {
  const QString labels = dir + QStringLiteral("/labels.txt");
  writeFile(labels, "3||15||Spring\r\n");
  const QString target = dir + QStringLiteral("/out.pdf");
  // No cal.cld is written: the calendar counts as open because the document's path equals the
  // first item of the list.
  doc().FilePath = dir + QStringLiteral("/cal.cld");
  // The target starts with a space on purpose. The status text shows the item as given, hence its
  // two spaces, while the log entry holds the trimmed path.
  app().CommandLineRequests = {doc().FilePath, u' ' + target, labels, QStringLiteral("oQ")};
  QStringList statuses;
  int exports = 0;
  bool closed = false;
  CommandLineServices services;
  // The callbacks capture the locals by reference, so those must outlive the run.
  services.showStatus = [&](const QString& t) { statuses << t; };
  services.exportMultipage = [&] {
    ++exports;
    // The label file stands after the export target in the list but is handled before it;
    // otherwise the PDF would lack the new labels.
    EXPECT_EQ(doc().DayLabel(0, 3, 15), QStringLiteral("Spring"));  // imported before the export
    return true;
  };
  services.closeStartWindow = [&] { closed = true; };
  CommandLineOutcome outcome = processCommandLine(services);
  EXPECT_FALSE(outcome.failed);
  EXPECT_EQ(outcome.exitStatus(), 0);
  EXPECT_TRUE(outcome.quit);  // an upper-case Q quits as well
  EXPECT_EQ(exports, 1);
  EXPECT_TRUE(closed);
  // The run empties the request list, which ends request mode.
  EXPECT_FALSE(app().requestMode());
  EXPECT_EQ(statuses, (QStringList{"Processing command line...importing Day Labels from " + labels,
                                   "Processing command line...exporting to  " + target}));
  QStringList lines = logLines();
  // The six lines are an empty one, a heading, one entry for each of the three requests and a
  // closing line.
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], QString());
  EXPECT_FALSE(lines[1].isEmpty());
  EXPECT_EQ(lines[2], "OPEN: " + doc().FilePath);
  EXPECT_EQ(lines[3], "DAYLABELS: " + labels);
  EXPECT_EQ(lines[4], "EXPORT TO: " + target);
  EXPECT_FALSE(lines[5].isEmpty());
}

TEST_F(CommandLine, FailedRequestsAreLoggedAndGiveAFailureStatus) {
  CommandLineServices services;
  bool exportResult = false;
  int exports = 0;
  services.exportMultipage = [&] {
    ++exports;
    return exportResult;
  };
  // The first item is empty in these cases: no calendar is named, and the export is still
  // attempted if its path is valid.
  struct Case {
    QStringList list;
    QString entry;  // the log line of the export request
    bool failed, quit;
  } cases[] = {
      {{"", dir + "/missing/out.pdf", "", "q"}, "*** INVALID PATH: " + dir + "/missing/out.pdf", true, true},
      {{"", "out.pdf"}, "*** INVALID PATH: out.pdf", true, false},
      {{"", dir + "/out.pdf"}, "*** NOT EXPORTED: " + dir + "/out.pdf", true, false},
      // Three items: the quit letter is not looked at; the label file is missing.
      {{"", dir + "/out.pdf", dir + "/none.txt"}, "*** NOT EXPORTED: " + dir + "/out.pdf", true, false},
  };
  for (const Case& c : cases) {
    // The log is removed before each round, so an entry found below was written by this run and
    // not by an earlier case.
    QFile::remove(logFilePath());
    app().CommandLineRequests = c.list;
    CommandLineOutcome outcome = processCommandLine(services);
    EXPECT_EQ(outcome.failed, c.failed) << c.entry.toStdString();
    EXPECT_EQ(outcome.exitStatus() != 0, c.failed);
    EXPECT_EQ(outcome.quit, c.quit);
    EXPECT_TRUE(logLines().contains(c.entry)) << logLines().join(" | ").toStdString();
    EXPECT_FALSE(app().requestMode());
  }
  // Only the two cases with a valid folder and no bad path reach the exporter: the third and the
  // fourth.
  EXPECT_EQ(exports, 2);  // never for an invalid path

}

TEST_F(CommandLine, RequestsThatCannotBeCarriedOutSayWhyAndExportNothingForACalendarThatDidNotOpen) {
  // cal is never written to disk; the opened field alone makes it the open document. refused does
  // exist, so that case is about a file that would not open and not about a missing one.
  const QString cal = dir + QStringLiteral("/cal.cld"), refused = dir + QStringLiteral("/refused.cld");
  const QString labels = dir + QStringLiteral("/labels.txt"), pdf = dir + QStringLiteral("/out.pdf");
  writeFile(refused, "not a calendar");
  writeFile(labels, "3||15||Spring\r\n");
  int exports = 0;
  CommandLineServices services;
  services.exportMultipage = [&] {
    ++exports;
    return true;
  };
  struct Case {
    QString opened;  // the document's path after the start-up
    QStringList list;
    QStringList entries;  // log lines the run must hold
    int exports;
  } cases[] = {
      {cal, {cal, dir + "/out.txt"}, {"*** EXPORT TARGET NOT A .pdf FILE: " + dir + "/out.txt"}, 0},
      {cal, {cal, pdf, dir + "/labels.doc"}, {"*** DAYLABELS NOT A .txt FILE: " + dir + "/labels.doc", "EXPORT TO: " + pdf}, 1},
      {cal, {cal, pdf, dir + "/none.txt"}, {"*** DAYLABELS NOT FOUND: " + dir + "/none.txt", "EXPORT TO: " + pdf}, 1},
      {"", {"/missing/x.cld", pdf}, {"*** CALENDAR NOT FOUND: /missing/x.cld", "*** NOT EXPORTED (no calendar open): " + pdf}, 0},
      {"", {refused, pdf, labels, "qo"},
       {"*** CALENDAR NOT OPENED: " + refused, "*** DAYLABELS NOT IMPORTED (no calendar open): " + labels,
        "*** NOT EXPORTED (no calendar open): " + pdf}, 0},
  };
  for (const Case& c : cases) {
    QFile::remove(logFilePath());
    // The reset also drops labels left by the previous case. The path must be set after it.
    doc().reset();
    doc().FilePath = c.opened;
    exports = 0;
    app().CommandLineRequests = c.list;
    // One failed request is enough for status 1, even where the export itself went through.
    EXPECT_EQ(processCommandLine(services).exitStatus(), 1) << c.list.join(u',').toStdString();
    const QStringList lines = logLines();
    for (const QString& entry : c.entries) EXPECT_TRUE(lines.contains(entry)) << lines.join(" | ").toStdString();
    // The filter finds text anywhere in a line and respects case. "CALENDAR NOT OPENED: " does not
    // match, because there "OPEN" is not followed directly by the colon.
    EXPECT_EQ(lines.filter(QStringLiteral("OPEN: ")).isEmpty(), c.opened.isEmpty());
    EXPECT_EQ(exports, c.exports) << c.list.join(u',').toStdString();
    EXPECT_TRUE(doc().DayLabel(0, 3, 15).isEmpty());  // nothing imported into a calendar that is not the named one
  }
}

TEST_F(CommandLine, LargeLogIsDeletedBeforeTheRun) {
  // The limit is 1024 * 1024 = 1048576 bytes, and the two sizes lie on it and one byte above it.
  for (qint64 size : {qint64(1048576), qint64(1048577)}) {
    writeFile(logFilePath(), QByteArray(size, 'x'));
    app().CommandLineRequests = {QString(), QString()};
    // The services are left at their defaults, so the run has to cope without callbacks. Two empty
    // items request nothing, yet the run still writes its log lines.
    processCommandLine({});
    const qint64 now = QFileInfo(logFilePath()).size();
    // At the limit the new lines are appended, so the file grows. One byte more and the old log is
    // deleted first, which leaves only this run's few lines.
    if (size == 1048576) EXPECT_GT(now, size);  // exactly the limit stays
    else EXPECT_LT(now, 1000);
  }
}
