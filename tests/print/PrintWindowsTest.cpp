// The printing windows under the offscreen platform: progress window, print
// options, printer choice, margins, and the set-up commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ProgramState.h"
#include "RedrawCounter.h"
#include "CupsServer.h"
#include "PrintTestState.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "base/App.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "document/PrinterServices.h"
#include "platform/IniFile.h"
#include "platform/Printer.h"
#include "platform/PrinterList.h"
#include "platform/SettingsStore.h"
#include "print/Margins.h"
#include "print/PrintOptions.h"
#include "print/PrintRun.h"
#include "print/PrinterSetup.h"
#include "print/ui/FmMargin.h"
#include "print/ui/FmPrint.h"
#include "print/ui/FmPrintOptions.h"
#include "print/ui/FormPrinters.h"
#include "print/ui/PrinterCommands.h"

using namespace dw;

namespace {

// The calendar, printer and options are reached through global accessors, so what one test sets
// would carry over into the next. The fixture therefore restores them on both sides of a test, and
// replaces the user's answers and the main window with members that record what was asked of them.
class PrintWindows : public ::testing::Test {
 protected:
  // The test gets its own program and resource folders. The INI cache is cleared after they are
  // assigned, so that values read under the previous test's folders are not served again.
  void SetUp() override {
    test::resetPrintState();
    test::clearSettings();
    app().programFolder = test::freshFolder(QStringLiteral("program")) + u'/';
    app().resourceFolder = test::freshFolder(QStringLiteral("resources")) + u'/';
    clearIniCache();
  }
  // Tests leave a changed device name, paper, orientation or print marks behind and do not clean
  // up themselves, so the global state is put back here, also after a failed ASSERT.
  void TearDown() override {
    resetPrinting();
    app().reset();
    resetPrinter();
  }
  test::ScriptedResponder responder;
  // Stands in for the calendar window. It counts requests for default font sizes without changing
  // any font, next to the redraw count it inherits, so a test can tell how often a command asked
  // for either.
  struct Window : test::RedrawCounter {
    void useDefaultFontSizes() override { ++defaultFonts; }
    int defaultFonts = 0;
  } window;
  // These are shorthands into window. Members are initialised in the order they are declared, so
  // both references have to stay below it.
  int& redraws = window.redraws;
  int& defaultFonts = window.defaultFonts;
};

}  // namespace

// ---------------------------------------------------------------- progress

TEST_F(PrintWindows, ProgressWindowNamesYearPrinterPortAndCancels) {
  printer().deviceName = QStringLiteral("Office");
  printer().port = QStringLiteral("ipp://printhost/printers/office");
  // The three ways out are the button, Esc and the close box. A new window is loaded on each pass
  // because load() is what raises PrintingInProgress, and each way out has to lower it again.
  for (int how = 0; how < 3; ++how) {
    FmPrint w;
    w.load();
    EXPECT_TRUE(app().PrintingInProgress);
    // The label holds one item per line, so splitting at the newlines checks content and order
    // together. The year comes from the document set up by the fixture.
    EXPECT_EQ(w.Label1->text().split(u'\n'),
              (QStringList{QStringLiteral("Printing "), QStringLiteral("2026"), QStringLiteral("to"),
                           QStringLiteral("Office"), QStringLiteral("on"),
                           QStringLiteral("ipp://printhost/printers/office")}));
    w.setPage(QStringLiteral("March"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("March"));
    if (how == 0) QTest::mouseClick(w.Command1, Qt::LeftButton);
    if (how == 1) QTest::keyClick(&w, Qt::Key_Escape);
    if (how == 2) w.close();
    EXPECT_FALSE(app().PrintingInProgress) << how;
    EXPECT_TRUE(w.windowModality() == Qt::ApplicationModal);
  }
}

// ---------------------------------------------------------------- print options

TEST_F(PrintWindows, WeekRangeDecidesPrintAndTheWeeksPrinted) {
  // Type 11 is printed by week, so the dialog offers the week range in place of the month boxes.
  // The dialog is not shown here, which is why isVisibleTo is asked: isVisible would be false for
  // everything.
  doc().CalenderType = 11;
  FmPrintOptions d;
  EXPECT_TRUE(d.FrameWeek->isVisibleTo(&d));
  EXPECT_FALSE(d.Frame1->isVisibleTo(&d));
  ASSERT_EQ(d.Combo1[0]->count(), 53);
  EXPECT_EQ(d.Combo1[0]->currentText(), QStringLiteral("1"));
  EXPECT_EQ(d.Combo1[1]->currentText(), QStringLiteral("53"));
  // A range counts when both ends lie in 1..53 and the first is not above the last. Trailing
  // letters are tolerated, so 5x to 6 is valid, while ab has no leading number and is refused.
  // Equal ends mean a single week.
  struct Case {
    const char *from, *to;
    bool valid;
  } cases[] = {{"5", "3", false}, {"5", "5", true}, {"5x", "6", true}, {"1", "60", false},
               {"ab", "4", false}, {"53", "53", true}};
  for (const Case& c : cases) {
    d.Combo1[0]->setEditText(QString::fromLatin1(c.from));
    d.Combo1[1]->setEditText(QString::fromLatin1(c.to));
    EXPECT_EQ(d.cmdOK->isEnabled(), c.valid) << c.from << "-" << c.to;
  }
  // Week 7 is marked beforehand to show that OK rebuilds the marks and does not merely add to
  // them. The last case left the boxes at 53 to 53, so week 53 alone is expected, and mark 0 stays
  // off because CheckWCover is cleared.
  printOptions().PrintStatus(7, 0) = true;
  d.CheckWCover->setChecked(false);
  d.cmdOK_Click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_TRUE(printOptions().PrintStatus(53, 0));
  EXPECT_FALSE(printOptions().PrintStatus(7, 0));
  EXPECT_FALSE(printOptions().PrintStatus(0, 0));
  EXPECT_FALSE(printOptions().PrintCancelled);
}

TEST_F(PrintWindows, MonthBoxesFollowTheToolbarMarksAllAndNone) {
  // The dialog reads the marks while it is built, so the callback has to be in place before d is
  // declared.
  printMarks().month = [](int i) { return i != 4; };  // April is struck
  FmPrintOptions d;
  ASSERT_EQ(d.Check1.size(), 13);
  EXPECT_FALSE(d.Check1[4]->isChecked());
  EXPECT_TRUE(d.Check1[5]->isChecked());
  EXPECT_EQ(d.LabelCheck[1]->text(), QLocale::system().monthName(1));
  // At 15 twips to the pixel the step is 25.5 pixels, and eleven steps make 280.5. The tolerance
  // of one pixel covers the rounding to whole positions.
  EXPECT_NEAR(d.Check1[12]->y() - d.Check1[1]->y(), 11 * 382.5 / 15, 1);  // 382.5 twips apart
  QTest::mouseClick(d.CommandNone, Qt::LeftButton);
  for (QCheckBox* b : d.Check1) EXPECT_FALSE(b->isChecked());
  QTest::mouseClick(d.CommandAll, Qt::LeftButton);
  for (QCheckBox* b : d.Check1) EXPECT_TRUE(b->isChecked());
  d.Check1[2]->setChecked(false);
  // A leftover mark in the following year. The second index is the year offset, and OK has to
  // clear this mark because the month boxes cover offset 0 alone.
  printOptions().PrintStatus(3, 1) = true;
  d.cmdOK_Click();
  EXPECT_TRUE(printOptions().PrintStatus(0, 0));
  EXPECT_FALSE(printOptions().PrintStatus(2, 0));
  EXPECT_TRUE(printOptions().PrintStatus(12, 0));
  EXPECT_FALSE(printOptions().PrintStatus(3, 1));
  EXPECT_TRUE(printOptions().OddPages && printOptions().EvenPages);
  EXPECT_FALSE(printOptions().AutoDuplex);
}

TEST_F(PrintWindows, ThreeYearViewTakesTheExtendedToolbarMarks) {
  menus().mnuMultiMonth.checked = true;
  // The extended marks run in blocks of 13, one per year, with the months at 1 to 12 inside a
  // block. Block 2 is the next year, so 13 * 2 + 6 = 32 arrives as PrintStatus(6, 1).
  printMarks().monthExt = [](int i) { return i != 13 * 2 + 6; };  // June of the next year struck
  FmPrintOptions d;
  EXPECT_FALSE(d.Frame1->isVisibleTo(&d));
  EXPECT_FALSE(d.FrameWeek->isVisibleTo(&d));
  d.cmdOK_Click();
  EXPECT_TRUE(printOptions().PrintStatus(0, 0));
  EXPECT_TRUE(printOptions().PrintStatus(6, -1));
  EXPECT_FALSE(printOptions().PrintStatus(6, 1));
  EXPECT_TRUE(printOptions().PrintStatus(12, 1));
}

TEST_F(PrintWindows, YearPlannerAndStripCalendarBoxes) {
  printer().deviceName = QStringLiteral("Office");
  saveSetting(QStringLiteral("Settings"), QStringLiteral("Collate"), QStringLiteral("1"));
  // The reverse setting is stored under the printer's name, so deviceName must be set before the
  // dialog is built. Collate has one key for all printers.
  saveSetting(QStringLiteral("Settings"), QStringLiteral("Office Reverse"), QStringLiteral("1"));
  doc().CalenderType = 0;
  {
    FmPrintOptions d;
    // For type 0 these boxes are locked, yet they still show the saved values.
    for (QWidget* w : {static_cast<QWidget*>(d.Check1[0]), static_cast<QWidget*>(d.CommandAll),
                       static_cast<QWidget*>(d.CommandNone), static_cast<QWidget*>(d.CheckCollate),
                       static_cast<QWidget*>(d.CheckReverse), static_cast<QWidget*>(d.Check1[5])})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(d.CheckCollate->isChecked());
    d.Text1->setText(QStringLiteral("3"));
    d.cmdOK_Click();
    // With collation locked, the copies go to the printer even though the collate box is checked:
    // the printer gets 3 and the program repeats nothing. The saved reverse order still takes
    // effect from its locked box.
    EXPECT_EQ(printOptions().ProgramCopies, 0);
    EXPECT_EQ(printer().copies, 3);
    EXPECT_TRUE(printOptions().ReverseOrder);
  }
  doc().CalenderType = 2;
  FmPrintOptions d;
  for (int i = 1; i <= 12; ++i) {
    // Type 2 keeps the boxes of the odd months, 1, 3, 5 and so on, while all twelve labels stay.
    EXPECT_EQ(d.Check1[i]->isVisibleTo(&d), i % 2 == 1) << i;
    EXPECT_TRUE(d.LabelCheck[i]->isVisibleTo(&d)) << i;
  }
}

TEST_F(PrintWindows, CopiesBoxAndCollation) {
  FmPrintOptions d;
  d.show();
  struct Case {
    const char *typed, *shown;
  } cases[] = {{"0", "1"}, {"150", "100"}, {"42", "42"}};
  for (const Case& c : cases) {
    // The box corrects itself as soon as its text changes, to the range 1..100: 0 becomes 1 and
    // 150 becomes 100.
    d.Text1->setText(QString::fromLatin1(c.typed));
    EXPECT_EQ(d.Text1->text(), QString::fromLatin1(c.shown)) << c.typed;
  }
  // The arrows stop at both ends of the range and do not wrap round.
  d.Text1->setText(QStringLiteral("100"));
  d.UpDown1_UpClick();
  EXPECT_EQ(d.Text1->text(), QStringLiteral("100"));
  d.Text1->setText(QStringLiteral("1"));
  d.UpDown1_DownClick();
  EXPECT_EQ(d.Text1->text(), QStringLiteral("1"));
  d.UpDown1_UpClick();
  EXPECT_EQ(d.Text1->text(), QStringLiteral("2"));
  d.Text1->setFocus();
  // The cursor is placed behind the 2 so that the accepted digit is appended. Of the four keys
  // only the 7 gets through, which gives 27, and Backspace must pass the filter too.
  d.Text1->setCursorPosition(1);
  QTest::keyClicks(d.Text1, QStringLiteral("a-7."));
  EXPECT_EQ(d.Text1->text(), QStringLiteral("27"));
  QTest::keyClick(d.Text1, Qt::Key_Backspace);
  EXPECT_EQ(d.Text1->text(), QStringLiteral("2"));

  d.Text1->setText(QStringLiteral("3"));
  d.CheckCollate->setChecked(true);
  // Collated copies are made by the program, which repeats the whole run three times while the
  // printer prints each page once. Without collation the two swap roles: the printer gets the 3
  // and ProgramCopies is 0.
  d.cmdOK_Click();
  EXPECT_EQ(printOptions().ProgramCopies, 3);
  EXPECT_EQ(printer().copies, 1);
  FmPrintOptions e;
  EXPECT_TRUE(e.CheckCollate->isChecked());  // remembered
  e.CheckCollate->setChecked(false);
  e.Text1->setText(QStringLiteral("3"));
  e.cmdOK_Click();
  EXPECT_EQ(printOptions().ProgramCopies, 0);
  EXPECT_EQ(printer().copies, 3);
}

TEST_F(PrintWindows, CancelEscAndCloseBoxCancelAndStillSaveTheBoxes) {
  printer().deviceName = QStringLiteral("Office");
  for (int how = 0; how < 3; ++how) {
    printOptions().PrintCancelled = false;
    printOptions().ReverseOrder = false;
    FmPrintOptions d;
    d.show();
    // The two boxes are set opposite to each other and swapped for the Esc pass, so that both a
    // stored 1 and a stored 0 are seen for each setting.
    d.CheckReverse->setChecked(how != 1);
    d.CheckCollate->setChecked(how == 1);
    if (how == 0) QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    if (how == 1) QTest::keyClick(&d, Qt::Key_Escape);
    if (how == 2) d.close();
    EXPECT_TRUE(printOptions().PrintCancelled) << how;
    // Cancelling saves the state of the box for next time but leaves the options of the current
    // run alone, so ReverseOrder stays false even where the box was checked.
    EXPECT_FALSE(printOptions().ReverseOrder) << how;
    EXPECT_EQ(getSetting(QStringLiteral("Settings"), QStringLiteral("Office Reverse")),
              how != 1 ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(getSetting(QStringLiteral("Settings"), QStringLiteral("Collate")),
              how == 1 ? QStringLiteral("1") : QStringLiteral("0"));
  }
  // A stored number outside 0..2 leaves the box as it is.
  saveSetting(QStringLiteral("Settings"), QStringLiteral("Office Reverse"), QStringLiteral("7"));
  FmPrintOptions d;
  EXPECT_FALSE(d.CheckReverse->isChecked());
}

TEST_F(PrintWindows, PrinterDescriptionTexts) {
  printer().deviceName = QStringLiteral("Office");
  // A positive quality is a resolution and is shown in dpi. A negative one is a named level, such
  // as -3 for Normal below.
  printer().printQuality = 600;
  printer().paperBin = 15;
  printer().paperSize = 41;
  {
    FmPrintOptions d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Print Calendar using Office"));
    EXPECT_EQ(d.Frame3->title(), QStringLiteral("Office Settings"));
    EXPECT_EQ(d.Label1->text(), QStringLiteral("Print Quality: 600 dpi"));
    EXPECT_EQ(d.Label2->text(), QStringLiteral("Paper Source: Default"));
    EXPECT_EQ(d.Label3->text(), QStringLiteral("PaperSize"));
  }
  printer().printQuality = -3;
  printer().paperBin = 4;
  printer().paperSize = 7;
  FmPrintOptions d;
  EXPECT_EQ(d.Label1->text(), QStringLiteral("Print Quality: Normal"));
  EXPECT_EQ(d.Label2->text(), QStringLiteral("Paper Source: Manual Feed"));
  EXPECT_EQ(d.Label3->text(), QStringLiteral("Paper Size: Executive, 7.25 x 10.5 in"));
}

TEST_F(PrintWindows, DuplexGroupFollowsThePrintersDuplexAbility) {
  doc().CalenderType = 15;
  printer().deviceName = QStringLiteral("Office");
  {
    // The printer reports no duplex ability here, so the user prints the odd and even pages in
    // separate runs, starting with the odd ones. The inner scope ends this dialog before the next
    // one reads the INI file.
    FmPrintOptions d;
    EXPECT_TRUE(d.Frame5->isVisibleTo(&d));
    EXPECT_FALSE(d.CheckDuplex->isEnabled());
    EXPECT_FALSE(d.CheckDuplex->isChecked());
    EXPECT_TRUE(d.OptionOdd->isChecked());
    EXPECT_TRUE(d.OptionOdd->isEnabled());
    d.OptionEven->setChecked(true);
    d.cmdOK_Click();
    EXPECT_TRUE(printOptions().EvenPages);
    EXPECT_FALSE(printOptions().OddPages);
    EXPECT_FALSE(printOptions().AutoDuplex);
  }
  // ForceDuplex is kept in a section named after the printer and read when the dialog is built.
  // Once duplex is on, both sides come out in one run, so the choice between odd and even is
  // locked.
  setINI(QStringLiteral("Office"), QStringLiteral("ForceDuplex"), QStringLiteral("TRUE"), printerIniPath());
  FmPrintOptions d;
  EXPECT_TRUE(d.CheckDuplex->isChecked());
  EXPECT_FALSE(d.OptionOdd->isEnabled());
  EXPECT_FALSE(d.OptionEven->isEnabled());
  d.cmdOK_Click();
  EXPECT_TRUE(printOptions().AutoDuplex);
}

// ---------------------------------------------------------------- printer choice

TEST_F(PrintWindows, VirtualPrinterIsSetUpWhenNoQueueExists) {
  // Keeps print queues of the machine out of the test for as long as the object lives.
  test::NoPrintServer none;
  FormPrinters d;
  ASSERT_EQ(d.ComboPrinters->count(), 1);
  EXPECT_EQ(d.ComboPrinters->currentText(), printer().deviceName);
  EXPECT_GE(d.ComboPS->count(), 5);
  EXPECT_EQ(d.ComboPS->currentData().toInt(), kPaperA4);
  EXPECT_FALSE(d.Frame3->isEnabled());
  EXPECT_EQ(d.ComboQuality->itemText(0), QStringLiteral("High"));
  EXPECT_TRUE(d.CommandOK->isEnabled());
  // The entries carry the paper number as item data, so papers are looked up by number and not by
  // their position in the list.
  d.ComboPS->setCurrentIndex(d.ComboPS->findData(8));
  d.CheckLandscape->setChecked(true);
  d.CommandOK_Click();
  EXPECT_EQ(printer().paperSize, 8);
  EXPECT_EQ(printer().orientation, kLandscape);
  EXPECT_TRUE(printer().isVirtual);
  EXPECT_TRUE(doc().DocumentChanged);
  // The virtual printer is not recorded as the preferred one, unlike the real queue chosen in the
  // next test.
  EXPECT_FALSE(hasSetting(QStringLiteral("Preferences"), QStringLiteral("PreferredPrinter")));
}

TEST_F(PrintWindows, QueuesWithTheirPapersSourcesAndResolutions) {
  test::CupsServer* cups = test::CupsServer::instance();
  if (!cups) DW_TOOL_MISSING() << "no private print server: " << test::CupsServer::skipReason().toStdString();
  ASSERT_TRUE(cups->addQueue(QStringLiteral("tofile")));
  ASSERT_TRUE(cups->addForwardingQueue(QStringLiteral("office"), QStringLiteral("clerk:secret"),
                                       test::fixture(QStringLiteral("print/trays.ppd"))));
  ASSERT_TRUE(cups->addForwardingQueue(QStringLiteral("plain"), QString(), QString()));
  bool officeListed = false;
  for (const PrintQueue& q : installedPrinters())
    if (q.name == QStringLiteral("office")) {
      officeListed = true;
      // The queue was added with a login in its address, and the password must not come through in
      // the URI the program passes around.
      EXPECT_FALSE(q.deviceUri.contains(QStringLiteral("secret"))) << q.deviceUri.toStdString();
    }
  EXPECT_TRUE(officeListed);

  ASSERT_TRUE(makePrinterCurrent(QStringLiteral("plain")));
  // A negative quality names a level and no resolution, so the dialog has to find the actual
  // figure of the queue to preselect an entry.
  printer().printQuality = -4;
  FormPrinters d;
  QStringList names;
  for (int i = 0; i < d.ComboPrinters->count(); ++i) names << d.ComboPrinters->itemText(i);
  EXPECT_FALSE(names.contains(QStringLiteral("tofile")));  // prints into a file
  EXPECT_TRUE(names.contains(QStringLiteral("office")));
  EXPECT_EQ(d.ComboPrinters->currentText(), QStringLiteral("plain"));
  EXPECT_EQ(d.ComboQuality->currentText(), QStringLiteral("600"));  // the present resolution
  const int paper = printer().paperSize;

  d.ComboPrinters->setCurrentIndex(d.ComboPrinters->findText(QStringLiteral("office")));
  // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the signal
  // that loads the new printer's papers and sources is sent by hand.
  emit d.ComboPrinters->activated(d.ComboPrinters->currentIndex());
  EXPECT_TRUE(d.Frame3->isEnabled());
  ASSERT_EQ(d.ComboBin->count(), 3);  // every source, the driver's own too
  // Sources defined by the driver are numbered from 256 up, above the standard ones. The paper
  // without a standard number, listed by its size, likewise gets 257 or more.
  EXPECT_GE(d.ComboBin->itemData(2).toInt(), 256);
  QStringList papers;
  for (int i = 0; i < d.ComboPS->count(); ++i) papers << d.ComboPS->itemText(i);
  EXPECT_TRUE(papers.contains(QStringLiteral("A4"))) << papers.join(u',').toStdString();
  EXPECT_TRUE(papers.contains(QStringLiteral("105.8 x 141.1 mm"))) << papers.join(u',').toStdString();
  EXPECT_GE(d.ComboPS->itemData(d.ComboPS->findText(QStringLiteral("105.8 x 141.1 mm"))).toInt(), 257);
  EXPECT_EQ(d.ComboQuality->itemText(1), QStringLiteral("1200"));
  d.ComboBin->setCurrentIndex(2);
  d.ComboQuality->setCurrentIndex(1);
  // The paper of the former printer is chosen again, because another paper would mark the document
  // as changed and spoil the check below.
  d.ComboPS->setCurrentIndex(d.ComboPS->findData(paper));
  d.CommandOK_Click();
  EXPECT_EQ(printer().deviceName, QStringLiteral("office"));
  EXPECT_EQ(printer().paperBin, d.ComboBin->itemData(2).toInt());
  EXPECT_EQ(printer().printQuality, 1200);
  // The offset is counted in printer dots and so depends on the resolution just chosen: 18 / 72
  // inch * 1200 = 300.
  EXPECT_EQ(printerOffsets().PhysicalOffsetX, 300);  // 18 pt at 1200 dpi
  EXPECT_FALSE(doc().DocumentChanged);  // same paper and orientation
  EXPECT_EQ(getSetting(QStringLiteral("Preferences"), QStringLiteral("PreferredPrinter")), QStringLiteral("office"));
  EXPECT_EQ(getINI(QStringLiteral("office"), QStringLiteral("ForceDuplex"), printerIniPath()),
            QStringLiteral("False"));
  resetPrinter();
}

// ---------------------------------------------------------------- set-up commands

TEST_F(PrintWindows, LandscapeCommandTurnsThePageAndAsksOnlyForType23) {
  // The orientation carries over from the first pass to the second. Type 1 turns portrait to
  // landscape, and type 23 then turns it back to portrait.
  for (int type : {1, 23}) {
    doc().CalenderType = type;
    doc().DocumentChanged = false;
    responder.answer(vbYes);
    const int asked = int(responder.messages.size());
    mnuLandscape_Click();
    EXPECT_EQ(printer().orientation, type == 1 ? kLandscape : kPortrait);
    EXPECT_EQ(menus().mnuLandscape.checked, printer().orientation == kLandscape);
    EXPECT_TRUE(doc().DocumentChanged);
    EXPECT_EQ(int(responder.messages.size()) - asked, type == 23 ? 1 : 0);
  }
  EXPECT_EQ(responder.messages.last().title, QStringLiteral("Use Default Font Sizes"));
  // Only the Yes given for type 23 resets the fonts, whereas both turns redraw the calendar.
  EXPECT_EQ(defaultFonts, 1);
  EXPECT_EQ(redraws, 2);
}

TEST_F(PrintWindows, PrinterSetupAsksAboutFontsOnlyForANewPaper) {
  test::NoPrintServer none;
  // The dialog runs its own event loop and blocks the command, so the action has to be armed
  // before the call. It fires once and is armed anew for each dialog.
  test::whenShown<FormPrinters>([](FormPrinters* d) { d->reject(); });
  mnuFilePrinterSETUP_Click(nullptr);
  EXPECT_TRUE(responder.messages.isEmpty());
  // The calendar is redrawn even when the dialog is cancelled.
  EXPECT_EQ(redraws, 1);

  // Turning the page keeps the paper, so no question about fonts follows, but the menu mark has to
  // follow the new orientation.
  test::whenShown<FormPrinters>([](FormPrinters* d) {
    d->CheckLandscape->setChecked(true);
    d->CommandOK_Click();
  });
  mnuFilePrinterSETUP_Click(nullptr);
  EXPECT_TRUE(responder.messages.isEmpty());
  EXPECT_TRUE(menus().mnuLandscape.checked);

  responder.answer(vbYes);
  test::whenShown<FormPrinters>([](FormPrinters* d) {
    d->ComboPS->setCurrentIndex(d->ComboPS->findData(kPaperLetter));
    d->CommandOK_Click();
  });
  // The paper size command opens the same dialog as the printer set-up. This time the paper itself
  // changes, which brings up the question.
  mnuPaperSize_Click(nullptr);
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].text, QStringLiteral("Do you want to use default font sizes for new paper size?"));
  EXPECT_EQ(defaultFonts, 1);
  EXPECT_EQ(printer().paperSize, kPaperLetter);
  EXPECT_EQ(redraws, 3);
}

// ---------------------------------------------------------------- margins

TEST_F(PrintWindows, MarginBoxesShowAndStoreMillimetres) {
  // Margins are held in twips, about 56.7 to the millimetre, and shown to one decimal without a
  // leading zero: 567 gives 10.0, 850 gives 15.0 and 28 gives .5.
  doc().Margin = {567, 850, 28, 0};
  {
    FmMargin d;
    QStringList shown;
    for (QLineEdit* b : d.Marg) shown << b->text();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("10.0"), QStringLiteral("15.0"), QStringLiteral(".5"),
                                  QStringLiteral(".0")}));
  }
  // 568 and 851 also show as 10.0 and 15.0. OK stores what the boxes show, so these untouched
  // margins come back as 567 and 850.
  doc().Margin = {568, 851, 1134, 567};
  FmMargin d;
  d.show();
  d.Marg[3]->clear();
  d.Marg[3]->setFocus();
  // The letter and the minus are dropped, and the final 5 no longer fits.
  QTest::keyClicks(d.Marg[3], QStringLiteral("1a2-.25"));
  EXPECT_EQ(d.Marg[3]->text(), QStringLiteral("12.2"));  // four characters at most
  d.Marg[3]->setText(QStringLiteral("12.5"));
  // Reading stops at the second point, so this counts as 1.2 mm: 1.2 * 56.69 = 68 twips. The 12.5
  // mm above becomes 709.
  d.Marg[2]->setText(QStringLiteral("1.2.3"));
  d.Command1_Click();
  EXPECT_EQ(doc().Margin, (std::array<int, 4>{567, 850, 68, 709}));
  EXPECT_TRUE(doc().DocumentChanged);
  EXPECT_EQ(redraws, 1);
  EXPECT_TRUE(responder.messages.isEmpty());
}

TEST_F(PrintWindows, MarginsResetTheElementsOutsideThem) {
  Document& c = doc();
  c.Margin = {567, 567, 567, 567};
  const double W = printer().widthTwips(), H = printer().heightTwips();
  // Positions and sizes are in thousandths of the page, so left 100 and width 300 reach from 0.1
  // to 0.4 of its width.
  auto place = [&](int slot) {
    c.PicLeft[slot] = 100;
    c.PicTop[slot] = 200;
    c.PicWidth[slot] = 300;
    c.PicHeight[slot] = 300;
  };
  // The picture spans 0.1 W .. 0.4 W: an edge exactly on a margin is inside.
  struct Case {
    double left, right;
    bool reset;
  } cases[] = {{W * 100 / 1000, 567, false},
               {W * 100 / 1000 + 1, 567, true},
               {567, W - W * 400 / 1000, false},
               {567, W - W * 400 / 1000 + 1, true}};
  for (const Case& k : cases) {
    // The picture is placed anew for each case because a reset sets its width to 0. Left and
    // height are kept, so a width of 0 alone marks an element as not placed. One twip past the
    // edge is enough for a reset.
    place(2);
    place(13);  // never tested
    EXPECT_EQ(resetElementsOutsideMargins({k.left, 567, k.right, 567}, W, H), k.reset) << k.left << " " << k.right;
    EXPECT_EQ(c.PicWidth[2], k.reset ? 0 : 300);
    EXPECT_EQ(c.PicLeft[2], 100);
    EXPECT_EQ(c.PicHeight[2], 300);
    EXPECT_EQ(c.PicWidth[13], 300);
  }
  // Unplaced elements are left alone.
  c.PicWidth[5] = 0;
  // With this height and a left of -50 the element would count as outside if its width of 0 did
  // not exclude it.
  c.PicHeight[5] = 900;
  c.PicLeft[5] = -50;
  EXPECT_FALSE(resetElementsOutsideMargins({567, 567, 567, 567}, W, H));

  // Through the dialog: one message for a picture and the calendar block.
  place(3);
  c.CalLeft = 50;
  c.CalTop = 500;
  c.CalWidth = 900;
  c.CalHeight = 400;
  FmMargin d;
  // On A4, 210 mm wide, the picture starts at 21 mm and the calendar block at 10.5 mm. A left
  // margin of 30 mm cuts off both, and they share one message.
  d.Marg[0]->setText(QStringLiteral("30"));
  d.Command1_Click();
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Outside Margins"));
  EXPECT_EQ(responder.messages[0].icon(), vbInformation);
  EXPECT_EQ(c.PicWidth[3], 0);
  EXPECT_EQ(c.CalWidth, 0);
  EXPECT_EQ(c.CalHeight, 400);
  EXPECT_EQ(c.Margin[0], 1701);
}

TEST_F(PrintWindows, RefusedMarginsAndCancelChangeNothing) {
  Document& c = doc();
  c.Margin = {567, 567, 567, 567};
  // This picture already reaches past the 10 mm margins, as it starts at 2.1 mm from the left. Any
  // run of the reset would clear its width, so an unchanged 980 shows that refusal comes before
  // the reset.
  c.PicLeft[1] = 10;
  c.PicTop[1] = 10;
  c.PicWidth[1] = 980;
  c.PicHeight[1] = 980;
  struct Case {
    int box;
    const char* text;
  } refused[] = {{0, "9999"}, {0, "150"}, {1, "300"}};
  for (const Case& r : refused) {
    if (r.box == 0) c.Margin = {567, 567, 567, 567};
    FmMargin d;
    d.show();
    d.Marg[r.box]->setText(QString::fromLatin1(r.text));
    // Each margin is acceptable by itself, but together they exceed the page width.
    if (r.box == 0 && QByteArray(r.text) == "150") d.Marg[2]->setText(QStringLiteral("70"));  // 220 mm of 210
    if (r.box == 1) d.Marg[3]->setText(QStringLiteral("0"));
    // Replaces the 300 entered above. With a bottom margin of 0, a top margin of 297 mm takes up
    // the full height of A4, and leaving exactly nothing is refused as well.
    if (r.box == 1) d.Marg[1]->setText(QStringLiteral("297"));
    d.Command1_Click();
    // A refusal keeps the dialog open so that the entry can be corrected.
    EXPECT_TRUE(d.isVisible()) << r.text;
    EXPECT_EQ(c.Margin, (std::array<int, 4>{567, 567, 567, 567})) << r.text;
    EXPECT_EQ(c.PicWidth[1], 980) << r.text;
  }
  ASSERT_EQ(responder.messages.size(), 3);
  EXPECT_EQ(responder.messages[0].text, QStringLiteral("A margin can be at most 577.9 mm."));
  EXPECT_TRUE(responder.messages[1].text.startsWith(QStringLiteral("These margins leave no room")));
  EXPECT_FALSE(c.DocumentChanged);

  FmMargin d;
  d.show();
  d.Marg[0]->setText(QStringLiteral("100"));
  // Esc drops a value that differs from the stored margin: nothing is written, no element is reset
  // and no redraw follows.
  QTest::keyClick(&d, Qt::Key_Escape);
  EXPECT_EQ(c.Margin[0], 567);
  EXPECT_EQ(c.PicWidth[1], 980);
  EXPECT_FALSE(c.DocumentChanged);
  EXPECT_EQ(redraws, 0);
}
