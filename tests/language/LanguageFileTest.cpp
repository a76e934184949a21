// "Languages.ini": sections found, freed and reused; values in the languages'
// code pages; hand-written files; bad input.
#include <QSet>
#include <QDir>
#include <gtest/gtest.h>

#include "LanguageFixture.h"
#include "ScriptedResponder.h"
#include "language/LanguageFile.h"
#include "language/LanguageList.h"
#include "platform/CodePage.h"

using namespace dw;
using dw::test::LanguageTest;

namespace {
CustomLanguage russian() {
  CustomLanguage l;
  l.name = "Russkij";
  l.charSet = 204;
  const QStringList m = QString::fromUtf8("Январь|Февраль|Март|Апрель|Май|Июнь|Июль|Август|Сентябрь|Октябрь|"
                                          "Ноябрь|Декабрь").split(u'|');
  const QStringList d = QString::fromUtf8("Понедельник|Вторник|Среда|Четверг|Пятница|Суббота|Воскресенье").split(u'|');
  for (int i = 0; i < 12; ++i) l.months[i] = m[i];
  for (int i = 0; i < 7; ++i) l.days[i] = d[i];
  l.xmasText = QString::fromUtf8("Рождество");
  l.easterText = QString::fromUtf8("Пасха");
  return l;
}

bool sameLanguage(const CustomLanguage& a, const CustomLanguage& b) {
  for (int i = 0; i < 12; ++i)
    if (a.months[i] != b.months[i]) return false;
  for (int i = 0; i < 7; ++i)
    if (a.days[i] != b.days[i]) return false;
  return a.name == b.name && a.allowDNAbbrev == b.allowDNAbbrev && a.charSet == b.charSet &&
         a.xmasText == b.xmasText && a.easterText == b.easterText;
}
}  // namespace

TEST_F(LanguageTest, SaveReadsBackIdenticallyInTheLanguagesCodePage) {
  EXPECT_EQ(getNewSection(), 1);  // no file yet
  CustomLanguage ru = russian();
  ASSERT_TRUE(saveLanguage(1, ru));
  ru.name = ru.name.toUpper();
  EXPECT_TRUE(sameLanguage(loadCustomLanguage(1), ru));

  const QByteArray bytes = iniBytes();
  EXPECT_TRUE(bytes.contains("[languages]"));
  EXPECT_TRUE(bytes.contains("1=RUSSKIJ"));
  EXPECT_TRUE(bytes.contains("LanguageName=RUSSKIJ"));
  EXPECT_TRUE(bytes.contains("M1=" + encodeCodePage(QString::fromUtf8("Январь"), 1251)));
  EXPECT_FALSE(bytes.contains("Encoding"));
  // Every feast key exists, empty.
  for (const QString& key : languageFeastKeys()) EXPECT_TRUE(bytes.contains(key.toLatin1() + "=\r\n")) << key.toStdString();

  // Saving again rewrites in place: the file stays the same.
  ASSERT_TRUE(saveLanguage(1, ru));
  EXPECT_EQ(iniBytes(), bytes);
}

TEST_F(LanguageTest, TextsOutsideTheCodePageAreKeptAsUtf8) {
  CustomLanguage l = russian();
  l.charSet = 0;  // Western code page: Cyrillic does not fit
  l.easterText = QString::fromUtf8("Pâques ✝");
  ASSERT_TRUE(saveLanguage(2, l));
  EXPECT_TRUE(iniBytes().contains("Encoding=UTF-8"));
  l.name = l.name.toUpper();
  EXPECT_TRUE(sameLanguage(loadCustomLanguage(2), l));
}

TEST_F(LanguageTest, HebrewIsStoredInLogicalOrderWithoutFeastKeys) {
  CustomLanguage he;
  he.name = QString::fromUtf8("עברית");
  he.charSet = 177;
  he.months[0] = QString::fromUtf8("ינואר");
  he.days[6] = QString::fromUtf8("ראשון");
  he.easterText = QString::fromUtf8("פסחא");
  ASSERT_TRUE(saveLanguage(1, he));
  const QByteArray bytes = iniBytes();
  EXPECT_TRUE(bytes.contains("M1=" + encodeCodePage(he.months[0], 1255)));
  EXPECT_TRUE(bytes.contains("EasterText=" + encodeCodePage(he.easterText, 1255)));
  EXPECT_FALSE(bytes.contains("Pascha"));
  EXPECT_EQ(loadCustomLanguage(1).easterText, he.easterText);  // no flip on every save
  ASSERT_TRUE(saveLanguage(1, loadCustomLanguage(1)));
  EXPECT_EQ(loadCustomLanguage(1).easterText, he.easterText);
}

TEST_F(LanguageTest, SectionsAreFoundFreedAndReused) {
  CustomLanguage l = russian();
  l.name = "Esperanto";
  l.charSet = 0;
  for (auto& m : l.months) m = "x";
  ASSERT_TRUE(saveLanguage(1, l));
  ASSERT_TRUE(saveLanguage(3, l));
  EXPECT_EQ(getNewSection(), 2);
  EXPECT_TRUE(iniBytes().contains("LanguageName=ESPERANTO"));
  EXPECT_TRUE(iniBytes().contains("3=ESPERANTO"));

  // A hand-entered key that the save does not write survives the save and goes
  // with the removal.
  ASSERT_EQ(setINI("1", "REQUIREDFONT", QString("Dingbats"), iniPath()), 1);
  ASSERT_TRUE(saveLanguage(1, l));
  EXPECT_EQ(getLanguageText(1, "REQUIREDFONT"), "Dingbats");
  ASSERT_TRUE(removeLanguage(1));
  EXPECT_EQ(getLanguageText(1, "REQUIREDFONT"), "");
  EXPECT_EQ(customLanguageSections(), QList<int>{3});
  EXPECT_EQ(getNewSection(), 1);

  // A section with keys but no name is free; its other keys stay after reuse.
  ASSERT_EQ(setINI("1", "REQUIREDFONT", QString("Kept"), iniPath()), 1);
  EXPECT_EQ(getNewSection(), 1);
  ASSERT_TRUE(saveLanguage(1, l));
  EXPECT_EQ(getLanguageText(1, "REQUIREDFONT"), "Kept");
}

TEST_F(LanguageTest, NoFreeSectionBelow1024) {
  writeFullLanguageFile();
  test::ScriptedResponder box;
  EXPECT_EQ(getNewSection(), 0);
  ASSERT_EQ(box.messages.size(), 1);
  EXPECT_EQ(box.messages[0].icon(), vbExclamation);
}

TEST_F(LanguageTest, AFailedWriteIsReported) {
  ASSERT_TRUE(QDir().mkpath(iniPath()));  // a folder where the file should be
  test::ScriptedResponder box;
  EXPECT_FALSE(saveLanguage(1, russian()));
  ASSERT_EQ(box.messages.size(), 1);
  EXPECT_EQ(box.messages[0].title, "Write Failure (SetPrivINI)");
  EXPECT_EQ(box.messages[0].text, "Could not write to \r\n" + iniPath() +
                                     "\r\n\r\nThe file cannot be read (not a regular file, or too large)."
                                     "\r\n\r\nCheck permissions and ReadOnly status");
}

TEST_F(LanguageTest, HandWrittenCp1251FileReadsIntoUnicode) {
  useLanguageFile("cp1251.ini");
  const CustomLanguage l = loadCustomLanguage(1);
  EXPECT_EQ(l.name, QString::fromUtf8("РУССКИЙ"));
  EXPECT_EQ(l.months[0], QString::fromUtf8("Январь"));
  EXPECT_EQ(l.months[11], QString::fromUtf8("Декабрь"));
  EXPECT_EQ(l.days[6], QString::fromUtf8("Воскресенье"));
  EXPECT_EQ(l.easterText, QString::fromUtf8("Пасха"));
  EXPECT_EQ(l.charSet, 204);

  // As a calendar language: initials cut to two letters (AllowDNAbbrev=1).
  setSlot(0, 0, 1, 204);
  EXPECT_EQ(DayInitial(0, true, 0), QString::fromUtf8("По"));
  EXPECT_EQ(DayInitial(6, false, 0), QString::fromUtf8("Воскресенье"));
}

TEST_F(LanguageTest, HandWrittenCp1255FileReadsIntoUnicode) {
  useLanguageFile("cp1255.ini");
  const CustomLanguage l = loadCustomLanguage(4);
  EXPECT_EQ(l.name, QString::fromUtf8("עברית"));
  EXPECT_EQ(l.months[0], QString::fromUtf8("ינואר"));
  EXPECT_EQ(l.months[7], QString::fromUtf8("אוגוסט"));
  EXPECT_EQ(l.days[5], QString::fromUtf8("שבת"));
  EXPECT_EQ(l.xmasText, QString::fromUtf8("חג המולד"));
  // AllowDNAbbrev=0: the whole day name, in logical order.
  setSlot(1, 0, 4, 177);
  EXPECT_EQ(DayInitial(0, true, 1), QString::fromUtf8("שני"));
}

TEST_F(LanguageTest, BadLanguageFileGivesDefaultsAndNoCrash) {
  useLanguageFile("bad.ini");
  // 5000 is no section number, "abc" and "0" name none, 2 has no name.
  EXPECT_EQ(customLanguageSections(), (QList<int>{2, 7, 8}));
  QList<int> listed;
  for (const auto& e : buildLanguageList(false, LanguageListKind::ListBox))
    if (e.itemNumber > 0 && e.itemNumber < 1024) listed << e.itemNumber;
  EXPECT_EQ(listed, (QList<int>{7, 8}));
  // Character set 999 is not one a font can show: left out of the supported list.
  listed.clear();
  for (const auto& e : buildLanguageList(true, LanguageListKind::ListBox))
    if (e.itemNumber > 0 && e.itemNumber < 1024) listed << e.itemNumber;
  EXPECT_EQ(listed, (QList<int>{8}));
  // Chosen anyway, it gets the ANSI character set.
  setLanguageFromList(7, 0);
  EXPECT_EQ(doc().LanguageSection[0], 7);
  EXPECT_EQ(doc().LanguageCharSet[0], 0);
  EXPECT_EQ(getLanguageText(7, "M1"), "Primo");
  // A byte cp1251 leaves undefined comes through as the control character of
  // that number, as on Windows; the letters around it stay.
  EXPECT_EQ(getLanguageText(8, "M1"), QString::fromUtf8("А") + QChar(0x98) + QString::fromUtf8("Б"));
  // Missing keys read as empty.
  EXPECT_EQ(getLanguageText(8, "D1"), "");
  EXPECT_EQ(getLanguageText(2, "LanguageName"), "");
  EXPECT_EQ(getLanguageText(99, "M1"), "");
  setSlot(0, 0, 8, 204);
  EXPECT_EQ(DayInitial(0, true, 0), "");
}

TEST_F(LanguageTest, ALongIndexListsEveryLanguage) {
  // Far more than 4096 characters of index: nothing is dropped.
  QByteArray text = "[languages]\r\n";
  QByteArray sections;
  for (int n = 1; n <= 600; ++n) {
    const QByteArray name = "LANGUAGE NUMBER " + QByteArray::number(n) + " WITH A LONG NAME";
    text += QByteArray::number(n) + "=" + name + "\r\n";
    sections += "[" + QByteArray::number(n) + "]\r\nLanguageName=" + name + "\r\nCHAR_SET=0\r\n";
  }
  QFile f(iniPath());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text + sections);
  f.close();
  clearIniCache();
  const auto entries = buildLanguageList(true, LanguageListKind::ListBox);
  int custom = 0;
  for (const auto& e : entries) custom += e.itemNumber > 0 && e.itemNumber < 1024;
  EXPECT_EQ(custom, 600);
  EXPECT_EQ(entries[600].text, "LANGUAGE NUMBER 600 WITH A LONG NAME");
}

// Two instances changing "Languages.ini" at once: one saves 100 languages,
// the other removes 100 and saves 100 others; every change of both is in the
// file, and neither reports a failure.
TEST_F(LanguageTest, TwoInstancesChangingTheFileAtOnceKeepEveryChange) {
  auto language = [](int n) {
    CustomLanguage l = russian();
    l.name = QStringLiteral("Lang%1").arg(n);
    return l;
  };
  // The languages the second instance removes.
  QByteArray old = "[languages]\r\n";
  for (int n = 101; n <= 200; ++n) old += QByteArray::number(n) + "=OLD\r\n";
  for (int n = 101; n <= 200; ++n) old += "[" + QByteArray::number(n) + "]\r\nLanguageName=OLD\r\n";
  {
    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(old);
  }
  clearIniCache();
  ASSERT_EQ(customLanguageSections().size(), 100);
  test::ScriptedResponder box;
  const std::vector<int> failures = test::runInProcesses(2, [&](int which) {
    int failed = 0;
    for (int i = 1; i <= 100; ++i) {
      if (which == 0) {
        failed += !saveLanguage(i, language(i));
      } else {
        failed += !removeLanguage(100 + i);
        failed += !saveLanguage(200 + i, language(200 + i));
      }
    }
    return failed;
  });
  EXPECT_EQ(failures, (std::vector<int>{0, 0}));
  clearIniCache();
  int kept = 0, removed = 0;
  for (int n = 1; n <= 300; ++n) {
    const QString name = getLanguageText(n, QStringLiteral("LanguageName"));
    if (n > 100 && n <= 200) removed += name.isEmpty();
    else kept += name == QStringLiteral("LANG%1").arg(n);
  }
  EXPECT_EQ(kept, 200);
  EXPECT_EQ(removed, 100);
  EXPECT_EQ(customLanguageSections().size(), 200);
}

// Two instances adding new languages at once: each takes a section of its
// own, chosen under the write's lock, so no language replaces another.
TEST_F(LanguageTest, TwoInstancesAddingLanguagesAtOnceTakeSectionsOfTheirOwn) {
  test::ScriptedResponder box;
  const std::vector<int> failures = test::runInProcesses(2, [&](int which) {
    int failed = 0;
    for (int i = 1; i <= 50; ++i) {
      CustomLanguage l = russian();
      l.name = QStringLiteral("Instance%1-%2").arg(which).arg(i);
      int section = 0;
      failed += !saveLanguage(0, l, &section) || section < 1;
    }
    return failed;
  });
  EXPECT_EQ(failures, (std::vector<int>{0, 0}));
  clearIniCache();
  QSet<QString> names;
  for (int n = 1; n <= 100; ++n) names.insert(getLanguageText(n, QStringLiteral("LanguageName")));
  EXPECT_EQ(names.size(), 100);
  EXPECT_FALSE(names.contains(QString()));
  EXPECT_EQ(customLanguageSections().size(), 100);
}
