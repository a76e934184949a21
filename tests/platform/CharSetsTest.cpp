// Character sets, their code pages and the font checks over the installed fonts.
#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

#include "../language/LanguageFixture.h"
#include "ScriptedResponder.h"
#include "platform/CharSets.h"

using namespace dw;
using dw::test::LanguageTest;

TEST(CharSets, NamesCodePagesDoubleByteAndDirection) {
  struct Row { int cs; const char* name; int oem; bool dbcs; float factor; bool rtl = false; };
  const Row rows[] = {
      {0, "ANSI", 850, false, 1}, {1, "Default", 0, false, 1}, {128, "Japanese", 932, true, 2},
      {129, "Korean (Hangeul)", 949, true, 2}, {130, "Korean (Johab)", 1361, true, 1},
      {134, "Simplified Chinese (GB2312)", 936, true, 2}, {136, "Chinese (Big 5)", 950, true, 2},
      {161, "Greek", 737, false, 1}, {162, "Turkish", 857, false, 1}, {163, "Vietnamese", 1258, false, 1},
      {177, "Hebrew", 862, false, 1, true}, {178, "Arabic", 720, false, 1, true}, {186, "Baltic", 775, false, 1},
      {204, "Russian", 866, false, 1}, {222, "Thai", 874, true, 1}, {238, "East European", 852, false, 1},
      {2, "Unspecified", 0, false, 1}, {255, "Unspecified", 0, false, 1}, {999, "Unspecified", 0, false, 1},
      {-1, "Unspecified", 0, false, 1},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(getCharSetName(r.cs), QString::fromLatin1(r.name)) << r.cs;
    EXPECT_EQ(charSetToOEMCodePage(r.cs), r.oem) << r.cs;
    EXPECT_EQ(isDBCSCharSet(r.cs), r.dbcs) << r.cs;
    EXPECT_EQ(charSetFactorOf(r.cs), r.factor) << r.cs;
    EXPECT_EQ(isCJKCharSet(r.cs), r.factor == 2) << r.cs;  // the CJK sets and only they count twice
    EXPECT_EQ(isRightToLeftCharSet(r.cs), r.rtl) << r.cs;
  }
  // Thai counts as double-byte although its code page is single-byte.
  EXPECT_FALSE(isDBCSCodePage(874));
  EXPECT_TRUE(isDBCSCodePage(932));
  EXPECT_TRUE(isDBCSCodePage(1361));
  EXPECT_FALSE(isDBCSCodePage(1252));
  EXPECT_FALSE(isDBCSCodePage(12345));
}

TEST(CharSets, LocaleCharSets) {
  EXPECT_EQ(getLocaleCharSet(1049), 204);
  EXPECT_EQ(getLocaleCharSet(1037), 177);
  EXPECT_EQ(getLocaleCharSet(1041), 128);
  EXPECT_EQ(getLocaleCharSet(2052), 134);
  EXPECT_EQ(getLocaleCharSet(1054), 222);
  EXPECT_EQ(getLocaleCharSet(1081), 0);   // Hindi has no ANSI code page
  EXPECT_EQ(getLocaleCharSet(12345), 0);  // unknown locale
  EXPECT_EQ(getLocaleCharSet(0), 0);      // the C locale of the tests: English (US)
}

TEST(CharSets, FontsAreCheckedAgainstTheirWritingSystem) {
  // The fonts install-deps installs: Liberation (the Windows names' aliases),
  // DejaVu, Noto, WenQuanYi.
  auto covers = [](const QString& face, QFontDatabase::WritingSystem ws) {
    return QFontDatabase::writingSystems(face).contains(ws);
  };
  // An alias that covers the script counts as present.
  EXPECT_EQ(NewFontOnChangeCharSet("Arial", 204), "Arial");
  EXPECT_EQ(NewFontOnChangeCharSet("Times New Roman", 161), "Times New Roman");
  // The installed spelling is returned.
  EXPECT_EQ(NewFontOnChangeCharSet("dejavu sans", 0), "DejaVu Sans");
  // A Thai-only font for a Russian calendar: a Cyrillic face of the same kind.
  const QString ru = NewFontOnChangeCharSet("Noto Sans Thai", 204);
  EXPECT_NE(ru, "Noto Sans Thai");
  EXPECT_TRUE(covers(ru, QFontDatabase::Cyrillic)) << ru.toStdString();
  // The Windows serif for a Thai calendar becomes a serif Thai face.
  const QString th = NewFontOnChangeCharSet("Times New Roman", 222);
  EXPECT_TRUE(covers(th, QFontDatabase::Thai)) << th.toStdString();
  EXPECT_EQ(th, "Noto Serif Thai");
  const QString ja = NewFontOnChangeCharSet("Arial", 128);
  EXPECT_TRUE(covers(ja, QFontDatabase::Japanese)) << ja.toStdString();
  // A font that is not installed is replaced, also for Western text.
  const QString missing = NewFontOnChangeCharSet("MS Sans Serif", 0);
  EXPECT_NE(missing, "MS Sans Serif");
  EXPECT_TRUE(QFontDatabase::families().contains(missing));

  for (int cs : {0, 128, 129, 134, 136, 161, 162, 163, 177, 178, 186, 204, 222, 238})
    EXPECT_TRUE(ThisCharSetSupported(cs)) << cs;
  EXPECT_FALSE(ThisCharSetSupported(999));
}

// The family a name stands for is found without making a font of it: it must
// be the one the interface draws for the name.
TEST(CharSets, ResolvedFamilyIsTheFamilyTheInterfaceDraws) {
  const char* faces[] = {
      "Arial", "Times New Roman", "Courier New", "Helvetica", "Daywright No Such Face", "MS Sans Serif", "Symbol",
      "Wingdings", "Tahoma", "Comic Sans MS", "MS Mincho", "SimSun", "Arial Unicode MS", "David", "sans-serif",
      "serif", "monospace", "Liberation Sans", "dejavu serif", "NOTO SANS HEBREW", "WenQuanYi Micro Hei", "",
      "  ", "Arial,Times New Roman", "C059", "Noto Sans Thai Looped", "Zapf Dingbats", "Nimbus Roman"};
  for (const char* face : faces) {
    const QString name = QString::fromUtf8(face);
    EXPECT_EQ(resolvedFamily(name).toStdString(), QFontInfo(QFont(name)).family().toStdString()) << face;
  }
}

TEST_F(LanguageTest, FontSubstitutionReplacesAndReports) {
  for (auto& f : doc().ElementFont) f.Name = "Arial";
  doc().ElementFont[0].Name = "Noto Sans Thai";
  doc().ElementFont[3].Name = "liberation sans";  // only the letter case differs
  doc().ElementFont[6].Name = "Noto Sans Hebrew";
  doc().LanguageCharSet[0] = 204;
  doc().CalenderType = 0;  // a single-page year planner: fonts 6 and 7 are left alone
  test::ScriptedResponder box;
  checkFontSubstitution();
  ASSERT_EQ(box.messages.size(), 1);
  const QString sub = doc().ElementFont[0].Name;
  EXPECT_EQ(box.messages[0].title, "Font Substitution");
  EXPECT_EQ(box.messages[0].icon(), vbInformation);
  EXPECT_EQ(box.messages[0].text,
            "1. " + sub + " substituted for Noto Sans Thai\r\n\r\n As either \r\nFont not available on this computer\r\n"
            "or\r\nCharacter Set required for selected language is not available in current fonts");
  EXPECT_EQ(doc().ElementFont[3].Name, "Liberation Sans");  // the installed spelling, not reported
  EXPECT_EQ(doc().ElementFont[6].Name, "Noto Sans Hebrew");
  EXPECT_EQ(doc().ElementFont[1].Name, "Arial");

  // With a front page, font 6 is checked too; every font is fine afterwards.
  doc().CalenderType = 1;
  checkFontSubstitution();
  ASSERT_EQ(box.messages.size(), 2);
  EXPECT_TRUE(box.messages[1].text.startsWith("7. "));
  checkFontSubstitution();
  EXPECT_EQ(box.messages.size(), 2);
}

TEST_F(LanguageTest, CharSetFactorFollowsTheFirstLanguage) {
  doc().LanguageCharSet[0] = 134;
  setCharSetFactor();
  EXPECT_EQ(app().CharSetFactor, 2.0f);
  doc().LanguageCharSet[0] = 130;
  setCharSetFactor();
  EXPECT_EQ(app().CharSetFactor, 1.0f);
}
