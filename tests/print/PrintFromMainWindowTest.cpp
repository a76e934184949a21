// Printing as a user reaches it: the main window's menu commands, the real
// dialogs, and the PDF the virtual printer writes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <functional>

#include "CupsServer.h"
#include "PrintTestState.h"
#include "PdfInfo.h"
#include "ProgramState.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "base/App.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"
#include "print/PrintOptions.h"
#include "print/ui/FmMargin.h"
#include "print/ui/FmPrintOptions.h"
#include "print/ui/PrinterCommands.h"
#include "shell/ui/Form1.h"

using namespace dw;

namespace {

class PrintFromMainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters: the window is created and loaded first, and the document and printer
    // values set afterwards are what drawCalendar() then works with.
    test::firstStart();
    printOptions().reset();
    form = std::make_unique<Form1>();
    form->formLoad(nullptr);
    QApplication::processEvents();
    doc().CalenderType = 1;
    doc().Year = 2026;
    printer().paperSize = kPaperA4;
    printer().orientation = kPortrait;
    form->drawCalendar(true);
  }
  void TearDown() override {
    // The window goes before the printer and the print marks are reset, so it is no longer there
    // when they change.
    form.reset();
    resetPrinter();
    printMarks() = PrintMarks();
  }
  // Constructed before SetUp() runs and destroyed after TearDown(), so the window finds no print
  // server during its whole life.
  test::NoPrintServer noQueues;
  test::ScriptedResponder responder;
  test::ScriptedDialogs dialogs;
  std::unique_ptr<Form1> form;
};

}  // namespace

TEST_F(PrintFromMainWindow, PrintCommandWritesTheSelectedPagesToAPdfFile) {
  Form1::setPrinted(form->cmdMonth[4], false);  // April struck on the month toolbar
  // The name is given without an extension; the checks below look for the file with ".pdf" added.
  const QString pdf = test::freshFolder(QStringLiteral("printed")) + QStringLiteral("/calendar");
  dialogs.saveFiles.push_back(pdf);
  bool aprilOffered = true;
  // Registered before the command is triggered, since trigger() returns only after the dialog has
  // been answered. The mark is copied out here, while the dialog exists.
  test::whenShown<FmPrintOptions>([&](FmPrintOptions* d) {
    aprilOffered = d->Check1[4]->isChecked();
    d->cmdOK->click();
  });
  const int redraws = form->redrawCount();
  form->action(QStringLiteral("mnuPrint"))->trigger();
  EXPECT_FALSE(aprilOffered);
  const test::PdfFacts f = test::pdfInfo(pdf + QStringLiteral(".pdf"));
  EXPECT_EQ(f.pages, 12);  // the front page and eleven months
  // A4 is 210 x 297 mm, which is 595.28 x 841.89 points.
  EXPECT_NEAR(f.widthPt, 595.28, 0.5);
  EXPECT_NEAR(f.heightPt, 841.89, 0.5);
  EXPECT_GT(form->redrawCount(), redraws);
  EXPECT_FALSE(app().PrintingInProgress);
  ASSERT_EQ(dialogs.fileRequests.size(), 1);
  // This is the name the save dialog suggested, not the one the test answered with.
  EXPECT_EQ(dialogs.fileRequests[0].fileName, QStringLiteral("Calendar.pdf"));
}

// Print called from another window still leaves out what the main window's
// toolbar strikes through.
TEST_F(PrintFromMainWindow, PrintFromAnotherWindowLeavesOutTheStruckPages) {
  Form1::setPrinted(form->cmdMonth[4], false);
  dialogs.saveFiles.push_back(test::freshFolder(QStringLiteral("other")) + QStringLiteral("/calendar"));
  bool aprilOffered = true, mayOffered = false;
  test::whenShown<FmPrintOptions>([&](FmPrintOptions* d) {
    aprilOffered = d->Check1[4]->isChecked();
    // May is the counter-check: without it, a dialog that offered no month at all would pass.
    mayOffered = d->Check1[5]->isChecked();
    d->cmdCancel->click();
  });
  // A plain widget has no month toolbar, so the struck month must be looked up in the main window.
  QWidget other;
  mnuPrint_Click(&other);
  EXPECT_FALSE(aprilOffered);
  EXPECT_TRUE(mayOffered);
}

TEST_F(PrintFromMainWindow, MarginsCommandStoresTheMarginsAndRedraws) {
  test::whenShown<FmMargin>([](FmMargin* d) {
    d->Marg[0]->setText(QStringLiteral("25"));
    d->Command1->click();
  });
  // Counted after the window's first drawing, so that the last check sees a redraw caused by the
  // command.
  const int redraws = form->redrawCount();
  form->action(QStringLiteral("mnuMargins"))->trigger();
  EXPECT_EQ(doc().Margin[0], 1418);  // 25 mm = 1417.5 twips, halves to even
  EXPECT_TRUE(doc().DocumentChanged);
  EXPECT_GT(form->redrawCount(), redraws);
}
