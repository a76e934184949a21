#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "TestEnv.h"
#include "platform/IniFile.h"

using namespace dw;

namespace {
QString writeFile(const QString& name, const QByteArray& bytes) {
  QString p = test::freshFolder(QStringLiteral("ini")) + u'/' + name;
  QFile f(p);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  return p;
}
}  // namespace

TEST(IniRead, PrivateProfileRules) {
  const QByteArray text =
      "; a comment\r\n"
      "[Daywright]\r\n"
      "Year= 2027\r\n"
      "  Calender Type  =  5  \r\n"
      "Quoted=\"  padded  \"\r\n"
      "Single='x'\r\n"
      "HalfQuote=\"abc\r\n"
      "Empty=\r\n"
      "Dup=first\r\n"
      "dup=second\r\n"
      "Eq=a=b\r\n"
      "noequals\r\n"
      "[other]\r\n"
      "Year=1999\r\n";
  QString p = writeFile(QStringLiteral("a.cld"), text);
  struct Case { const char* section; const char* key; const char* want; };
  const Case cases[] = {
      {"Daywright", "Year", "2027"},          {"DAYWRIGHT", "year", "2027"},
      {"Daywright", "Calender Type ", "5"},   {"Daywright", "calender type", "5"},
      {"Daywright", "Quoted", "  padded  "},  {"Daywright", "Single", "x"},
      {"Daywright", "HalfQuote", "\"abc"},    {"Daywright", "Empty", ""},
      {"Daywright", "Dup", "first"},          {"Daywright", "Eq", "a=b"},
      {"Daywright", "noequals", ""},          {"Daywright", "Missing", ""},
      {"Missing", "Year", ""},                {"other", "Year", "1999"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(getINI(QLatin1String(c.section), QLatin1String(c.key), p), QString::fromLatin1(c.want))
        << c.section << "/" << c.key;
  EXPECT_EQ(getINI(QStringLiteral("Daywright"), QStringLiteral("Year"), p + QStringLiteral(".none")), QString());
}

TEST(IniWrite, ReplacesInPlaceAppendsAndDeletes) {
  QString p = writeFile(QStringLiteral("b.ini"), "[s]\r\nA=1\r\nB=2\r\n\r\n[t]\r\nC=3\r\n");
  EXPECT_NE(setINI(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("one"), p), 0);
  EXPECT_NE(setINI(QStringLiteral("s"), QStringLiteral("New"), QStringLiteral("x"), p), 0);
  EXPECT_NE(setINI(QStringLiteral("u"), QStringLiteral("K"), QString(), p), 0);  // empty value is kept
  EXPECT_NE(setINI(QStringLiteral("t"), QStringLiteral("C"), std::nullopt, p), 0);  // absent value deletes
  EXPECT_EQ(test::fileBytes(p), QByteArray("[s]\r\na=one\r\nB=2\r\nNew=x\r\n\r\n[t]\r\n[u]\r\nK=\r\n"));
  EXPECT_EQ(getINI(QStringLiteral("s"), QStringLiteral("A"), p), QStringLiteral("one"));

  deleteINISection(QStringLiteral("S"), std::nullopt, p);
  EXPECT_EQ(test::fileBytes(p), QByteArray("[t]\r\n[u]\r\nK=\r\n"));
  deleteINISection(QStringLiteral("t"), QStringList{QStringLiteral("X=1"), QStringLiteral("Y=2")}, p);
  EXPECT_EQ(getINI(QStringLiteral("t"), QStringLiteral("Y"), p), QStringLiteral("2"));
}

TEST(IniWrite, CreatesMissingFileAndFailsOnReadOnly) {
  QString dir = test::freshFolder(QStringLiteral("ini-new"));
  QString p = dir + QStringLiteral("/new.ini");
  EXPECT_NE(setINI(QStringLiteral("Daywright"), QStringLiteral("Year"), QStringLiteral(" 2027"), p), 0);
  EXPECT_EQ(test::fileBytes(p), QByteArray("[Daywright]\r\nYear= 2027\r\n"));

  QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
  EXPECT_EQ(setINI(QStringLiteral("Daywright"), QStringLiteral("Year"), QStringLiteral("1"), p), 0);
  EXPECT_EQ(getINI(QStringLiteral("Daywright"), QStringLiteral("Year"), p), QStringLiteral("2027"));
  EXPECT_EQ(setINI(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), dir + QStringLiteral("/no/such/x.ini")), 0);
}

TEST(IniValues, LongValuesAndLineBreaksAndCodePages) {
  QString dir = test::freshFolder(QStringLiteral("ini-long"));
  QString p = dir + QStringLiteral("/l.ini");
  QString longValue(5000, u'x');
  ASSERT_NE(setINI(QStringLiteral("s"), QStringLiteral("Long"), longValue, p), 0);
  clearIniCache();
  EXPECT_EQ(getINI(QStringLiteral("s"), QStringLiteral("Long"), p), longValue);  // not cut at 259

  // A value in quotes of its own keeps them: a reader takes one pair off.
  for (const QString& quoted : {QStringLiteral("\"Family\""), QStringLiteral("'x'"), QStringLiteral("\"a\" "),
                                QStringLiteral("\"\"")}) {
    ASSERT_NE(setINI(QStringLiteral("s"), QStringLiteral("Quoted"), quoted, p), 0);
    clearIniCache();
    EXPECT_EQ(getINI(QStringLiteral("s"), QStringLiteral("Quoted"), p), quoted);
  }
  ASSERT_NE(setINI(QStringLiteral("s"), QStringLiteral("Half"), QStringLiteral("\"abc"), p), 0);
  EXPECT_TRUE(test::fileBytes(p).contains("\r\nHalf=\"abc\r\n"));  // nothing to protect: written as it is

  // A line break cannot start a new key.
  ASSERT_NE(setINI(QStringLiteral("s"), QStringLiteral("Text"), QStringLiteral("a\r\nInjected=1"), p), 0);
  EXPECT_EQ(getINI(QStringLiteral("s"), QStringLiteral("Injected"), p), QString());

  // Text in the code page stays in it; text that does not fit makes the section UTF-8.
  ASSERT_NE(setINI(QStringLiteral("s"), QStringLiteral("Name"), QStringLiteral("Январь"), p, 1251), 0);
  EXPECT_TRUE(test::fileBytes(p).contains("Name=\xDF\xED\xE2\xE0\xF0\xFC"));
  EXPECT_EQ(getINI(QStringLiteral("s"), QStringLiteral("Name"), p, 1251), QStringLiteral("Январь"));
  ASSERT_NE(setINI(QStringLiteral("s"), QStringLiteral("Mixed"), QStringLiteral("Январь 日本"), p, 1251), 0);
  EXPECT_TRUE(test::fileBytes(p).contains("Encoding=UTF-8"));
  clearIniCache();
  EXPECT_EQ(getINI(QStringLiteral("s"), QStringLiteral("Name"), p, 1251), QStringLiteral("Январь"));
  EXPECT_EQ(getINI(QStringLiteral("s"), QStringLiteral("Mixed"), p, 1251), QStringLiteral("Январь 日本"));
}

TEST(IniRobustness, GarbageTruncatedAndHugeFiles) {
  QByteArray garbage;
  for (int i = 0; i < 70000; ++i) garbage += char((i * 7919) % 256);
  QString g = writeFile(QStringLiteral("g.ini"), garbage + "\n[ok]\nKey=value");
  EXPECT_EQ(getINI(QStringLiteral("ok"), QStringLiteral("Key"), g), QStringLiteral("value"));

  QString t = writeFile(QStringLiteral("t.ini"), "[s]\r\nA=1\r\nB=unterminated \"quo");
  EXPECT_EQ(getINI(QStringLiteral("s"), QStringLiteral("B"), t), QStringLiteral("unterminated \"quo"));
  EXPECT_EQ(getINI(QStringLiteral("s"), QStringLiteral("A"), t), QStringLiteral("1"));
  QString noClose = writeFile(QStringLiteral("n.ini"), "[s\r\nA=1");
  EXPECT_EQ(getINI(QStringLiteral("s"), QStringLiteral("A"), noClose), QStringLiteral("1"));

  QByteArray many;
  for (int i = 0; i < 10000; ++i) many += "[sec" + QByteArray::number(i) + "]\nk=" + QByteArray::number(i) + "\n";
  QString m = writeFile(QStringLiteral("m.ini"), many);
  EXPECT_EQ(getINI(QStringLiteral("sec9999"), QStringLiteral("k"), m), QStringLiteral("9999"));
  EXPECT_NE(setINI(QStringLiteral("sec5000"), QStringLiteral("k"), QStringLiteral("x"), m), 0);
  IniFile ini;
  ASSERT_TRUE(ini.load(m));
  EXPECT_EQ(ini.sectionNames().size(), 10000);
  EXPECT_EQ(ini.valueOr("sec5000", "k"), QByteArray("x"));
  EXPECT_EQ(ini.valueOr("sec4999", "k"), QByteArray("4999"));
}

TEST(IniWrite, AFileThatCannotBeReadIsNeverWrittenOver) {
  // Longer than any INI file is read (a sparse file: no disk space needed).
  const QString big = writeFile(QStringLiteral("big.ini"), "[keep]\r\nA=1\r\n");
  const qint64 size = (qint64(64) << 20) + 1;
  ASSERT_TRUE(QFile::resize(big, size));
  EXPECT_EQ(getINI(QStringLiteral("keep"), QStringLiteral("A"), big), QString());  // read as a missing file
  EXPECT_EQ(setINI(QStringLiteral("new"), QStringLiteral("B"), QStringLiteral("2"), big), 0);
  deleteINISection(QStringLiteral("keep"), std::nullopt, big);
  deleteINISection(QStringLiteral("other"), QStringList{QStringLiteral("C=3")}, big);
  EXPECT_EQ(QFileInfo(big).size(), size);
  QFile f(big);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.read(13), QByteArray("[keep]\r\nA=1\r\n"));
}

TEST(IniRobustness, ByteOrderMarksBeforeTheFirstLine) {
  // One or several marks: the first section is there before and after a save.
  for (const QByteArray& marks : {QByteArray("\xEF\xBB\xBF"), QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF")}) {
    IniFile ini;
    ini.parse(marks + "[Daywright]\nEncoding=UTF-8\nYear= 2027\n");
    EXPECT_EQ(ini.sectionNames(), QList<QByteArray>{"Daywright"});
    EXPECT_EQ(ini.valueOr("Daywright", "Year"), QByteArray("2027"));
    IniFile saved;
    saved.parse(ini.serialize());
    EXPECT_EQ(saved.sectionNames(), ini.sectionNames());
    EXPECT_EQ(saved.sectionEntries("Daywright"), ini.sectionEntries("Daywright"));
  }
}

TEST(IniCache, SeesChangesMadeOnDisk) {
  QString p = writeFile(QStringLiteral("c.ini"), "[s]\nk=1\n");
  EXPECT_EQ(getINI(QStringLiteral("s"), QStringLiteral("k"), p), QStringLiteral("1"));
  QFile f(p);
  f.open(QIODevice::WriteOnly);
  f.write("[s]\nk=22\n");  // another size
  f.close();
  EXPECT_EQ(getINI(QStringLiteral("s"), QStringLiteral("k"), p), QStringLiteral("22"));
  // Rewritten at once with the same size, in place and by another program's
  // replace-by-rename: the same second (and millisecond) must not hide it.
  for (const QByteArray& next : {QByteArray("[s]\nk=33\n"), QByteArray("[s]\nk=44\n")}) {
    const bool rename = next.contains("44");
    if (rename) {
      QFile t(p + QStringLiteral(".new"));
      t.open(QIODevice::WriteOnly);
      t.write(next);
      t.close();
      QFile::remove(p);
      QFile::rename(p + QStringLiteral(".new"), p);
    } else {
      QFile g(p);
      g.open(QIODevice::WriteOnly);
      g.write(next);
    }
    EXPECT_EQ(getINI(QStringLiteral("s"), QStringLiteral("k"), p), QString::fromLatin1(next.mid(6, 2)));
  }
}

TEST(FileExists, PlainFilesOnly) {
  QString dir = test::freshFolder(QStringLiteral("exists"));
  auto touch = [&](const QString& n) {
    QFile f(dir + u'/' + n);
    f.open(QIODevice::WriteOnly);
    return f.fileName();
  };
  QString plain = touch(QStringLiteral("a.cld"));
  QString hidden = touch(QStringLiteral(".hidden.cld"));
  QString ro = touch(QStringLiteral("ro.cld"));
  QFile::setPermissions(ro, QFileDevice::ReadOwner);
  EXPECT_TRUE(fileExists(plain));
  EXPECT_TRUE(fileExists(ro));
  EXPECT_FALSE(fileExists(hidden));
  EXPECT_FALSE(fileExists(dir));
  EXPECT_FALSE(fileExists(dir + QStringLiteral("/*.cld")));  // no wildcards
  EXPECT_FALSE(fileExists(dir + QStringLiteral("/?.cld")));
  EXPECT_FALSE(fileExists(QString()));
  EXPECT_FALSE(fileExists(dir + QStringLiteral("/missing")));
  QString star = touch(QStringLiteral("*.cld"));
  EXPECT_TRUE(fileExists(star));
}

TEST(IniWrite, ReplaceSectionKeepsFirstPlaceOfARepeatedKeyAndScales) {
  IniFile ini;
  ini.parse("[a]\r\nx=1\r\n[b]\r\ny=2\r\n");
  ini.replaceSection("A", {{"k", "1"}, {"m", "2"}, {"K", "3"}});
  EXPECT_EQ(ini.serialize(), QByteArray("[a]\r\nK=3\r\nm=2\r\n[b]\r\ny=2\r\n"));
  QList<IniFile::KeyValue> many;
  for (int i = 0; i < 50000; ++i) many << IniFile::KeyValue{"key" + QByteArray::number(i), QByteArray::number(i)};
  ini.replaceSection("c", many);  // one pass, not one search per entry
  EXPECT_EQ(ini.valueOr("c", "key49999"), QByteArray("49999"));
  EXPECT_EQ(ini.sectionEntries("c").size(), 50000);
}

// Two instances writing one file at once (printer.ini): one sets a key in 100
// new sections, the other in 100 others while it deletes 100 old ones. Every
// change of both is in the file, and every write reports success.
TEST(IniWrite, TwoInstancesWritingAtOnceKeepEveryChange) {
  const QString p = test::freshFolder(QStringLiteral("ini-two")) + QStringLiteral("/printer.ini");
  for (int i = 0; i < 100; ++i)
    deleteINISection(QStringLiteral("Old %1").arg(i), QStringList{QStringLiteral("ForceDuplex=True")}, p);
  const std::vector<int> failures = test::runInProcesses(2, [&](int which) {
    int failed = 0;
    for (int i = 0; i < 100; ++i) {
      failed += !setINI(QStringLiteral("Printer %1-%2").arg(which).arg(i), QStringLiteral("ForceDuplex"),
                        QStringLiteral("False"), p);
      if (which == 1) deleteINISection(QStringLiteral("Old %1").arg(i), std::nullopt, p);
    }
    return failed;
  });
  EXPECT_EQ(failures, (std::vector<int>{0, 0}));
  IniFile ini;
  ASSERT_TRUE(ini.load(p));
  int kept = 0;
  for (int which = 0; which < 2; ++which)
    for (int i = 0; i < 100; ++i)
      kept += ini.value(QStringLiteral("Printer %1-%2").arg(which).arg(i).toLatin1(), "ForceDuplex") == "False";
  EXPECT_EQ(kept, 200);
  EXPECT_EQ(ini.sectionNames().size(), 200) << "sections deleted by one instance are back";
}
