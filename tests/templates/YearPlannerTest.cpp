// The one-page year planner (type 0) drawn on the recording target: where the
// days land, what the cells hold, that nothing leaves the margins, and that
// the screen at any zoom and the printer give the same page.
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "../pictures/PictureFiles.h"
#include "PageChecks.h"
#include "ScriptedResponder.h"
#include "TemplateFixture.h"
#include "TestEnv.h"
#include "templates/YearPlanner.h"

using namespace dw;
using namespace dw::test;

namespace {

RecordingTarget drawScreen(double zoom = 1.0, bool bilingual = false) {
  auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), zoom);
  T00YP1(t, bilingual);
  return t;
}

// The heading text standing over the day number (same column).
QString headingOver(const RecordingTarget& t, const DrawRecord& day, double headerY) {
  const double cx = (day.x1 + day.x2) / 2;
  QString best;
  double dist = 1e9;
  for (const DrawRecord& r : t.records) {
    if (r.type != DrawRecord::Text || std::abs(r.y1 - headerY) > 1) continue;
    const double d = std::abs((r.x1 + r.x2) / 2 - cx);
    if (d < dist) {
      dist = d;
      best = r.text;
    }
  }
  return best;
}

// Day numbers of month m: the m-th band of rows from the top.
QVector<DrawRecord> monthRow(const QVector<DrawRecord>& days, int m) {
  QVector<double> tops;
  for (const DrawRecord& r : days)
    if (!tops.contains(r.y1)) tops.push_back(r.y1);
  std::sort(tops.begin(), tops.end());
  QVector<DrawRecord> out;
  for (const DrawRecord& r : days)
    if (r.y1 == tops[m - 1]) out.push_back(r);
  return out;
}

double headerTop(const RecordingTarget& t) {
  for (const DrawRecord& r : t.records)
    if (r.viaApi && (r.text == "Mo" || r.text == "Su")) return r.y1;
  return -1;
}

}  // namespace

TEST(YearPlanner, DaysStandUnderTheirWeekdays) {
  // 1 January 2027 is a Friday; 1 January 2028 a Saturday (ncal 2027, ncal 2028).
  for (bool sundayStart : {false, true}) {
    setUpCalendar(2027);
    menus().mnuAmerican.checked = sundayStart;
    auto t = drawScreen();
    const auto days = dayNumbers(t);
    ASSERT_EQ(days.size(), 365);
    const double hy = headerTop(t);
    EXPECT_EQ(headingOver(t, monthRow(days, 1)[0], hy), "Fr") << sundayStart;
    // 1 March 2027 is a Monday, 31 December 2027 a Friday.
    EXPECT_EQ(headingOver(t, monthRow(days, 3)[0], hy), "Mo");
    EXPECT_EQ(headingOver(t, monthRow(days, 12).back(), hy), "Fr");
  }
  setUpCalendar(2028);
  auto t = drawScreen();
  EXPECT_EQ(headingOver(t, monthRow(dayNumbers(t), 1)[0], headerTop(t)), "Sa");
}

TEST(YearPlanner, FebruaryHasItsTwentyNinthOnlyInLeapYears) {
  for (auto [year, days] : {std::pair{2027, 28}, std::pair{2028, 29}, std::pair{1900, 28}, std::pair{2000, 29},
                            std::pair{1583, 28}, std::pair{9999, 28}}) {
    setUpCalendar(year);
    everyLabelOn();
    menus().mnuDLWeekNos[0].checked = year % 2 == 0;
    menus().mnuDLWeekNos[1].checked = year % 2 != 0;
    test::ScriptedResponder answers;
    auto t = drawScreen();
    EXPECT_TRUE(answers.messages.isEmpty()) << year;
    EXPECT_EQ(dayNumbers(t).size(), 337 + days) << year;
    const auto feb = monthRow(dayNumbers(t), 2);
    EXPECT_EQ(feb.size(), days) << year;
    EXPECT_EQ(feb.back().text, QString::number(days)) << year;
  }
}

TEST(YearPlanner, EverythingInsideTheMarginsAndNoDayNumbersOverlap) {
  setUpCalendar(2027);
  everyLabelOn();
  auto t = drawScreen();
  const double PW = printer().widthTwips(), PH = printer().heightTwips();
  const auto& m = doc().Margin;
  for (const DrawRecord& r : t.records) {
    if (r.type == DrawRecord::Picture) continue;
    EXPECT_GE(r.x1, m[0] - 1) << r.text.toStdString();
    EXPECT_GE(r.y1, m[1] - 1) << r.text.toStdString();
    EXPECT_LE(r.x2, PW - m[2] + 1) << r.text.toStdString();
    EXPECT_LE(r.y2, PH - m[3] + 1) << r.text.toStdString();
  }
  const auto days = dayNumbers(t);
  ASSERT_EQ(days.size(), 365);
  for (int i = 0; i < days.size(); ++i)
    for (int j = i + 1; j < days.size(); ++j) {
      const QRectF a(QPointF(days[i].x1, days[i].y1), QPointF(days[i].x2, days[i].y2));
      const QRectF b(QPointF(days[j].x1, days[j].y1), QPointF(days[j].x2, days[j].y2));
      ASSERT_FALSE(a.intersects(b)) << days[i].text.toStdString() << " / " << days[j].text.toStdString();
    }
}

TEST(YearPlanner, ScreenAtEveryZoomAndPrinterGiveTheSamePage) {
  setUpCalendar(2027);
  everyLabelOn();
  const RecordingTarget base = drawScreen(1.0);
  app().PrintingInProgress = true;
  auto paper = RecordingTarget::printer(printer().widthTwips(), printer().heightTwips(), 600);
  T00YP1(paper, false);
  app().PrintingInProgress = false;
  QVector<RecordingTarget> others = {drawScreen(0.5), drawScreen(2.0), paper};
  for (const RecordingTarget& o : others) {
    ASSERT_EQ(o.records.size(), base.records.size());
    for (int i = 0; i < base.records.size(); ++i) {
      const DrawRecord &a = base.records[i], &b = o.records[i];
      ASSERT_EQ(a.type, b.type);
      EXPECT_EQ(a.text, b.text);
      EXPECT_NEAR(a.x1, b.x1, 1) << a.text.toStdString();
      EXPECT_NEAR(a.y1, b.y1, 1) << a.text.toStdString();
      if (a.type == DrawRecord::Text) {
        EXPECT_NEAR(b.width(), a.width(), a.width() * 0.01) << a.text.toStdString();
      } else {
        EXPECT_NEAR(a.x2, b.x2, 1);
        EXPECT_NEAR(a.y2, b.y2, 1);
      }
    }
  }
}

TEST(YearPlanner, CellsShowLabelsMarksAndWeeks) {
  setUpCalendar(2027);
  everyLabelOn();
  auto t = drawScreen();
  auto textsAt = [&](const QString& s) {
    QVector<DrawRecord> out;
    for (const DrawRecord& r : t.records)
      if (r.type == DrawRecord::Text && r.text == s) out.push_back(r);
    return out;
  };
  EXPECT_EQ(textsAt("Bir").size(), 1);  // "Birthday" cut to three characters
  EXPECT_EQ(textsAt("Par").size(), 1);
  EXPECT_EQ(textsAt("Cak").size(), 1);
  EXPECT_EQ(textsAt("Fou").size(), 0);  // only three lines
  EXPECT_EQ(textsAt("Sum").size(), 1);  // "Sum--mer" without its marker
  // Easter 2027 is 28 March; Pesach (15 Nisan 5787) begins 22 April 2027.
  // The Easter name does not fit its narrow column with four letters: it is
  // left out, not drawn as a stub.
  EXPECT_EQ(textsAt(QChar(0x2026)).size(), 0);
  ASSERT_EQ(textsAt("P").size(), 1);
  const auto days = dayNumbers(t);
  auto dayRecord = [&](int m, int d) { return monthRow(days, m)[d - 1]; };
  EXPECT_NEAR((textsAt("P")[0].x1 + textsAt("P")[0].x2) / 2, (dayRecord(4, 22).x1 + dayRecord(4, 22).x2) / 2, 1);
  // ISO weeks on Mondays: 4 January 2027 is w01, 27 December w52.
  EXPECT_EQ(textsAt("w01").size(), 1);
  EXPECT_EQ(textsAt("w52").size(), 1);
  EXPECT_EQ(textsAt("w53").size(), 0);
  // Highlights: both bits take colour 1; bit 2 alone colour 2.
  EXPECT_EQ(dayRecord(2, 14).color, 0x0000FFu);
  EXPECT_EQ(dayRecord(6, 21).color, 0xFF0000u);
  EXPECT_EQ(dayRecord(3, 3).color, 0u);
  // Shaded cells are filled boxes under their day number.
  int shaded = 0;
  for (const DrawRecord& r : t.records)
    if (r.type == DrawRecord::Box && r.filled && r.fillColor == 0xE0E0E0u) {
      ++shaded;
      const DrawRecord& d = dayRecord(8, 2);
      if (shaded == 1) { EXPECT_TRUE(r.x1 <= d.x1 && r.x2 >= d.x2); }
    }
  EXPECT_EQ(shaded, 2);
  // Moon symbols: the four main phases of the year, each just after its day
  // number, moved right only as far as a gap of 0.06 of the number's font
  // from its ink needs.
  int moons = 0;
  for (int i = 1; i < t.records.size(); ++i)
    if (t.records[i].type == DrawRecord::Picture && t.records[i].text.startsWith("MoonPhasePic")) {
      ++moons;
      const DrawRecord& number = t.records[i - 1];
      ASSERT_TRUE(isDayNumber(number));
      EXPECT_NEAR(t.records[i].x1, std::max(number.x2, number.inkRight + 0.06 * number.fontTwips), 1);
    }
  EXPECT_GE(moons, 48);
  EXPECT_LE(moons, 52);
  // Weekend days in the weekend font.
  EXPECT_TRUE(dayRecord(1, 2).font.Bold);   // Saturday
  EXPECT_FALSE(dayRecord(1, 4).font.Bold);  // Monday
  ASSERT_EQ(textsAt("Tollbrae Software Ltd").size(), 1);
  EXPECT_EQ(textsAt("2027").size(), 1);
  // The promotion stands on the paper's centre even with unequal margins.
  doc().Margin = {2000, 720, 720, 720};
  t = drawScreen();
  const DrawRecord prom = textsAt("Tollbrae Software Ltd")[0];
  EXPECT_NEAR((prom.x1 + prom.x2) / 2, printer().widthTwips() / 2, 1);
}

TEST(YearPlanner, TaxWeeksAndAmericanWeeks) {
  setUpCalendar(2027);
  menus().mnuDLWeekNos[2].checked = true;
  auto t = drawScreen();
  QStringList labels;
  for (const DrawRecord& r : t.records)
    if (r.viaApi && r.text.startsWith('T') && r.text.size() == 3 && r.text[1].isDigit()) labels << r.text;
  // 6 April 2026 .. : 5 April 2027 is day 364 of the tax year, T53; 6 April T01.
  EXPECT_TRUE(labels.contains("T53"));
  EXPECT_EQ(labels.count("T01"), 1);
  EXPECT_EQ(labels.size(), 53);  // one a week through the year
  // American weeks: Sundays, no leading zero, except the December week that
  // holds the next 1 January, the next year's first week, "w01".
  auto americanLabels = [](int year) {
    setUpCalendar(year);
    menus().mnuDLWeekNos[1].checked = true;
    menus().mnuAmerican.checked = true;
    QStringList out;
    for (const DrawRecord& r : drawScreen().records)
      if (r.viaApi && r.text.startsWith('w')) out << r.text;
    return out;
  };
  labels = americanLabels(2027);
  ASSERT_EQ(labels.size(), 52);
  EXPECT_EQ(labels.first(), "w2");  // Sunday 3 January 2027 (week 1 holds 1 January)
  EXPECT_EQ(labels.last(), "w01");  // Sunday 26 December 2027, the week of 1 January 2028
  labels = americanLabels(2023);    // 1 January 2023 is a Sunday
  ASSERT_EQ(labels.size(), 53);
  EXPECT_EQ(labels[0], "w1");
  EXPECT_EQ(labels[1], "w2");
  EXPECT_EQ(labels.last(), "w01");  // Sunday 31 December 2023, the week of 1 January 2024
}

TEST(YearPlanner, BilingualPageMovesTheRowsDownOneLine) {
  setUpCalendar(2027);
  auto one = drawScreen(1.0, false);
  auto two = drawScreen(1.0, true);
  const double shift = dayNumbers(two)[0].y1 - dayNumbers(one)[0].y1;
  RecordingTarget probe = RecordingTarget::screen(11906, 16838, 1.0);
  probe.Font.Name = "Arial";
  probe.Font.Size = 9;
  EXPECT_NEAR(shift, probe.TextHeight("Wy"), 1);
}

TEST(YearPlanner, ABadLogoLeavesThePageWithoutIt) {
  const QString dir = freshFolder("logo");
  const QByteArray png = encoded(sample(200, 100), "PNG");
  const QList<std::pair<QString, QByteArray>> bad = {
      {"cut.png", png.left(png.size() / 2)},
      {"empty.png", QByteArray()},
      {"notes.jpg", QByteArray("not a picture at all\n")},
      {"huge.png", pngHeaderOnly(30000, 30000)},
      {"missing.png", QByteArray("-")},
  };
  for (const auto& [name, bytes] : bad) {
    setUpCalendar(2027);
    const QString path = dir + "/" + name;
    if (name != "missing.png") {
      QFile f(path);
      f.open(QIODevice::WriteOnly);
      f.write(bytes);
    }
    doc().LogoPicture[1] = path;
    ScriptedResponder answers;
    auto t = drawScreen();
    auto again = drawScreen();  // a redraw tells nothing new
    EXPECT_EQ(answers.messages.size(), 1) << name.toStdString();
    for (const DrawRecord& r : t.records) EXPECT_NE(r.type, DrawRecord::Picture) << name.toStdString();
    EXPECT_EQ(dayNumbers(t).size(), 365);
    EXPECT_EQ(dayNumbers(again).size(), 365);
    EXPECT_EQ(doc().LogoPicture[1], path);  // the stored path is kept
  }
  // A good logo is painted in the top-right corner.
  setUpCalendar(2027);
  const QString good = dir + "/good.png";
  QFile f(good);
  f.open(QIODevice::WriteOnly);
  f.write(png);
  f.close();
  doc().LogoPicture[1] = good;
  auto t = drawScreen();
  int pictures = 0;
  for (const DrawRecord& r : t.records)
    if (r.type == DrawRecord::Picture) {
      ++pictures;
      EXPECT_NEAR(r.x2, printer().widthTwips() - 720, 1);
      EXPECT_NEAR(r.y1, 720, 1);
    }
  EXPECT_EQ(pictures, 1);
}

TEST(YearPlanner, PrintedPageIsOneFullA4PageWithVectorText) {
  setUpCalendar(2027);
  everyLabelOn();
  const QString path = outputFolder() + "/type0-2027-print.pdf";
  {
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(600);
    PrinterTarget t(&pdf, printer().widthTwips(), printer().heightTwips());
    app().PrintingInProgress = true;
    T00YP1(t, false);
    app().PrintingInProgress = false;
    t.finish();
  }
  QProcess info;
  info.start("pdfinfo", {path});
  ASSERT_TRUE(info.waitForFinished(10000));
  const QString meta = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(meta.contains(QRegularExpression("Pages:\\s+1\\b"))) << meta.toStdString();
  EXPECT_TRUE(meta.contains("(A4)")) << meta.toStdString();
  QProcess text;
  text.start("pdftotext", {"-layout", path, "-"});
  ASSERT_TRUE(text.waitForFinished(10000));
  const QString words = QString::fromUtf8(text.readAllStandardOutput());
  for (const char* w : {"2027", "Tollbrae Software Ltd", "Jan", "Dec", "w52"})
    EXPECT_TRUE(words.contains(QLatin1String(w))) << w;
  // The Easter name, too wide for its cell, is left out rather than cut to a stub.
  EXPECT_FALSE(words.contains(QChar(0x2026))) << words.toStdString();
}

TEST(YearPlanner, HebrewCalendarMarksPesachWithPe) {
  setUpCalendar(2027);
  doc().LanguageLCID = {1037, 0};
  doc().LanguageCharSet = {177, 0};
  menus().mnuPesachMark.checked = true;
  auto t = drawScreen();
  int marks = 0;
  for (const DrawRecord& r : t.records) marks += r.text == QString::fromUtf8("פ");
  EXPECT_EQ(marks, 1);
  EXPECT_EQ(dayNumbers(t).size(), 365);
  // Hebrew month names head the rows, in logical order.
  bool hebrewNames = false;
  for (const DrawRecord& r : t.records)
    if (r.viaApi && !r.text.isEmpty() && r.text[0].script() == QChar::Script_Hebrew) hebrewNames = true;
  EXPECT_TRUE(hebrewNames);
}
