// The calendar creation wizard's window on the main window: the stages each
// type walks, Cancel and the close box at every stage, the year box, the
// picture grid and the calendar "Done" builds and saves, and the keys: F2,
// Enter on the buttons, Space and F2 in the grids.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ScriptedResponder.h"
#include "WindowFixture.h"
#include "document/CalendarFile.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "language/ui/Language.h"
#include "platform/IniFile.h"
#include "platform/SettingsStore.h"
#include "platform/ui/QtDialogs.h"
#include "wizard/WizardStages.h"
#include "wizard/ui/FrmWizard.h"

namespace dw {
namespace {

// Exercises the calendar creation wizard against the shared document and menu state that a newly
// loaded main window sets up for each test. The wizard reads that state when it is constructed,
// keeps the choices in its own controls, and writes them back only when Command1, the "Done"
// button, builds. Most tests use show(), which returns at once, and then click or call handlers
// directly. Where the program opens a modal window itself, a zero timer queued beforehand works
// it. Scripted responders and dialogs hand out their entries in the order they were queued.
class WizardWindow : public test::WindowFixture {
 protected:
  // The open calendar saved, and the file's bytes.
  QByteArray saveOpenCalendar(const QString& name) {
    // SaveAll takes its target from the document, so the path is set first. It stays set
    // afterwards, and the cancel test relies on that to read the file again.
    doc().FilePath = test::freshFolder(QStringLiteral("cal")) + u'/' + name;
    EXPECT_TRUE(SaveAll());
    return test::fileBytes(doc().FilePath);
  }
  // Gives the whole settings file as text, so that a comparison notices a change to any key; a
  // file that can't be opened counts as empty.
  static QString settingsText() {
    QFile f(settingsFilePath());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
};

// One window serves all types: the walk back ends on the first stage, where the next type begins.
TEST_F(WizardWindow, NextAndBackOverEveryTypeShowTheStagesOfItsPath) {
  FrmWizard w(form.get());
  w.show();
  for (int type = 0; type < kCalendarTypes; ++type) {
    w.chooseType(type);
    ASSERT_EQ(w.WizardTemplate, type);
    // The Advent calendar's picture grid has no Border and Caption columns.
    EXPECT_EQ(w.MSFlexGrid2->isColumnHidden(2), type == 19) << type;
    EXPECT_EQ(w.MSFlexGrid2->isColumnHidden(3), type == 19) << type;
    const QVector<int> path = wizardPath(type);
    // Starts with the current stage, as the loop notes a stage only after a click.
    QVector<int> visited{w.WizardStage};
    while (w.NextButton->isEnabled()) {
      w.NextButton->click();
      visited << w.WizardStage;
      // The stage number is used directly as the panel's index, so the stacked panels must stay in
      // stage order.
      EXPECT_EQ(w.panels->currentIndex(), w.WizardStage);
      EXPECT_EQ(w.StatusBar1->currentMessage(), QString::fromLatin1(wizardStageText(w.WizardStage).status));
    }
    EXPECT_EQ(visited, path) << "type " << type;
    EXPECT_TRUE(w.LabelComplete->text().startsWith(QStringLiteral("Calendar Creation Wizard Complete.")));
    QVector<int> back{w.WizardStage};
    while (w.BackButton->isEnabled()) {
      w.BackButton->click();
      // Prepending turns the backward walk into forward order: from 5 over 2 to 0 the list grows
      // as 5, then 2 5, then 0 2 5, and can be compared with the path as it is.
      back.prepend(w.WizardStage);
    }
    EXPECT_EQ(back, path) << "type " << type;
    // The holiday and event stages are for the types with month pages.
    EXPECT_EQ(w.Picture1[2]->isEnabled(), !isSinglePageType(type));
  }
}

// The type and year are set before the wizard is constructed, and the window is not shown here, so
// what is checked comes from the constructor alone.
TEST_F(WizardWindow, OpensOnTheCalendarsTypeAndYear) {
  doc().CalenderType = 0;
  doc().Year = 2031;
  FrmWizard w(form.get());
  EXPECT_EQ(w.ComboType->currentText(), QStringLiteral("Year Planner"));
  EXPECT_EQ(w.ComboStyle->currentText(), QStringLiteral("Grid [0]"));
  EXPECT_EQ(w.ComboYear->currentText(), QStringLiteral("2031"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Calendar Creation Wizard"));
  // The preview is the template's page at thumbnail size.
  ASSERT_FALSE(w.Picture3->pixmap().isNull());
  EXPECT_LE(w.Picture3->pixmap().width(), 160);
  // A click on the preview steps to the next style, after the last the first.
  w.ComboStyle->setCurrentIndex(w.ComboStyle->count() - 1);
  w.Picture3_Click();
  EXPECT_EQ(w.ComboStyle->currentIndex(), 0);
  // "Year Planner" after "Month Calendar": the first style of the new list.
  w.ComboType->setCurrentIndex(0);
  // Setting an index in code does not send Qt's activated signal as a user's choice does, so the
  // handler is called by hand.
  w.ComboType_Click();
  w.ComboType->setCurrentIndex(2);
  w.ComboType_Click();
  EXPECT_EQ(w.ComboStyle->currentText(), QStringLiteral("Grid [0]"));
}

TEST_F(WizardWindow, CancelAndTheCloseBoxAtEveryStageLeaveTheCalendarAndSettingsAsTheyWere) {
  const QByteArray before = saveOpenCalendar(QStringLiteral("Kept.cld"));
  // Saved before the copies below are taken, because saving sets the document's path and would
  // otherwise show up as a difference.
  const Document docBefore = doc();
  const MenuState menusBefore = menus();
  const QString settingsBefore = settingsText();
  // Every stage is left in both ways, each time with a new wizard; as nothing may change, all
  // rounds compare with the same copies.
  for (int stage = 0; stage < kWizardStages; ++stage) {
    for (bool closeBox : {false, true}) {
      FrmWizard w(form.get());
      w.show();
      w.chooseType(4);
      // Changes at every stage on the way.
      w.OptionColSch[4]->setChecked(true);
      w.CheckUserDefault->setChecked(true);
      w.CheckCustom->setChecked(true);
      w.CheckNatEvent[0]->setChecked(!w.CheckNatEvent[0]->isChecked());
      w.CheckRelEvents[4]->setChecked(true);
      w.MSFlexGrid2->item(2, 1)->setText(QStringLiteral("/x.jpg"));
      // The day grid has 31 rows a month from row 0, so row 5 is 6 January.
      w.MSFlexGrid3->item(5, 1)->setText(QStringLiteral("label"));
      w.CheckMoon->setChecked(true);
      w.ComboYear->setCurrentText(QStringLiteral("2040"));
      while (w.WizardStage < stage && w.NextButton->isEnabled()) w.NextButton->click();
      // The walk stops at the first stage that is at or past the wanted one, so a stage missing
      // from this type's path is covered by the next one on it. close() goes through the close
      // event, as the close box does, and not through the Cancel button.
      if (closeBox) w.close();
      else w.CancelButton->click();
      EXPECT_FALSE(w.built());
      EXPECT_TRUE(doc() == docBefore) << "stage " << stage;
      EXPECT_TRUE(menus() == menusBefore) << "stage " << stage;
    }
  }
  EXPECT_EQ(settingsText(), settingsBefore);
  EXPECT_EQ(test::fileBytes(doc().FilePath), before);
  // Both sides use the same page setup, so only the document and the menus can differ. This
  // compares what a save would write, in addition to the equality checks above.
  EXPECT_EQ(buildCalendarFile(doc(), menus(), PageSetup{printer().paperSize, printer().orientation == kPortrait})
                .serialize(),
            buildCalendarFile(docBefore, menusBefore, PageSetup{printer().paperSize, printer().orientation == kPortrait})
                .serialize());
}

TEST_F(WizardWindow, ATypedYearOutsideTheRangeIsRefusedAndTheLastYearShownAgain) {
  doc().Year = 2027;
  FrmWizard w(form.get());
  // One year too low, one text that is no number and one year too high.
  for (const char* text : {"0", "abc", "99999"}) {
    // Made anew for each text, so that the count of messages starts from none.
    test::ScriptedResponder r;
    w.ComboYear->setCurrentText(QString::fromLatin1(text));
    w.NextButton->click();
    EXPECT_EQ(w.WizardStage, 0) << text;
    ASSERT_EQ(r.messages.size(), 1) << text;
    EXPECT_EQ(w.ComboYear->currentText(), QStringLiteral("2027"));
    // Nor does "Done" build with it.
    w.ComboYear->setCurrentText(QString::fromLatin1(text));
    // The bad text had to be entered again above, since the first refusal put 2027 back in the
    // box.
    w.Command1->click();
    EXPECT_FALSE(w.built());
  }
  EXPECT_EQ(doc().Year, 2027);
  // A year in range moves on and sets the leap day's row.
  w.ComboYear->setCurrentText(QStringLiteral("2000"));
  // Row 59 is 29 February: January takes rows 0 to 30, 1 February is row 31, and 31 + 28 = 59. The
  // year 2000 is a leap year because 400 divides it; 2100 is not, as 100 divides it but 400 does
  // not. The row follows the text at once, before "Next >" is clicked.
  EXPECT_FALSE(w.MSFlexGrid3->isRowHidden(59));
  w.ComboYear->setCurrentText(QStringLiteral("2100"));
  EXPECT_TRUE(w.MSFlexGrid3->isRowHidden(59));
  w.NextButton->click();
  EXPECT_EQ(w.WizardStage, 1);
}

TEST_F(WizardWindow, PictureGridFromAFolderOfTwoThousandFilesWithBrokenOnes) {
  const QString folder = test::freshFolder(QStringLiteral("pictures"));
  for (int i = 0; i < 2000; ++i) {
    QFile f(folder + QStringLiteral("/p%1.jpg").arg(i, 4, 10, QChar(u'0')));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Every tenth file begins like a JPEG and then breaks off, the others hold plain text. File 0
    // is one of the broken ones and is picked below.
    f.write(i % 10 == 0 ? QByteArray("\xFF\xD8\xFF broken", 11) : QByteArray("not a picture"));
  }
  QImage good(300, 200, QImage::Format_RGB32);
  good.fill(Qt::blue);
  const QString goodFile = folder + QStringLiteral("/good.png");
  ASSERT_TRUE(good.save(goodFile));

  doc().CalenderType = 1;
  FrmWizard w(form.get());
  w.show();
  test::ScriptedDialogs dialogs;
  test::ScriptedResponder r;
  // Handed out in order: the first double click gets the broken file, the second the good one.
  dialogs.openFiles = {folder + QStringLiteral("/p0000.jpg"), goodFile};
  // The click handlers count rows from one more than the table's items do: row 2 here is item row
  // 1. Columns are the same in both.
  w.MSFlexGrid2_DblClick(2, 1);  // January
  w.MSFlexGrid2_DblClick(3, 1);  // February
  ASSERT_EQ(dialogs.fileRequests.size(), 2);
  EXPECT_EQ(dialogs.fileRequests[0].title, QStringLiteral("Select picture for ") + w.MSFlexGrid2->item(1, 0)->text());
  // The second request starts in the folder of the picture chosen before, with its closing slash.
  EXPECT_EQ(dialogs.fileRequests[1].folder, folder + u'/');
  // The broken file shows no picture and the window stays; the good one shows.
  w.MSFlexGrid2->setCurrentCell(1, 1);
  w.mnuShowPic_Click();
  EXPECT_TRUE(w.MSFlexGrid2->item(1, 1)->icon().isNull());
  w.MSFlexGrid2->setCurrentCell(2, 1);
  w.mnuShowPic_Click();
  EXPECT_FALSE(w.MSFlexGrid2->item(2, 1)->icon().isNull());
  // The thumbnail makes its row higher; row 3 has none and serves as the measure.
  EXPECT_GT(w.MSFlexGrid2->rowHeight(2), w.MSFlexGrid2->rowHeight(3));
  // Moving on takes the thumbnail away.
  w.MSFlexGrid2->setCurrentCell(4, 1);
  EXPECT_TRUE(w.MSFlexGrid2->item(2, 1)->icon().isNull());

  // Cut, paste (its first line), remove; hidden rows take nothing.
  w.MSFlexGrid2->setCurrentCell(2, 1);
  // Argument 1 cuts: the cell falls back to its placeholder text.
  w.mnuCopy_Click(1);
  EXPECT_EQ(w.MSFlexGrid2->item(2, 1)->text(), QStringLiteral("[No Picture Selected]"));
  QApplication::clipboard()->setText(goodFile + QStringLiteral("\r\nYear=1999"));
  w.MSFlexGrid2->setCurrentCell(5, 1);
  w.mnuPaste_Click();
  EXPECT_EQ(w.MSFlexGrid2->item(5, 1)->text(), goodFile);
  // A user can't click a hidden row, but code can make it current, so the paste handler has to
  // check for it itself.
  w.MSFlexGrid2->setCurrentCell(20, 1);  // a hidden row of a month calendar
  w.mnuPaste_Click();
  EXPECT_EQ(w.MSFlexGrid2->item(20, 1)->text(), QStringLiteral("[No Picture Selected]"));
  // Handler row 21 is item row 20, the same hidden row; its border must stay at "N".
  w.MSFlexGrid2_Click(21, 2);
  EXPECT_EQ(w.MSFlexGrid2->item(20, 2)->text(), QStringLiteral("N"));
}

// Makes choices through the handlers a user's clicks reach, builds, saves, and checks the values
// read back from the file.
TEST_F(WizardWindow, DoneBuildsACalendarWhoseFileHoldsTheChoices) {
  // With no unsaved changes "Done" asks nothing; no answer is scripted here.
  doc().DocumentChanged = false;
  FrmWizard w(form.get());
  w.show();
  test::ScriptedResponder r;
  w.chooseType(4);
  w.ComboYear->setCurrentText(QStringLiteral("2030"));
  w.OptionColSch[7]->setChecked(true);  // "Coast"
  // All boxes are cleared first, so that the French events are the only ones on, whatever was
  // ticked at the start.
  for (QCheckBox* b : w.CheckNatEvent) b->setChecked(false);
  w.PicNatEvent_Click(kNatFrench);
  w.CheckRelEvents[2]->setChecked(true);
  // The text must be queued before the click that asks for it. A caption keeps only its first
  // line, "Spring", while the day label below keeps both of its lines.
  r.textEntry(QStringLiteral("Spring\r\nsecond line"));
  w.MSFlexGrid2_Click(4, 3);  // the caption of March
  w.MSFlexGrid2->item(3, 1)->setText(QStringLiteral("/pics/march.jpg"));
  w.MSFlexGrid2_Click(4, 2);
  r.textEntry(QStringLiteral("Birthday\r\nParty"));
  // 1 April comes after three months of 31 rows, at item row 93; the handler counts one more, 94.
  w.MSFlexGrid3_Click(3 * 31 + 1, 1);  // 1 April
  w.MSFlexGrid3_Click(3 * 31 + 1, 2);
  w.CheckMoon->setChecked(true);
  w.CheckWE[0]->setChecked(true);
  w.CheckWE[1]->setChecked(true);
  // The two boxes exclude each other: with both ticked, the handler keeps the first.
  w.CheckWE_Click();
  EXPECT_TRUE(w.CheckWE[0]->isChecked());
  EXPECT_FALSE(w.CheckWE[1]->isChecked());
  // Copied before the build as the expected colours; index 7 is the scheme ticked above.
  const SchemeColours coast = w.ColourSchemeTable[7];
  w.Command1->click();
  ASSERT_TRUE(w.built());
  EXPECT_FALSE(w.isVisible());

  const QString path = test::freshFolder(QStringLiteral("built")) + QStringLiteral("/New.cld");
  doc().FilePath = path;
  ASSERT_TRUE(SaveAll());
  // Read back into a fresh document, as a later session opens it.
  IniFile ini;
  ASSERT_TRUE(ini.load(path));
  // Fresh objects, so that a value missing from the file can't be hidden by the one still held in
  // the running program.
  Document d;
  MenuState m;
  PageSetup page;
  ASSERT_TRUE(readCalendarFile(ini, path, d, m, page));
  EXPECT_EQ(d.CalenderType, 4);
  EXPECT_EQ(d.Year, 2030);
  // The scheme holds the font elements' colours at the elements' own indexes; the border and shade
  // colours have named places.
  for (int i = 0; i < kFontElements; ++i) EXPECT_EQ(d.ElementFont[std::size_t(i)].Color, coast[std::size_t(i)]);
  EXPECT_EQ(d.BorderColor, coast[kSchemeBorder]);
  EXPECT_EQ(d.ShadeColour, coast[kSchemeShade]);
  EXPECT_EQ(d.FrontPageBorderColour, coast[kSchemeFrontPageBorder]);
  EXPECT_TRUE(m.mnuDLNationalEvents[kNatFrench].checked);
  EXPECT_FALSE(m.mnuDLNationalEvents[kNatBritish].checked);
  EXPECT_TRUE(m.mnuDLOrthodox.checked);
  EXPECT_TRUE(m.mnuDLMoon.checked);
  // Picture grid rows and the document's picture indexes agree: row 3 is March in both.
  EXPECT_EQ(d.Picture[3], QStringLiteral("/pics/march.jpg"));
  EXPECT_EQ(d.PictureCaption[3], QStringLiteral("Spring"));
  EXPECT_TRUE(d.PictureBorder[3]);
  EXPECT_EQ(d.DayLabel(0, 4, 1), QStringLiteral("Birthday\r\nParty"));
  // The highlight is a set of flags, so one bit is tested and not the whole value.
  EXPECT_TRUE(d.DayHighlight(0, 4, 1) & kHighlightShaded);
}

// The same wizard is used for both tries: after Cancel it must still be open with its choices, so
// that the second "Done" builds type 3.
TEST_F(WizardWindow, DoneOnAChangedCalendarAsksFirstAndCancelReturnsToTheWizard) {
  doc().DocumentChanged = true;
  const Document before = doc();
  FrmWizard w(form.get());
  w.show();
  w.chooseType(3);
  test::ScriptedResponder r;
  r.answer(vbCancel);
  w.Command1->click();
  EXPECT_FALSE(w.built());
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(doc() == before);
  r.answer(vbNo);
  w.Command1->click();
  EXPECT_TRUE(w.built());
  EXPECT_EQ(doc().CalenderType, 3);
}

// "Bilingual" with the calendar's second language its first: Done asks for
// the second language in the chooser of Select 2nd Language...; with two
// languages it asks nothing.
TEST_F(WizardWindow, BilingualDoneAsksForASecondLanguageWhenBothAreOne) {
  constexpr int kEnglishUs = 0x0409, kGerman = 0x0407;
  // The first round has English twice and needs the chooser; the second already has German. Both
  // must end with English and German.
  for (const int second : {kEnglishUs, kGerman}) {
    SCOPED_TRACE(second);
    doc().DocumentChanged = false;
    doc().LanguageLCID = {kEnglishUs, second};
    doc().LanguageSection = {0, 0};
    FrmWizard w(form.get());
    w.show();
    w.chooseType(1);
    w.CheckBL->setChecked(true);
    QString asked;
    QTimer::singleShot(0, [&] {
      auto* chooser = dynamic_cast<Language*>(QApplication::activeModalWidget());
      // With no chooser open, asked stays empty, which is what the second round expects.
      if (!chooser) return;
      asked = chooser->windowTitle();
      for (int i = 0; i < chooser->List1->count(); ++i)
        if (chooser->List1->item(i)->data(Qt::UserRole).toInt() == kGerman) chooser->List1->setCurrentRow(i);
      chooser->OKButton->click();
    });
    w.Command1->click();
    ASSERT_TRUE(w.built());
    EXPECT_TRUE(IsBilingual());
    EXPECT_EQ(asked, second == kEnglishUs ? QStringLiteral("2nd Language") : QString());
    EXPECT_EQ(doc().LanguageLCID[0], kEnglishUs);
    EXPECT_EQ(doc().LanguageLCID[1], kGerman);
  }
}

TEST_F(WizardWindow, FileWizardOpensTheWindowAndItsDoneShowsTheSwitchesInTheMenus) {
  bool shown = false;
  QTimer::singleShot(0, [&] {
    // The menu action creates the wizard itself and the test holds no pointer to it, so it is
    // looked for among the top-level windows.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* w = dynamic_cast<FrmWizard*>(top); w && w->isVisible()) {
        shown = true;
        w->CheckMoon->setChecked(true);
        w->Command1->click();
      }
  });
  form->findChild<QAction*>(QStringLiteral("mnuFileWizard"))->trigger();
  EXPECT_TRUE(shown);
  // Checked in the menu state and in the window's action, since the action shows a build's
  // switches only once the menus have been synchronised.
  EXPECT_TRUE(menus().mnuDLMoon.checked);
  EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("mnuDLMoon"))->isChecked());
}

TEST_F(WizardWindow, F2OpensTheWizardAndUntickedWithCancelItStaysOffAtTheNextStart) {
  menus().mnuWizard.checked = true;
  // Carries the changed menu state over to the window's actions.
  form->syncMenus();
  form->show();
  QApplication::setActiveWindow(form.get());
  bool shown = false;
  QRect placed;
  QTimer::singleShot(0, [&] {
    auto* w = dynamic_cast<FrmWizard*>(QApplication::activeModalWidget());
    if (!w) return;
    shown = true;
    // Over the main window, within the screen's available area.
    placed = w->frameGeometry();
    w->CheckWizard->setChecked(false);
    w->CancelButton->setFocus();
    // Return goes to the focused Cancel button, so the unticked box must take effect even when the
    // wizard is cancelled.
    QTest::keyClick(w->CancelButton, Qt::Key_Return);
  });
  // Returns only after the timer has closed the wizard, so shown and placed are filled in by the
  // next line.
  QTest::keyClick(form.get(), Qt::Key_F2);
  ASSERT_TRUE(shown);
  const QRect area = form->screen()->availableGeometry();
  // The expected place is worked out again from the main window's frame and the wizard's own size.
  EXPECT_EQ(placed, placeWithin(area, form->frameGeometry(), placed.size()));
  EXPECT_TRUE(area.contains(placed));
  // Showing the wizard at start is a preference and not part of the calendar, so it must not mark
  // the document as changed.
  EXPECT_FALSE(doc().DocumentChanged);
  EXPECT_FALSE(menus().mnuWizard.checked);
  EXPECT_FALSE(form->findChild<QAction*>(QStringLiteral("mnuWizard"))->isChecked());
  // The setting is read only after the main window has closed, which is when it must have been
  // stored.
  ASSERT_TRUE(form->close());
  EXPECT_EQ(getSetting(QStringLiteral("Preferences"), QStringLiteral("UseWizard")), QStringLiteral("False"));
}

// At the last stage Enter presses the focused button, and "Done" when the
// focus is on none of them ("Next >" is disabled there).
TEST_F(WizardWindow, EnterAtTheLastStagePressesTheFocusedButtonElseDone) {
  enum Outcome { Back, Cancelled, Built };
  const struct {
    const char* focus;
    Outcome outcome;
  } cases[] = {{"Done", Built}, {"< Back", Back}, {"Cancel", Cancelled}, {"box", Built}};
  for (const auto& c : cases) {
    doc().DocumentChanged = false;  // no question before the build
    FrmWizard w(form.get());
    w.show();
    QApplication::setActiveWindow(&w);
    while (w.NextButton->isEnabled()) w.NextButton->click();
    const int last = w.WizardStage;
    // "box" matches no button's caption, so for that case the focus stays on this check box and
    // Enter must act as "Done".
    QWidget* focus = w.CheckWizard;
    for (QPushButton* b : {w.Command1, w.BackButton, w.CancelButton})
      if (b->text() == QLatin1String(c.focus)) focus = b;
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_EQ(w.built(), c.outcome == Built) << c.focus;
    // Only "< Back" keeps the window open; a build and a cancel both hide it, and result() tells
    // the cancel apart.
    EXPECT_EQ(w.isVisible(), c.outcome == Back) << c.focus;
    if (c.outcome == Back) {
      EXPECT_LT(w.WizardStage, last);
    }
    if (c.outcome == Cancelled) {
      EXPECT_EQ(w.result(), QDialog::Rejected);
    }
  }
}

TEST_F(WizardWindow, SpaceAndF2EditTheGridsCellsAsAClickDoes) {
  doc().CalenderType = 4;
  FrmWizard w(form.get());
  w.show();
  QApplication::setActiveWindow(&w);
  test::ScriptedResponder r;
  test::ScriptedDialogs dialogs;
  const QString picture = test::freshFolder(QStringLiteral("keys")) + QStringLiteral("/march.png");
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::green);
  ASSERT_TRUE(image.save(picture));
  dialogs.openFiles.push_back(picture);
  // The two texts are used up in the order of the cases: first March's caption, then the label of
  // 1 April.
  r.textEntry(QStringLiteral("Spring"));
  r.textEntry(QStringLiteral("Birthday"));
  // The order of the cases matters: Space turns March's border to "Y" and F2 on the same cell
  // turns it back to "N". Rows here are item rows, without the extra one of the click handlers.
  const struct {
    QTableWidget* grid;
    int row, col;
    Qt::Key key;
    QString expected;
  } cases[] = {
      {w.MSFlexGrid2, 3, 1, Qt::Key_Space, picture},  // March's picture: the file dialog
      {w.MSFlexGrid2, 3, 2, Qt::Key_Space, QStringLiteral("Y")},
      {w.MSFlexGrid2, 3, 2, Qt::Key_F2, QStringLiteral("N")},
      {w.MSFlexGrid2, 3, 3, Qt::Key_F2, QStringLiteral("Spring")},
      {w.MSFlexGrid3, 3 * 31, 1, Qt::Key_F2, QStringLiteral("Birthday")},  // 1 April
      {w.MSFlexGrid3, 3 * 31, 2, Qt::Key_Space, QStringLiteral("Y")},
  };
  for (const auto& c : cases) {
    c.grid->setFocus();
    c.grid->setCurrentCell(c.row, c.col);
    QTest::keyClick(c.grid, c.key);
    EXPECT_EQ(c.grid->item(c.row, c.col)->text(), c.expected) << c.row << "," << c.col;
  }
  // One file request and two text entries for six keys: each key acted once, and the "Y"/"N" cells
  // asked for nothing.
  EXPECT_EQ(dialogs.fileRequests.size(), 1);
  EXPECT_EQ(r.textEntries.size(), 2);
  EXPECT_TRUE(w.isVisible());
}

}  // namespace
}  // namespace dw
