// The language editor: new, copied and edited languages saved to
// "Languages.ini", removal, the exchange file's export and import, the
// character-set list and the edit commands.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "LanguageFixture.h"
#include "ScriptedResponder.h"
#include "language/LanguageFile.h"
#include "language/ui/LangEdit.h"
#include "language/ui/Language.h"
#include "platform/CodePage.h"

using namespace dw;

namespace {

const char* const kRussianMonths[12] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                        "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
// Days run from Monday to Sunday, in the order of the editor's day boxes.
const char* const kRussianDays[7] = {"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};
const char* const kHebrewMonths[12] = {"ינואר", "פברואר", "מרץ",    "אפריל",   "מאי",    "יוני",
                                       "יולי",  "אוגוסט", "ספטמבר", "אוקטובר", "נובמבר", "דצמבר"};
// Hebrew names its days by number from Sunday, so Monday is the second letter and the first
// letter, Sunday, comes last.
const char* const kHebrewDays[7] = {"ב'", "ג'", "ד'", "ה'", "ו'", "ש'", "א'"};

// The fixture resets what the editor shares through static members, because a value left by one
// test would decide which language the next test's editor opens.
class LanguageEditorTest : public test::LanguageTest {
 protected:
  void SetUp() override {
    test::LanguageTest::SetUp();
    // The section tells the editor what to do: 0 starts a new language, -1 copies the chooser's
    // current entry, and a positive number edits that section.
    Language::EditSection = 0;
    Language::EditCharSet = 0;
  }
  // The hook is static and outlives the test that sets it, so it is cleared after each one.
  void TearDown() override { LangEdit::localeFeastWords = nullptr; }
  // Picks a character set as a user would: the entry is selected, then the click handler is called
  // by hand. A failed check leaves this helper but not the calling test.
  static void selectEntry(LangEdit& e, const char* text) {
    const int i = e.ComboCharset->findText(QString::fromLatin1(text));
    ASSERT_GE(i, 0);
    e.ComboCharset->setCurrentIndex(i);
    e.ComboCharset_Click();
  }
  // Fills the name, months and days; the Easter and Christmas boxes keep what they had.
  static void fill(LangEdit& e, const QString& name, const char* const months[12], const char* const days[7]) {
    e.Text2->setText(name);
    for (int i = 0; i < 12; ++i) e.Text1[i]->setText(QString::fromUtf8(months[i]));
    for (int i = 0; i < 7; ++i) e.Text3[i]->setText(QString::fromUtf8(days[i]));
  }
  // The section's lines of "Languages.ini".
  QByteArray sectionBytes(int section) const {
    const QByteArray all = iniBytes();
    const QByteArray head = "[" + QByteArray::number(section) + "]";
    const qsizetype from = all.indexOf(head);
    if (from < 0) return {};
    // The section ends where the next line starts with a bracket. That line break is not part of
    // the result, and the last section runs to the end of the file.
    const qsizetype to = all.indexOf("\r\n[", from + head.size());
    return all.mid(from, to < 0 ? -1 : to - from);
  }
  test::ScriptedResponder responder;
  test::ScriptedDialogs dialogs;
};

TEST_F(LanguageEditorTest, NewLanguageStartsEmptyWithTheDefaults) {
  LangEdit e;
  EXPECT_EQ(e.windowTitle(), QStringLiteral("Add/Edit Language"));
  for (QLineEdit* box : e.Text1) EXPECT_TRUE(box->text().isEmpty());
  for (QLineEdit* box : e.Text3) EXPECT_TRUE(box->text().isEmpty());
  EXPECT_EQ(e.TextEaster->text(), QStringLiteral("Easter"));
  EXPECT_EQ(e.TextXmas->text(), QStringLiteral("Christmas"));
  EXPECT_EQ(e.ComboCharset->currentText(), QStringLiteral("Default"));
  EXPECT_EQ(e.ComboCharset->count(), 15);
  EXPECT_TRUE(e.CheckAllowAbb->isChecked());
  // Nothing is stored yet, so there is nothing to remove or export, while an import can still fill
  // the empty boxes.
  EXPECT_FALSE(e.CommandRemove->isEnabled());
  EXPECT_FALSE(e.mnuFileExport->isEnabled());
  EXPECT_TRUE(e.mnuFileImport->isEnabled());
  EXPECT_TRUE(responder.log().isEmpty());
}

// Saved, loaded into the editor and saved again, Hebrew and Russian keep
// their section byte for byte.
TEST_F(LanguageEditorTest, SavedLanguagesReloadAndSaveIdentically) {
  struct Case { const char* entry; int charSet; const char* name; const char* const* months; const char* const* days; };
  const Case cases[] = {{"Russian", 204, "Русский", kRussianMonths, kRussianDays},
                        {"Hebrew", 177, "עברית", kHebrewMonths, kHebrewDays}};
  // The first language stays in the file, so the second one must get the next section: 1, then 2.
  int expectedSection = 1;
  for (const Case& c : cases) {
    {
      LangEdit e;
      selectEntry(e, c.entry);
      fill(e, QString::fromUtf8(c.name), c.months, c.days);
      // Latin and national letters in one word, so the text has to survive the code page in both
      // halves.
      e.TextEaster->setText(QStringLiteral("E") + QString::fromUtf8(c.days[0]));
      e.saveLanguage();
      EXPECT_EQ(e.result(), QDialog::Accepted);
    }
    // After a save the static member holds the section that was used, and the next editor opens
    // that one.
    const int section = Language::EditSection;
    EXPECT_EQ(section, expectedSection++);
    const QByteArray first = sectionBytes(section);
    ASSERT_FALSE(first.isEmpty());
    // The file holds the names as bytes of the language's own code page, 1251 for set 204 and 1255
    // for set 177, not as UTF-8.
    EXPECT_TRUE(first.contains("M1=" + encodeCodePage(QString::fromUtf8(c.months[0]), charSetCodePage(c.charSet))));

    // Section and character set are handed over in static members, so both must be in place before
    // the second editor is constructed.
    Language::EditCharSet = c.charSet;
    LangEdit again;
    EXPECT_EQ(again.ComboCharset->currentText(), QString::fromLatin1(c.entry));
    EXPECT_EQ(again.Text1[11]->text(), QString::fromUtf8(c.months[11]));
    EXPECT_EQ(again.Text3[6]->text(), QString::fromUtf8(c.days[6]));
    EXPECT_TRUE(again.CommandRemove->isEnabled());
    again.saveLanguage();
    // Comparing bytes instead of texts also catches a changed key, order or encoding that would
    // still read back as the same names.
    EXPECT_EQ(sectionBytes(section), first) << c.entry;
    // Without this the next case would edit the section just saved instead of adding one.
    Language::EditSection = 0;
  }
  EXPECT_TRUE(responder.log().isEmpty());
}

TEST_F(LanguageEditorTest, ABlankNameIsRefusedAndCancelWritesNothing) {
  LangEdit e;
  // Spaces alone count as no name.
  e.Text2->setText(QStringLiteral("   "));
  // OK goes back to the editor and Cancel gives up; the same question is asked both times, so the
  // log holds two equal entries.
  responder.answer(vbOK);
  e.saveLanguage();
  responder.answer(vbCancel);
  e.saveLanguage();
  EXPECT_EQ(responder.log(),
            QStringList(2, QStringLiteral("Save Custom Language|You must enter a Language name\r\n\r\n- or Cancel and lose "
                                          "unsaved data")));
  EXPECT_EQ(e.result(), QDialog::Rejected);
  // Neither answer may create the file, not even an empty one.
  EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST_F(LanguageEditorTest, ANameWithBracketsEqualsAndTenThousandCharactersSurvives) {
  // Brackets and the equals sign have a meaning of their own in an INI file, and the name is 6 +
  // 10,000 characters long, so neither syntax nor length may cut it.
  const QString name = QStringLiteral("A]b=c[") + QString(10000, u'x');
  {
    LangEdit e;
    e.Text2->setText(name);
    e.saveLanguage();
  }
  ASSERT_EQ(Language::EditSection, 1);
  // Names are stored in upper case, so the expected text starts with "A]B=C[".
  EXPECT_EQ(loadCustomLanguage(1).name, name.toUpper());
  // The brackets inside the name must not be taken for another section's heading.
  EXPECT_EQ(customLanguageSections(), QList<int>{1});
}

TEST_F(LanguageEditorTest, NoFreeSectionKeepsTheEditorOpenAndTheFileUnchanged) {
  // The helper fills the sections and returns the file's bytes, which the failed save must leave
  // exactly as they are.
  const QByteArray text = writeFullLanguageFile();
  LangEdit e;
  e.Text2->setText(QStringLiteral("One Too Many"));
  e.saveLanguage();
  EXPECT_EQ(responder.messages.size(), 1);
  // The dialog must not close as accepted, or the names typed would be lost with it.
  EXPECT_NE(e.result(), QDialog::Accepted);
  EXPECT_EQ(iniBytes(), text);
}

TEST_F(LanguageEditorTest, CopiesOfALocaleAndOfACustomLanguage) {
  LangEdit::localeFeastWords = [](int lcid) {
    return std::pair{QStringLiteral("Ostern %1").arg(lcid), QStringLiteral("Weihnachten")};
  };
  Language chooser;
  // The chooser's own entries are dropped, so the current item is certain to be the one added
  // here.
  chooser.List1->clear();
  auto* german = new QListWidgetItem(QStringLiteral("German"), chooser.List1);
  // An entry's data is a locale number for a system language, here 1031, and a section number for
  // a custom one, as with the 1 further down.
  german->setData(Qt::UserRole, 1031);
  chooser.List1->setCurrentItem(german);
  Language::EditSection = -1;
  Language::EditCharSet = 0;
  {
    LangEdit e(&chooser);
    EXPECT_EQ(e.Text1[2]->text(), QStringLiteral("März"));
    // Two letters are compared because locale data may write the short day name with or without a
    // full stop.
    EXPECT_EQ(e.Text3[0]->text().left(2), QStringLiteral("Mo"));
    EXPECT_EQ(e.TextEaster->text(), QStringLiteral("Ostern 1031"));
    EXPECT_TRUE(e.Text2->text().isEmpty());
    // A copied locale brings its own character set, so the box is locked; the name is left empty
    // for the user to give.
    EXPECT_FALSE(e.ComboCharset->isEnabled());
    EXPECT_FALSE(e.CommandRemove->isEnabled());
    e.Text2->setText(QStringLiteral("Deutsch"));
    // Unticked here so that the second copy can show what becomes of the setting.
    e.CheckAllowAbb->setChecked(false);
    e.saveLanguage();
  }
  // The save turned the -1 into the number of the new section.
  ASSERT_EQ(Language::EditSection, 1);
  // A copy of that custom language: a new section, the source unchanged.
  const QByteArray source = sectionBytes(1);
  auto* custom = new QListWidgetItem(QStringLiteral("DEUTSCH"), chooser.List1);
  custom->setData(Qt::UserRole, 1);
  chooser.List1->setCurrentItem(custom);
  // The save above left section 1 here; without the reset the editor would change that language
  // instead of copying it.
  Language::EditSection = -1;
  {
    LangEdit e(&chooser);
    EXPECT_EQ(e.Text1[2]->text(), QStringLiteral("März"));
    EXPECT_EQ(e.TextXmas->text(), QStringLiteral("Weihnachten"));
    // The source was saved with the box unticked, but a copy starts ticked: the setting is not
    // carried over, unlike the names and feast words.
    EXPECT_TRUE(e.CheckAllowAbb->isChecked());
    e.Text2->setText(QStringLiteral("Deutsch 2"));
    e.saveLanguage();
  }
  EXPECT_EQ(Language::EditSection, 2);
  EXPECT_EQ(sectionBytes(1), source);
  EXPECT_EQ(loadCustomLanguage(2).months[2], QStringLiteral("März"));
}

TEST_F(LanguageEditorTest, RemoveAsksAndNoKeepsTheLanguage) {
  CustomLanguage l;
  l.name = QStringLiteral("Gone");
  // Section 4 is written directly, with 1 to 3 left free, so the number in the question cannot be
  // mistaken for a position in the list.
  ASSERT_TRUE(saveLanguage(4, l));
  Language::EditSection = 4;
  const QByteArray before = iniBytes();
  LangEdit e;
  responder.answer(vbNo);
  e.removeLanguage();
  // After No the file is the same byte for byte, and the editor stays usable for the second
  // request below.
  EXPECT_EQ(iniBytes(), before);
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("GONE"));
  // The question gives the stored upper-case name and, in brackets, the section that would go.
  EXPECT_EQ(responder.messages[0].text, QStringLiteral("Do you really want to remove GONE(4)?"));
  responder.answer(vbYes);
  e.removeLanguage();
  EXPECT_EQ(e.result(), QDialog::Accepted);
  EXPECT_TRUE(customLanguageSections().isEmpty());
}

TEST_F(LanguageEditorTest, ExportThenImportRestoresSetNameMonthsAndDays) {
  CustomLanguage he;
  he.name = QString::fromUtf8("עברית");
  he.charSet = 177;
  for (int i = 0; i < 12; ++i) he.months[i] = QString::fromUtf8(kHebrewMonths[i]);
  for (int i = 0; i < 7; ++i) he.days[i] = QString::fromUtf8(kHebrewDays[i]);
  ASSERT_TRUE(saveLanguage(1, he));
  Language::EditSection = 1;
  Language::EditCharSet = 177;
  const QString file = app().programFolder + QStringLiteral("hebrewlang.txt");
  {
    LangEdit e;
    // The path is queued before the export, which takes it as the answer of its file dialog.
    dialogs.saveFiles.push_back(file);
    e.exportLanguage();
  }
  ASSERT_EQ(dialogs.fileRequests.size(), 1);
  EXPECT_EQ(dialogs.fileRequests[0].title, QStringLiteral("Export  Custom Language Settings As..."));
  // This is the name the dialog suggests, built from the language's name; the file is written to
  // the path queued above.
  EXPECT_EQ(dialogs.fileRequests[0].fileName, he.name.toUpper() + QStringLiteral("lang.txt"));
  // 21 lines in code page 1255, the month and day names reversed as the
  // Windows version writes them, the language's name as typed.
  const QByteArray bytes = test::fileBytes(file);
  // One line for the character set, one for the language's name, 12 months and 7 days: 21 in all.
  EXPECT_EQ(bytes.count("\r\n"), 21);
  EXPECT_TRUE(bytes.startsWith("Hebrew\r\n" + encodeCodePage(he.name.toUpper(), 1255) + "\r\n"));
  // The month is stored back to front. The import has to turn it round again, since the boxes are
  // compared with the original order below.
  EXPECT_TRUE(bytes.contains("\r\n" + encodeCodePage(reverseText(he.months[0]), 1255) + "\r\n"));

  // A new language, so the names found later come from the exchange file and not from section 1.
  Language::EditSection = 0;
  LangEdit fresh;
  // The feast words have no line in the exchange file, so the import must leave this text alone.
  fresh.TextEaster->setText(QStringLiteral("kept"));
  dialogs.openFiles.push_back(file);
  fresh.importLanguage();
  EXPECT_TRUE(responder.log().isEmpty());
  EXPECT_EQ(fresh.ComboCharset->currentText(), QStringLiteral("Hebrew"));
  EXPECT_EQ(fresh.Text2->text(), he.name.toUpper());
  for (int i = 0; i < 12; ++i) EXPECT_EQ(fresh.Text1[i]->text(), he.months[i]);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(fresh.Text3[i]->text(), he.days[i]);
  EXPECT_EQ(fresh.TextEaster->text(), QStringLiteral("kept"));
}

TEST_F(LanguageEditorTest, BadExchangeFilesAreReportedAndChangeNothingStored) {
  const QString folder = app().programFolder;
  // Ten lines: the set, the name and the months up to August. The file ends where the ninth month
  // should follow.
  const QByteArray russianLines = [] {
    QByteArray b = "Russian\r\n" + encodeCodePage(QString::fromUtf8("Русский"), 1251) + "\r\n";
    for (int i = 0; i < 8; ++i) b += encodeCodePage(QString::fromUtf8(kRussianMonths[i]), 1251) + "\r\n";
    return b;
  }();
  struct Case {
    const char* file;
    QByteArray bytes;
    const char* message;  // "title|start of text"
  };
  // 52,428,800 bytes without a line break, so a reader that took in the whole first line would
  // have to hold all of it.
  QByteArray big(50 * 1024 * 1024, 'a');
  // The binary case gives its length, 9 bytes of text and line break plus 3, because its zero byte
  // would otherwise end the string early.
  const Case cases[] = {
      {"truncatedlang.txt", russianLines, "Import Language|End of file reached:"},
      {"binarylang.txt", QByteArray("Russian\r\n\0\x01\x02", 12), "Import Language|"},
      {"biglang.txt", big, "Import Language|"},
      {"klingonlang.txt", "Klingon\r\nName\r\n", "Import Language|Failed to set Character Set"},
  };
  for (const Case& c : cases) {
    const QString path = folder + QString::fromLatin1(c.file);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes);
    f.close();
    // The responder is shared by the cases, and the first message in the log is the one compared.
    responder.messages.clear();
    LangEdit e;
    dialogs.openFiles.push_back(path);
    e.importLanguage();
    ASSERT_FALSE(responder.log().isEmpty()) << c.file;
    EXPECT_TRUE(responder.log().first().startsWith(QString::fromLatin1(c.message))) << c.file;
    // An import fills the editor's boxes at most; without a save the languages file is not even
    // created.
    EXPECT_FALSE(QFile::exists(iniPath())) << c.file;
    // What came before the end of the file is kept: index 7, August, is filled, while index 8 and
    // the days stay empty.
    if (QByteArray(c.file) == "truncatedlang.txt") {
      EXPECT_EQ(e.ComboCharset->currentText(), QStringLiteral("Russian"));
      EXPECT_EQ(e.Text1[7]->text(), QString::fromUtf8(kRussianMonths[7]));
      EXPECT_TRUE(e.Text1[8]->text().isEmpty());
      EXPECT_TRUE(e.Text3[0]->text().isEmpty());
    }
    // An unknown set is reported and leaves the default selected, but the import goes on to the
    // name in the next line.
    if (QByteArray(c.file) == "klingonlang.txt") {
      EXPECT_EQ(e.ComboCharset->currentText(), QStringLiteral("Default"));
      EXPECT_EQ(e.Text2->text(), QStringLiteral("Name"));
    }
  }
}

TEST_F(LanguageEditorTest, ImportOverTypedNamesAsksFirst) {
  LangEdit e;
  // One filled box is enough to make the import ask.
  e.Text1[0]->setText(QStringLiteral("typed"));
  responder.answer(vbNo);
  e.importLanguage();
  EXPECT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Import Language Setting"));
  // The question comes before the file dialog, so No means that no file is asked for.
  EXPECT_TRUE(dialogs.fileRequests.isEmpty());
  EXPECT_EQ(e.Text1[0]->text(), QStringLiteral("typed"));
}

// Cut puts the selection on the clipboard and empties the whole box; Paste
// replaces the whole box. Undo brings back what either took away. The keys
// the menu shows do the same as its commands.
TEST_F(LanguageEditorTest, CutEmptiesAndPasteReplacesTheWholeBox) {
  for (const bool byKeys : {false, true}) {
    SCOPED_TRACE(byKeys ? "keys" : "menu");
    LangEdit e;
    e.show();
    // The keys are tried on the name box and the menu commands on a month box, so both kinds of
    // box are covered.
    QLineEdit* box = byKeys ? e.Text2 : e.Text1[0];
    box->setText(QStringLiteral("Juni"));
    // The command takes no box as an argument, so the box must have the focus before it runs; the
    // events are processed for that.
    box->setFocus();
    QApplication::processEvents();
    // Two characters from position 1 of "Juni", which is "un".
    box->setSelection(1, 2);
    if (byKeys)
      QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    else
      e.editCommand(1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("un"));
    EXPECT_EQ(box->text(), QString());
    // setText() clears a line edit's undo history, so this step can bring back the word only if
    // Cut emptied the box by an edit that can be undone.
    box->undo();
    EXPECT_EQ(box->text(), QStringLiteral("Juni"));
    // The cursor stands after the "J" with nothing selected. An ordinary paste would give
    // "Jununi"; here the whole box becomes "un".
    box->setCursorPosition(1);
    if (byKeys)
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    else
      e.editCommand(2);
    EXPECT_EQ(box->text(), QStringLiteral("un"));
    box->undo();
    EXPECT_EQ(box->text(), QStringLiteral("Juni"));
  }
}

TEST_F(LanguageEditorTest, F3ShowsTheBytesInTheLanguagesCodePage) {
  LangEdit e;
  // The set is chosen first because it decides the code page the bytes are shown in.
  selectEntry(e, "Japanese");
  e.Text1[0]->setText(QStringLiteral("A") + QChar(0x4E00));
  QTest::keyClick(e.Text1[0], Qt::Key_F3);
  // "A" is one byte, 65, and U+4E00 is two in the Japanese code page, 0x88 0xEA, shown as 136 and
  // 234. Each is written with a plus sign and four digits.
  EXPECT_EQ(responder.log(), QStringList{QStringLiteral("Byte information for text|A") + QChar(0x4E00) +
                                         QStringLiteral("\r\n +0065 +0136 +0234")});
}

}  // namespace
