/*
 * Saves calendars with SaveAll, loads them back with Initiate, and checks both the bytes on disk
 * and the state a load leaves behind. The calendar, the menus and the printer are program-wide
 * objects reached through doc(), menus() and printer(), so a test starts from a reset state and
 * usually fills it with newCalendar. SaveAll writes to doc().FilePath, which has to be set first,
 * while Initiate takes a path and replaces the open calendar. A round trip is compared with
 * storedForm, the saved document less what its type does not store. Where a load or save puts up a
 * message, a ScriptedResponder records it and gives the scripted answer.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

#include "DocumentFixture.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "base/App.h"
#include "base/DateRules.h"
#include "base/SafeFile.h"
#include "document/CalendarFile.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/DocumentHost.h"
#include "document/MenuState.h"
#include "document/NewCalendar.h"
#include "platform/CodePage.h"
#include "platform/Printer.h"

using namespace dw;

namespace {

// A file that cannot be opened reads as empty, so it shows up in a test as a difference in
// content.
QByteArray readFile(const QString& p) {
  QFile f(p);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}
// Gives the path back so that a call can stand inside Initiate(...). Opening for writing empties
// an existing file, so one name serves case after case, and the bytes are on disk once f is
// destroyed at the return.
QString writeFile(const QString& p, const QByteArray& bytes) {
  QFile f(p);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  return p;
}

// The first line in which two files differ, for readable failures.
QString firstDifference(const QByteArray& a, const QByteArray& b) {
  // Only the line feed is cut off: the carriage return stays at the end of each piece, so files
  // that differ in their line endings alone are told apart too.
  const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
  for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
    QByteArray x = i < la.size() ? la[i] : "<end>", y = i < lb.size() ? lb[i] : "<end>";
    // Both texts go in with one arg call, so a percent sign and digit inside a file's line is not
    // taken for a place to fill.
    if (x != y) return QStringLiteral("line %1: %2 | %3").arg(i + 1).arg(QString::fromUtf8(x), QString::fromUtf8(y));
  }
  // Equal files give a null string, which becomes the empty std::string the round-trip test
  // compares with.
  return {};
}

class CalendarFileTest : public ::testing::Test {
 protected:
  // The round-trip test also calls this by hand before each type, so it has to give a clean start
  // however often it runs in one test.
  void SetUp() override {
    test::resetDocumentState();
    folder = test::freshFolder(QStringLiteral("cld"));
  }
  // A new calendar of the type for 2027 with a little of everything a user adds.
  void newCalendar(int type) {
    // Set before the template opens, which keeps it: the files saved from here carry "Year= 2027".
    doc().Year = 2027;
    OpenTemplate(type, false);
    Document& d = doc();
    // The first argument is the year relative to the calendar's: 0 is written under "DayLabel-",
    // -1 under "DayLabelPY-" and 1 under "DayLabelNY-", followed by month and day. The line break
    // is stored as "||".
    d.DayLabel(0, 3, 17) = QStringLiteral("St Patrick\r\nParade");
    d.DayLabel(-1, 12, 31) = QStringLiteral("Old year");
    d.DayLabel(1, 1, 1) = QStringLiteral("New year");
    d.DayHighlight(0, 3, 17) = kHighlight1;
    // The year after 2027 is a leap year, so 29 February exists there. The two flags together are
    // the 66 that another test looks for as "HighlightNY-2-29=66".
    d.DayHighlight(1, 2, 29) = kHighlight2 | kHighlightShaded;
    d.ExtraText[3] = QStringLiteral("Line one\r\nLine two");
    d.TxTLeft[3] = 10, d.TxTTop[3] = 20, d.TxTWidth[3] = 300, d.TxTHeight[3] = 100;
    // The front page's text and title where the user dragged them.
    d.TxTLeft[0] = 1200, d.TxTTop[0] = 14000, d.TxTWidth[0] = 5000, d.TxTHeight[0] = 900;
    d.CalTitleLeft = 700, d.CalTitleTop = 400, d.CalTitleWidth = 9000, d.CalTitleHeight = 2500;
    d.LogoPicture[2] = QStringLiteral("/pictures/logo.png");
    d.LogoPicLeft[2] = 5, d.LogoPicTop[2] = 6, d.LogoPicWidth[2] = 70, d.LogoPicHeight[2] = 80;
    d.Picture[1] = QStringLiteral("/pictures/january.jpg");
    d.PictureCaption[1] = QStringLiteral("Snow");
    d.PictureBorder[1] = true;
    d.PicLeft[1] = 100, d.PicTop[1] = 50, d.PicWidth[1] = 800, d.PicHeight[1] = 400;
    // Columns belong to type 20 and the date of delivery to type 18. storedForm clears them for
    // the other types, so a new field of one type needs a line both here and there.
    if (type == 20) {
      d.NumCols = 4;
      d.ColHeaders = QStringLiteral("A;B;C;D");
    }
    if (type == 18) d.EDD = dateSerial(2027, 5, 1);
    menus().mnuDLMoon.checked = true;
    menus().mnuDLNationalEvents[kNatUSA].checked = true;
  }
  QString path(const QString& name) const { return folder + u'/' + name; }
  QString folder;
};

// What a calendar file carries for a document of its type: the fields a file
// of that type leaves out are reset, as a load gives them.
Document storedForm(Document d, const MenuState& m) {
  // d is a copy, so the caller's saved document stays as it was.
  const int t = d.CalenderType;
  const bool single = isSinglePageType(t);
  if (t != 20) d.NumCols = 0, d.ColHeaders.clear();
  if (t != 18) d.EDD = 0;
  // The last slot whose picture the file carries. The usual end is 36, so a file of type 4 has
  // "Picture 36" and no "Picture 37". The limit is for pictures only: logos are kept in all slots.
  const int pictureEnd = isWeekPlannerType(t) ? 53 : t == 19 ? 30 : 36;
  for (int n = 0; n < kPageSlots; ++n) {
    if (!hasPictures(t) || n > pictureEnd) d.Picture[n].clear(), d.PictureCaption[n].clear(), d.PictureBorder[n] = false;
    // A rectangle counts as set only when its width is above 0; otherwise all four numbers go to 0
    // together. Slot 0 keeps its rectangle in single-page types only.
    if (!hasPictures(t) || d.PicWidth[n] <= 0 || (n == 0 && !single)) d.PicLeft[n] = d.PicTop[n] = d.PicWidth[n] = d.PicHeight[n] = 0;
    if (d.LogoPicWidth[n] <= 0 || (n == 0 && !single))
      d.LogoPicLeft[n] = d.LogoPicTop[n] = d.LogoPicWidth[n] = d.LogoPicHeight[n] = 0;
  }
  // The suffix is stored only while item 2 of the year formats is checked, which is why the menus
  // are needed here beside the document.
  if (!m.mnuYearFormat[2].checked) d.CustomYearSuffix.clear();
  // IsBilingual takes no argument, so it answers for the calendar open at the moment and not for
  // d. Call storedForm while the open calendar has the same language setting as the document
  // passed in.
  if (!IsBilingual()) d.LanguageLCID[1] = d.LanguageCharSet[1] = d.LanguageSection[1] = 0;
  // Single-page types have no front page, so its title, text, colours and rectangles are not in
  // the file and come back as these defaults.
  if (single) {
    d.CalendarTitle.clear(), d.FPText.clear();
    d.FrontPageBackgroundColour = 0xFFFFFF, d.FrontPageBorderColour = 0;
    d.TxTLeft[0] = d.TxTTop[0] = d.TxTWidth[0] = d.TxTHeight[0] = 0;
    d.CalTitleLeft = d.CalTitleTop = d.CalTitleWidth = d.CalTitleHeight = 0;
    // The fonts of elements 6 and 7 are left out of single-page files. Size 0 and an empty name
    // are right only after doc().reset(), because a load keeps whatever size and name it finds
    // there.
    for (int n : {6, 7}) {
      ElementFontRecord& f = d.ElementFont[n];
      f.Bold = f.Italic = f.Underline = false, f.Color = 0;
      f.Size = 0, f.Name.clear();  // kept from the calendar open before (reset here)
    }
  }
  return d;
}

// Names of the fields in which two documents differ, for readable failures.
std::string differences(const Document& a, const Document& b) {
  std::string out;
  // Adds the name of a group of fields that differ, followed by a blank. This text only explains a
  // failure: sameContent decides, and the test macro builds the message only when that says no.
  auto cmp = [&](const char* name, bool same) {
    if (!same) out += std::string(name) + " ";
  };
  cmp("CalenderType", a.CalenderType == b.CalenderType);
  cmp("Year", a.Year == b.Year);
  cmp("NumCols/ColHeaders/EDD", a.NumCols == b.NumCols && a.ColHeaders == b.ColHeaders && a.EDD == b.EDD);
  cmp("Margin", a.Margin == b.Margin);
  cmp("Border", a.BorderStyle == b.BorderStyle && a.BorderColor == b.BorderColor);
  cmp("colours", a.ShadeColour == b.ShadeColour && a.HighlightColour == b.HighlightColour &&
                     a.FrontPageBackgroundColour == b.FrontPageBackgroundColour &&
                     a.FrontPageBorderColour == b.FrontPageBorderColour);
  cmp("CustomYearSuffix", a.CustomYearSuffix == b.CustomYearSuffix);
  cmp("languages", a.LanguageLCID == b.LanguageLCID && a.LanguageCharSet == b.LanguageCharSet &&
                       a.LanguageSection == b.LanguageSection);
  // Fonts are named one by one, for example "ElementFont6", since single-page types treat elements
  // 6 and 7 unlike the others.
  for (int n = 0; n < kFontElements; ++n)
    if (!(a.ElementFont[n] == b.ElementFont[n])) out += "ElementFont" + std::to_string(n) + " ";
  cmp("Picture", a.Picture == b.Picture && a.PictureCaption == b.PictureCaption && a.PictureBorder == b.PictureBorder);
  cmp("LogoPicture", a.LogoPicture == b.LogoPicture);
  cmp("PicRect", a.PicLeft == b.PicLeft && a.PicTop == b.PicTop && a.PicWidth == b.PicWidth && a.PicHeight == b.PicHeight);
  cmp("LogoRect", a.LogoPicLeft == b.LogoPicLeft && a.LogoPicTop == b.LogoPicTop && a.LogoPicWidth == b.LogoPicWidth &&
                      a.LogoPicHeight == b.LogoPicHeight);
  cmp("TxTRect", a.TxTLeft == b.TxTLeft && a.TxTTop == b.TxTTop && a.TxTWidth == b.TxTWidth && a.TxTHeight == b.TxTHeight);
  cmp("ExtraText", a.ExtraText == b.ExtraText);
  cmp("CalRect", a.CalLeft == b.CalLeft && a.CalTop == b.CalTop && a.CalWidth == b.CalWidth && a.CalHeight == b.CalHeight);
  cmp("FrontPage", a.CalendarTitle == b.CalendarTitle && a.FPText == b.FPText && a.CalTitleLeft == b.CalTitleLeft &&
                       a.CalTitleTop == b.CalTitleTop && a.CalTitleWidth == b.CalTitleWidth &&
                       a.CalTitleHeight == b.CalTitleHeight);
  cmp("DayLabel", a.DayLabel == b.DayLabel);
  cmp("DayHighlight", a.DayHighlight == b.DayHighlight);
  return out;
}

// Compares only the check marks that a calendar file stores, where the == of MenuState used for
// rejected files compares the states themselves.
bool sameStoredMenus(const MenuState& a, const MenuState& b) {
  auto checks = [](const MenuState& m) {
    // Both states pass through this same lambda, so equal positions in the two lists mean the same
    // menu item. A menu that a file newly stores has to be added here, or the round trip will not
    // notice its loss.
    QList<bool> c = {m.mnuLandscape.checked, m.mnuBorderStyle.checked, m.mnuLayoutNoGrid.checked,
                     m.mnuFPBorder.checked, m.mnuPromotionInclude.checked, m.mnuAmerican.checked,
                     m.mnuNoSunday.checked, m.mnuNoSaturday.checked, m.mnuLanguageBilingual.checked,
                     m.mnuEasterMark.checked, m.mnuPesachMark.checked, m.mnuDLOrthodox.checked,
                     m.mnuDLIslamic.checked, m.mnuDLJewish.checked, m.mnuDLMoon.checked};
    // The five groups can share a loop because the braces hold pointers of one type.
    for (const auto* g : {&m.mnuTitleAlignH, &m.mnuPromAlignH, &m.mnuExtraTextJustifyH, &m.mnuDLWeekNos,
                          &m.mnuDLdaylightsaving})
      for (const MenuItem& i : *g) c << i.checked;
    for (const MenuItem& i : m.mnuDLChristian) c << i.checked;
    for (const MenuItem& i : m.mnuDLNationalEvents) c << i.checked;
    for (const MenuItem& i : m.mnuYearFormat) c << i.checked;
    return c;
  };
  return checks(a) == checks(b);
}

}  // namespace

TEST_F(CalendarFileTest, EveryTypeRoundTripsExactly) {
  for (int type = 0; type < kCalendarTypes; ++type) {
    // Adds the type number to each failure message inside the loop.
    SCOPED_TRACE(type);
    // Without this, labels, pictures and menu marks of the type before would still be set when the
    // next calendar is made.
    SetUp();
    newCalendar(type);
    const QString first = path(QStringLiteral("first.cld")), second = path(QStringLiteral("second.cld"));
    doc().FilePath = first;
    ASSERT_TRUE(SaveAll());
    EXPECT_FALSE(doc().DocumentChanged);
    // Taken before the reset and the load below, because doc() is the one document of the program
    // and both overwrite it.
    const Document saved = doc();
    const MenuState savedMenus = menus();

    doc().reset();  // loading must not depend on what was open
    ASSERT_TRUE(Initiate(first));
    // storedForm is worked out after the load, so its question about the languages is answered by
    // the calendar just read.
    EXPECT_TRUE(doc().sameContent(storedForm(saved, savedMenus)))
        << differences(doc(), storedForm(saved, savedMenus));
    EXPECT_TRUE(sameStoredMenus(menus(), savedMenus));
    EXPECT_EQ(doc().EasterDate, getEaster(2027));
    EXPECT_EQ(doc().PesachDate, getPesach(2027));
    EXPECT_EQ(doc().FilePath, first);

    // The loaded calendar, saved under another name, must give the same bytes. This also catches
    // what the field comparison cannot see, such as a changed order or spelling of keys.
    doc().FilePath = second;
    ASSERT_TRUE(SaveAll());
    EXPECT_EQ(firstDifference(readFile(first), readFile(second)).toStdString(), std::string());
  }
}

TEST_F(CalendarFileTest, FrontPageRectanglesAreStoredUnderTheirKeysWithoutANumber) {
  newCalendar(1);
  doc().FilePath = path(QStringLiteral("front.cld"));
  ASSERT_TRUE(SaveAll());
  const QByteArray bytes = readFile(doc().FilePath);
  // The line breaks at both ends make the search match whole lines, and the four keys have to
  // follow one another directly.
  for (const char* line : {"\r\nTxTLeft=1200\r\nTxTTop=14000\r\nTxTWidth=5000\r\nTxTHeight=900\r\n",
                           "\r\nCalTitleLeft=700\r\nCalTitleTop=400\r\nCalTitleWidth=9000\r\nCalTitleHeight=2500\r\n"})
    EXPECT_TRUE(bytes.contains(line)) << line;
  EXPECT_FALSE(bytes.contains("TxTLeft0"));
  EXPECT_FALSE(bytes.contains("CalTitleLeft0"));

  // A file this program wrote with the numbered keys still opens with its
  // rectangles, and is saved with the right keys.
  QByteArray old = bytes;
  // Turns the new file into the older form. The searched text ends in "=", so only the keys
  // without a number change: "TxTLeft=1200" becomes "TxTLeft0=1200", while "TxTLeft3=10" stays.
  old.replace("\r\nTxTLeft=", "\r\nTxTLeft0=").replace("\r\nTxTTop=", "\r\nTxTTop0=");
  old.replace("\r\nTxTWidth=", "\r\nTxTWidth0=").replace("\r\nTxTHeight=", "\r\nTxTHeight0=");
  old.replace("\r\nCalTitleLeft=", "\r\nCalTitleLeft0=").replace("\r\nCalTitleTop=", "\r\nCalTitleTop0=");
  old.replace("\r\nCalTitleWidth=", "\r\nCalTitleWidth0=").replace("\r\nCalTitleHeight=", "\r\nCalTitleHeight0=");
  // Makes sure the replacements found something; with an unchanged file the rest would prove
  // nothing about the numbered keys.
  ASSERT_NE(old, bytes);
  writeFile(path(QStringLiteral("old.cld")), old);
  // Clears the rectangles newCalendar set, so that the values below can only come from the file.
  doc().reset();
  ASSERT_TRUE(Initiate(path(QStringLiteral("old.cld"))));
  EXPECT_EQ(doc().TxTLeft[0], 1200);
  EXPECT_EQ(doc().TxTHeight[0], 900);
  EXPECT_EQ(doc().CalTitleTop, 400);
  EXPECT_EQ(doc().CalTitleWidth, 9000);
  // Initiate made old.cld the calendar's own path, so this writes over it. The result must equal
  // the first file byte for byte.
  ASSERT_TRUE(SaveAll());
  EXPECT_EQ(readFile(path(QStringLiteral("old.cld"))), bytes);
}

TEST_F(CalendarFileTest, WritesKeysInTheFileOrderAndForms) {
  newCalendar(4);
  doc().FilePath = path(QStringLiteral("c.cld"));
  ASSERT_TRUE(SaveAll());
  const QByteArray bytes = readFile(doc().FilePath);
  const QList<QByteArray> lines = bytes.split('\n');
  ASSERT_GT(lines.size(), 3);
  EXPECT_EQ(lines[0], "[Daywright]\r");
  EXPECT_EQ(lines[1], "Year= 2027\r");  // blank-signed
  EXPECT_EQ(lines[2], "Font Size 0= 36\r");
  // The blank before "=" is part of some key names and not of others, and a number has a blank
  // before it under some keys only, so each form is checked literally. "||" stands for a line
  // break. The title comes from the template, as newCalendar sets none.
  for (const char* line : {"\r\nBorder Style = 1\r\n", "\r\nPortrait =True\r\n", "\r\nCalender Type =4\r\n",
                           "\r\nPicture Caption 1=Snow\r\n", "\r\nMargin1=1134\r\n",
                           "\r\nDayLabel-3-17=St Patrick||Parade\r\n", "\r\nHighlightNY-2-29=66\r\n",
                           "\r\nExtraText3=Line one||Line two\r\n", "\r\nPaperSize=9\r\n",
                           "\r\nCalendarTitle=My||Calendar||Title\r\n"})
    EXPECT_TRUE(bytes.contains(line)) << line;
  // Order: fonts 0-5, 8, 9, then 6 and 7; highlight before label; extra text before its rectangle.
  auto at = [&](const char* key) { return bytes.indexOf(QByteArray("\r\n") + key); };
  // at() gives the offset of a key at the start of a line, or -1 when there is none. A result
  // below 0 further down therefore means that the key is absent.
  EXPECT_LT(at("Font Size 9"), at("Font Size 6"));
  EXPECT_LT(at("Font Size 7"), at("Border Style "));
  EXPECT_LT(at("Highlight-3-17"), at("DayLabel-3-17"));
  EXPECT_LT(at("DayLabelPY-12-31"), at("DayLabelNY-1-1") < 0 ? INT_MAX : at("PromAlign"));
  EXPECT_LT(at("ExtraText3"), at("TxTLeft3"));
  EXPECT_LT(at("TxTLeft3"), at("FrontPageBorder"));
  // Not bilingual: no second language; type 4 writes picture slots 0..36 only.
  EXPECT_LT(at("Bilingual"), 0);
  EXPECT_LT(at("Language2"), 0);
  // Only slot 1 has a picture, so this shows that slots without one are written as well.
  EXPECT_GT(at("Picture 36"), 0);
  EXPECT_LT(at("Picture 37"), 0);
  // The texts of newCalendar fit the calendar's code page, so the file needs no mark for UTF-8.
  EXPECT_FALSE(bytes.contains("Encoding"));
}

TEST_F(CalendarFileTest, SinglePageTypesLeaveOutTheFrontPage) {
  newCalendar(0);
  doc().ElementFont[6].Size = 33;
  doc().ElementFont[6].Name = QStringLiteral("Kept Face");
  doc().FilePath = path(QStringLiteral("yp.cld"));
  ASSERT_TRUE(SaveAll());
  const QByteArray bytes = readFile(doc().FilePath);
  // The line break before "Picture " matters: the logo in slot 2 is stored as "LogoPicture 2",
  // which contains the bare word.
  for (const char* key : {"Font Size 6", "Font Name 7", "FrontPageBorder", "CalendarTitle", "FPText", "\nPicture "})
    EXPECT_FALSE(bytes.contains(key)) << key;
  // Loading keeps the open calendar's sizes and names of elements 6 and 7.
  doc().ElementFont[6].Size = 20;
  // Differs from the "Kept Face" that was set at the time of the save, so the check below can tell
  // the open calendar's name from the saved one. The front page text set next is the opposite
  // case: a load clears it.
  doc().ElementFont[6].Name = QStringLiteral("Open Face");
  doc().FPText = QStringLiteral("from the previous calendar");
  ASSERT_TRUE(Initiate(doc().FilePath));
  EXPECT_EQ(doc().ElementFont[6].Size, 20);
  EXPECT_EQ(doc().ElementFont[6].Name, QStringLiteral("Open Face"));
  EXPECT_TRUE(doc().FPText.isEmpty());
}

TEST_F(CalendarFileTest, HandWrittenBilingualFixtureLoads) {
  // The fixture names a picture that exists beside it (copied to a known
  // place) and one that does not.
  const QString fixture = test::fixture(QStringLiteral("document/bilingual-cyrillic.cld"));
  ASSERT_TRUE(QFileInfo::exists(fixture));
  // Pictures of type 19 end at slot 30, so the file says nothing about slot 40. A load has to
  // empty such slots too, or the previous calendar's pictures would show through.
  doc().Picture[40] = QStringLiteral("left over");
  doc().LogoPicture[45] = QStringLiteral("left over");
  ASSERT_TRUE(Initiate(fixture));
  const Document& d = doc();
  EXPECT_EQ(d.CalenderType, 19);
  EXPECT_EQ(d.Year, 2026);
  // The first language is Russian with character set 204, which makes code page 1251 the one for
  // the texts; the second is English with character set 0.
  EXPECT_EQ(d.LanguageLCID, (std::array<int, 2>{1049, 1033}));
  EXPECT_EQ(d.LanguageCharSet, (std::array<int, 2>{204, 0}));
  EXPECT_TRUE(IsBilingual());
  EXPECT_EQ(d.ElementFont[0].Name, QStringLiteral("Arial"));
  EXPECT_EQ(d.ElementFont[0].Size, 40);
  EXPECT_TRUE(d.ElementFont[0].Bold);  // "TRUE" in capitals
  EXPECT_FALSE(d.ElementFont[0].Italic);
  // 65280 is 0x00FF00, which is green whether red is the highest or the lowest byte.
  EXPECT_EQ(d.ElementFont[2].Color, 65280);
  EXPECT_EQ(d.BorderStyle, 2);
  EXPECT_TRUE(menus().mnuBorderStyle.checked);
  // Cyrillic texts from code page 1251, line breaks from "||".
  EXPECT_EQ(d.DayLabel(0, 1, 7), QStringLiteral("Рождество\r\nChristmas"));
  EXPECT_EQ(d.DayLabel(-1, 12, 31), QStringLiteral("Новый год"));
  EXPECT_EQ(d.DayLabel(1, 1, 1), QStringLiteral("New Year"));
  EXPECT_EQ(d.DayHighlight(0, 1, 7), 1);
  EXPECT_EQ(d.DayHighlight(1, 1, 1), 66);
  EXPECT_EQ(d.PictureCaption[1], QStringLiteral("Зима"));
  EXPECT_EQ(d.CalendarTitle, QStringLiteral("Мой\r\nКалендарь"));
  EXPECT_EQ(d.ExtraText[12], QStringLiteral("Декабрь\r\nСвечи"));
  // A picture whose file is missing keeps its path.
  EXPECT_EQ(d.Picture[2], QStringLiteral("/nowhere/missing.jpg"));
  EXPECT_TRUE(d.PictureBorder[2]);
  // Type 19 reads logos of every slot; slots the file leaves out are empty.
  EXPECT_EQ(d.LogoPicture[50], QStringLiteral("/logos/advent.png"));
  EXPECT_TRUE(d.Picture[40].isEmpty());
  EXPECT_TRUE(d.LogoPicture[45].isEmpty());
  // Legacy "RomanNumerals" means year format 1; the file is not written to.
  EXPECT_EQ(checkedIndex(menus().mnuYearFormat), 1);
  EXPECT_EQ(d.Margin, (std::array<int, 4>{500, 1000, 600, 700}));
  EXPECT_TRUE(menus().mnuLandscape.checked);  // no "Portrait " key
  EXPECT_EQ(printer().orientation, kLandscape);
  EXPECT_EQ(printer().paperSize, 8);
  // The value leaves no item of the group checked and the load still succeeds, whereas
  // "YearFormat=9" in the test of bad files stops it.
  EXPECT_EQ(checkedIndex(menus().mnuTitleAlignH), -1);  // "TitleAlign=3"
  EXPECT_EQ(checkedIndex(menus().mnuPromAlignH), 2);
  EXPECT_TRUE(menus().mnuDLMoon.checked);
  EXPECT_TRUE(menus().mnuDLNationalEvents[kNatDeutsche].checked);
  EXPECT_TRUE(menus().mnuNoSaturday.checked);
  EXPECT_EQ(d.ShadeColour, 0xDCDCDC);  // missing: light grey
  EXPECT_EQ(d.FrontPageBackgroundColour, 0xFFFFFF);
  EXPECT_EQ(d.CalWidth, 900);
  EXPECT_EQ(d.EasterDate, getEaster(2026));
  EXPECT_FALSE(d.DocumentChanged);
  EXPECT_EQ(documentHost().caption(), QStringLiteral("Daywright [") + fixture + u']');
  EXPECT_EQ(view().PageIndex, 12);  // the Advent planner opens on its one page, December's
  EXPECT_EQ(app().CharSetFactor, 1.0f);

  // Saved again, the file stays in code page 1251 and still says Roman numerals.
  doc().FilePath = path(QStringLiteral("again.cld"));
  ASSERT_TRUE(SaveAll());
  const QByteArray bytes = readFile(doc().FilePath);
  EXPECT_FALSE(bytes.contains("Encoding"));
  // Compared as bytes of code page 1251, since searching for the text in UTF-8 would miss it.
  EXPECT_TRUE(bytes.contains(encodeCodePage(QStringLiteral("DayLabel-1-7=Рождество||Christmas"), 1251)));
  // The load turned the legacy key into a year format, so the save writes the present key in its
  // place.
  EXPECT_TRUE(bytes.contains("\r\nYearFormat=1\r\n"));
  EXPECT_FALSE(bytes.contains("RomanNumerals"));
  EXPECT_TRUE(bytes.contains("\r\nLogoPicture 50=/logos/advent.png\r\n"));
}

TEST_F(CalendarFileTest, TextsThatDoNotFitTheCodePageMakeAUtf8File) {
  newCalendar(1);
  doc().DayLabel(0, 5, 1) = QStringLiteral("Праздник труда");  // Cyrillic in a Latin calendar
  doc().PictureCaption[1] = QStringLiteral("Café");
  doc().FilePath = path(QStringLiteral("utf8.cld"));
  ASSERT_TRUE(SaveAll());
  const QByteArray bytes = readFile(doc().FilePath);
  // A single text outside the code page switches the whole file. The caption "Café" would have
  // fitted, yet its last letter is now stored as the two UTF-8 bytes C3 A9.
  EXPECT_TRUE(bytes.contains("\r\nEncoding=UTF-8\r\n"));
  EXPECT_TRUE(bytes.contains(QStringLiteral("Picture Caption 1=Café").toUtf8()));
  const Document saved = doc();
  ASSERT_TRUE(Initiate(doc().FilePath));
  EXPECT_EQ(doc().DayLabel(0, 5, 1), saved.DayLabel(0, 5, 1));
  EXPECT_EQ(doc().PictureCaption[1], QStringLiteral("Café"));

  // Without the mark, bytes that are not UTF-8 are read in the code page.
  writeFile(path(QStringLiteral("latin.cld")), "[Daywright]\r\nBorder Style = 1\r\nCalender Type =1\r\n"
                                               "Picture Caption 1=Caf\xE9\r\n");
  // The file has no "CharSet" key and is read as Latin, where the single byte E9 is "é". In UTF-8
  // that byte would have to start a longer sequence, and a carriage return cannot continue one.
  ASSERT_TRUE(Initiate(path(QStringLiteral("latin.cld"))));
  EXPECT_EQ(doc().PictureCaption[1], QStringLiteral("Café"));
}

TEST_F(CalendarFileTest, CodePageBytesThatHappenToBeValidUtf8AreReadInTheCodePage) {
  // Without the mark the code pages decide, whatever the bytes look like.
  struct Case {
    const char* charSet;
    QByteArray value;
    QString text;
  } cases[] = {
      {"204", "\xC2\xA8", QStringLiteral("ВЁ")},           // cp1251, also UTF-8 for "¨"
      {"0", "Caf\xC3\xA9", QStringLiteral("CafÃ©")},       // cp1252
      {"161", "\xCE\xB1\xCE\xB2", QStringLiteral("Ξ±Ξ²")},  // cp1253
  };
  // Each case puts its bytes into the label of 1 May, under a character set that decides the code
  // page.
  for (const Case& c : cases) {
    writeFile(path(QStringLiteral("cp.cld")), "[Daywright]\r\nBorder Style = 1\r\nCalender Type =1\r\nCharSet=" +
                                                  QByteArray(c.charSet) + "\r\nDayLabel-5-1=" + c.value + "\r\n");
    ASSERT_TRUE(Initiate(path(QStringLiteral("cp.cld"))));
    EXPECT_EQ(doc().DayLabel(0, 5, 1), c.text) << c.charSet;
  }
  // With the mark the same bytes are UTF-8.
  writeFile(path(QStringLiteral("cp.cld")), "[Daywright]\r\nBorder Style = 1\r\nCalender Type =1\r\nCharSet=204\r\n"
                                                "DayLabel-5-1=\xC2\xA8\r\nEncoding=UTF-8\r\n");
  // The mark stands after the label here and still governs it, so it has to be found before any
  // text is decoded.
  ASSERT_TRUE(Initiate(path(QStringLiteral("cp.cld"))));
  EXPECT_EQ(doc().DayLabel(0, 5, 1), QStringLiteral("¨"));
}

TEST_F(CalendarFileTest, LineBreaksCannotInjectKeys) {
  // Type 20 is used because only its files store the column headers.
  newCalendar(20);
  // Written as it stands, this caption would put a second "Year" key and a new section into the
  // file.
  doc().PictureCaption[1] = QStringLiteral("Snow\r\nYear= 1999\r\n[Other]");
  doc().ColHeaders = QStringLiteral("A;B\nCalender Type =5");
  doc().ElementFont[3].Name = QStringLiteral("Times\rNew Roman");
  doc().DayLabel(0, 1, 2) = QStringLiteral("one\ntwo\rthree");
  doc().FilePath = path(QStringLiteral("inject.cld"));
  ASSERT_TRUE(SaveAll());
  ASSERT_TRUE(Initiate(doc().FilePath));
  EXPECT_EQ(doc().Year, 2027);
  EXPECT_EQ(doc().CalenderType, 20);
  // Texts of one line get a blank for each line break, with "\r\n" counting as one break, so the
  // would-be keys remain part of the caption.
  EXPECT_EQ(doc().PictureCaption[1], QStringLiteral("Snow Year= 1999 [Other]"));
  EXPECT_EQ(doc().ColHeaders, QStringLiteral("A;B Calender Type =5"));
  EXPECT_EQ(doc().ElementFont[3].Name, QStringLiteral("Times New Roman"));
  // Day labels may have several lines, so their breaks survive. A lone "\n" and a lone "\r" both
  // go through "||" and come back as "\r\n".
  EXPECT_EQ(doc().DayLabel(0, 1, 2), QStringLiteral("one\r\ntwo\r\nthree"));
}

TEST_F(CalendarFileTest, BadFilesLeaveTheOpenCalendarAlone) {
  newCalendar(3);
  doc().FilePath = path(QStringLiteral("good.cld"));
  ASSERT_TRUE(SaveAll());
  const QByteArray good = readFile(doc().FilePath);
  // An edit that is in no file: if a failed load put back the saved calendar instead of leaving
  // the open one alone, the comparison with "before" would show it.
  doc().DayLabel(0, 6, 6) = QStringLiteral("unsaved edit");
  doc().DocumentChanged = true;
  const Document before = doc();
  const MenuState menusBefore = menus();
  const PrinterModel printerBefore = printer();

  QByteArray binary(4096, '\0');
  // A fixed formula gives the same bytes in each run: 13, 252, 235 and so on. The factor is odd,
  // so every 256 bytes in a row contain each byte value once, zero included.
  for (int i = 0; i < binary.size(); ++i) binary[i] = char((i * 7919 + 13) % 256);
  QByteArray badYear = good;
  // 99999 is too large to be read as a year at all. 32767, in the test of odd values, can be read
  // and is only replaced by another year. A replacement that found nothing would leave a good
  // file, and the case would fail because it loads.
  badYear.replace("Year= 2027", "Year= 99999");
  QByteArray noBorder = good;
  noBorder.replace("Border Style = 1", "Border Style = thick");
  QByteArray badHighlight = good;
  badHighlight.replace("Highlight-3-17=1", "Highlight-3-17=300");
  QByteArray hugeNumber = good;
  hugeNumber.replace("Margin0=567", "Margin0=" + QByteArray(1 << 20, '9'));
  QByteArray badFormat = good;
  badFormat.replace("YearFormat=0", "YearFormat=9");
  struct Case {
    const char* name;
    std::optional<QByteArray> bytes;  // nullopt: no file at all
    const char* title;
    const char* says;
  };
  // The first 120 bytes of the truncated file end among the font keys, which come before "Border
  // Style ", so that is the key reported as missing. The blank at its end belongs to the name.
  const Case cases[] = {
      {"missing", std::nullopt, "Initiate Error", "does not exist"},
      {"empty", QByteArray(), "Initiate Error", "not a Daywright calendar file"},
      {"binary", binary, "Initiate Error", "not a Daywright calendar file"},
      {"other program", QByteArray("[Settings]\r\nWindow=1\r\n"), "Initiate Error", "not a Daywright calendar file"},
      {"truncated", good.left(120), "Initiate Error", "\"Border Style \" is missing"},
      {"year 99999", badYear, "Initiate Error", "Overflow: key \"Year\""},
      {"border style", noBorder, "Initiate Error", "Type mismatch: key \"Border Style \""},
      {"highlight 300", badHighlight, "Initiate Error", "Overflow: key \"Highlight-3-17\""},
      {"1 MB number", hugeNumber, "Initiate Error", "Overflow: key \"Margin0\""},
      {"year format 9", badFormat, "Initiate Error", "Control array element '9'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString p = path(QStringLiteral("bad-%1.cld").arg(QString::fromLatin1(c.name).replace(u' ', u'-')));
    if (c.bytes) writeFile(p, *c.bytes);
    test::ScriptedResponder responder;
    // Abort ends the load at the first bad value; with Ignore it would go on, as the test of
    // Ignore shows.
    responder.answer(vbAbort);
    EXPECT_FALSE(Initiate(p));
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(responder.messages[0].title, QString::fromLatin1(c.title));
    EXPECT_TRUE(responder.messages[0].text.contains(QString::fromLatin1(c.says))) << responder.messages[0].text.toStdString();
    EXPECT_TRUE(responder.messages[0].text.contains(p));
    // By the time a bad highlight is met, the year and the fonts before it have been read. None of
    // that may reach the open calendar.
    EXPECT_TRUE(doc() == before);
    EXPECT_TRUE(menus() == menusBefore);
    // Paper and orientation belong to the printer and not to the document or the menus, so the two
    // comparisons above would not notice a change.
    EXPECT_EQ(printer().paperSize, printerBefore.paperSize);
    EXPECT_EQ(printer().orientation, printerBefore.orientation);
  }
}

TEST_F(CalendarFileTest, OpeningWhatIsNoRegularFileOrTooLargeSaysSo) {
  newCalendar(3);
  const Document before = doc();
  // The local folder hides the fixture's member of that name, but path() is a member function and
  // still builds on the fixture's own folder.
  const QString fifo = path(QStringLiteral("fifo.cld")), folder = path(QStringLiteral("folder.cld"));
  const QString huge = path(QStringLiteral("huge.cld"));
  // Opening a pipe for reading normally waits until someone writes to it, so a load that opened it
  // like a file would hang the test here.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkpath(folder));
  QFile sparse(huge);  // past the limit without its bytes written
  // One byte past the limit is enough. resize sets the length without writing data, so the test
  // needs next to no disk space.
  ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(kIniFileLimit + 1));
  sparse.close();
  const std::pair<QString, const char*> cases[] = {{fifo, "The file is not a regular file."},
                                                   {folder, "The file is not a regular file."},
                                                   {huge, "The file is too large to be a calendar file."},
                                                   {path(QStringLiteral("gone.cld")), "The file does not exist."}};
  for (const auto& [p, says] : cases) {
    test::ScriptedResponder responder;
    EXPECT_FALSE(Initiate(p));
    // The log is compared as a whole, title and text joined by "|", so a second message would fail
    // the test too.
    EXPECT_EQ(responder.log(), QStringList{QStringLiteral("Initiate Error|Could not open the calendar file\r\n") + p +
                                           QStringLiteral("\r\n\r\n") + QLatin1String(says)});
    EXPECT_TRUE(doc() == before);
  }
}

TEST_F(CalendarFileTest, OddButReadableValues) {
  newCalendar(1);
  doc().FilePath = path(QStringLiteral("base.cld"));
  ASSERT_TRUE(SaveAll());
  const QByteArray good = readFile(doc().FilePath);
  const int nextYear = QDate::currentDate().year() + 1;
  // Resets the document first, so that what is checked afterwards comes from the given bytes and
  // not from the load before.
  auto load = [&](const QByteArray& bytes) {
    doc().reset();
    return Initiate(writeFile(path(QStringLiteral("odd.cld")), bytes));
  };
  QByteArray b = good;
  // replace changes b itself and returns it, which is why b is set to the good bytes again before
  // each new variant.
  ASSERT_TRUE(load(b.replace("Calender Type =1", "Calender Type =99")));
  EXPECT_EQ(doc().CalenderType, 99);  // drawn as type 0; the tests give their formulas' answers
  b = good;
  ASSERT_TRUE(load(b.replace("Calender Type =1", "Calender Type =-5")));
  EXPECT_EQ(doc().CalenderType, -5);
  // 1581 and 10000 lie just outside the years accepted, and 9999 below loads as it is. These
  // values are readable numbers, so the load succeeds without a message and puts next year in
  // their place.
  for (const char* year : {"Year= 0", "Year= 1581", "Year= 10000", "Year= 32767"}) {
    b = good;
    ASSERT_TRUE(load(b.replace("Year= 2027", year)));
    EXPECT_EQ(doc().Year, nextYear) << year;
  }
  b = good;
  ASSERT_TRUE(load(b.replace("Year= 2027", "Year= 9999")));
  EXPECT_EQ(doc().Year, 9999);
  // An expected date of delivery never set is written as the day count 0 and reads back as 0.
  newCalendar(18);
  doc().EDD = 0;
  doc().FilePath = path(QStringLiteral("edd.cld"));
  ASSERT_TRUE(SaveAll());
  EXPECT_TRUE(readFile(doc().FilePath).contains("\r\nEDD=1899-12-30\r\n"));
  // Any value but 0 will do: it shows that the 0 checked below was read from the file.
  doc().EDD = 5;
  ASSERT_TRUE(Initiate(doc().FilePath));
  EXPECT_EQ(doc().EDD, 0);
  // Keys outside the slot ranges are ignored.
  ASSERT_TRUE(load(good + "Picture 9999=/x.jpg\r\nDayLabel-13-40=x\r\n"));
  // The appended keys name a slot, a month and a day that do not exist, and the calendar has still
  // loaded as usual.
  EXPECT_EQ(doc().Year, 2027);
  // A value of 1 MB is read whole.
  const QByteArray big(1 << 20, 'x');
  // 1 << 20 is 1,048,576 characters in one line, so no fixed line length may cut the value.
  ASSERT_TRUE(load(good + "DayLabel-7-4=" + big + "\r\n"));
  EXPECT_EQ(doc().DayLabel(0, 7, 4).size(), big.size());
  // Day and page keys in any case and spacing, alone in their family; look-alikes are not read.
  ASSERT_TRUE(load(good + "  dAyLaBeLpY-3-14 = Pi\r\nHIGHLIGHTny-12-31=2\r\nDayLabel-3-014=no\r\n"
                          "daylabel-03-14=no\r\nlogopicwidth7=300\r\n ExtraText5 = five\r\n"));
  EXPECT_EQ(doc().DayLabel(-1, 3, 14), QStringLiteral("Pi"));
  EXPECT_EQ(doc().DayHighlight(1, 12, 31), 2);
  // "DayLabel-3-014" and "daylabel-03-14" have leading zeros, which makes them other keys, so 14
  // March of the calendar's own year stays without a label.
  EXPECT_TRUE(doc().DayLabel(0, 3, 14).isEmpty());
  EXPECT_EQ(doc().LogoPicWidth[7], 300);
  EXPECT_EQ(doc().ExtraText[5], QStringLiteral("five"));
  // Booleans in any case; an unknown paper code leaves the printer's paper.
  b = good;
  // Set to something other than the file's usual paper, so that the check after the load shows it
  // was left alone.
  printer().paperSize = kPaperLetter;
  ASSERT_TRUE(load(b.replace("Moon=False", "Moon=tRUE").replace("PaperSize=9", "PaperSize=20")));
  EXPECT_TRUE(menus().mnuDLMoon.checked);
  EXPECT_EQ(printer().paperSize, kPaperLetter);
}

TEST_F(CalendarFileTest, IgnoreSkipsOneValueAndGoesOn) {
  newCalendar(1);
  doc().FilePath = path(QStringLiteral("base.cld"));
  ASSERT_TRUE(SaveAll());
  QByteArray b = readFile(doc().FilePath);
  // 40000 is too large for this key, so reading it raises a question, while the rest of the file
  // remains good.
  b.replace("Margin0=567", "Margin0=40000");
  writeFile(path(QStringLiteral("ignore.cld")), b);
  test::ScriptedResponder responder;
  responder.answer(vbIgnore);
  ASSERT_TRUE(Initiate(path(QStringLiteral("ignore.cld"))));
  EXPECT_EQ(responder.messages.size(), 1);
  // The low three bits of the style hold the set of buttons; the mask removes the other bits, such
  // as the icon.
  EXPECT_EQ(responder.messages[0].style & 7, vbAbortRetryIgnore);
  // The ignored value counts as 0 and not as the 567 saved before, and the next margin is read as
  // usual.
  EXPECT_EQ(doc().Margin[0], 0);
  EXPECT_EQ(doc().Margin[1], 1134);
  EXPECT_EQ(doc().Year, 2027);
}

TEST_F(CalendarFileTest, FailedSaveKeepsTheOldFileAndTheChangedFlag) {
  newCalendar(1);
  const QString p = path(QStringLiteral("locked.cld"));
  doc().FilePath = p;
  ASSERT_TRUE(SaveAll());
  const QByteArray old = readFile(p);
  QFile::setPermissions(p, QFileDevice::ReadOwner);
  doc().Year = 2030;
  doc().DocumentChanged = true;
  {
    // The block ends this responder before the second one is made further down, so each counts
    // only its own messages.
    test::ScriptedResponder responder;
    EXPECT_FALSE(SaveAll());
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(responder.messages[0].title, QStringLiteral("Write Failure (SetPrivINI)"));
    EXPECT_EQ(responder.messages[0].text, QStringLiteral("Could not write to \r\n") + p +
                                              QStringLiteral("\r\n\r\nThe file is read-only.\r\n\r\nCheck permissions "
                                                             "and ReadOnly status"));
  }
  // The flag must stay set after a failure, or the edit could later be dropped without a question.
  EXPECT_TRUE(doc().DocumentChanged);
  EXPECT_EQ(readFile(p), old);
  QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

  // A second way to fail: here the folder itself is missing, so there is no old file to keep.
  doc().FilePath = path(QStringLiteral("no-such-folder/x.cld"));
  test::ScriptedResponder responder;
  EXPECT_FALSE(SaveAll());
  EXPECT_EQ(responder.messages.size(), 1);
  EXPECT_TRUE(doc().DocumentChanged);
}

TEST_F(CalendarFileTest, SaveChangesOffersCancel) {
  newCalendar(1);
  doc().FilePath = path(QStringLiteral("open.cld"));
  ASSERT_TRUE(SaveAll());
  const QString other = path(QStringLiteral("other.cld"));
  {
    // Writes a calendar of type 3 as the file to switch to. There is only one document, so the
    // calendar of type 1 is set aside in "keep" and put back with its own path.
    Document keep = doc();
    int t = 3;
    OpenTemplate(t, false);
    doc().FilePath = other;
    ASSERT_TRUE(SaveAll());
    doc() = keep;
  }
  // The question about saving is expected here with the main window marked as loaded. The test of
  // bad files leaves this unset and gets only the load's own message, though its calendar has
  // changes as well.
  app().MainWindowLoaded = true;
  doc().DocumentChanged = true;
  doc().DayLabel(0, 8, 8) = QStringLiteral("edit");
  {
    test::ScriptedResponder responder;
    responder.answer(vbCancel);
    // Cancel makes the load return false and keeps the open calendar, still of type 1.
    EXPECT_FALSE(Initiate(other));
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(responder.messages[0].title, QStringLiteral("Save Changes"));
    EXPECT_EQ(responder.messages[0].text,
              doc().FilePath + QStringLiteral(" has changed.\r\rDo you want to save changes?"));
    EXPECT_EQ(responder.messages[0].style & 7, vbYesNoCancel);
    EXPECT_EQ(doc().CalenderType, 1);
  }
  {
    // Yes saves to the calendar's own file, then loads.
    test::ScriptedResponder responder;
    responder.answer(vbYes);
    // Copied beforehand, because the load below replaces FilePath with the other file's path.
    const QString own = doc().FilePath;
    EXPECT_TRUE(Initiate(other));
    EXPECT_EQ(doc().CalenderType, 3);
    // Opens the first calendar again from disk: the edit can only be there if Yes saved it before
    // the other one was loaded.
    ASSERT_TRUE(Initiate(own));
    EXPECT_EQ(doc().DayLabel(0, 8, 8), QStringLiteral("edit"));
  }
  {
    // A calendar never saved: its own question; Yes with no file to save to stops.
    doc().FilePath.clear();
    doc().DocumentChanged = true;
    test::ScriptedResponder responder;
    responder.answer(vbYes);
    // Yes cannot be carried out without a path, so the load stops and the changes are not lost.
    EXPECT_FALSE(Initiate(other));
    EXPECT_EQ(responder.messages[0].title, QStringLiteral("Save changes (unsaved file)"));
    EXPECT_EQ(responder.messages[0].text, QStringLiteral("Do you want to save Changes?"));
    // The same responder gets a second answer: No gives up the changes, and the load goes ahead.
    responder.answer(vbNo);
    EXPECT_TRUE(Initiate(other));
  }
  // The flag belongs to the whole program, so it is put back for whatever runs after this test.
  app().MainWindowLoaded = false;
}

TEST_F(CalendarFileTest, TheShippedSampleOpensAndSavesUnchanged) {
  // scripts/run.sh exports it when there is no screen.
  const QString sample = test::fixture(QStringLiteral("../../resources/samples/month-calendar-2027.cld"));
  // Read in place in the source tree; FilePath is changed before the save below, so the sample
  // itself is never written.
  ASSERT_TRUE(Initiate(sample));
  EXPECT_EQ(doc().CalenderType, 1);
  EXPECT_EQ(doc().Year, 2027);
  EXPECT_TRUE(IsBilingual());
  // Its pictures are named relative to the sample's own folder, so that it
  // opens wherever it is installed: the front page's and one for each month.
  const QString pictures = QFileInfo(sample).absolutePath() + QStringLiteral("/pictures/");
  for (int n = 0; n <= 12; ++n) {
    EXPECT_TRUE(doc().Picture[n].startsWith(pictures)) << n << ": " << doc().Picture[n].toStdString();
    EXPECT_TRUE(QFileInfo(doc().Picture[n]).isFile()) << doc().Picture[n].toStdString();
  }
  // Saved elsewhere, the file is the same but for the pictures' full paths.
  doc().FilePath = path(QStringLiteral("sample.cld"));
  ASSERT_TRUE(SaveAll());
  // "=pictures/" becomes "=" and the full path of that folder. As everything else must match byte
  // for byte, the sample has to be kept in exactly the form SaveAll writes: a change to the order
  // or spelling of keys there means updating the sample too.
  const QByteArray expected = readFile(sample).replace("=pictures/", "=" + pictures.toUtf8());
  const QByteArray saved = readFile(doc().FilePath);
  EXPECT_EQ(saved, expected) << firstDifference(saved, expected).toStdString();
}
