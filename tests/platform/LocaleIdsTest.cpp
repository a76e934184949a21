// The LCID table against the published Windows locale identifiers.
#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "platform/LocaleIds.h"

using namespace dw;

TEST(LocaleIds, PublishedIdentifiers) {
  struct Row { int lcid; const char* tag; const char* abbrev; int ansi; int oem; int charSet; };
  // Windows locale identifiers, their language abbreviations and default code pages.
  const Row rows[] = {
      {1025, "ar-SA", "ARA", 1256, 720, 178}, {1026, "bg-BG", "BGR", 1251, 866, 204},
      {1027, "ca-ES", "CAT", 1252, 850, 0},   {1028, "zh-Hant-TW", "CHT", 950, 950, 136},
      {1029, "cs-CZ", "CSY", 1250, 852, 238}, {1031, "de-DE", "DEU", 1252, 850, 0},
      {1032, "el-GR", "ELL", 1253, 737, 161}, {1033, "en-US", "ENU", 1252, 437, 0},
      {1036, "fr-FR", "FRA", 1252, 850, 0},   {1037, "he-IL", "HEB", 1255, 862, 177},
      {1041, "ja-JP", "JPN", 932, 932, 128},  {1042, "ko-KR", "KOR", 949, 949, 129},
      {1049, "ru-RU", "RUS", 1251, 866, 204}, {1054, "th-TH", "THA", 874, 874, 222},
      {1055, "tr-TR", "TRK", 1254, 857, 162}, {1061, "et-EE", "ETI", 1257, 775, 186},
      {1066, "vi-VN", "VIT", 1258, 1258, 163}, {2052, "zh-Hans-CN", "CHS", 936, 936, 134},
      {2057, "en-GB", "ENG", 1252, 850, 0},   {2070, "pt-PT", "PTG", 1252, 850, 0},
      {3082, "es-ES", "ESN", 1252, 850, 0},   {3098, "sr-Cyrl-RS", "SRB", 1251, 855, 204},
      {4108, "fr-CH", "FRS", 1252, 850, 0},   {1081, "hi-IN", "HIN", 0, 1, 0},
  };
  for (const Row& r : rows) {
    const LocaleId* e = findLocaleId(r.lcid);
    ASSERT_NE(e, nullptr) << r.lcid;
    EXPECT_STREQ(e->name, r.tag) << r.lcid;
    EXPECT_STREQ(e->abbrev, r.abbrev) << r.lcid;
    EXPECT_EQ(e->ansiCodePage, r.ansi) << r.lcid;
    EXPECT_EQ(e->oemCodePage, r.oem) << r.lcid;
    EXPECT_EQ(e->charSet, r.charSet) << r.lcid;
  }
  EXPECT_EQ(findLocaleId(1024), nullptr);
  EXPECT_EQ(findLocaleId(-5), nullptr);
}

TEST(LocaleIds, EveryEntryIsConsistent) {
  // Under a German default a language without data of its own would come back
  // as German: every entry must have its own.
  QLocale::setDefault(QLocale("de_DE"));
  int previous = 0;
  for (const LocaleId& e : localeIdTable()) {
    EXPECT_GT(e.lcid, previous) << "table not in ascending order at " << e.lcid;
    previous = e.lcid;
    EXPECT_EQ(e.charSet, e.ansiCodePage ? codePageCharSet(e.ansiCodePage) : 0) << e.lcid;
    EXPECT_EQ(std::strlen(e.abbrev), 3u) << e.lcid;
    // Qt knows the language, so names are the language's own and the list can
    // show it.
    const QLocale loc(QString::fromLatin1(e.name));
    EXPECT_NE(loc.language(), QLocale::C) << e.name;
    EXPECT_NE(lcidForLocale(loc), 0) << e.name;
    EXPECT_TRUE(hasLocaleData(e.lcid)) << e.name;
  }
  QLocale::setDefault(QLocale::system());
}

TEST(LocaleIds, LocaleIdsNamedByTheProgramAreKnown) {
  // Locales that the feast tables, day initials and holiday sets key on.
  for (int id : {1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038, 1039, 1040,
                 1041, 1042, 1043, 1044, 1045, 1046, 1048, 1049, 1050, 1051, 1052, 1053, 1054, 1055, 1057,
                 1058, 1059, 1060, 1061, 1062, 1063, 1066, 1069, 1071, 1078, 1080, 1095, 2052, 2055, 2057,
                 2058, 2060, 2064, 2067, 2068, 2070, 2074, 2077, 3079, 3081, 3082, 3084, 3098, 4100, 4103,
                 4105, 4106, 4108})
    EXPECT_NE(findLocaleId(id), nullptr) << id;
}

TEST(LocaleIds, LocalesMapBackToTheirIdentifier) {
  EXPECT_EQ(lcidForLocale(QLocale("de_CH")), 2055);
  EXPECT_EQ(lcidForLocale(QLocale("sr_Cyrl_RS")), 3098);
  EXPECT_EQ(lcidForLocale(QLocale("sr_Latn_RS")), 2074);
  EXPECT_EQ(lcidForLocale(QLocale("zh_TW")), 1028);
  EXPECT_EQ(lcidForLocale(QLocale("de_BE")), 1031);  // no German (Belgium): the language's first
  EXPECT_EQ(lcidForLocale(QLocale::c()), 0);
  // The test programs run in the C locale: the user's default is English (US).
  EXPECT_EQ(userDefaultLCID(), 1033);
  QLocale::setDefault(QLocale("ru_RU"));
  EXPECT_EQ(userDefaultLCID(), 1049);
  EXPECT_EQ(findLocaleId(0)->lcid, 1049);
  QLocale::setDefault(QLocale::system());
}
