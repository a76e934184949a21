// The front page and the Advent grid of the Advent planner on the recording
// target.
#include <QImage>
#include <gtest/gtest.h>

#include "TemplateFixture.h"
#include "TestEnv.h"
#include "templates/AdventGrid.h"
#include "templates/FrontPage.h"

using namespace dw;
using namespace dw::test;

namespace {

QString makePicture(const QString& name, int w, int h, QColor colour) {
  const QString path = freshFolder("front-" + name) + "/" + name + ".png";
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(colour);
  img.save(path);
  return path;
}

void setUpFrontPage(int type) {
  setUpCalendar(2027);
  Document& d = doc();
  d.CalenderType = type;
  view().PageIndex = 0;
  d.CalendarTitle = "Family Calendar\r\n2027";
  d.FPText = "With love from all of us";
  d.FrontPageBorderColour = 0x804000;
  d.FrontPageBackgroundColour = 0xFFFFFF;
  menus().mnuFPBorder.checked = true;
  menus().mnuFPTitleAlign[1].checked = true;
  menus().mnuFPTextAlign[1].checked = true;
}

RecordingTarget drawFront() {
  auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
  drawFrontPage(t);
  return t;
}

const DrawRecord* find(const RecordingTarget& t, DrawRecord::Type type, const QString& text = QString()) {
  for (const DrawRecord& r : t.records)
    if (r.type == type && (text.isEmpty() || r.text == text)) return &r;
  return nullptr;
}

}  // namespace

TEST(FrontPage, DrawsTitleTextPictureLogoAndBorder) {
  setUpFrontPage(1);
  const QString pic = makePicture("wide", 3000, 1000, QColor(200, 120, 40));
  const QString logo = makePicture("logo", 200, 100, QColor(20, 20, 160));
  doc().Picture[0] = pic;
  doc().PictureCaption[0] = "Our house";
  doc().LogoPicture[0] = logo;
  auto t = drawFront();
  const auto& M = doc().Margin;
  const double W = printer().widthTwips(), H = printer().heightTwips();
  const double aW = W - M[0] - M[2];

  const DrawRecord* l1 = find(t, DrawRecord::Text, "Family Calendar");
  const DrawRecord* l2 = find(t, DrawRecord::Text, "2027");
  ASSERT_TRUE(l1 && l2);
  EXPECT_NEAR(l1->y1, M[1], 1);
  EXPECT_GT(l2->y1, l1->y1);
  EXPECT_NEAR((l1->x1 + l1->x2) / 2, M[0] + aW / 2, 2);  // centred

  const DrawRecord* text = find(t, DrawRecord::Text, "With love from all of us");
  ASSERT_TRUE(text);
  EXPECT_NEAR(text->y2, H - M[3], 30);  // stands on the bottom margin

  // A wide picture is limited to 80 % of the area, 10 % from the left.
  const DrawRecord* picture = find(t, DrawRecord::Picture, pic);
  ASSERT_TRUE(picture);
  EXPECT_NEAR(picture->width(), 0.8 * aW, 1);
  EXPECT_NEAR(picture->x1, M[0] + 0.1 * aW, 1);
  EXPECT_GT(picture->y1, l2->y1);
  const DrawRecord* caption = find(t, DrawRecord::Text, "Our house");
  ASSERT_TRUE(caption);
  EXPECT_GE(caption->y1, picture->y2);
  EXPECT_TRUE(find(t, DrawRecord::Picture, logo));

  // The border on the margins, drawn last at width 3.
  const DrawRecord& border = t.records.last();
  EXPECT_EQ(border.type, DrawRecord::Box);
  EXPECT_EQ(border.color, 0x804000u);
  EXPECT_NEAR(border.x1, M[0], 1);
  EXPECT_NEAR(border.y2, H - M[3], 1);
  EXPECT_EQ(t.DrawWidth, 3);
  // The markers stand on what was drawn.
  EXPECT_NEAR(pageElements().PicLab[0].Left, picture->x1, 1);
  EXPECT_NEAR(pageElements().LabText[0].Top, text->y1, 1);
}

TEST(FrontPage, TallPictureFillsTheAreaHeightAndBackgroundIsFilled) {
  setUpFrontPage(1);
  doc().FrontPageBackgroundColour = 0xE0F0FF;
  menus().mnuFPBorder.checked = false;
  doc().Picture[0] = makePicture("tall", 500, 1000, QColor(40, 160, 40));
  auto t = drawFront();
  ASSERT_FALSE(t.records.isEmpty());
  EXPECT_EQ(t.records.first().type, DrawRecord::Box);
  EXPECT_EQ(t.records.first().color, 0xE0F0FFu);
  const DrawRecord* picture = find(t, DrawRecord::Picture);
  ASSERT_TRUE(picture);
  const ElementMarker& pic = pageElements().PicLab[0];
  EXPECT_NEAR(picture->width() / picture->height(), 0.5, 0.01);
  const auto& M = doc().Margin;
  const double W = printer().widthTwips();
  EXPECT_NEAR((picture->x1 + picture->x2) / 2, M[0] + (W - M[0] - M[2]) / 2, 1);
  EXPECT_NEAR(pic.Height, picture->height(), 1);
  for (const DrawRecord& r : t.records) EXPECT_NE(r.color, 0x804000u);  // no border
}

// A caption too long for one line is wrapped into lines within the margins,
// under the picture and above the front text, without losing a character;
// on the strip calendars within the left half, beside the picture within
// the page. A word longer than a line is broken between two characters.
TEST(FrontPage, LongCaptionIsWrappedWithinTheMargins) {
  QString words;
  while (words.size() < 200) words += QStringLiteral("Grandmother's garden in bloom ");
  words = words.left(200);
  const QString unbroken(200, QLatin1Char('m'));
  const struct {
    int type;
    QString caption;
  } cases[] = {{1, words}, {9, words}, {2, words}, {1, unbroken}};
  const QString pic = makePicture("caption", 1200, 800, QColor(40, 140, 90));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    setUpFrontPage(c.type);
    doc().Picture[0] = pic;
    doc().PictureCaption[0] = c.caption;
    auto t = drawFront();
    const auto& M = doc().Margin;
    const double W = printer().widthTwips(), right = (c.type == 2 ? W / 2 : W) - M[2];
    const DrawRecord* picture = find(t, DrawRecord::Picture, pic);
    const DrawRecord* text = find(t, DrawRecord::Text, "With love from all of us");
    ASSERT_TRUE(picture && text);
    // The texts but the title's and the front text's (drawn again on the right half of a strip).
    QVector<DrawRecord> lines;
    for (const DrawRecord& r : t.texts())
      if (r.text != "Family Calendar" && r.text != "2027" && r.text != text->text && r.x1 < right) lines << r;
    ASSERT_GT(lines.size(), 1);
    QString joined;
    for (int i = 0; i < lines.size(); ++i) {
      const DrawRecord& r = lines[i];
      EXPECT_GE(r.x1, M[0] - 1) << i;
      EXPECT_LE(r.x2, right + 1) << i;
      EXPECT_GE(r.y1, i == 0 ? picture->y2 : lines[i - 1].y2 - 1) << i;
      joined += r.text;
    }
    EXPECT_LE(lines.last().y2, text->y1 + 1);
    joined.remove(QLatin1Char(' '));
    EXPECT_EQ(joined, QString(c.caption).remove(QLatin1Char(' ')));
  }
}

TEST(FrontPage, AdventGridHasOneCellPerDayAndCandlesOnTheSundays) {
  // Christmas 2027 falls on a Saturday, 2005 on a Sunday, 2006 on a Monday
  // (ncal); Advent begins on 28 November 2027, 27 November 2005, 3 December 2006.
  struct Case {
    int year, firstDay, cells, rows;
  } cases[] = {{2027, 28, 28, 4}, {2005, 27, 29, 5}, {2006, 3, 23, 4}};
  for (const Case& c : cases) {
    setUpFrontPage(19);
    doc().Year = c.year;
    auto t = drawFront();
    QVector<DrawRecord> numbers;
    int candleBodies = 0, flames = 0;
    QVector<double> candleTops;
    for (const DrawRecord& r : t.records) {
      if (r.type == DrawRecord::Box && r.filled && !candleTops.contains(r.y1)) candleTops.push_back(r.y1);
      if (r.type == DrawRecord::Text && r.viaApi && r.text.size() <= 2 && r.text.toInt() > 0) numbers.push_back(r);
      if (r.type == DrawRecord::Box && r.filled) ++candleBodies;
      if (r.type == DrawRecord::Circle) ++flames;
    }
    ASSERT_EQ(numbers.size(), c.cells) << c.year;
    EXPECT_EQ(numbers.first().text.toInt(), c.firstDay) << c.year;
    EXPECT_EQ(numbers.last().text, "25") << c.year;
    EXPECT_EQ(candleBodies, 1 + 2 + 3 + 4) << c.year;
    EXPECT_EQ(flames, 10) << c.year;
    EXPECT_EQ(candleTops.size(), 4) << c.year;  // the candles of a Sunday stand on one line
    QVector<double> tops;
    for (const auto& r : numbers)
      if (!tops.contains(r.y1)) tops.push_back(r.y1);
    EXPECT_EQ(tops.size(), c.rows) << c.year;
    const ElementMarker& cal = pageElements().LabCalArea;
    const double colW = std::round(cal.Width / 7);
    auto column = [&](const DrawRecord& r) { return int(std::floor(((r.x1 + r.x2) / 2 - cal.Left) / colW)); };
    EXPECT_EQ(column(numbers.first()), 0) << c.year;  // a Sunday
    const int christmasColumn = c.year == 2027 ? 6 : c.year == 2005 ? 0 : 1;
    EXPECT_EQ(column(numbers.last()), christmasColumn) << c.year;
  }
  EXPECT_EQ(vbDay(adventStart(2027)), 28);
}
