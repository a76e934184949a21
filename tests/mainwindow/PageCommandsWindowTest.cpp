// The page element commands in the main window under offscreen, with the
// multi-line text entry and the questions answered from a script: the title
// edited by a double click, the extra texts' quick entry and removal, the
// promotion's justification, the Front Page menu, and Cancel.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "WindowFixture.h"
#include "document/CalendarFile.h"
#include "document/Properties.h"
#include "page/PageElements.h"
#include "platform/Printer.h"
#include "shell/ui/PagePicture.h"

using namespace dw;

namespace {

// Triggers the page element commands by action name and checks what each one leaves behind.
// Answers are queued in responder and dialogs before the trigger, and responder also records every
// question asked. The commands change doc(), menus() or the promotion text; the tests compare
// these with the drawn image, DocumentChanged and redrawCount. The printer is shared by the whole
// program, so SetUp fixes it to A4 and TearDown resets it for the tests that follow.
class PageCommandsWindow : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    printer().paperSize = kPaperA4;
  }
  void TearDown() override {
    WindowFixture::TearDown();
    resetPrinter();
  }
  void trigger(const QString& name) { form->action(name)->trigger(); }
  // GoogleTest builds a new fixture object for each test, so unused answers and recorded questions
  // never carry over into the next one.
  test::ScriptedResponder responder;
  test::ScriptedDialogs dialogs;
};

}  // namespace

TEST_F(PageCommandsWindow, TitleEditedByADoubleClickIsSavedAndDrawn) {
  show(1, 0);
  doc().CalendarTitle = QStringLiteral("Old");
  // The title was written straight into the document, so the page is drawn by hand here. The image
  // kept below then shows "Old", and a later difference comes from the edit.
  form->drawCalendar(true);
  const QImage before = form->Pic1->image.copy();
  responder.textEntry(QStringLiteral("Our Year\r\nFamily"));
  PageMouseArea* title = form->markerArea({ElementKind::Title, 0});
  ASSERT_NE(title, nullptr);
  ASSERT_TRUE(title->isVisible());
  QTest::mouseDClick(title, Qt::LeftButton, {}, QPoint(5, 5));
  QApplication::processEvents();
  ASSERT_EQ(responder.textEntries.size(), 1);
  EXPECT_EQ(responder.textEntries[0].caption, QStringLiteral("Text for Calendar Title"));
  EXPECT_EQ(responder.textEntries[0].prompt, QStringLiteral("Enter title for front page of calendar:"));
  // The record's text is what the entry was opened with, not the answer given to it.
  EXPECT_EQ(responder.textEntries[0].text, QStringLiteral("Old"));
  EXPECT_EQ(doc().CalendarTitle, QStringLiteral("Our Year\r\nFamily"));
  EXPECT_TRUE(doc().DocumentChanged);
  EXPECT_NE(form->Pic1->image, before);

  // Saved and read back.
  const QString path = test::freshFolder(QStringLiteral("title")) + QStringLiteral("/t.cld");
  doc().FilePath = path;
  ASSERT_TRUE(SaveAll());
  // Emptied first, so the title checked after loading can only have come from the file.
  doc().CalendarTitle.clear();
  ASSERT_TRUE(Initiate(path));
  EXPECT_EQ(doc().CalendarTitle, QStringLiteral("Our Year\r\nFamily"));

  // On a month page a double click on the title does nothing.
  show(1, 4);
  // No further answer is queued; the count staying at 1 shows that the question was not even
  // asked.
  form->LabTitle_DblClick();
  EXPECT_EQ(responder.textEntries.size(), 1);
}

TEST_F(PageCommandsWindow, QuickEntryOfThreeMonthsAndRemoveAll) {
  show(1, 2);
  // The leading number picks the month and is not stored: "02 Carnival" puts "Carnival" into
  // ExtraText[2].
  responder.textEntry(QStringLiteral("01 New year\r\n02 Carnival\r\n03 Spring"));
  trigger(QStringLiteral("mnuExtraTextQE"));
  ASSERT_EQ(responder.textEntries.size(), 1);
  EXPECT_EQ(responder.textEntries[0].caption, QStringLiteral("Add New Additional Text"));
  EXPECT_EQ(doc().ExtraText[1], QStringLiteral("New year"));
  EXPECT_EQ(doc().ExtraText[2], QStringLiteral("Carnival"));
  EXPECT_EQ(doc().ExtraText[3], QStringLiteral("Spring"));
  EXPECT_TRUE(doc().DocumentChanged);
  EXPECT_TRUE(pageElements().LabText[0].Visible);  // the page shown draws its text

  // No keeps them; Yes clears them, the front page's text stays.
  doc().FPText = QStringLiteral("Cover");
  responder.answer(vbNo);
  trigger(QStringLiteral("mnuExtraTextRemove"));
  EXPECT_EQ(doc().ExtraText[2], QStringLiteral("Carnival"));
  responder.answer(vbYes);
  trigger(QStringLiteral("mnuExtraTextRemove"));
  ASSERT_EQ(responder.messages.size(), 2);
  EXPECT_EQ(responder.messages[1].title, QStringLiteral("Clear All Extra Text"));
  // With vbDefaultButton2 the preset button is No, so a stray Enter keeps the texts.
  EXPECT_EQ(responder.messages[1].style, vbYesNo | vbQuestion | vbDefaultButton2);
  for (int s = 1; s <= 3; ++s) EXPECT_TRUE(doc().ExtraText[std::size_t(s)].isEmpty());
  EXPECT_EQ(doc().FPText, QStringLiteral("Cover"));

  // Editing the text of the page shown stores it and selects its block.
  responder.textEntry(QStringLiteral("Dentist"));
  // Page 2 is still the one shown, so the edit lands in ExtraText[2], which the removal has just
  // emptied.
  trigger(QStringLiteral("mnuExtraTextEdit0"));
  EXPECT_EQ(responder.textEntries.last().caption, QStringLiteral("Extra Text"));
  EXPECT_EQ(doc().ExtraText[2], QStringLiteral("Dentist"));
  EXPECT_GT(doc().TxTWidth[2], 0);
}

TEST_F(PageCommandsWindow, PromotionJustificationMovesTheLine) {
  // Set before show, so that the page is drawn with the promotion line whose position is measured
  // below.
  menus().mnuPromotionInclude.checked = true;
  show(9, 3);
  double left[3];
  for (int i = 0; i < 3; ++i) {
    // Cleared on each round; otherwise the mark left by the first alignment would satisfy the
    // checks of the other two.
    doc().DocumentChanged = false;
    trigger(QStringLiteral("mnuPromAlignH%1").arg(i));
    EXPECT_TRUE(menus().mnuPromAlignH[std::size_t(i)].checked);
    EXPECT_TRUE(doc().DocumentChanged);  // the file keeps the justification
    left[i] = pageElements().LabProm.Left;
  }
  EXPECT_LT(left[0], left[1]);
  EXPECT_LT(left[1], left[2]);
  EXPECT_TRUE(form->action(QStringLiteral("mnuPromAlignH2"))->isChecked());
}

TEST_F(PageCommandsWindow, EveryFrontPageCommandChangesTheDrawnFrontPage) {
  show(1, 0);
  doc().CalendarTitle = QStringLiteral("Title");
  doc().FPText = QStringLiteral("Text");
  // The border starts switched on so that a new border colour can be seen. The border step must
  // therefore come after the colour step, as it switches the border off.
  menus().mnuFPBorder.checked = true;
  form->drawCalendar(true);
  // Colours are handed out in the order of the steps: the background takes 0x00FF00 and the border
  // 0x0000FF. The list is then used up, which makes the background command at the end of the test
  // a cancelled one.
  dialogs.colours = {0x00FF00u, 0x0000FFu};
  // These two are used in order as well, so the title step has to stay ahead of the text step.
  responder.textEntry(QStringLiteral("New title"));
  responder.textEntry(QStringLiteral("New text\r\nline two"));
  struct Step {
    const char* action;
    bool marks;
  };
  for (const Step& s : {Step{"mnuFPTitleAlign0", true}, Step{"mnuFPTextAlign2", true}, Step{"mnuFPBackground", true},
                        Step{"mnuFPBorderColour", true}, Step{"mnuFPBorder", true}, Step{"mnuFPTitleEdit", true},
                        Step{"mnuFPTextEdit", true}}) {
    // Taken anew for each step, so every command has to alter the picture its predecessor left,
    // not just the first one.
    const QImage before = form->Pic1->image.copy();
    doc().DocumentChanged = false;
    trigger(QLatin1String(s.action));
    EXPECT_NE(form->Pic1->image, before) << s.action;
    EXPECT_EQ(doc().DocumentChanged, s.marks) << s.action;
  }
  EXPECT_EQ(doc().FrontPageBackgroundColour, 0x00FF00);
  EXPECT_EQ(doc().FrontPageBorderColour, 0x0000FF);
  EXPECT_FALSE(menus().mnuFPBorder.checked);
  EXPECT_EQ(doc().FPText, QStringLiteral("New text\r\nline two"));

  // A cancelled colour dialog changes nothing and draws nothing.
  const int redraws = form->redrawCount();
  doc().DocumentChanged = false;
  trigger(QStringLiteral("mnuFPBackground"));
  EXPECT_FALSE(doc().DocumentChanged);
  EXPECT_EQ(form->redrawCount(), redraws);
}

TEST_F(PageCommandsWindow, CancelInTheTextEntryChangesNothing) {
  show(1, 5);
  doc().ExtraText[5] = QStringLiteral("kept");
  doc().CalendarTitle = QStringLiteral("title");
  doc().DocumentChanged = false;
  // Copied after DocumentChanged is cleared, so that the comparison of whole documents below
  // covers every field from a known state.
  const Document before = doc();
  const QString promotion = promotionText();
  const int redraws = form->redrawCount();
  // No text entry is queued, and the responder treats that as Cancel.
  for (const char* name : {"mnuExtraTextEdit0", "mnuExtraTextQE", "mnuPromotionEdit"}) trigger(QLatin1String(name));
  form->mnuFPTitleEdit_Click();
  form->mnuFPTextEdit_Click();
  // Three triggers and two direct calls make five questions. Without this count, a command that
  // did nothing at all would also pass the checks below.
  EXPECT_EQ(responder.textEntries.size(), 5);
  EXPECT_TRUE(doc() == before);
  EXPECT_FALSE(doc().DocumentChanged);
  EXPECT_EQ(promotionText(), promotion);
  EXPECT_EQ(form->redrawCount(), redraws);

  // The promotion text is the program's, kept per character set with "||" for line breaks.
  responder.textEntry(QStringLiteral("Acme\r\nBristol"));
  trigger(QStringLiteral("mnuPromotionEdit"));
  EXPECT_EQ(promotionText(), QStringLiteral("Acme||Bristol"));
  EXPECT_EQ(responder.textEntries.last().text, QStringLiteral("Tollbrae Software Ltd"));
  // The promotion text lives outside the document, so editing it leaves the calendar with nothing
  // to save.
  EXPECT_FALSE(doc().DocumentChanged);
}
