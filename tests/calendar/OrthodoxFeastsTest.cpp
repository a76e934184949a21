#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

#include "PrintQString.h"
#include "TestEnv.h"
#include "LabelSetTestSupport.h"
#include "platform/StepRunner.h"
#include "base/DateRules.h"
#include "calendar/DayLabels.h"
#include "calendar/LabelSets.h"

using namespace dw;
using dw::test::buildLabels;
using dw::test::labelContext;

namespace {

MenuState orthodoxOn(bool julian = false) {
  MenuState m;
  m.mnuDLOrthodox.checked = true;
  m.mnuUseJulian.checked = julian;
  return m;
}

// Every non-empty entry of slot 0 as "MMDD text" lines.
QStringList entries(const SetLabelTable& t, int slot = 0) {
  QStringList out;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d)
      if (!t.at(slot, m, d).isEmpty())
        out << QStringLiteral("%1%2 %3").arg(m, 2, 10, QChar('0')).arg(d, 2, 10, QChar('0')).arg(t.at(slot, m, d));
  return out;
}

}  // namespace

TEST(OrthodoxFeasts, EnglishYear2005OnTheNewCalendar) {
  const SetLabelTable t = buildLabels(labelContext(2005), orthodoxOn());
  const QStringList expected = {
      QStringLiteral("0106 Theophany"),
      QStringLiteral("0202 Presentation of Our Lord"),
      QStringLiteral("0314 Clean Mon. b. Great Fast"),
      QStringLiteral("0325 Annunciation"),
      QStringLiteral("0424 Palm Sunday"),
      QStringLiteral("0501 Pascha"),
      QStringLiteral("0609 Ascension"),
      QStringLiteral("0619 Pentecost"),
      QStringLiteral("0627 b. Apostles' Fast"),
      QStringLiteral("0629 St Peter and St Paul"),
      QStringLiteral("0801 b. Dormition Fast"),
      QStringLiteral("0806 Transfiguration"),
      QStringLiteral("0815 Dormition of Theotokos"),
      QStringLiteral("0908 Nativity of Theotokos"),
      QStringLiteral("0914 Exaltation of the Cross"),
      QStringLiteral("1115 b. Nativity Fast"),
      QStringLiteral("1121 Presentation of Theotokos"),
      QStringLiteral("1225 Nativity of Christ"),
  };
  EXPECT_EQ(entries(t), expected);
  EXPECT_TRUE(entries(t, 1).isEmpty());

  // Calendar types 1 and 9 take the short forms.
  const SetLabelTable s = buildLabels(labelContext(2005, 2057, 0, 9), orthodoxOn());
  EXPECT_EQ(s.at(0, 3, 14), QStringLiteral("Clean Mon."));
  EXPECT_EQ(s.at(0, 6, 29), QStringLiteral("Peter & Paul"));
  EXPECT_EQ(s.at(0, 8, 1), QStringLiteral("b. Dorm. Fast"));
  EXPECT_EQ(buildLabels(labelContext(2005, 2057, 0, 1), orthodoxOn()).at(0, 11, 21), QStringLiteral("Present. Theotokos"));
}

TEST(OrthodoxFeasts, WesternItemsMarkTheSharedFeastsAndLeaveChristmasToThem) {
  for (int item = 0; item < 2; ++item) {
    MenuState m = orthodoxOn();
    m.mnuDLChristian[item].checked = true;
    const SetLabelTable t = buildLabels(labelContext(2005), m);
    EXPECT_EQ(t.at(0, 5, 1), QStringLiteral("Pascha"));  // no mark on Pascha in English
    EXPECT_EQ(t.at(0, 4, 24), QStringLiteral("Palm Sunday°"));
    EXPECT_EQ(t.at(0, 6, 9), QStringLiteral("Ascension°"));
    EXPECT_EQ(t.at(0, 6, 19), QStringLiteral("Pentecost°"));
    EXPECT_EQ(t.at(0, 12, 25), QStringLiteral("Christmas"));  // the Western label only
  }
  // A language whose Pascha carries the mark.
  MenuState m = orthodoxOn();
  m.mnuDLChristian[1].checked = true;
  EXPECT_TRUE(buildLabels(labelContext(2005, 1032), m).at(0, 5, 1).startsWith(QStringLiteral("Πάσχα°")));
}

TEST(OrthodoxFeasts, OldCalendarPutsTheFixedFeastsOnTheirJulianDays) {
  const SetLabelTable t = buildLabels(labelContext(2005), orthodoxOn(true));
  const QStringList expected = {
      QStringLiteral("0107 Nativity of Christ"),
      QStringLiteral("0119 Theophany"),
      QStringLiteral("0215 Presentation of Our Lord"),
      QStringLiteral("0314 Clean Mon. b. Great Fast"),  // the movable feasts do not move
      QStringLiteral("0407 Annunciation"),
      QStringLiteral("0424 Palm Sunday"),
      QStringLiteral("0501 Pascha"),
      QStringLiteral("0609 Ascension"),
      QStringLiteral("0619 Pentecost"),
      QStringLiteral("0627 b. Apostles' Fast"),
      QStringLiteral("0712 St Peter and St Paul"),
      QStringLiteral("0814 b. Dormition Fast"),
      QStringLiteral("0819 Transfiguration"),
      QStringLiteral("0828 Dormition of Theotokos"),
      QStringLiteral("0921 Nativity of Theotokos"),
      QStringLiteral("0927 Exaltation of the Cross"),
      QStringLiteral("1128 b. Nativity Fast"),
      QStringLiteral("1204 Presentation of Theotokos"),
  };
  EXPECT_EQ(entries(t), expected);

  // Christmas on 7 January from 1901 to 2099 (and not in 1900, on 6 January).
  for (int y : {1901, 1950, 2099}) EXPECT_EQ(buildLabels(labelContext(y), orthodoxOn(true)).at(0, 1, 7),
                                             QStringLiteral("Nativity of Christ")) << y;
  EXPECT_EQ(buildLabels(labelContext(1900), orthodoxOn(true)).at(0, 1, 6), QStringLiteral("Nativity of Christ"));
  // Far ahead the Julian autumn feasts reach into January of the next year:
  // their days of the year before are labelled, each once.
  const SetLabelTable late = buildLabels(labelContext(9000), orthodoxOn(true));
  int nativityFast = 0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d) nativityFast += late.at(0, m, d).count(QStringLiteral("b. Nativity Fast"));
  EXPECT_EQ(nativityFast, 1);
}

TEST(OrthodoxFeasts, ApostlesFastOnlyBeforePeterAndPaul) {
  // 2002: Pascha 5 May, P + 57 = 1 July, after 29 June: no fast on the new calendar.
  const SetLabelTable t = buildLabels(labelContext(2002), orthodoxOn());
  EXPECT_EQ(t.at(0, 5, 5), QStringLiteral("Pascha"));
  EXPECT_EQ(t.at(0, 7, 1), QString());
  // On the old calendar Peter and Paul is 12 July: the fast begins on 1 July.
  EXPECT_EQ(buildLabels(labelContext(2002), orthodoxOn(true)).at(0, 7, 1), QStringLiteral("b. Apostles' Fast"));
}

TEST(OrthodoxFeasts, LanguagesBilingualAndCustom) {
  // Both languages of a bilingual calendar, each in its own names.
  const SetLabelTable t = buildLabels(labelContext(2005, 2057, 1031), orthodoxOn());
  EXPECT_EQ(t.at(0, 5, 1), QStringLiteral("Pascha"));
  EXPECT_EQ(t.at(1, 5, 1), QStringLiteral("Auferstehung Christi"));
  EXPECT_EQ(t.at(1, 8, 15), QStringLiteral("Marienentschlafung"));
  EXPECT_EQ(t.at(1, 6, 29), QStringLiteral("Petrus und Paulus"));
  EXPECT_EQ(t.at(1, 12, 25), QStringLiteral("Weihnachten"));  // the Christmas name of the language
  // Corrected spellings.
  EXPECT_EQ(buildLabels(labelContext(2005, 1049), orthodoxOn()).at(0, 4, 24), QStringLiteral("Вербное Вс"));
  EXPECT_EQ(buildLabels(labelContext(2005, 1049), orthodoxOn()).at(0, 3, 25), QStringLiteral("Благовещение"));
  EXPECT_EQ(buildLabels(labelContext(2005, 1032), orthodoxOn()).at(0, 1, 6), QStringLiteral("Θεοφάνεια"));
  EXPECT_EQ(buildLabels(labelContext(2005, 1034), orthodoxOn()).at(0, 6, 19), QStringLiteral("Pentecostés"));
  EXPECT_EQ(buildLabels(labelContext(2005, 1036), orthodoxOn()).at(0, 12, 25), QStringLiteral("Nativité du Christ"));
  // A language without its own fixed names keeps the English ones; an
  // empty movable name gives no Ascension or Pentecost but an empty Palm Sunday.
  const SetLabelTable et = buildLabels(labelContext(2005, 1061), orthodoxOn());
  EXPECT_EQ(et.at(0, 6, 29), QStringLiteral("St Peter and St Paul"));
  EXPECT_EQ(et.at(0, 6, 9), QString());
  EXPECT_EQ(et.at(0, 6, 19), QString());

  // A custom language: names from its section; a missing key leaves the
  // tested feasts out and the always-labelled ones empty.
  LabelContext c = labelContext(2005, 0);
  c.language[0].section = 5;
  c.env.customText = [](int section, const QString& key) -> QString {
    if (section != 5) return QString();
    if (key == QLatin1String("Pascha")) return QStringLiteral("Paska");
    if (key == QLatin1String("OrthodoxPentecost")) return QStringLiteral("Helluntai");
    if (key == QLatin1String("XmasText")) return QStringLiteral("Joulu");
    return QString();
  };
  MenuState m = orthodoxOn();
  SetLabelTable ct = buildLabels(c, m);
  EXPECT_EQ(ct.at(0, 5, 1), QStringLiteral("Paska"));
  EXPECT_EQ(ct.at(0, 6, 19), QStringLiteral("Helluntai"));
  EXPECT_EQ(ct.at(0, 6, 9), QString());       // no "OrthodoxAscension": no label
  EXPECT_EQ(ct.at(0, 3, 14), QString());      // no "CleanMonday": an empty label
  EXPECT_EQ(ct.at(0, 6, 29), QString());
  EXPECT_EQ(ct.at(0, 12, 25), QStringLiteral("Joulu"));
  m.mnuDLChristian[0].checked = true;
  ct = buildLabels(c, m);
  EXPECT_TRUE(ct.at(0, 5, 1).startsWith(QStringLiteral("Paska°")));  // custom Pascha is marked
  EXPECT_EQ(ct.at(0, 6, 9), QString());  // an empty name gets no mark of its own
}

TEST(OrthodoxFeasts, PaschaMatchesNcalFrom1583To9999) {
  // Reference dates written by `ncal -o YEAR` (mm/dd/yy), one year a line.
  QFile f(test::fixture(QStringLiteral("calendar/orthodox-easter-ncal.txt")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
  QTextStream in(&f);
  int years = 0;
  const MenuState m = orthodoxOn();
  while (!in.atEnd()) {
    const QStringList parts = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2) continue;
    const int y = parts[0].toInt();
    const QStringList mdy = parts[1].split(QLatin1Char('/'));
    ASSERT_EQ(mdy.size(), 3);
    const int month = mdy[0].toInt(), day = mdy[1].toInt();
    const VbDate p = getOrthodoxEaster(y);
    ASSERT_EQ(vbYear(p), y);
    ASSERT_EQ(vbMonth(p) * 100 + vbDay(p), month * 100 + day) << y;
    if (y % 97 == 0 || y == 9999) {
      const SetLabelTable t = buildLabels(labelContext(y), m);
      EXPECT_TRUE(t.at(0, month, day).startsWith(QStringLiteral("Pascha"))) << y;
    }
    ++years;
  }
  EXPECT_EQ(years, 9999 - 1583 + 1);
}

TEST(OrthodoxFeasts, EdgeYearsAndAFailingLanguageFile) {
  for (int y : {1582, 9999}) {
    for (bool julian : {false, true}) {
      QStringList failures;
      const SetLabelTable t = buildLabels(labelContext(y), orthodoxOn(julian), &failures);
      EXPECT_TRUE(failures.isEmpty()) << y;
      const VbDate p = getOrthodoxEaster(y);
      EXPECT_EQ(t.at(0, vbMonth(p), vbDay(p)), QStringLiteral("Pascha")) << y;
    }
  }
  EXPECT_TRUE(entries(buildLabels(labelContext(10000), orthodoxOn(true))).isEmpty());

  // A language file that fails to read: one failure, and no Orthodox label.
  LabelContext c = labelContext(2005, 0);
  c.language[0].section = 9;
  c.env.customText = [](int, const QString&) -> QString { throw VbError(53, QStringLiteral("File not found")); };
  QStringList failures;
  const SetLabelTable t = buildLabels(c, orthodoxOn(), &failures);
  EXPECT_EQ(failures.size(), 1);
  EXPECT_TRUE(entries(t).isEmpty());
}
