// Day labels that come in without the editor: records of an event file, the
// user's preferred events and the quick entry of typed lines.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "RedrawCounter.h"
#include "ScriptedResponder.h"
#include "SmallDisk.h"
#include "TestEnv.h"
#include "base/App.h"
#include "calendar/DayLabelMenus.h"
#include "calendar/EventFiles.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "shell/ProgramState.h"

using namespace dw;

namespace {

// Common ground for the tests that touch the document or the disk: a reset program, the year 2027
// and a base folder of its own. Messages are answered and recorded by the responder, so no box
// waits for a user.
struct EventFixture : ::testing::Test {
  test::RedrawCounter redrawn;
  // Refers into redrawn and so must be declared after it, since members are initialised in the
  // order of declaration.
  int& redraws = redrawn.redraws;
  test::ScriptedResponder responder;
  void SetUp() override {
    resetProgramState();
    // A common year, which the quick entry test needs for refusing 29 February. Offset 0 in the
    // label tables stands for this year, 1 for 2028.
    doc().Year = 2027;
    doc().LanguageCharSet = {0, 0};
    app().SystemCharSet = 0;
    // The closing slash is needed because paths are made by appending to this string.
    app().BaseFolder = test::freshFolder(QStringLiteral("events-base")) + u'/';
  }
  // Replaces the whole file, as WriteOnly truncates it. The file is closed when the helper
  // returns, so a command called next reads all the bytes.
  void writePreferred(const QByteArray& bytes) {
    QDir().mkpath(app().BaseFolder + QStringLiteral("Events"));
    QFile f(userPreferredEventsFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
};

}  // namespace

TEST(EventRecord, FieldsMonthDayAndLines) {
  // When read is false the line must yield no record at all, and the other columns are not looked
  // at.
  struct Case { const char* line; bool read; int month, day; const char* text; };
  const Case cases[] = {
      {"2||19||Mum's||birthday", true, 2, 19, "Mum's\r\nbirthday"},
      {"1||1||A", true, 1, 1, "A"},
      {"5||3||  padded  ", true, 5, 3, "padded"},
      {"7||4", true, 7, 4, ""},                  // two fields: an empty label
      {"3||9||||second line", true, 3, 9, "\r\nsecond line"},  // a leading blank line stays
      {"2||30||X", true, 2, 30, "X"},            // the reader does not check the month's length
      {" 4x||12abc||Y", true, 4, 12, "Y"},       // numbers as far as they go
      {"13||1||X", false, 0, 0, ""},
      {"1||0||X", false, 0, 0, ""},
      {"12.6||1||X", false, 0, 0, ""},           // rounds to 13: no month of the table
      {"plain words", false, 0, 0, ""},
      {"", false, 0, 0, ""},
  };
  for (const Case& c : cases) {
    // The first two fields are month and day; each field from the third on is one line of the
    // label. "3||9||||second line" splits into 3, 9, an empty field and "second line", hence the
    // leading line break in the text.
    const auto r = readEventRecord(QString::fromUtf8(c.line));
    ASSERT_EQ(r.has_value(), c.read) << c.line;
    if (!r) continue;
    EXPECT_EQ(r->month, c.month) << c.line;
    EXPECT_EQ(r->day, c.day) << c.line;
    EXPECT_EQ(r->text, QString::fromUtf8(c.text)) << c.line;
  }
}

// With no file the command still completes: it leaves an empty one behind, reports 0 labels along
// with instructions, and redraws once. The document does not count as changed, since no label was
// added.
TEST_F(EventFixture, PreferredEventsMissingFileIsCreatedAndTheUserToldHow) {
  mnuDLUserPref_Click();
  EXPECT_TRUE(QFileInfo::exists(userPreferredEventsFile()));
  EXPECT_EQ(QFileInfo(userPreferredEventsFile()).size(), 0);
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Imported Day Labels"));
  EXPECT_EQ(responder.messages[0].icon(), vbInformation);
  EXPECT_EQ(responder.messages[0].text,
            QStringLiteral("Import from userpref.txt completed.\r\n0 labels were imported\r\n\r\n"
                           "To set User Preferred Events:\r\nSelect \"Edit User Defined\" from Day Labels menu\r\n"
                           "Enter Events for dates as desired\r\nThen click [Save as Preferred]"));
  EXPECT_EQ(redraws, 1);
  EXPECT_FALSE(doc().DocumentChanged);
}

TEST_F(EventFixture, PreferredEventsGoIntoTheShownYearAndAreAddedToLabels) {
  // Five lines, three labels: the two equal records both count and are both kept, month 13 and the
  // empty line are dropped.
  writePreferred("5||1||A\r\n5||1||A\r\n2||19||Mum's||birthday\r\n13||1||skipped\r\n\r\n");
  view().YearOffset = 1;
  // Already there before the import, so it must come first, with the imported lines below it.
  doc().DayLabel(1, 2, 19) = "Dentist";
  mnuDLUserPref_Click();
  EXPECT_EQ(doc().DayLabel(1, 5, 1), QStringLiteral("A\r\nA"));
  EXPECT_EQ(doc().DayLabel(1, 2, 19), QStringLiteral("Dentist\r\nMum's\r\nbirthday"));
  // The same date in the document's own year stays empty, because the import follows the shown
  // year, here offset 1.
  EXPECT_TRUE(doc().DayLabel(0, 5, 1).isEmpty());
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_TRUE(responder.messages[0].text.startsWith(
      QStringLiteral("Import from userpref.txt completed.\r\n3 labels were imported:\r\n")))
      << responder.messages[0].text.toStdString();
  EXPECT_TRUE(responder.messages[0].text.contains(QStringLiteral(": Mum's\r\nbirthday\r\n")));
  EXPECT_TRUE(doc().DocumentChanged);
  EXPECT_EQ(redraws, 1);
  // Users of another character set see "day-month".
  app().SystemCharSet = 128;
  responder.messages.clear();
  // 19 February is chosen so that the order shows: day first gives "19-2".
  writePreferred("2||19||X\r\n");
  mnuDLUserPref_Click();
  EXPECT_TRUE(responder.messages[0].text.endsWith(QStringLiteral("19-2: X\r\n")));
}

TEST_F(EventFixture, QuickEntryTakesGoodLinesAndReportsTheOthers) {
  // The empty last line (an imported text's break) is passed over in silence.
  EXPECT_TRUE(quickEntryLabels(QStringLiteral("02 19 Mum\r\n02 29 Leap\r\n13 01 No month\r\n2 19 Short\r\n")));
  EXPECT_EQ(doc().DayLabel(0, 2, 19), QStringLiteral("Mum"));
  // 29 February 2027 does not exist, and the line must be dropped rather than moved to the 28th.
  EXPECT_TRUE(doc().DayLabel(0, 2, 28).isEmpty());
  EXPECT_TRUE(doc().DocumentChanged);
  ASSERT_EQ(responder.messages.size(), 3);
  // The upper limit in the message is the real length of the month in the document's year, 28 for
  // February 2027. The line number counts from 1 and the line is quoted as typed.
  EXPECT_EQ(responder.messages[0].text,
            QStringLiteral("29 is not a valid day number (01 to 28)\r\nLine 2 was ignored.\r\n\r\n\"02 29 Leap\"\r\n\r\n"
                           "Lines must be in the format MM DD Text\r\neg 02 19 Mum's birthday"));
  EXPECT_TRUE(responder.messages[1].text.startsWith(QStringLiteral("13 is not a valid month number (01 to 12)")));
  // Month and day need two digits each, so "2 19 Short" fails on its form before any number is
  // judged. This message carries a different example date from the one above.
  EXPECT_EQ(responder.messages[2].text,
            QStringLiteral("Line 4 is incorrectly formatted and was ignored.\r\n\r\n\"2 19 Short\"\r\n\r\n"
                           "Lines must be in the format MM DD Text\r\neg 12 04 Mum's birthday"));
  for (const auto& m : responder.messages) EXPECT_EQ(m.title, QStringLiteral("Incorrect Format"));
  EXPECT_EQ(responder.messages[2].buttons(), vbOKCancel);

  // Cancel on a badly formatted line ends the entry; the lines before it stay.
  responder.messages.clear();
  // Scripted ahead of the call, to be given to the message that the line "bad" brings up.
  responder.answer(vbCancel);
  // False means the user stopped the entry. Ignored lines alone still give true, as in the call
  // above.
  EXPECT_FALSE(quickEntryLabels(QStringLiteral("03 01 First\r\nbad\r\n03 02 Never")));
  EXPECT_EQ(doc().DayLabel(0, 3, 1), QStringLiteral("First"));
  EXPECT_TRUE(doc().DayLabel(0, 3, 2).isEmpty());
}

TEST_F(EventFixture, QuickEntryCommandAsksAndRedrawsOnlyAfterAnAnswer) {
  // No value stands for a cancelled entry box: nothing is stored and nothing redrawn.
  responder.textEntry(std::nullopt);
  mnuDLQuick_Click();
  EXPECT_EQ(redraws, 0);
  ASSERT_EQ(responder.textEntries.size(), 1);
  EXPECT_EQ(responder.textEntries[0].caption, QStringLiteral("Add New User Defined Day Labels"));
  EXPECT_EQ(responder.textEntries[0].prompt, QStringLiteral("Enter lines in format MM DD Text\r\neg 02 19 Mum's Birthday"));
  responder.textEntry(QStringLiteral("12 25 Turkey"));
  mnuDLQuick_Click();
  EXPECT_EQ(doc().DayLabel(0, 12, 25), QStringLiteral("Turkey"));
  EXPECT_EQ(redraws, 1);
}

namespace {

// A file that cannot be opened gives the same empty array as an empty file. The tests compare the
// result with text that is not empty, so either case fails the check.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(EventFixture, ExportWritesOneRecordALabelAndImportReadsThemBack) {
  YearTable<QString> labels;
  labels(0, 1, 1) = QStringLiteral("A");
  // The smallest file: month, day and text without leading zeros, and a line break after the last
  // record too.
  EXPECT_EQ(eventFileBytes(eventRecords(labels)), QByteArray("1||1||A\r\n"));

  // Five lines, an empty first line, and one date in all three years.
  labels(-1, 3, 7) = QStringLiteral("one\r\ntwo\r\nthree\r\nfour\r\nfive");
  // The empty first line becomes an empty field, which shows as four bars in a row in the record.
  labels(1, 3, 7) = QStringLiteral("\r\nafter a blank line");
  labels(0, 3, 7) = QStringLiteral("Café");
  // Records run by date, and within one date by year from -1 to 1. The year itself is not written,
  // so the three labels of 7 March become three records of the same date.
  const QString records = eventRecords(labels);
  EXPECT_EQ(records, QStringLiteral("1||1||A\r\n3||7||one||two||three||four||five\r\n3||7||Café\r\n"
                                    "3||7||||after a blank line\r\n"));
  test::ScriptedDialogs dialogs;
  const QString path = app().BaseFolder + QStringLiteral("Events/2027evnt.txt");
  dialogs.saveFiles.push_back(path);
  ASSERT_TRUE(exportEventFile(labels));
  // The suggested name is built from the document's year.
  EXPECT_EQ(dialogs.fileRequests.at(0).fileName, QStringLiteral("2027evnt.txt"));
  // Western text stays in the language's code page.
  EXPECT_TRUE(readAll(path).contains("Caf\xE9"));

  // Read back one year at a time: each record of the date goes into that year.
  YearTable<QString> back;
  FileProblem problem = FileProblem::None;
  // All four records land in offset 0, so the three of 7 March join into one label in file order.
  // The blank line after "Café" comes from the break between records plus the empty first line of
  // the last one.
  const EventImport imported = importEventFile(path, back, 0, false, problem);
  EXPECT_EQ(problem, FileProblem::None);
  EXPECT_EQ(imported.count, 4);
  EXPECT_EQ(back(0, 1, 1), QStringLiteral("A"));
  EXPECT_EQ(back(0, 3, 7), QStringLiteral("one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nCafé\r\n\r\nafter a blank line"));
}

TEST_F(EventFixture, ATextTheCodePageCannotHoldIsWrittenAsUtf8WithItsMark) {
  YearTable<QString> labels;
  labels(0, 2, 19) = QStringLiteral("Мама");
  const QByteArray bytes = eventFileBytes(eventRecords(labels));
  // The three bytes are the UTF-8 byte order mark, by which decodeEventFile can tell this file
  // from one in a code page.
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  YearTable<QString> back;
  importEventText(decodeEventFile(bytes), back, 0, false);
  EXPECT_EQ(back(0, 2, 19), QStringLiteral("Мама"));
}

TEST_F(EventFixture, RecordsOutsideTheTableAreSkippedAndEveryLineEndCounts) {
  YearTable<QString> labels;
  // CR, LF and CR LF each end a line here. The three records that count are 30 February and the
  // two for 1 May; month 13, day 0, the plain words and 12.6 are skipped.
  const EventImport r = importEventText(QStringLiteral("13||1||X\r1||0||X\nplain words\r\n2||30||X\r5||1||A\n5||1||A\r\n"
                                                       "12.6||4||rounds to 13"),
                                        labels, 1, false);
  EXPECT_EQ(r.count, 3);
  // The table has a cell for 30 February, and the import fills it without asking whether the date
  // exists.
  EXPECT_EQ(labels(1, 2, 30), QStringLiteral("X"));
  EXPECT_EQ(labels(1, 5, 1), QStringLiteral("A\r\nA"));
  // Had 12.6 been cut off to 12 instead of rounded, the text would be in this cell.
  EXPECT_EQ(labels(1, 12, 4), QString());
  // CR LF is a single line end, while two LFs in a row enclose an empty line, which is kept.
  EXPECT_EQ(eventFileLines(QStringLiteral("a\rb\r\nc\n\nd")),
            (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString(), QStringLiteral("d")}));
}

TEST_F(EventFixture, ImportReadsIntoTheChosenYearAndAFileThatFailsChangesNothing) {
  const QString path = app().BaseFolder + QStringLiteral("in.txt");
  {
    // The inner block closes the file, so its bytes are on disk before the import opens it.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("4||1||Fool\r\n");
  }
  YearTable<QString> labels;
  test::ScriptedDialogs dialogs;
  dialogs.openFiles.push_back(path);
  // The offset picks the target year and also shows in the dialog's title as "Year - 1".
  ASSERT_TRUE(importEventsInto(labels, -1));
  EXPECT_EQ(dialogs.fileRequests.at(0).title, QStringLiteral("Import Day Labels (Year - 1)"));
  EXPECT_EQ(labels(-1, 4, 1), QStringLiteral("Fool"));
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_TRUE(responder.messages[0].text.contains(QStringLiteral("1 labels were imported:")));

  // A folder in the file's place: reported, Abort, the labels as they were.
  const QString folder = app().BaseFolder + QStringLiteral("folder.txt");
  // A directory exists under that name but cannot be read as a file, which forces the failure
  // without depending on access rights.
  QDir().mkpath(folder);
  dialogs.openFiles.push_back(folder);
  responder.answer(vbAbort);
  EXPECT_FALSE(importEventsInto(labels, -1));
  EXPECT_EQ(responder.messages.last().title, QStringLiteral("Problem - Import Day Labels"));
  EXPECT_EQ(labels(-1, 4, 1), QStringLiteral("Fool"));
}

TEST_F(EventFixture, SaveAsPreferredAsksFirstAndAFailedWriteKeepsTheOldFile) {
  YearTable<QString> labels;
  labels(0, 6, 1) = QStringLiteral("June");
  // Answering No must leave the disk untouched, so not even an empty file may appear.
  responder.answer(vbNo);
  EXPECT_FALSE(savePreferredEvents(labels));
  EXPECT_FALSE(QFileInfo::exists(userPreferredEventsFile()));
  responder.answer(vbYes);
  ASSERT_TRUE(savePreferredEvents(labels));
  EXPECT_EQ(readAll(userPreferredEventsFile()), QByteArray("6||1||June\r\n"));

  // A full disk: the message, and the old file stays.
  labels(0, 6, 1) = QStringLiteral("changed");
  responder.answer(vbYes);
  {
    // The simulated full disk lasts only for this block; the old content is read back after it
    // ends.
    test::FullDiskSeam full(4);
    EXPECT_FALSE(savePreferredEvents(labels));
  }
  EXPECT_EQ(responder.messages.last().title, QStringLiteral("Problem - Export Day Labels"));
  EXPECT_EQ(readAll(userPreferredEventsFile()), QByteArray("6||1||June\r\n"));
}

}  // namespace

TEST_F(EventFixture, AnImportOfAnyLengthIsReportedInAScreenfulAndTakenWhole) {
  // 100,000 records over the year in UTF-8 after its mark, read in many pieces.
  QByteArray bytes("\xEF\xBB\xBF");
  // Month and day step through 12 x 28 = 336 dates and then start again, so labels pile up on each
  // date. Every third record ends in a bare LF, which mixes the line ends. Record 29, for example,
  // falls on month 6, day 3.
  for (int i = 0; i < 100000; ++i)
    bytes += QByteArray::number(i % 12 + 1) + "||" + QByteArray::number(i / 12 % 28 + 1) + "||Мама " +
             QByteArray::number(i) + (i % 3 ? "\r\n" : "\n");
  writePreferred(bytes);
  const QString path = userPreferredEventsFile();
  YearTable<QString> whole;
  // The reference result: the same bytes decoded and imported in one go from memory. Both ways of
  // importing the file must match it.
  ASSERT_EQ(importEventText(decodeEventFile(bytes), whole, 0, true).count, 100000);

  YearTable<QString> labels;
  test::ScriptedDialogs dialogs;
  dialogs.openFiles.push_back(path);
  ASSERT_TRUE(importEventsInto(labels, 0));
  // The second way in: the menu command reads the same file into the document, whereas the call
  // before it filled the local table.
  mnuDLUserPref_Click();
  // Both reports: the first records, then how many more.
  ASSERT_EQ(responder.messages.size(), 2);
  for (const auto& m : responder.messages) {
    EXPECT_TRUE(m.text.contains(QStringLiteral("100000 labels were imported:"))) << m.text.left(200).toStdString();
    // The report stops after 30 records, numbers 0 to 29, and 100000 - 30 = 99970 are only
    // counted.
    EXPECT_TRUE(m.text.endsWith(QStringLiteral(" 3: Мама 29\r\n... and 99970 more\r\n"))) << m.text.right(200).toStdString();
    EXPECT_EQ(m.text.count(QStringLiteral("Мама")), kReportedRecords);
  }
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d) {
      // Covers 31 days in every month, so cells that no record names must agree as well.
      ASSERT_EQ(labels(0, m, d), whole(0, m, d)) << m << '/' << d;
      ASSERT_EQ(doc().DayLabel(0, m, d), whole(0, m, d)) << m << '/' << d;
    }
  // 1 January comes up at records 0, 336, 672 and so on. 100000 / 336 is 297 in whole numbers, and
  // the record at 0 adds one, which makes 298 labels.
  EXPECT_EQ(labels(0, 1, 1).count(QStringLiteral("Мама")), 100000 / 336 + 1);
}
