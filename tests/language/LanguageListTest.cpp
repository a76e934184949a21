// The language list and the language chooser window.
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "RedrawCounter.h"
#include "LanguageFixture.h"
#include "ScriptedResponder.h"
#include "document/Redraw.h"
#include "language/LanguageList.h"
#include "language/ui/Language.h"
#include "platform/SettingsStore.h"

using namespace dw;
using dw::test::LanguageTest;

namespace {
// Gives the position in the list, not the item number, and -1 when no entry has it. `textOf` below
// uses the result as an index without a check, so it may only be asked for ids that are in the
// list.
int indexOf(const QList<LanguageListEntry>& entries, int item) {
  for (int i = 0; i < entries.size(); ++i)
    if (entries[i].itemNumber == item) return i;
  return -1;
}
// The same lookup in the widget, where each row carries its item number under `Qt::UserRole`. A
// row without that data would read as 0, the number of " DEFAULT".
int rowOf(QListWidget* list, int item) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->data(Qt::UserRole).toInt() == item) return i;
  return -1;
}
// A failed `ASSERT_GE` returns from this helper only. The calling test runs on with the previous
// row still selected, so its later failures may follow from the one logged here.
void choose(Language& w, int item) {
  const int row = rowOf(w.List1, item);
  ASSERT_GE(row, 0) << item;
  w.List1->setCurrentRow(row);
}
}  // namespace

TEST_F(LanguageTest, ListEntriesAndTheirColumns) {
  useLanguageFile("cp1251.ini");
  const auto entries = buildLanguageList(false, LanguageListKind::ListBox);
  // Guards the fixed indexes below: " DEFAULT" comes first, then the file's custom language, then
  // the built-in ones.
  ASSERT_GE(entries.size(), 3);
  EXPECT_EQ(entries[0].text, " DEFAULT");
  EXPECT_EQ(entries[0].itemNumber, 0);
  EXPECT_EQ(entries[1].text, QString::fromUtf8("РУССКИЙ"));
  EXPECT_EQ(entries[1].itemNumber, 1);
  auto textOf = [&](int lcid) { return entries[indexOf(entries, lcid)].text; };
  // The name is padded with spaces to 30 characters so that the columns line up: "Russian" has 7
  // letters and gets 23 spaces.
  EXPECT_EQ(textOf(1049), QString("Russian").leftJustified(30) + "RUS 866:1049 (RUSSIAN font required)");
  EXPECT_EQ(textOf(1033), QString("English (United States)").leftJustified(30) + "ENU 437:1033");
  EXPECT_EQ(textOf(1066), QString("Vietnamese").leftJustified(30) + "VIT 1258:1066 (VIETNAMESE font required");
  EXPECT_EQ(textOf(2052), QString("Chinese (PRC)").leftJustified(30) + "CHS 936:2052 (CHINESE font required)");
  // Ascending locale ids within 1024-4108 only.
  int last = 0;
  // Smaller numbers are " DEFAULT" and custom sections, which the order check passes over. The
  // comparison is strict, so a locale listed twice fails too.
  for (const auto& e : entries)
    if (e.itemNumber >= 1024) {
      EXPECT_GT(e.itemNumber, last);
      EXPECT_LE(e.itemNumber, 4108);
      last = e.itemNumber;
    }
  EXPECT_EQ(indexOf(entries, 5129), -1);  // English (New Zealand) lies beyond the walk

  const auto combo = buildLanguageList(true, LanguageListKind::ComboBox);
  // The combo box kind keeps the padded name but has no code or font columns.
  EXPECT_EQ(combo[indexOf(combo, 1049)].text, QString("Russian").leftJustified(30));
}

TEST_F(LanguageTest, SelectionFollowsTheSlotBeingChosen) {
  useLanguageFile("cp1251.ini");
  const auto entries = buildLanguageList(true, LanguageListKind::ListBox);
  setSlot(0, 0, 1, 204);     // custom first language
  setSlot(1, 1031, 0, 0);    // built-in second language
  // Slot 0 has a section number, so entry 1 is sought; slot 1 has section 0, so its locale id 1031
  // decides.
  EXPECT_EQ(languageListSelection(entries, 0), indexOf(entries, 1));
  EXPECT_EQ(languageListSelection(entries, 1), indexOf(entries, 1031));
  setSlot(0, 0, 0, 0);
  EXPECT_EQ(languageListSelection(entries, 0), 0);  // " DEFAULT"
  setSlot(0, 0, 77, 0);
  // A section that is not in the list selects nothing; it does not fall back to " DEFAULT".
  EXPECT_EQ(languageListSelection(entries, 0), -1);
}

TEST_F(LanguageTest, ChoosingAnEntryWritesTheSlot) {
  useLanguageFile("cp1255.ini");
  test::ScriptedResponder box;
  // The item number decides which field is filled: 1037 goes to the locale id with section 0,
  // while 4 further down goes to the section.
  setLanguageFromList(1037, 1);
  EXPECT_EQ(doc().LanguageLCID[1], 1037);
  EXPECT_EQ(doc().LanguageSection[1], 0);
  EXPECT_EQ(doc().LanguageCharSet[1], 177);
  setLanguageFromList(0, 0);
  EXPECT_EQ(doc().LanguageLCID[0], 0);
  EXPECT_EQ(doc().LanguageSection[0], 0);
  EXPECT_EQ(doc().LanguageCharSet[0], getLocaleCharSet(0));
  // Checked before the next choice, because that one does raise a message, though 1037 above has
  // the same character set 177.
  EXPECT_TRUE(box.messages.isEmpty());
  // A language that needs a special font says so, and is chosen all the same.
  setLanguageFromList(4, 0);
  EXPECT_EQ(doc().LanguageSection[0], 4);
  EXPECT_EQ(doc().LanguageCharSet[0], 177);
  ASSERT_EQ(box.log(), QStringList{"Special Font Required|A special font is required to display this language "
                                   "correctly:\r\n\r\n\"David\" (or similar)"});
}

TEST_F(LanguageTest, ChooserFirstLanguage) {
  useLanguageFile("cp1251.ini");
  // Gives the font check something to replace in every element; the size of 20 on the next line is
  // above the limit of 14 expected later.
  for (auto& f : doc().ElementFont) f.Name = "Arial";
  doc().ElementFont[kFontHeadings].Size = 20;
  doc().CalenderType = 1;
  test::ScriptedResponder box;
  test::RedrawCounter host;
  Language w;
  EXPECT_EQ(w.windowTitle(), "Language");
  EXPECT_EQ(w.List1->currentRow(), 0);  // the slot holds the default locale
  // OK without a selection does nothing.
  w.List1->clearSelection();
  // `clearSelection` leaves the current row at 0, so the button has to follow the selection and
  // not the current row.
  EXPECT_FALSE(w.OKButton->isEnabled());
  // Called directly, since a click on a disabled button would never reach the handler.
  w.OKButton_Click();
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_FALSE(doc().DocumentChanged);
  EXPECT_EQ(host.redraws, 0);
  w.List1->setCurrentRow(0);
  // The buttons depend on the kind of entry: " DEFAULT" allows neither, a custom language both, a
  // built-in one only copying.
  EXPECT_FALSE(w.CommandEdit->isEnabled());
  EXPECT_FALSE(w.CommandCopy->isEnabled());
  choose(w, 1);
  EXPECT_TRUE(w.CommandEdit->isEnabled());
  EXPECT_TRUE(w.CommandCopy->isEnabled());
  choose(w, 1049);
  EXPECT_FALSE(w.CommandEdit->isEnabled());
  EXPECT_TRUE(w.CommandCopy->isEnabled());

  // Simplified Chinese: the weekday headings are cut to 14 points, the text
  // factor doubles, Arial gives way to a face with Chinese characters.
  choose(w, 2052);
  w.CheckLangDefault->setChecked(true);
  w.show();
  w.OKButton->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(doc().LanguageLCID[0], 2052);
  EXPECT_EQ(doc().LanguageCharSet[0], 134);
  EXPECT_EQ(doc().ElementFont[kFontHeadings].Size, 14);
  EXPECT_EQ(app().CharSetFactor, 2.0f);
  EXPECT_TRUE(doc().DocumentChanged);
  EXPECT_EQ(host.redraws, 1);
  EXPECT_EQ(getSetting("Preferences", "DefaultLocale"), "2052");
  // The chosen language is built in, so the section stored beside its locale id is 0.
  EXPECT_EQ(getSetting("Preferences", "DefaultCustomLocale"), "0");
  EXPECT_EQ(getSetting("Preferences", "DefaultCharSet"), "134");
  EXPECT_FALSE(hasSetting("Preferences", "AlternativeLocale"));
  // One message covers the whole replacement, although every element had the unsuitable font.
  ASSERT_EQ(box.messages.size(), 1);
  EXPECT_EQ(box.messages[0].title, "Font Substitution");
  EXPECT_NE(doc().ElementFont[0].Name, "Arial");
}

TEST_F(LanguageTest, ChooserSecondLanguageAndEditorButtons) {
  useLanguageFile("cp1251.ini");
  for (auto& f : doc().ElementFont) f.Name = "Noto Sans Thai";  // would need replacing
  doc().ElementFont[kFontHeadings].Size = 20;
  // Must be set before the window is built, which already takes its title from it. `SetUp` puts it
  // back to false for the next test.
  SecondLanguageChoice = true;
  test::ScriptedResponder box;
  Language w;
  EXPECT_EQ(w.windowTitle(), "2nd Language");

  int editorRuns = 0;
  // Stands in for the editor, so the buttons can be tested by the values they leave in the static
  // fields.
  Language::openLanguageEditor = [&](QWidget*) { ++editorRuns; };
  choose(w, 1);
  w.CommandEdit->click();
  // `EditSection` tells the editor what to do: a section number edits that language, -1 copies the
  // selected one, 0 starts a new one.
  EXPECT_EQ(Language::EditSection, 1);
  EXPECT_EQ(Language::EditCharSet, 204);
  choose(w, 1037);
  w.CommandCopy->click();
  EXPECT_EQ(Language::EditSection, -1);
  EXPECT_EQ(Language::EditCharSet, 177);
  w.CommandAdd->click();
  EXPECT_EQ(Language::EditSection, 0);
  // Adding ignores the selection: 1037 is still chosen, yet the character set is 0 and not 177.
  EXPECT_EQ(Language::EditCharSet, 0);
  EXPECT_EQ(editorRuns, 3);
  // The hook is static and holds a reference to the local counter, so it must not outlive this
  // test.
  Language::openLanguageEditor = nullptr;

  choose(w, 3073);
  w.CheckLangDefault->setChecked(true);
  // A double click accepts the choice just as the OK button does.
  emit w.List1->itemDoubleClicked(w.List1->currentItem());
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(doc().LanguageLCID[1], 3073);
  EXPECT_EQ(doc().LanguageCharSet[1], 178);
  EXPECT_EQ(getSetting("Preferences", "AlternativeLocale"), "3073");
  EXPECT_EQ(getSetting("Preferences", "AlternativeCharSet"), "178");
  EXPECT_FALSE(hasSetting("Preferences", "DefaultLocale"));
  // Neither the font check nor the size limit runs for the second language.
  EXPECT_TRUE(box.messages.isEmpty());
  EXPECT_EQ(doc().ElementFont[kFontHeadings].Size, 20);
  EXPECT_EQ(doc().ElementFont[0].Name, "Noto Sans Thai");
}

TEST_F(LanguageTest, ChooserScreenshot) {
  useLanguageFile("cp1255.ini");
  setSlot(0, 1049, 0, 204);
  QWidget main;
  main.resize(1100, 700);
  Language w(&main);
  w.show();
  QApplication::processEvents();
  const QString path = test::outputFolder() + "/language-chooser.png";
  EXPECT_TRUE(w.grab().save(path));
  // The row was selected from the slot when the window was built; nothing has been chosen by hand.
  EXPECT_EQ(w.List1->currentItem()->data(Qt::UserRole).toInt(), 1049);
  w.CancelButton->click();
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_EQ(doc().LanguageLCID[0], 1049);

  // A Hebrew custom language at the top of the list, readable in logical order.
  setSlot(0, 0, 4, 177);
  // A second window is needed because the selection is taken from the slot during construction.
  Language custom(&main);
  custom.show();
  QApplication::processEvents();
  // Row 0 is " DEFAULT", so the file's custom language stands at row 1.
  EXPECT_EQ(custom.List1->currentRow(), 1);
  EXPECT_TRUE(custom.CommandEdit->isEnabled());
  EXPECT_TRUE(custom.grab().save(test::outputFolder() + "/language-chooser-custom.png"));
}

TEST_F(LanguageTest, MenuCommandShowsTheChooserForTheSecondLanguage) {
  QString title;
  bool flagWhileOpen = false;
  // Set up before `choose`, which blocks until the window closes; the timer fires inside the
  // dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<Language*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    title = w->windowTitle();
    // Has to be read while the window is open, since `choose` clears the flag before it returns.
    flagWhileOpen = SecondLanguageChoice;
    w->CancelButton->click();
  });
  Language::choose(nullptr, true);
  EXPECT_EQ(title, "2nd Language");
  EXPECT_TRUE(flagWhileOpen);
  EXPECT_FALSE(SecondLanguageChoice);
  EXPECT_FALSE(doc().DocumentChanged);
}
