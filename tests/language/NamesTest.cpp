// Month names and day initials against the published names of each language
// (dictionaries and the languages' own calendars), in logical order.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "LanguageFixture.h"
#include "canvas/DrawTarget.h"
#include "language/LanguageFile.h"
#include "language/LanguageServices.h"
#include "platform/Printer.h"
#include "print/PrintJob.h"

using namespace dw;
using dw::test::LanguageTest;

namespace {
// The table literals hold UTF-8 bytes, so they go through fromUtf8 before the cut at each bar.
// Empty parts are kept, so a missing name in a row shows up as an empty entry.
QStringList split(const char* s) { return QString::fromUtf8(s).split(u'|'); }

QStringList monthsOf(int lcid) {
  QStringList out;
  // Item numbers are passed as decimal text: m = 0 asks for "56", January, and m = 11 asks for
  // "67", December. The next number, 68, already belongs to the short names ("Jan").
  for (int m = 0; m < 12; ++m) out << getLocaleString(lcid, QString::number(56 + m));
  return out;
}
}  // namespace

TEST(LocaleNames, FullMonthNames) {
  struct Row { int lcid; const char* months; };
  const Row rows[] = {
      {1033, "January|February|March|April|May|June|July|August|September|October|November|December"},
      {1031, "Januar|Februar|März|April|Mai|Juni|Juli|August|September|Oktober|November|Dezember"},
      {1036, "janvier|février|mars|avril|mai|juin|juillet|août|septembre|octobre|novembre|décembre"},
      {1049, "январь|февраль|март|апрель|май|июнь|июль|август|сентябрь|октябрь|ноябрь|декабрь"},
      {1032, "Ιανουάριος|Φεβρουάριος|Μάρτιος|Απρίλιος|Μάιος|Ιούνιος|Ιούλιος|Αύγουστος|Σεπτέμβριος|"
             "Οκτώβριος|Νοέμβριος|Δεκέμβριος"},
      {1037, "ינואר|פברואר|מרץ|אפריל|מאי|יוני|יולי|אוגוסט|ספטמבר|אוקטובר|נובמבר|דצמבר"},
      {3073, "يناير|فبراير|مارس|أبريل|مايو|يونيو|يوليو|أغسطس|سبتمبر|أكتوبر|نوفمبر|ديسمبر"},
      {1054, "มกราคม|กุมภาพันธ์|มีนาคม|เมษายน|พฤษภาคม|มิถุนายน|กรกฎาคม|สิงหาคม|กันยายน|ตุลาคม|"
             "พฤศจิกายน|ธันวาคม"},
      {1041, "1月|2月|3月|4月|5月|6月|7月|8月|9月|10月|11月|12月"},
  };
  // Whole lists are compared, so a missing or misplaced month fails as well as a misspelt one. The
  // locale number in the message tells which row it was.
  for (const Row& r : rows) EXPECT_EQ(monthsOf(r.lcid), split(r.months)) << r.lcid;
  // Hebrew and Arabic come in logical order: the first letter first.
  EXPECT_EQ(getLocaleString(1037, "56").front(), QChar(0x05D9));  // yod of ינואר
  EXPECT_EQ(getLocaleString(3073, "56").front(), QChar(0x064A));  // yeh of يناير
}

TEST(LocaleNames, OtherItemsAndFailures) {
  EXPECT_EQ(getLocaleString(1049, "2"), "Russian");
  EXPECT_EQ(getLocaleString(1049, "3"), "RUS");
  EXPECT_EQ(getLocaleString(1049, "11"), "866");
  EXPECT_EQ(getLocaleString(1049, "4100"), "1251");
  // Day names count from Monday at 42, so 45 is the fourth day, Thursday, in either language.
  EXPECT_EQ(getLocaleString(1031, "45"), "Donnerstag");
  EXPECT_EQ(getLocaleString(1033, "45"), "Thursday");
  // Item 1 is the locale's own number as four hexadecimal digits: 2057 = 8 * 256 + 9, hence
  // "0809".
  EXPECT_EQ(getLocaleString(2057, "1"), "0809");
  EXPECT_EQ(getLocaleString(1033, "68"), "Jan");
  // The English name holds only while the default locale of the test run is English.
  EXPECT_EQ(getLocaleString(0, "56"), "January");  // the user's default locale
  EXPECT_EQ(getLocaleString(12345, "56"), "");     // unknown locale
  EXPECT_EQ(getLocaleString(1033, "9999"), "");    // unknown item
  EXPECT_EQ(getLocaleString(1033, ""), "");
}

TEST(LocaleNames, TextHelpers) {
  EXPECT_EQ(capitalise("a"), "A");
  EXPECT_EQ(capitalise(""), "");
  EXPECT_EQ(capitalise("январь"), "Январь");
  // The full upper-case form is two letters, "SS", so the text has to come back unchanged rather
  // than grow.
  EXPECT_EQ(capitalise("ß"), "ß");      // no single upper-case letter
  EXPECT_EQ(capitalise("1月"), "1月");  // no upper case at all
  EXPECT_EQ(capitalise("éTÉ"), "ÉTÉ");
  EXPECT_EQ(reverseText(""), "");
  EXPECT_EQ(reverseText("abc"), "cba");
  // The four bytes are one character that fills two QChars. Reversing QChar by QChar would swap
  // the halves and give invalid text. The last literal is split before "a" because the letter is a
  // hexadecimal digit and would otherwise be read as part of the escape.
  EXPECT_EQ(reverseText(QString::fromUtf8("a\xF0\x9D\x90\x80z")), QString::fromUtf8("z\xF0\x9D\x90\x80" "a"));
}

TEST(LocaleNames, UserMonthAndDayNames) {
  // Months count from 1, while the day index below counts from 0 for Monday to 6 for Sunday; an
  // index outside that range gives an empty string.
  EXPECT_EQ(getUserMonthName(2, false), "February");
  EXPECT_EQ(getUserMonthName(2, true), "Feb");
  EXPECT_EQ(getUserDayAbbrev(0), "Mon");
  EXPECT_EQ(getUserDayAbbrev(6), "Sun");
  EXPECT_EQ(getUserDayAbbrev(7), "");
  EXPECT_EQ(getUserDayAbbrev(-1), "");
  // The default locale belongs to the whole process. It is put back at the end because other
  // checks here read English names from it.
  QLocale::setDefault(QLocale("he_IL"));
  EXPECT_EQ(getUserMonthName(1, false), QString::fromUtf8("ינואר"));  // not reversed
  QLocale::setDefault(QLocale::system());
}

TEST_F(LanguageTest, DayInitialsOfBuiltInLanguages) {
  // Both lists run from Monday to Sunday, the order in which the columns are read below.
  struct Row { int lcid; const char* shortForm; const char* abbreviation; };
  const Row rows[] = {
      {1033, "Mo|Tu|We|Th|Fr|Sa|Su", "Mon|Tue|Wed|Thu|Fri|Sat|Sun"},
      {1031, "Mo|Di|Mi|Do|Fr|Sa|So", "Mo|Di|Mi|Do|Fr|Sa|So"},
      {1036, "Lu|Ma|Me|Je|Ve|Sa|Di", "Lun.|Mar.|Mer.|Jeu.|Ven.|Sam.|Dim."},
      {1049, "Пн|Вт|Ср|Чт|Пт|Сб|Вс", "Пн|Вт|Ср|Чт|Пт|Сб|Вс"},
      {1032, "Δε|Τρ|Τε|Πέ|Πα|Σά|Κυ", "Δευ|Τρί|Τετ|Πέμ|Παρ|Σάβ|Κυρ"},
      // Hebrew keeps the whole abbreviation, in logical order.
      {1037, "יום ב׳|יום ג׳|יום ד׳|יום ה׳|יום ו׳|שבת|יום א׳", "יום ב׳|יום ג׳|יום ד׳|יום ה׳|יום ו׳|שבת|יום א׳"},
      // Arabic drops the article before it cuts to two letters.
      {3073, "اث|ثل|أر|خم|جم|سب|أح", "الاثنين|الثلاثاء|الأربعاء|الخميس|الجمعة|السبت|الأحد"},
      {1054, "จ.|อ.|พ.|พฤ|ศ.|ส.|อา", "จ.|อ.|พ.|พฤ.|ศ.|ส.|อา."},
      // East Asian: the day's own sign.
      {1041, "月|火|水|木|金|土|日", "月|火|水|木|金|土|日"},
      {2052, "一|二|三|四|五|六|日", "周一|周二|周三|周四|周五|周六|周日"},
      // Catalan: one capital, the second letter of dl., dt. ...
      {1027, "L|T|C|J|V|S|G", "Dl.|Dt.|Dc.|Dj.|Dv.|Ds.|Dg."},
  };
  for (const Row& r : rows) {
    // Slot 0 is filled again for each row, so DayInitial has to follow the slot's present language
    // and not one it saw earlier.
    setSlot(0, r.lcid, 0, getLocaleCharSet(r.lcid));
    QStringList shortForms, abbreviations;
    for (int c = 0; c < 7; ++c) {
      // The flag chooses the form: for 1036, column 0 gives "Lu" with true and "Lun." with false.
      shortForms << DayInitial(c, true, 0);
      abbreviations << DayInitial(c, false, 0);
    }
    EXPECT_EQ(shortForms, split(r.shortForm)) << r.lcid;
    EXPECT_EQ(abbreviations, split(r.abbreviation)) << r.lcid;
  }
}

TEST_F(LanguageTest, DayInitialWeekStartAndSlots) {
  setSlot(0, 1033, 0, 0);
  setSlot(1, 1031, 0, 0);
  // With the American week column 0 is Sunday, so column 1 is Monday in both slots. Column 7 wraps
  // round to Sunday again.
  menus().mnuAmerican.checked = true;
  EXPECT_EQ(DayInitial(0, false, 0), "Sun");
  EXPECT_EQ(DayInitial(7, false, 0), "Sun");
  EXPECT_EQ(DayInitial(1, false, 1), "Mo");
  // The switch is read at each call: column 0 is now Monday, and column 13 falls on the same day
  // as column 6, Sunday, "So" in the German slot.
  menus().mnuAmerican.checked = false;
  EXPECT_EQ(DayInitial(0, false, 0), "Mon");
  EXPECT_EQ(DayInitial(13, true, 1), "So");
  EXPECT_EQ(DayInitial(0, true, 2), "");  // no such slot
  setSlot(0, 12345, 0, 0);
  EXPECT_EQ(DayInitial(0, true, 0), "");  // unknown locale: nothing to draw
}

TEST(LocaleNames, ResetPrinterFontLeavesThePaperAlone) {
  auto target = RecordingTarget::printer(11906, 16838, 600);
  target.Font.Name = "Noto Sans Thai";
  target.Font.Size = 30;
  target.Font.Bold = target.Font.Italic = true;
  target.Font.Charset = 222;
  // Each value set here differs from the one a reset would give or is checked to survive it.
  // Copies go back to 1 with the font, while orientation and paper size must stay as chosen.
  printer().copies = 3;
  printer().orientation = kLandscape;
  printer().paperSize = kPaperLetter;
  resetPrinterFont(target);
  EXPECT_EQ(target.Font.Name, "MS Sans Serif");
  EXPECT_EQ(target.Font.Size, 10);
  EXPECT_EQ(target.Font.Charset, 0);
  EXPECT_FALSE(target.Font.Bold);
  EXPECT_FALSE(target.Font.Italic);
  EXPECT_EQ(printer().copies, 1);
  EXPECT_EQ(printer().orientation, kLandscape);
  EXPECT_EQ(printer().paperSize, kPaperLetter);
  // The printer settings are shared by the whole program, so they are restored before another test
  // reads them.
  resetPrinter();
}

// A sheet of month names and day headings in every script, drawn with the
// face the font check picks, for people to look at (RTL readable, no boxes).
TEST_F(LanguageTest, NamesSheetForPeopleToLookAt) {
  // The file has to be loaded before the loop, whose last row takes its month names and day
  // initials from it.
  useLanguageFile("cp1251.ini");
  QImage sheet(1520, 540, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  // Twelve rows at steps of 42 put the last baseline at 30 + 11 * 42 = 492, inside the sheet's
  // height of 540. A longer list needs a taller image.
  int y = 30;
  // The closing 0 is no locale: it marks the row for the custom language.
  const int lcids[] = {1033, 1031, 1036, 1049, 1032, 1037, 3073, 1054, 1041, 2052, 1027, 0};
  for (int lcid : lcids) {
    if (lcid) setSlot(0, lcid, 0, getLocaleCharSet(lcid));
    else setSlot(0, 0, 1, 204);  // the custom language of the cp1251 file
    // The character set is read back from the document, so the face is picked for what the slot
    // really holds, for built-in and custom languages alike.
    const int cs = doc().LanguageCharSet[0];
    QFont f(NewFontOnChangeCharSet("Arial", cs));
    f.setPixelSize(18);
    p.setFont(f);
    QStringList months, initials;
    // Built-in languages count months from LOCALE_SMONTHNAME1, so m = 1 adds nothing; the custom
    // language looks up the keys M1 to M4.
    for (int m = 1; m <= 4; ++m)
      months << (lcid ? getLocaleString(lcid, LOCALE_SMONTHNAME1 + m - 1) : getLanguageText(1, QString("M%1").arg(m)));
    for (int c = 0; c < 7; ++c) initials << DayInitial(c, true, 0);
    p.setPen(Qt::darkGray);
    p.drawText(10, y, QString("%1 %2 (%3)").arg(lcid).arg(getCharSetName(cs), f.family()));
    p.setPen(Qt::black);
    p.drawText(470, y, months.join("  "));
    p.drawText(1100, y, initials.join(" "));
    y += 42;
  }
  // Painting is finished before the image is written to disk.
  p.end();
  // Saving is the only thing checked here; whether the glyphs are right is left to the eye.
  EXPECT_TRUE(sheet.save(test::outputFolder() + "/language-names.png"));
}
