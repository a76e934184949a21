// The landscape month page (type 9) on the recording target: weekdays down as
// rows, weeks across as columns, the picture on the left three fifths.
#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

#include "ScriptedResponder.h"
#include "PageChecks.h"
#include "calendar/DayLabels.h"
#include "page/MonthNames.h"
#include "templates/TemplateDispatch.h"
#include "templates/MonthLandscape.h"

using namespace dw;
using namespace dw::test;

namespace {

void setUpLandscapePage(int month, bool sundayStart = false) {
  setUpMonthPageOfType(9, month, sundayStart);
  printer().orientation = kLandscape;
}

RecordingTarget drawType9(bool bilingual = false, int yearOffset = 0) {
  return drawMonthTemplate(T09MonthLandscape, bilingual, yearOffset);
}

// Rank of v among the sorted distinct values (within a twip).
int rankOf(const QVector<double>& values, double v) {
  QVector<double> distinct;
  for (double x : values)
    if (std::none_of(distinct.begin(), distinct.end(), [&](double d) { return std::abs(d - x) < 1; }))
      distinct.push_back(x);
  std::sort(distinct.begin(), distinct.end());
  for (int i = 0; i < distinct.size(); ++i)
    if (std::abs(distinct[i] - v) < 1) return i;
  return -1;
}

double centreX(const DrawRecord& r) { return (r.x1 + r.x2) / 2; }

// Row (0..6) and week column of each day number, by the distinct tops and
// centres the page drew them at.
struct DayPlaces {
  QVector<DrawRecord> days;
  QVector<double> tops, centres;
  explicit DayPlaces(const RecordingTarget& t) : days(dayNumbers(t)) {
    for (const auto& r : days) {
      tops << r.y1;
      centres << centreX(r);
    }
  }
  const DrawRecord& day(int d) const { return days[d - 1]; }
  int row(int d) const { return rankOf(tops, day(d).y1); }
  int column(int d) const { return rankOf(centres, centreX(day(d))); }
  int columns() const { return rankOf(centres, *std::max_element(centres.begin(), centres.end())) + 1; }
  double colW() const { return centreX(day(8)) - centreX(day(1)); }
};

QVector<DrawRecord> lines(const RecordingTarget& t) {
  QVector<DrawRecord> out;
  for (const auto& r : t.records)
    if (r.type == DrawRecord::Line) out << r;
  return out;
}

const DrawRecord* pictureRecord(const RecordingTarget& t) {
  for (const auto& r : t.records)
    if (r.type == DrawRecord::Picture && !r.text.startsWith("MoonPhasePic")) return &r;
  return nullptr;
}

bool inside(const QRectF& box, const DrawRecord& r) {
  return r.x1 >= box.left() - 1 && r.x2 <= box.right() + 1 && r.y1 >= box.top() - 1 && r.y2 <= box.bottom() + 1;
}

void expectRect(const ElementMarker& m, double left, double top, double width, double height) {
  EXPECT_NEAR(m.Left, left, 1);
  EXPECT_NEAR(m.Top, top, 1);
  EXPECT_NEAR(m.Width, width, 1);
  EXPECT_NEAR(m.Height, height, 1);
}

}  // namespace

TEST(MonthLandscape, MarchRunsItsWeekdaysDownAndItsWeeksAcross) {
  // 1 March 2027 is a Monday, 31 days (ncal): first row of a Monday week,
  // second of a Sunday week; five week columns either way.
  const QStringList monday{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  struct Case {
    bool sundayStart;
    int firstRow;
    QStringList headings;
  } cases[] = {{false, 0, monday}, {true, 1, QStringList{"Sun"} + monday.mid(0, 6)}};
  for (const Case& c : cases) {
    setUpLandscapePage(3, c.sundayStart);
    auto t = drawType9();
    const DayPlaces p(t);
    ASSERT_EQ(p.days.size(), 31) << c.sundayStart;
    EXPECT_EQ(p.columns(), 5);
    for (int d = 1; d <= 31; ++d) {
      EXPECT_EQ(p.row(d), (c.firstRow + d - 1) % 7) << d;
      EXPECT_EQ(p.column(d), (c.firstRow + d - 1) / 7) << d;
    }
    // Each row has its weekday heading at the block's left edge, Saturday and
    // Sunday in the weekend font.
    const ElementMarker& cal = pageElements().LabCalArea;
    for (int row = 0; row < 7; ++row) {
      const DrawRecord* h = textRecord(t, c.headings[row]);
      ASSERT_TRUE(h) << c.headings[row].toStdString();
      EXPECT_NEAR(h->x1, cal.Left, 1);
      EXPECT_NEAR(h->y1, p.day(row < c.firstRow ? row + 7 - c.firstRow + 1 : row - c.firstRow + 1).y1, 1);
      const bool weekend = c.headings[row] == "Sat" || c.headings[row] == "Sun";
      EXPECT_EQ(h->color, weekend ? 0x0000C0u : 0u) << c.headings[row].toStdString();
    }
    // The days stand right of the headings, inside the block.
    for (const auto& r : p.days) EXPECT_TRUE(inside(cal.rect(), r)) << r.text.toStdString();
  }
}

TEST(MonthLandscape, SixWeekColumnsWhenTheMonthNeedsThem) {
  // 1 August 2027 is a Sunday, 31 days (ncal). Monday weeks need six columns;
  // Sunday weeks start it in the first row of the first column and need five.
  struct Case {
    bool sundayStart;
    int firstRow, columns;
  } cases[] = {{false, 6, 6}, {true, 0, 5}};
  for (const Case& c : cases) {
    setUpLandscapePage(8, c.sundayStart);
    doc().ElementFont[kFontHeadings].Color = 0x008000;
    auto t = drawType9();
    const DayPlaces p(t);
    ASSERT_EQ(p.days.size(), 31);
    EXPECT_EQ(p.row(1), c.firstRow) << c.sundayStart;
    EXPECT_EQ(p.column(1), 0);
    EXPECT_EQ(p.columns(), c.columns) << c.sundayStart;
    EXPECT_EQ(p.column(31), c.columns - 1);
    // A line after the headings in the heading colour, twice as wide, and one
    // between each two week columns in use.
    const auto ls = lines(t);
    ASSERT_EQ(ls.size(), c.columns);
    EXPECT_EQ(ls[0].color, 0x008000u);
    EXPECT_EQ(ls[0].drawWidth, 2 * doc().BorderStyle);
    for (int i = 1; i < ls.size(); ++i) {
      EXPECT_EQ(ls[i].color, 0x808080u);
      EXPECT_NEAR(ls[i].x1 - ls[0].x1, i * p.colW(), 1);
      EXPECT_NEAR(ls[i].height(), ls[0].height(), 1);
    }
    // The month name is centred over the columns in use.
    const ElementMarker& cal = pageElements().LabCalArea;
    const DrawRecord* name = textRecord(t, GetMonth(8, 0));
    ASSERT_TRUE(name);
    EXPECT_NEAR(centreX(*name), cal.Left + cal.Width / 2 - (6 - c.columns) * p.colW() / 2, 1) << c.sundayStart;

    // Without grid lines the days stand where they stood.
    menus().mnuLayoutNoGrid.checked = true;
    auto plain = drawType9();
    EXPECT_TRUE(lines(plain).isEmpty());
    const auto again = dayNumbers(plain);
    for (int i = 0; i < 31; ++i) EXPECT_EQ(again[i].x1, p.days[i].x1);
  }
}

TEST(MonthLandscape, YearTitleMonthHeadingPictureAndMarkers) {
  // A wide picture takes three fifths of the width, centred down; a tall one
  // the full height at the left margin.
  struct Case {
    int w, h;
    bool fullHeight;
  } cases[] = {{1600, 1000, false}, {600, 1000, true}};
  for (const Case& c : cases) {
    setUpLandscapePage(3);
    const QString pic = makePicture(QString("l%1x%2").arg(c.w).arg(c.h), c.w, c.h);
    doc().Picture[3] = pic;
    doc().PictureCaption[3] = "Spring in the hills";
    doc().PictureBorder[3] = true;
    doc().ExtraText[3] = "Club nights on Thursdays";
    menus().mnuPromotionInclude.checked = true;
    auto t = drawType9();
    const auto& M = doc().Margin;
    const double W = printer().widthTwips(), H = printer().heightTwips();
    const double availW = W - M[0] - M[2], availH = H - M[1] - M[3];

    const DrawRecord* title = textRecord(t, "2027");
    ASSERT_TRUE(title);
    EXPECT_NEAR(title->y1, M[1], 1);
    EXPECT_EQ(title->font.Size, 28);
    EXPECT_FALSE(textRecord(t, GetMonth(3, 0) + " 2027"));

    const DrawRecord* picture = pictureRecord(t);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->text, pic);
    EXPECT_NEAR(picture->width() / picture->height(), double(c.w) / c.h, 0.01);
    EXPECT_NEAR(picture->x1, M[0], 1);
    EXPECT_LE(picture->x2, M[0] + 0.6 * availW + 1);
    if (c.fullHeight) {
      EXPECT_NEAR(picture->height(), availH, 1);
    } else {
      EXPECT_NEAR(picture->width(), 0.6 * availW, 1);
      EXPECT_NEAR((picture->y1 + picture->y2) / 2, M[1] + availH / 2, 1);
    }
    const DrawRecord* caption = textRecord(t, "Spring in the hills");
    ASSERT_TRUE(caption);
    EXPECT_NEAR(centreX(*caption), (picture->x1 + picture->x2) / 2, 1);

    // The calendar block stands right of the picture, the month name heading it.
    const ElementMarker& cal = pageElements().LabCalArea;
    expectRect(cal, M[0] + 0.65 * availW, M[1] + 0.1 * availH, 0.35 * availW, 0.8 * availH);
    const DrawRecord* name = textRecord(t, GetMonth(3, 0));
    ASSERT_TRUE(name);
    EXPECT_NEAR(name->y1, cal.Top, 1);
    const DayPlaces p(t);
    for (const auto& r : p.days) {
      EXPECT_GT(r.x1, picture->x2);
      EXPECT_GE(r.y1, name->y2 - 1);
      EXPECT_TRUE(inside(cal.rect(), r)) << r.text.toStdString();
    }

    // The markers lie on what was drawn.
    const PageElements& el = pageElements();
    expectRect(el.PicLab[0], picture->x1, picture->y1, picture->width(), picture->height());
    const DrawRecord* extra = textRecord(t, "Club nights on Thursdays");
    ASSERT_TRUE(extra);
    EXPECT_NEAR(el.LabText[0].Top, M[1], 1);
    EXPECT_TRUE(inside(el.LabText[0].rect(), *extra));
    const DrawRecord* prom = textRecord(t, "Tollbrae Software Ltd");
    ASSERT_TRUE(prom);
    EXPECT_TRUE(el.LabProm.Visible);
    expectRect(el.LabProm, prom->x1, prom->y1, prom->width(), prom->height());
    EXPECT_NEAR(prom->y2, H - M[3], 1);
    expectInsideMargins(t);
  }
}

TEST(MonthLandscape, StoredRectanglesReplaceTheComputedOnes) {
  setUpLandscapePage(3);
  Document& d = doc();
  d.Picture[3] = makePicture("stored", 1600, 1000);
  d.PicLeft[3] = 100, d.PicTop[3] = 200, d.PicWidth[3] = 300, d.PicHeight[3] = 500;
  d.CalLeft = 450, d.CalTop = 100, d.CalWidth = 500, d.CalHeight = 600;
  d.TxTLeft[3] = 50, d.TxTTop[3] = 850, d.TxTWidth[3] = 400, d.TxTHeight[3] = 50;
  d.ExtraText[3] = "Stored text";
  const double W = printer().widthTwips(), H = printer().heightTwips();
  auto t = drawType9();
  const PageElements& el = pageElements();
  expectRect(el.PicLab[0], 100 * W / 1000, 200 * H / 1000, 300 * W / 1000, 500 * H / 1000);
  expectRect(el.LabCalArea, 450 * W / 1000, 100 * H / 1000, 500 * W / 1000, 600 * H / 1000);
  expectRect(el.LabText[0], 50 * W / 1000, 850 * H / 1000, 400 * W / 1000, 50 * H / 1000);
  // The stored picture box is used as it is, without the picture's shape.
  const DrawRecord* picture = pictureRecord(t);
  ASSERT_TRUE(picture);
  EXPECT_NEAR(picture->width(), 300 * W / 1000, 1);
  EXPECT_NEAR(picture->height(), 500 * H / 1000, 1);
  const DayPlaces p(t);
  ASSERT_EQ(p.days.size(), 31);
  for (const auto& r : p.days) EXPECT_TRUE(inside(el.LabCalArea.rect(), r)) << r.text.toStdString();
  EXPECT_TRUE(inside(el.LabText[0].rect(), *textRecord(t, "Stored text")));

  // A page without a picture file keeps the default box.
  d.Picture[3].clear();
  auto empty = drawType9();
  EXPECT_FALSE(pictureRecord(empty));
  const auto& M = d.Margin;
  expectRect(el.PicLab[0], M[0], M[1], 0.6 * (W - M[0] - M[2]), H - M[1] - M[3]);
}

TEST(MonthLandscape, DayLabelsMarksAndTheSecondLanguage) {
  setUpLandscapePage(3);
  Document& d = doc();
  d.LanguageLCID = {1033, 1031};
  menus().mnuEasterMark.checked = true;  // Easter 2027 is 28 March (ncal -e)
  setLabels().append(0, 3, 17, "St Patrick");
  setLabels().append(0, 3, 17, "Bank holiday");
  setLabels().append(1, 3, 17, "Patrick");
  setLabels().append(0, 3, 20, "Equinox");
  setLabels().append(1, 3, 20, "Tagundnacht");
  setLabels().trim();
  d.DayLabel(0, 3, 20) = "--Spring\r\nfair\r\nin town\r\nall day";
  auto t = drawType9(true);
  const DayPlaces p(t);
  const double colW = p.colW();

  // Built-in labels one part per line under the number, the second language
  // below, each centred in the column.
  const DrawRecord* a = textRecord(t, "St Patrick");
  const DrawRecord* b = textRecord(t, "Bank holiday");
  const DrawRecord* c = textRecord(t, "Patrick");
  ASSERT_TRUE(a && b && c);
  EXPECT_GT(a->y1, p.day(17).y1);
  EXPECT_GT(b->y1, a->y1);
  EXPECT_GT(c->y1, b->y1);
  for (const DrawRecord* r : {a, b, c}) EXPECT_NEAR(centreX(*r), centreX(p.day(17)), colW / 4);

  // A user label with "--" hides both languages' labels; three lines, each
  // after one blank.
  EXPECT_FALSE(textRecord(t, "Equinox"));
  EXPECT_FALSE(textRecord(t, "Tagundnacht"));
  EXPECT_TRUE(textRecord(t, " Spring"));
  EXPECT_TRUE(textRecord(t, " fair"));
  EXPECT_TRUE(textRecord(t, " in town"));
  EXPECT_FALSE(textRecord(t, " all day"));

  // The Easter initial follows the number on its line.
  const DrawRecord* easter = textRecord(t, "E");
  ASSERT_TRUE(easter);
  EXPECT_NEAR(easter->y1, p.day(28).y1, 1);
  EXPECT_GE(easter->x1, p.day(28).x2 - 1);

  // Both month names share the heading line, one at each edge; each weekday
  // heading has the second language's under it; one year title.
  const ElementMarker& cal = pageElements().LabCalArea;
  const DrawRecord* en = textRecord(t, "March");
  const DrawRecord* de = textRecord(t, GetMonth(3, 1));
  ASSERT_TRUE(en && de);
  EXPECT_NEAR(en->x1, cal.Left, 1);
  EXPECT_NEAR(de->x2, cal.Left + cal.Width, 1);
  EXPECT_EQ(en->y1, de->y1);
  const DrawRecord* mon = textRecord(t, "Mon");
  const DrawRecord* mo = textRecord(t, "Mo");
  ASSERT_TRUE(mon && mo);
  EXPECT_NEAR(mo->x1, cal.Left, 1);
  EXPECT_GT(mo->y1, mon->y1);
  EXPECT_LT(mo->y1, p.day(2).y1);
  int titles = 0;
  for (const auto& r : t.records) titles += r.type == DrawRecord::Text && r.text == "2027";
  EXPECT_EQ(titles, 1);
}

TEST(MonthLandscape, PaperWiderThanThirtyTwoThousandTwipsIsDrawn) {
  // A D sheet in landscape is 34 inches (48960 twips) wide.
  setUpLandscapePage(3);
  printer().paperSize = 25;
  ASSERT_GT(printer().widthTwips(), 48000);
  ScriptedResponder answers;
  auto t = drawType9();
  EXPECT_TRUE(answers.messages.isEmpty());
  const DayPlaces p(t);
  ASSERT_EQ(p.days.size(), 31);
  EXPECT_GT(p.day(31).x1, 32767);
  EXPECT_EQ(p.columns(), 5);
  expectInsideMargins(t);
}

TEST(MonthLandscape, DrawnThroughTheTemplateDispatchOnPaper) {
  setUpLandscapePage(3);
  doc().Picture[3] = makePicture("paper", 1600, 1000);
  menus().mnuGraphics.checked = false;
  app().PrintingInProgress = true;
  auto paper = RecordingTarget::printer(printer().widthTwips(), printer().heightTwips(), 600);
  drawTemplatePage(shownPageRequest(), paper, nullptr);
  app().PrintingInProgress = false;
  EXPECT_TRUE(templateBuilt(9));
  EXPECT_EQ(dayNumbers(paper).size(), 31);
  EXPECT_TRUE(pictureRecord(paper));  // printed even with View Graphics off
  EXPECT_TRUE(textRecord(paper, "2027"));
}
