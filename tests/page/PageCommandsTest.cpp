// The page element commands on the document: extra-text slots and quick
// entry, box alignment, copying and fitting, removing all pictures, the
// default logo and the picture editor's hand-back.
#include <QFile>
#include <gtest/gtest.h>

#include "ProgramState.h"
#include "ScopedDocumentHost.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "page/PageCommands.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"

using namespace dw;

namespace {

class PageCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    test::firstStart();
    printer().paperSize = kPaperA4;  // 11906 twips wide
    doc().Year = 2024;
  }
  void TearDown() override { resetPrinter(); }
  void show(int type, int page, int week = 1) {
    doc().CalenderType = type;
    view().PageIndex = page;
    view().CurrentWeek = week;
  }
  test::ScriptedResponder responder;
};

}  // namespace

TEST_F(PageCommands, QuickEntryStoresAppendsAndReportsByTheSlotRange) {
  show(1, 3);
  doc().ExtraText[3] = QStringLiteral("Trip");
  EXPECT_TRUE(quickEntryExtraTexts(QStringLiteral("03 Meeting\r\n01 New year\r\n12 Party\r\n")));
  EXPECT_EQ(doc().ExtraText[3], QStringLiteral("Trip\r\nMeeting"));
  EXPECT_EQ(doc().ExtraText[1], QStringLiteral("New year"));
  EXPECT_EQ(doc().ExtraText[12], QStringLiteral("Party"));
  EXPECT_TRUE(doc().DocumentChanged);
  EXPECT_TRUE(responder.messages.isEmpty());  // the empty last line is passed over

  // Badly formatted lines and numbers out of range, OK on each.
  EXPECT_TRUE(quickEntryExtraTexts(QStringLiteral("00 Text\r\n13 Text\r\n7 Text\r\n07")));
  ASSERT_EQ(responder.messages.size(), 4);
  EXPECT_EQ(responder.messages[0].text,
            QStringLiteral("00 is not a valid month number (01 to 12)\r\nLine 1 was ignored.\r\n\r\n\"00 Text\"\r\n\r\n"
                           "Lines must be in the format MM Text\r\neg 01 Text for January"));
  EXPECT_TRUE(responder.messages[1].text.startsWith(QStringLiteral("13 is not a valid month")));
  EXPECT_EQ(responder.messages[2].text,
            QStringLiteral("Line 3 is incorrectly formatted and was ignored.\r\n\r\n\"7 Text\"\r\n\r\n"
                           "Lines must be in the format MM Text\r\neg 01 Text for January"));
  EXPECT_TRUE(responder.messages[3].text.startsWith(QStringLiteral("Line 4 is incorrectly")));
  for (const auto& m : responder.messages) {
    EXPECT_EQ(m.title, QStringLiteral("Incorrect Format"));
    EXPECT_EQ(m.style, vbExclamation | vbOKCancel);
  }

  // Week planners take weeks 1 to 53.
  responder.messages.clear();
  show(11, 1, 5);
  EXPECT_TRUE(quickEntryExtraTexts(QStringLiteral("53 Last\r\n54 Text")));
  EXPECT_EQ(doc().ExtraText[53], QStringLiteral("Last"));
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_TRUE(responder.messages[0].text.startsWith(QStringLiteral("54 is not a valid week number (01 to 53)")));
  EXPECT_TRUE(responder.messages[0].text.endsWith(QStringLiteral("eg 12 Text for week twelve ")));

  // Cancel on the third of five lines: the two before stay, the rest is not read.
  responder.messages.clear();
  show(1, 3);
  doc().ExtraText.fill(QString());
  doc().DocumentChanged = false;
  responder.answer(vbCancel);
  EXPECT_FALSE(quickEntryExtraTexts(QStringLiteral("01 a\r\n02 b\r\nbad\r\n04 d\r\n05 e")));
  EXPECT_EQ(doc().ExtraText[2], QStringLiteral("b"));
  EXPECT_TRUE(doc().ExtraText[4].isEmpty());
  EXPECT_TRUE(doc().DocumentChanged);
  EXPECT_EQ(responder.messages.size(), 1);
}

TEST_F(PageCommands, ExtraTextSlotsCaptionsAndPrompts) {
  show(2, 3);  // strip: months 3 and 4
  EXPECT_EQ(extraTextSlot(1), 4);
  EXPECT_TRUE(extraTextSecondHalfOffered());
  EXPECT_EQ(extraTextEditCaption(1), QStringLiteral("Add/Edit Extra Text for April"));
  EXPECT_EQ(extraTextPrompt(0), QStringLiteral("Add extra text here for March:"));
  menus().mnuMultiMonth.checked = true;
  view().YearOffset = 1;
  EXPECT_EQ(extraTextSlot(0), 15);
  EXPECT_EQ(extraTextPrompt(0), QStringLiteral("Add extra text here for March (Year + 1):"));
  view().YearOffset = 0;
  show(12, 1, 53);
  EXPECT_FALSE(extraTextSecondHalfOffered());
  EXPECT_EQ(extraTextEditCaption(0), QStringLiteral("Add/Edit Extra Text for Week 53"));
  EXPECT_EQ(extraTextPrompt(0), QStringLiteral("Add extra text here for week number 53:"));
  show(1, 5);
  EXPECT_FALSE(extraTextSecondHalfOffered());
  show(0, 1);
  EXPECT_EQ(extraTextSlot(0), 1);
  EXPECT_EQ(extraTextEditCaption(0), QStringLiteral("Add/Edit Extra Text for Year Planner"));
  show(1, 0);
  EXPECT_EQ(extraTextEditCaption(0), QStringLiteral("Add/Edit Extra Text for front Page"));
}

TEST_F(PageCommands, AlignmentKeepsToTheMarginsAndTheHalfShown) {
  struct Case {
    int type, page, week, marginLeft, width, index, left;
  };
  const Case cases[] = {
      {1, 3, 1, 1440, 400, 0, 121},  // 1440 × 1000 / 11906 = 120.94
      {1, 3, 1, 0, 400, 1, 300},
      {2, 4, 1, 0, 400, 1, 550},     // right half of a strip page
      {12, 1, 7, 0, 100, 2, 400},    // week 7: left half
      {29, 1, 9, 0, 100, 2, 900},    // a week planner's box of the week shown
  };
  for (const Case& c : cases) {
    show(c.type, c.page, c.week);
    doc().Margin = {c.marginLeft, 0, 0, 0};
    const int slot = boxSlot(BoxKind::Picture);
    doc().PicWidth[std::size_t(slot)] = c.width;
    doc().PicHeight[std::size_t(slot)] = 100;
    doc().DocumentChanged = false;
    alignBox(BoxKind::Picture, c.index);
    EXPECT_EQ(doc().PicLeft[std::size_t(slot)], c.left) << c.type << " " << c.index;
    EXPECT_TRUE(doc().DocumentChanged);
  }
  // Logos are marked changed too, and on one-page types use slot 1.
  show(0, 1);
  doc().LogoPicWidth[1] = 200;
  doc().DocumentChanged = false;
  alignBox(BoxKind::Logo, 2);
  EXPECT_EQ(doc().LogoPicLeft[1], 800);
  EXPECT_TRUE(doc().DocumentChanged);
}

TEST_F(PageCommands, CopyingABoxKeepsEachHalfAndTheSlotRange) {
  show(2, 4);
  doc().PicLeft[4] = 600, doc().PicTop[4] = 50, doc().PicWidth[4] = 300, doc().PicHeight[4] = 200;
  responder.answer(vbYes);
  EXPECT_TRUE(applyBoxToAll(BoxKind::Picture));
  for (int s = 1; s <= 12; ++s) {
    EXPECT_EQ(doc().PicLeft[std::size_t(s)], s % 2 ? 100 : 600) << s;
    EXPECT_EQ(doc().PicHeight[std::size_t(s)], 200);
  }
  // No: nothing changes.
  doc().PicLeft[1] = 7;
  responder.answer(vbNo);
  EXPECT_FALSE(applyBoxToAll(BoxKind::Picture));
  EXPECT_EQ(doc().PicLeft[1], 7);

  // A box of the year after is the source on its page; logos reach slots 0 to 36.
  show(1, 2);
  menus().mnuMultiMonth.checked = true;
  view().YearOffset = 1;
  doc().LogoPicLeft[14] = 321, doc().LogoPicWidth[14] = 50, doc().LogoPicHeight[14] = 40;
  doc().LogoPicLeft[37] = 9;
  EXPECT_TRUE(applyBoxToAll(BoxKind::Logo));
  EXPECT_EQ(doc().LogoPicLeft[0], 321);
  EXPECT_EQ(doc().LogoPicLeft[36], 321);
  EXPECT_EQ(doc().LogoPicLeft[37], 9);
  doc().PicLeft[14] = 444, doc().PicWidth[14] = 10, doc().PicHeight[14] = 10;
  responder.answer(vbYes);
  EXPECT_TRUE(applyBoxToAll(BoxKind::Picture));
  EXPECT_EQ(doc().PicLeft[5], 444);
}

TEST_F(PageCommands, FitRemoveAllDefaultLogoAndThePictureEditor) {
  // The calendar block (50, 100, 900, 600): the picture goes below the
  // headings of the type's grid (February 2024 has 29 days); halves to even.
  struct Fit { int type, page, twoLines, slot, left, top, width, height; };
  const Fit fits[] = {
      {4, 3, 0, 3, 50, 186, 900, 514},   {16, 3, 0, 3, 50, 186, 900, 514}, {20, 2, 0, 2, 50, 120, 900, 580},
      {18, 1, 0, 1, 162, 115, 788, 585}, {19, 12, 40, 26, 50, 140, 900, 560},
      {1, 3, 0, 3, -1, -1, -1, -1},  // no fit: the box stays
  };
  for (const Fit& f : fits) {
    SCOPED_TRACE(f.type);
    show(f.type, f.page);
    doc().CalLeft = 50, doc().CalTop = 100, doc().CalWidth = 900, doc().CalHeight = 600;
    const auto s = std::size_t(f.slot);
    doc().PicLeft[s] = doc().PicTop[s] = doc().PicWidth[s] = doc().PicHeight[s] = -1;
    doc().DocumentChanged = false;
    EXPECT_TRUE(fitPictureToCalendar(f.twoLines));
    EXPECT_TRUE(doc().DocumentChanged);
    EXPECT_EQ((std::array{doc().PicLeft[s], doc().PicTop[s], doc().PicWidth[s], doc().PicHeight[s]}),
              (std::array{f.left, f.top, f.width, f.height}));
  }
  view().PageIndex = 0;
  EXPECT_FALSE(fitPictureToCalendar(0));

  // Every slot the file keeps loses its picture, caption and frame.
  show(11, 1);
  for (int s : {0, 12, 13, 53}) {
    doc().Picture[std::size_t(s)] = QStringLiteral("p.jpg");
    doc().PictureCaption[std::size_t(s)] = QStringLiteral("c");
    doc().PictureBorder[std::size_t(s)] = true;
  }
  removeAllPictures();
  for (int s : {0, 12, 13, 53}) {
    EXPECT_TRUE(doc().Picture[std::size_t(s)].isEmpty()) << s;
    EXPECT_TRUE(doc().PictureCaption[std::size_t(s)].isEmpty());
    EXPECT_FALSE(doc().PictureBorder[std::size_t(s)]);
  }

  // The default logo: refused with a message while its file is missing.
  const QString logo = test::freshFolder(QStringLiteral("logo")) + QStringLiteral("/logo.png");
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("DefaultLOGO"), logo);
  EXPECT_FALSE(useDefaultLogoEverywhere());
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Default Logo Picture"));
  QFile(logo).open(QIODevice::WriteOnly);
  EXPECT_TRUE(useDefaultLogoEverywhere());
  EXPECT_EQ(doc().LogoPicture[53], logo);

  // The editor works on the week shown, and a picture saved elsewhere is taken on Yes.
  struct Editor : test::ScopedDocumentHost {
    QString opened, saved;
    void showPictureEditor(QString& file) override {
      opened = file;
      file = saved;
    }
  } editor;
  editor.saved = logo;
  show(11, 1, 9);
  doc().Picture[9] = QStringLiteral("week9.jpg");
  doc().DocumentChanged = false;
  responder.answer(vbYes);
  EXPECT_TRUE(composePagePicture());
  EXPECT_EQ(editor.opened, QStringLiteral("week9.jpg"));
  EXPECT_EQ(doc().Picture[9], logo);
  EXPECT_TRUE(doc().Picture[1].isEmpty());
  EXPECT_TRUE(doc().DocumentChanged);
}
