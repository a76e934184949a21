// The picture chooser, the logo window and the image file utilities opened
// from the main window's menus, driven as a user would with the file dialogs
// answered from a script.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "../pictures/PictureFiles.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "WindowFixture.h"
#include "page/LogoRows.h"
#include "page/ui/FmPic.h"
#include "page/ui/FrmLogoPics.h"
#include "pictures/ui/Utilities.h"
#include "platform/SettingsStore.h"
#include "shell/ui/PagePicture.h"

using namespace dw;

namespace {

// Drives FmPic, FrmLogoPics and Utilities with real image files written to a fresh folder.
// Triggering a menu item blocks while its window is modal, so whenOpen queues the work first, and
// that work must end by closing the window or the trigger never returns. Within it, each file
// answer is queued before the click that asks for it. Results are read from doc(), the saved
// calendar, the settings and the folder.
class PictureWindows : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    folder = test::freshFolder(QStringLiteral("picture-windows"));
  }
  // Runs work on the modal window of type W once the menu item has opened it.
  template <class W>
  void whenOpen(const std::function<void(W&)>& work) {
    // The timer fires after whenOpen has returned, when the std::function made from the caller's
    // lambda is already gone. The closure therefore holds a copy; a captured reference would
    // dangle.
    QTimer::singleShot(0, [work] {
      // The cast gives null for a window of another class, so the work never runs on the wrong
      // one.
      auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
      ASSERT_NE(w, nullptr);
      work(*w);
    });
  }
  QString folder;
  test::ScriptedResponder responder;
  test::ScriptedDialogs dialogs;
};

}  // namespace

TEST_F(PictureWindows, PicturesChosenForJanuaryAndTheFrontPageAreSavedUnderTheirKeys) {
  show(1, 1);
  // Emptied so that the front page path found later can only come from the chooser.
  doc().Picture[0].clear();
  const QString jan = test::write(folder, QStringLiteral("jan.jpg"), test::encoded(test::sample(800, 600), "JPEG"));
  const QString front = test::write(folder, QStringLiteral("front.png"), test::encoded(test::sample(300, 400), "PNG"));
  const QImage before = form->Pic1->image.copy();
  whenOpen<FmPic>([&](FmPic& w) {
    EXPECT_EQ(w.currentSlot(), 1);
    dialogs.openFiles.push_back(jan);
    w.CommandBrowse->click();
    // Entry 0 of the list is the front page, so the next file chosen goes to Picture[0] while
    // January's stays in Picture[1].
    w.ComboMonth->setCurrentIndex(0);
    dialogs.openFiles.push_back(front);
    w.CommandBrowse->click();
    w.CommandApply->click();
    w.CommandOK->click();
  });
  form->action(QStringLiteral("mnuPicture"))->trigger();
  EXPECT_TRUE(responder.messages.isEmpty()) << responder.log().join(u'\n').toStdString();
  EXPECT_EQ(doc().Picture[1], jan);
  EXPECT_EQ(doc().Picture[0], front);
  EXPECT_NE(form->Pic1->image, before);  // January drawn with its picture

  const QString file = folder + QStringLiteral("/pictures.cld");
  dialogs.saveFiles.push_back(file);
  form->action(QStringLiteral("mnuSave1"))->trigger();
  const QByteArray saved = test::fileBytes(file);
  // The line breaks on both sides make this match a whole line, with nothing after the path. The
  // number in the key is the index into Picture.
  EXPECT_TRUE(saved.contains(("\r\nPicture 0=" + front + "\r\n").toUtf8())) << saved.left(400).constData();
  EXPECT_TRUE(saved.contains(("\r\nPicture 1=" + jan + "\r\n").toUtf8()));
}

TEST_F(PictureWindows, LogoWindowWritesBackOnlyRowsShownOrChanged) {
  show(0, 1);  // a year planner shows one row
  // Each row gets a path of its own, so a row overwritten by mistake can be told from one left
  // alone.
  for (int i = 0; i < kLogoRows; ++i) doc().LogoPicture[std::size_t(i)] = QStringLiteral("/logos/%1.png").arg(i);
  const QString logo = test::write(folder, QStringLiteral("logo.png"), test::encoded(test::sample(), "PNG"));
  whenOpen<FrmLogoPics>([&](FrmLogoPics& w) {
    int shown = 0;
    for (int r = 0; r < kLogoRows; ++r) shown += !w.MSFGLogoPics->isRowHidden(r);
    EXPECT_EQ(shown, 1);
    // currentRow and cellText count from 1, the table's items and LogoPicture from 0. Row 2 here
    // is item row 1 and LogoPicture[1], the logo of page 1.
    EXPECT_EQ(w.currentRow(), 2);
    dialogs.openFiles.push_back(logo);
    w.MSFGLogoPics_DblClick();
    EXPECT_EQ(w.cellText(2), logo);
    w.mnuShowPic_Click();
    EXPECT_GT(w.MSFGLogoPics->rowHeight(1), w.MSFGLogoPics->rowHeight(0));
    // The preview alone shows the path: the cell's own text does not show
    // through it, whatever it is.
    const QRect cell = w.MSFGLogoPics->visualItemRect(w.MSFGLogoPics->item(1, 1));
    // The cell is grabbed with its text and again with the text blanked; equal pictures prove that
    // the text is not painted under the preview.
    const QImage preview = w.MSFGLogoPics->viewport()->grab(cell).toImage();
    w.MSFGLogoPics->item(1, 1)->setText(QString());
    EXPECT_EQ(w.MSFGLogoPics->viewport()->grab(cell).toImage(), preview);
    // Put back before OK, because the document is expected to receive this path.
    w.MSFGLogoPics->item(1, 1)->setText(logo);
    w.CommandOK->click();
  });
  form->action(QStringLiteral("mnuPromPic"))->trigger();
  EXPECT_EQ(doc().LogoPicture[1], logo);
  // The pages the type does not show keep their logos.
  EXPECT_EQ(doc().LogoPicture[0], QStringLiteral("/logos/0.png"));
  EXPECT_EQ(doc().LogoPicture[30], QStringLiteral("/logos/30.png"));
  EXPECT_TRUE(doc().DocumentChanged);
}

TEST_F(PictureWindows, LogoWindowCopiesToAllPagesPastesCheckedAndKeepsANewDefault) {
  show(11, 1);  // a week planner: every row shown
  const QString logo = test::write(folder, QStringLiteral("logo.png"), test::encoded(test::sample(), "PNG"));
  // A header claiming 9000 by 9000 pixels is enough to be refused for its size, without building
  // such a picture.
  const QString huge = test::write(folder, QStringLiteral("huge.png"), test::pngHeaderOnly(9000, 9000));
  {
    FrmLogoPics w(form.get());
    EXPECT_EQ(w.MSFGLogoPics->item(0, 0)->text(), QStringLiteral("Frontpage"));
    EXPECT_EQ(w.MSFGLogoPics->item(53, 0)->text(), QStringLiteral("Week 53"));
    // Counted from 1 again: row 54 is item row 53, "Week 53".
    EXPECT_EQ(w.currentRow(), 54);
    QGuiApplication::clipboard()->setText(huge);
    w.mnuPaste_Click();  // too large: refused with the size message
    EXPECT_EQ(w.cellText(54), noLogoText());
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_TRUE(responder.messages[0].title.startsWith(QStringLiteral("Huge Image File")));
    QGuiApplication::clipboard()->setText(logo);
    w.mnuPaste_Click();
    EXPECT_EQ(w.cellText(54), logo);
    // Follows the successful paste, since the current row's logo is what becomes the default. The
    // Yes queued next is for the copy to all pages.
    w.mnuDefault_Click();
    responder.answer(vbYes);
    w.mnuCopyAllPages_Click();
    w.CommandOK_Click();
  }
  for (const QString& l : doc().LogoPicture) EXPECT_EQ(l, logo);
  {
    FrmLogoPics w(form.get());
    w.setCurrentRow(3);
    // Row 3 is LogoPicture[2], which must still hold its logo once the window is rejected.
    w.mnuDelete_Click();
    w.reject();  // Cancel: the document keeps its logos, the default stays
  }
  EXPECT_EQ(doc().LogoPicture[2], logo);
  EXPECT_EQ(getSetting(QStringLiteral("Preferences"), QStringLiteral("DefaultLOGO"), QString()), logo);
}

TEST_F(PictureWindows, UtilitiesReduceFromTheMenuAndEnableTheButtonsAgain) {
  const QString source = test::write(folder, QStringLiteral("big.jpg"), test::encoded(test::sample(3000, 2000), "JPEG"));
  const QString target = folder + QStringLiteral("/small.bmp");
  whenOpen<Utilities>([&](Utilities& w) {
    dialogs.openFiles.push_back(source);
    dialogs.saveFiles.push_back(target);
    w.mnuConvertImage[0]->trigger();
    EXPECT_TRUE(w.cmdConvert[0]->isEnabled());
    EXPECT_TRUE(w.cmdConvert[1]->isEnabled());
    // The one source and one target queued were used by the first conversion, so this one finds no
    // file. Both ways out have to enable the buttons again.
    w.cmdConvert_Click(1);  // cancelled at the source
    EXPECT_TRUE(w.cmdConvert[1]->isEnabled());
    w.cmdClose->click();
  });
  form->action(QStringLiteral("mnuPicUtilities"))->trigger();
  EXPECT_TRUE(QFile::exists(target));
  EXPECT_TRUE(responder.messages.isEmpty());
}
