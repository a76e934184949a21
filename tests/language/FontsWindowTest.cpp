// The fonts window: the faces it offers for the first language's character
// set, the slots and defaults OK writes, and what Cancel and the front page do.
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QSettings>
#include <gtest/gtest.h>

#include "ProgramState.h"
#include "RedrawCounter.h"
#include "ScriptedResponder.h"
#include "language/ui/FrmFonts.h"
#include "platform/CharSets.h"

using namespace dw;

namespace {

// Each test starts from a first-start state with a type 4 calendar on page 3 and the same face and
// size in all slots, so a difference afterwards comes from the window.
class FontsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::firstStart();
    Document& d = doc();
    // Type 4 leaves both the caption and the day label frames enabled, so no slot is switched off
    // by the calendar's type.
    d.CalenderType = 4;
    // Page 0 is the front page, where the window shows two slots; another page is needed to work
    // with the rest.
    view().PageIndex = 3;
    for (int n = 0; n < kFontElements; ++n) {
      d.ElementFont[n].Name = QStringLiteral("DejaVu Sans");
      d.ElementFont[n].Size = 12;
    }
    // Cleared last, after the setup has written to the calendar, so a set flag means that OK
    // changed something.
    d.DocumentChanged = false;
  }
  test::ScriptedResponder responder;
  test::RedrawCounter redraws;
};

QStringList entries(const QComboBox* box) {
  QStringList list;
  for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
  return list;
}

TEST_F(FontsWindowTest, OffersOnlyFacesOfTheFirstLanguagesScript) {
  // The character set has to be stored before the window is constructed, because the title and the
  // lists are already built from it when the constructor returns.
  doc().LanguageCharSet[0] = kJapaneseCharSet;
  FrmFonts fonts;
  EXPECT_EQ(fonts.windowTitle(), QStringLiteral("Available Fonts for Selected Character Set [Japanese 128]"));
  const QStringList offered = entries(fonts.ComboFontName[0]);
  if (offered.isEmpty()) GTEST_SKIP() << "no installed font covers Japanese";
  // The faces offered depend on the machine, so each is tested for the script instead of being
  // compared with a fixed list.
  for (const QString& face : offered)
    EXPECT_TRUE(QFontDatabase::writingSystems(face).contains(QFontDatabase::Japanese)) << face.toStdString();
  EXPECT_FALSE(offered.contains(QStringLiteral("Liberation Serif")));
  // One list serves all boxes: the other slots must offer exactly what slot 0 does.
  for (int n = 1; n < kFontElements; ++n) EXPECT_EQ(entries(fonts.ComboFontName[n]), offered) << n;
  // DejaVu Sans has no Japanese: the stored face is not selected, and OK refuses.
  EXPECT_EQ(fonts.ComboFontName[0]->currentIndex(), -1);
  fonts.OKButton_Click();
  EXPECT_EQ(responder.log(), QStringList{QStringLiteral(
                                 "Font Not Selected for One or More Styles|You must select a font for all styles")});
  // A refused OK must stop before writing: no changed mark and no redraw.
  EXPECT_FALSE(doc().DocumentChanged);
  EXPECT_EQ(redraws.redraws, 0);
}

// Calendars name faces this platform lacks ("Arial", "Times New Roman"): each
// box shows the family the page draws in their place, OK takes the window
// without a question and the calendar keeps naming its faces; a face chosen
// in a box replaces the one named.
TEST_F(FontsWindowTest, FacesNotInstalledShowTheFamilyDrawnInTheirPlace) {
  Document& d = doc();
  const QString faces[] = {QStringLiteral("Arial"), QStringLiteral("Times New Roman")};
  // Even slots name Arial and odd ones Times New Roman, so a face written to a neighbouring slot
  // would show.
  for (int n = 0; n < kFontElements; ++n) d.ElementFont[n].Name = faces[n % 2];
  FrmFonts fonts;
  for (int n = 0; n < kFontElements; ++n) {
    // QFontInfo gives the family that is really matched for the requested one, which is what the
    // page is drawn with.
    const QString drawn = QFontInfo(QFont(faces[n % 2])).family();
    ASSERT_NE(drawn, faces[n % 2]) << "the face is installed here";
    EXPECT_EQ(fonts.ComboFontName[n]->currentText(), drawn) << n;
    EXPECT_EQ(fonts.Sample[n]->font().family(), drawn) << n;
  }
  const int other = fonts.ComboFontName[kFontWeekday]->findText(QStringLiteral("DejaVu Serif"));
  ASSERT_GE(other, 0);
  // This one box is changed by hand. OK must tell it from the others, whose shown family also
  // differs from the stored name but was not chosen by the user.
  fonts.ComboFontName[kFontWeekday]->setCurrentIndex(other);
  fonts.OKButton_Click();
  EXPECT_TRUE(responder.log().isEmpty()) << responder.log().join(u'\n').toStdString();
  for (int n = 0; n < kFontElements; ++n)
    EXPECT_EQ(d.ElementFont[n].Name, n == kFontWeekday ? QStringLiteral("DejaVu Serif") : faces[n % 2]) << n;
  EXPECT_EQ(redraws.redraws, 1);
}

TEST_F(FontsWindowTest, OkWritesSlotsMarksChangedAndStoresOnlyTickedDefaults) {
  FrmFonts fonts;
  const int serif = fonts.ComboFontName[kFontWeekday]->findText(QStringLiteral("DejaVu Serif"));
  ASSERT_GE(serif, 0);
  fonts.ComboFontName[kFontWeekday]->setCurrentIndex(serif);
  fonts.CheckBold[kFontWeekday]->setChecked(true);
  fonts.ComboSize[kFontWeekday]->setCurrentText(QStringLiteral("20"));
  fonts.CheckDefault[kFontWeekday]->setChecked(true);
  test::ScriptedDialogs dialogs;
  // The colour is queued before the click that asks for it. It ends up as 0xff in the slot and as
  // the text "255" in the settings.
  dialogs.colours.push_back(0x0000ffu);
  fonts.Image1_Click(kFontWeekday);
  fonts.OKButton_Click();
  EXPECT_TRUE(responder.log().isEmpty());
  const ElementFontRecord& f = doc().ElementFont[kFontWeekday];
  EXPECT_EQ(f.Name, QStringLiteral("DejaVu Serif"));
  EXPECT_TRUE(f.Bold);
  EXPECT_EQ(f.Size, 20);
  EXPECT_EQ(f.Color, 0xff);
  // The title slot was not touched in the window, so it keeps the size 12 given in SetUp.
  EXPECT_EQ(doc().ElementFont[kFontTitle].Size, 12);
  EXPECT_TRUE(doc().DocumentChanged);
  EXPECT_EQ(redraws.redraws, 1);
  // The settings are read back through an object of the test's own, so the check covers what was
  // stored and not the window's state.
  QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Daywright"), QStringLiteral("Daywright"));
  s.beginGroup(QStringLiteral("Settings"));
  QStringList keys = s.childKeys();
  // Sorted so that the comparison does not depend on the order in which the keys are returned.
  keys.sort();
  // The digit is the slot's number. The exact list also shows that unticked slots store nothing
  // and that the size, though changed to 20, gets no key.
  EXPECT_EQ(keys, (QStringList{"DefaultFont3", "DefaultFontBold3", "DefaultFontColor3", "DefaultFontItalic3",
                               "DefaultFontUnderline3"}));
  EXPECT_EQ(s.value("DefaultFont3").toString(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(s.value("DefaultFontBold3").toString(), QStringLiteral("True"));
  EXPECT_EQ(s.value("DefaultFontColor3").toString(), QStringLiteral("255"));
}

TEST_F(FontsWindowTest, OkWithoutChangesRedrawsButLeavesTheCalendarUnchanged) {
  FrmFonts fonts;
  fonts.OKButton_Click();
  EXPECT_FALSE(doc().DocumentChanged);
  // OK redraws once even when nothing differs; just the changed mark depends on a difference.
  EXPECT_EQ(redraws.redraws, 1);
}

TEST_F(FontsWindowTest, CancelKeepsEverySlot) {
  // A copy by value, taken before the window exists, so it cannot follow later writes to the
  // slots.
  const auto before = doc().ElementFont;
  {
    // The inner scope destroys the window before the comparison, so a write made on closing would
    // be caught too.
    FrmFonts fonts;
    fonts.CheckItalic[kFontTitle]->setChecked(true);
    fonts.ComboSize[kFontDayLabel]->setCurrentText(QStringLiteral("48"));
    fonts.reject();
  }
  EXPECT_EQ(doc().ElementFont, before);
  EXPECT_FALSE(doc().DocumentChanged);
}

TEST_F(FontsWindowTest, FrontPageShowsAndChecksOnlyItsTwoSlots) {
  view().PageIndex = 0;
  // This slot is hidden on the front page. Its unusual name makes it visible if OK writes to a
  // slot the user could not see.
  doc().ElementFont[kFontTitle].Name = QStringLiteral("No Such Face");
  FrmFonts fonts;
  for (int n = 0; n < kFontElements; ++n)
    EXPECT_EQ(fonts.Frame1[n]->isVisibleTo(&fonts), n == kFontFrontTitle || n == kFontFrontText) << n;
  fonts.CheckBold[kFontFrontText]->setChecked(true);
  fonts.OKButton_Click();
  EXPECT_TRUE(responder.log().isEmpty());
  EXPECT_TRUE(doc().ElementFont[kFontFrontText].Bold);
  // The unselected hidden slot keeps its face.
  EXPECT_EQ(doc().ElementFont[kFontTitle].Name, QStringLiteral("No Such Face"));
}

TEST_F(FontsWindowTest, DayLabelAndCaptionFramesFollowTheType) {
  struct Case { int type; bool caption; bool dayLabel; };
  // The three types cover both frames off, the day label alone, and both on.
  for (const Case c : {Case{5, false, false}, Case{0, false, true}, Case{4, true, true}}) {
    doc().CalenderType = c.type;
    // A new window for each case, since the frames are checked straight after construction and
    // must follow the type stored just before.
    FrmFonts fonts;
    EXPECT_EQ(fonts.Frame1[kFontCaption]->isEnabled(), c.caption) << c.type;
    EXPECT_EQ(fonts.Frame1[kFontDayLabel]->isEnabled(), c.dayLabel) << c.type;
  }
}

}  // namespace
