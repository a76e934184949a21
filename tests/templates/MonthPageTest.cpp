// The month page with the neighbouring months (type 1) and the duplex
// picture page (types 15 and 21) on the recording target.
#include <QImage>
#include <gtest/gtest.h>

#include "PageChecks.h"
#include "page/MonthNames.h"
#include "templates/MonthPages.h"
#include "templates/TemplateDispatch.h"

using namespace dw;
using namespace dw::test;

namespace {

void setUpMonthPage(int month, bool sundayStart = false) { setUpMonthPageOfType(1, month, sundayStart); }

RecordingTarget drawType1(bool bilingual = false, int yearOffset = 0) {
  return drawMonthTemplate(T01month3, bilingual, yearOffset);
}

// Column 0..6 of a main-grid text: the grid has nine columns, days in 1..7.
int gridColumn(const DrawRecord& r) {
  const ElementMarker& cal = pageElements().LabCalArea;
  const double colW = std::round(cal.Width / 9);
  return int(std::floor(((r.x1 + r.x2) / 2 - cal.Left - colW) / colW));
}

}  // namespace

TEST(MonthPage, MarchStartsInTheWeekdayColumnOfItsFirst) {
  // 1 March 2027 is a Monday (ncal): first column of a Monday week, second of
  // a Sunday week; 31 days, the last on a Wednesday.
  struct Case {
    bool sundayStart;
    int firstColumn, lastColumn, rows;
  } cases[] = {{false, 0, 2, 5}, {true, 1, 3, 5}};
  for (const Case& c : cases) {
    setUpMonthPage(3, c.sundayStart);
    auto t = drawType1();
    const auto days = dayNumbersOfSize(t, false);
    ASSERT_EQ(days.size(), 31) << c.sundayStart;
    EXPECT_EQ(days.first().text, "1");
    EXPECT_EQ(gridColumn(days.first()), c.firstColumn) << c.sundayStart;
    EXPECT_EQ(gridColumn(days.last()), c.lastColumn) << c.sundayStart;
    QVector<double> tops;
    for (const auto& r : days)
      if (!tops.contains(r.y1)) tops.push_back(r.y1);
    EXPECT_EQ(tops.size(), c.rows);
    for (const auto& r : days) EXPECT_EQ(gridColumn(r), (c.firstColumn + r.text.toInt() - 1) % 7) << r.text.toStdString();
  }
}

TEST(MonthPage, NeighbouringMonthsStandUnderTheGrid) {
  // February 2027 begins on a Monday (28 days), April on a Thursday (30).
  setUpMonthPage(3);
  auto t = drawType1();
  const DrawRecord* feb = textRecord(t, GetMonth(2, 0));
  const DrawRecord* apr = textRecord(t, GetMonth(4, 0));
  ASSERT_TRUE(feb && apr);
  EXPECT_LT(feb->x2, apr->x1);
  const auto days = dayNumbersOfSize(t, false);
  EXPECT_GT(feb->y1, days.last().y2);
  const auto small = dayNumbersOfSize(t, true);
  ASSERT_EQ(small.size(), 28 + 30);
  const ElementMarker& cal = pageElements().LabCalArea;
  const double colW = std::round(cal.Width / 9), mini = colW / 2.5;
  const double xPrev = cal.Left + colW / 2, xNext = cal.Left + cal.Width - colW / 2 - colW * 7 / 2.5;
  auto miniColumn = [&](const DrawRecord& r, double x0) { return int(std::floor(((r.x1 + r.x2) / 2 - x0) / mini)); };
  EXPECT_EQ(miniColumn(small[0], xPrev), 0);         // 1 February: Monday
  EXPECT_EQ(small[27].text, "28");
  EXPECT_EQ(miniColumn(small[27], xPrev), 6);        // 28 February: Sunday
  EXPECT_EQ(small[28].text, "1");
  EXPECT_EQ(miniColumn(small[28], xNext), 3);        // 1 April: Thursday
  EXPECT_EQ(small[27].y1, small[21].y1);
  expectInsideMargins(t);
}

TEST(MonthPage, JanuaryAndDecemberShowTheNeighbouringYearsMonths) {
  // December 2026 begins on a Tuesday, January 2028 on a Saturday (ncal).
  struct Case {
    int month;
    int smallDays;
    int firstSmallColumn;  // of the other year's month
    bool next;
  } cases[] = {{1, 31 + 28, 1, false}, {12, 30 + 31, 5, true}};
  for (const Case& c : cases) {
    setUpMonthPage(c.month);
    auto t = drawType1();
    const auto small = dayNumbersOfSize(t, true);
    ASSERT_EQ(small.size(), c.smallDays) << c.month;
    const ElementMarker& cal = pageElements().LabCalArea;
    const double colW = std::round(cal.Width / 9), mini = colW / 2.5;
    const double x0 = c.next ? cal.Left + cal.Width - colW / 2 - colW * 7 / 2.5 : cal.Left + colW / 2;
    const DrawRecord& first = c.next ? small[30] : small[0];
    EXPECT_EQ(first.text, "1");
    EXPECT_EQ(int(std::floor(((first.x1 + first.x2) / 2 - x0) / mini)), c.firstSmallColumn) << c.month;
  }
}

TEST(MonthPage, PictureTitleAndGridInsideTheMargins) {
  for (auto [w, h] : {std::pair{1600, 1000}, std::pair{4000, 500}}) {
    setUpMonthPage(3);
    const QString pic = makePicture(QString("p%1x%2").arg(w).arg(h), w, h);
    doc().Picture[3] = pic;
    doc().PictureCaption[3] = "Spring in the hills";
    doc().PictureBorder[3] = true;
    menus().mnuPromotionInclude.checked = true;
    doc().ExtraText[3] = "Club nights on Thursdays";
    auto t = drawType1();
    const DrawRecord* picture = nullptr;
    for (const auto& r : t.records)
      if (r.type == DrawRecord::Picture) picture = &r;
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->text, pic);
    EXPECT_NEAR(picture->width() / picture->height(), double(w) / h, 0.01);
    const DrawRecord* title = textRecord(t, GetMonth(3, 0) + " 2027");
    ASSERT_TRUE(title);
    EXPECT_LT(title->y2, picture->y1 + 1);
    EXPECT_LT(picture->y2, dayNumbersOfSize(t, false).first().y1);
    ASSERT_TRUE(textRecord(t, "Spring in the hills"));
    ASSERT_TRUE(textRecord(t, "Club nights on Thursdays"));
    expectInsideMargins(t);
  }
}

TEST(MonthPage, UserLabelIsOneShortenedLineWithoutItsDashes) {
  setUpMonthPage(3);
  doc().DayLabel(0, 3, 17) = "--Parade\r\nin town and a long evening";
  auto t = drawType1();
  const DrawRecord* label = nullptr;
  for (const auto& r : t.records)
    if (r.type == DrawRecord::Text && r.text.startsWith("Parade")) label = &r;
  ASSERT_TRUE(label);
  // "--" removed and the line break made a space before the cut to 20 characters.
  EXPECT_EQ(label->text, QString("Parade in town and a"));
}

TEST(MonthPage, DuplexPictureFitsTheBoxAndKeepsItsShape) {
  // A tall picture fills the height and is centred across; a wide one fills
  // the width and is centred down.
  struct Case {
    int w, h;
    bool fillsHeight;
  } cases[] = {{600, 1000, true}, {3000, 1000, false}};
  for (const Case& c : cases) {
    setUpCalendar(2027);
    doc().CalenderType = 15;
    view().PageIndex = 5;
    doc().Picture[5] = makePicture(QString("d%1").arg(c.w), c.w, c.h);
    doc().PictureCaption[5] = "May";
    auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
    T000MonthDuplex1(t);
    const ElementMarker& box = pageElements().DuplexPicLab;
    const auto& M = doc().Margin;
    const double availW = printer().widthTwips() - M[0] - M[2];
    if (c.fillsHeight) {
      EXPECT_NEAR(box.Left + box.Width / 2, M[0] + availW / 2, 1);
      EXPECT_NEAR(box.Top, M[1], 1);
    } else {
      EXPECT_NEAR(box.Width, availW, 1);
      EXPECT_NEAR(box.Left, M[0], 1);
    }
    EXPECT_NEAR(box.Width / box.Height, double(c.w) / c.h, 0.01);
    const DrawRecord* cap = textRecord(t, "May");
    ASSERT_TRUE(cap);
    EXPECT_GE(cap->y1, box.Top + box.Height - 1);
    expectInsideMargins(t);
  }
}

TEST(MonthPage, BilingualHeadingsAndTitleShowBothLanguages) {
  setUpMonthPage(3);
  doc().LanguageLCID = {1033, 1031};  // English, German
  doc().LanguageCharSet = {0, 0};
  auto t = drawType1(true);
  // "März" is German for March; the days stay where a one-language page has them.
  bool german = false;
  for (const auto& r : t.records) german = german || (r.type == DrawRecord::Text && r.text.contains(QString::fromUtf8("März")));
  EXPECT_TRUE(german);
  const auto days = dayNumbersOfSize(t, false);
  ASSERT_EQ(days.size(), 31);
  EXPECT_EQ(gridColumn(days.first()), 0);
  // The main grid's headings: a row per language, the second smaller and lower.
  const ElementMarker& cal = pageElements().LabCalArea;
  QVector<DrawRecord> heads;
  for (const auto& r : t.records)
    if (r.type == DrawRecord::Text && r.y2 <= days.first().y1 && r.y1 >= cal.Top && r.font.Size < 100 &&
        !r.text.contains(QLatin1String("2027")) && !r.text.contains(QString::fromUtf8("März")) && !r.text.contains(QLatin1String("March")))
      heads << r;
  ASSERT_EQ(heads.size(), 14);
  int smaller = 0;
  for (const auto& h : heads)
    if (h.font.Size < heads.first().font.Size) {
      ++smaller;
      EXPECT_GT(h.y1, heads.first().y1);
    }
  EXPECT_EQ(smaller, 7);
  expectInsideMargins(t);
}
