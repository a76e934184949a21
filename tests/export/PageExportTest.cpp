/*
 * Drives the menu handlers that export the shown page, edit its parts and copy it to the
 * clipboard, with file names and answers scripted beforehand. The handlers work on the shared
 * document, view and menu state, so a test sets the calendar type, page or zoom before the call.
 * File names and answers have to be queued in the order in which the handler asks for them. The
 * outcome is checked in the written file, in the recorded messages and in the state left behind.
 */
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <cerrno>
#include <cstring>

#include "ExportFixture.h"
#include "ScriptedResponder.h"
#include "export/Clipboard.h"
#include "document/Zoom.h"
#include "export/PageExport.h"

using namespace dw;
using namespace dw::test;

TEST_F(ExportTest, PageExportFormatsFollowTheExtension) {
  doc().CalenderType = 1;
  TestHost host(3);
  printer().orientation = kLandscape;
  ScriptedDialogs dialogs;
  ScriptedResponder responder;
  struct Case {
    const char* name;
    const char* type;
    const char* size;  // only a PDF page is turned for the landscape printer
  } cases[] = {
      {"p.jpg", "JPEG image data", "40 56"},   {"p2.JPEG", "JPEG image data", "40 56"},
      {"p.bmp", "PC bitmap", "40 56"},         {"p.PNG", "PNG image data", "40 56"},
      {"p.tif", "TIFF image data", "40 56"},   {"p2.tiff", "TIFF image data", "40 56"},
      {"p.pdf", "PDF document", nullptr},
  };
  for (const Case& c : cases) {
    const QString path = dir + u'/' + QLatin1String(c.name);
    dialogs.saveFiles = {path};
    // Drops the messages of the case before, so that last() below can only find one from this
    // file.
    responder.messages.clear();
    responder.answer(vbNo);  // resolution
    // The .tif and .tiff rows need this extra answer between the other two; without it the later
    // answer would go to the wrong question.
    if (QByteArray(c.type).startsWith("TIFF")) responder.answer(vbNo);  // compression
    responder.answer(vbNo);  // do not view (asked where a program opens the file)
    EXPECT_TRUE(mnuExportPageAs_Click(host)) << c.name;
    EXPECT_TRUE(fileType(path).startsWith(QLatin1String(c.type))) << c.name << ' ' << fileType(path).toStdString();
    if (c.size) { EXPECT_EQ(identify(path, QStringLiteral("%w %h")), QLatin1String(c.size)) << c.name; }
    EXPECT_EQ(responder.messages.last().title, QStringLiteral("Exported Calendar"));
    EXPECT_TRUE(responder.messages.last().text.contains(u'"' + path + u'"'));
  }
  // 841.9 by 595.3 points is A4 on its side. The PDF row has no size for the loop to compare, so
  // its turn is checked here.
  EXPECT_TRUE(pdfField(pdfinfo(dir + QStringLiteral("/p.pdf")), QStringLiteral("Page size"))
                  .startsWith(QLatin1String("841.9 x 595.3")));
  EXPECT_EQ(dialogs.fileRequests[0].title, QStringLiteral("Save Calender Page As..."));
  EXPECT_TRUE(dialogs.fileRequests[0].filter.startsWith(QLatin1String("JPEG files (*.jpg)|*.jpg|")));
}

TEST_F(ExportTest, PageExportQuestionsAndFailures) {
  doc().CalenderType = 3;
  TestHost host(2);
  ScriptedDialogs dialogs;
  ScriptedResponder responder;
  // A name whose extension cannot be written brings the dialog back.
  dialogs.saveFiles = {dir + QStringLiteral("/p.gif"), std::nullopt};
  // The second entry holds no name, which is a cancelled dialog, so the call asks twice and
  // returns false.
  EXPECT_FALSE(mnuExportPageAs_Click(host));
  EXPECT_EQ(dialogs.fileRequests.size(), 2);
  EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/p.gif")));

  // Yes at 75 %: the file holds the page at 300 %, the zoom is 75 % again.
  view().zoomFactor = 0.75f;
  responder.messages.clear();
  dialogs.saveFiles = {dir + QStringLiteral("/big.png")};
  responder.answer(vbYes);
  responder.answer(vbNo);
  EXPECT_TRUE(mnuExportPageAs_Click(host));
  EXPECT_EQ(responder.messages[0].text.right(5), QStringLiteral("[75%]"));
  // The page is 40 by 56 pixels at 100 %, so three times that is 120 by 168.
  EXPECT_EQ(identify(dir + QStringLiteral("/big.png"), QStringLiteral("%w %h")), QStringLiteral("120 168"));
  // 0.75 has an exact binary value, so the restored factor can be compared without a tolerance.
  EXPECT_EQ(view().zoomFactor, 0.75f);
  EXPECT_EQ(host.shownPage(), 2);

  // Failed writes: their message with the system's reason, no closing message.
  const QString missing = QStringLiteral("\r\n") + QString::fromLocal8Bit(std::strerror(ENOENT)) + u'.';
  struct Case {
    const char* name;
    QString message;
  } cases[] = {
      {"x.pdf", "PageExport Error|DIB_WriteToPdf error -2" + missing},
      {"x.png", "PageExport Error|DIB_WriteToPng error -2" + missing},
      {"x.jpg", "Error Saving to JPG File|[26001] Failed to save to JPG -2" + missing},
  };
  for (const Case& c : cases) {
    responder.messages.clear();
    // Nothing in this test makes the folder "gone", so opening the file fails with ENOENT, whose
    // text the expected message ends with.
    dialogs.saveFiles = {dir + QStringLiteral("/gone/") + QLatin1String(c.name)};
    responder.answer(vbNo);
    EXPECT_FALSE(mnuExportPageAs_Click(host)) << c.name;
    // mid(1) skips the resolution question. Comparing the whole rest with a list of one shows that
    // no other message followed the failure.
    EXPECT_EQ(responder.log().mid(1), QStringList{c.message}) << c.name;
  }
  // No page picture.
  host.nullPages = {2};
  responder.messages.clear();
  dialogs.saveFiles = {dir + QStringLiteral("/n.png")};
  responder.answer(vbNo);
  EXPECT_FALSE(mnuExportPageAs_Click(host));
  EXPECT_EQ(responder.log().mid(1), QStringList{"Retrieve DIB Error|Failed to retrieve DIB from picture box"});
}

TEST_F(ExportTest, DuplexPageExportWritesBothPagesOfTheMonth) {
  doc().CalenderType = 15;
  TestHost host(4);
  ScriptedDialogs dialogs;
  ScriptedResponder responder;
  const QString tif = dir + QStringLiteral("/month.tif");
  // The .jpg name is refused for this calendar type. vbOK answers that message, and the dialog
  // then comes back and takes the second name.
  dialogs.saveFiles = {dir + QStringLiteral("/month.jpg"), tif};
  responder.answer(vbOK);
  responder.answer(vbNo);
  responder.answer(vbNo);
  EXPECT_TRUE(mnuExportPageAs_Click(host));
  EXPECT_EQ(responder.messages[0].text, QStringLiteral("Please choose a file name ending in .pdf, .tif."));
  // The two colours are joined in page order, so the text compares both the number of frames and
  // their sequence.
  EXPECT_EQ(frameColours(tif), colourText(pageColour(4, 0, true)) + colourText(pageColour(4, 0, false)));
  dialogs.saveFiles = {dir + QStringLiteral("/month")};
  responder.answer(vbNo);
  responder.answer(vbNo);
  // The name was given without an extension; the file looked up below shows that .pdf is added to
  // it.
  EXPECT_TRUE(mnuExportPageAs_Click(host));
  EXPECT_EQ(pdfField(pdfinfo(dir + QStringLiteral("/month.pdf")), QStringLiteral("Pages")), QStringLiteral("2"));
}

TEST_F(ExportTest, EditMenuItemsForThePageShown) {
  struct Case {
    int type, page;
    bool picture, second, block, text2, title, logo2;
  } cases[] = {
      {1, 0, true, false, false, false, true, false},  // front page
      {2, 3, true, true, true, true, false, true},     // strip calendar month
      {0, 1, false, false, false, false, false, false},  // year planner without pictures
      {10, 1, true, false, true, false, false, false},   // year planner with a picture
  };
  for (const Case& c : cases) {
    // MnuEdit_Click takes no arguments, so the type and page must be in the shared state before it
    // runs, and the enabled flags are read after it.
    doc().CalenderType = c.type;
    view().PageIndex = c.page;
    MnuEdit_Click();
    const auto& m = menus().mnuEditSelect;
    EXPECT_EQ(m[0].enabled, c.picture) << c.type;
    EXPECT_EQ(m[1].enabled, c.second) << c.type;
    EXPECT_EQ(m[2].enabled, c.block) << c.type;
    EXPECT_EQ(m[4].enabled, c.text2) << c.type;
    EXPECT_EQ(m[5].enabled, c.title) << c.type;
    EXPECT_EQ(m[7].enabled, c.logo2) << c.type;
  }
  doc().CalenderType = 21;
  view().PageIndex = 2;
  // MnuEdit_Click is not run again, so the flags are still those of the last row, where items 5
  // and 7 are off. The clicks below still return LogoPicLab1 and, on page 0, LabTitle: the answer
  // follows from the type and page, not from the flags.
  EXPECT_EQ(mnuEditSelect_Click(0), EditPress::DuplexPicLab);
  EXPECT_EQ(mnuEditSelect_Click(1), EditPress::None);
  EXPECT_EQ(mnuEditSelect_Click(5), EditPress::None);
  EXPECT_EQ(mnuEditSelect_Click(9), EditPress::LabCalArea);
  EXPECT_EQ(mnuEditSelect_Click(7), EditPress::LogoPicLab1);
  view().PageIndex = 0;
  EXPECT_EQ(mnuEditSelect_Click(2), EditPress::None);
  EXPECT_EQ(mnuEditSelect_Click(5), EditPress::LabTitle);
}

TEST_F(ExportTest, CopyPageToClipboardAndClearIt) {
  TestHost host(1);
  ScriptedResponder responder;
  QClipboard* clip = QGuiApplication::clipboard();
  askClearClipboardOnClose();  // nothing copied: no question
  EXPECT_TRUE(responder.messages.isEmpty());

  view().zoomFactor = zoomOfEntry(0);  // 200 %
  const int before = host.redraws;
  EXPECT_TRUE(mnuCopy_Click(host));
  EXPECT_EQ(clip->image().size(), QSize(80, 112));  // twice the 100 % page
  EXPECT_TRUE(menus().mnuClearClip.enabled);
  EXPECT_EQ(host.redraws, before + 1);

  responder.answer(vbYes);
  askClearClipboardOnClose();
  // The messages are not cleared in this test, so a count of one also shows that the copy itself
  // said nothing.
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].text, QStringLiteral("Clipboard has image stored.\rDo you want to clear Clipboard?"));
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Clipboard"));
  EXPECT_FALSE(menus().mnuClearClip.enabled);
  EXPECT_TRUE(clip->image().isNull());

  host.nullPages = {1};
  EXPECT_FALSE(mnuCopy_Click(host));
  EXPECT_EQ(responder.messages.last().title, QStringLiteral("Problem Copying to Clipboard"));
  // The item was disabled when the clipboard was cleared, and a failed copy must not enable it
  // again.
  EXPECT_FALSE(menus().mnuClearClip.enabled);
}
