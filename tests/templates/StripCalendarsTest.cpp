// The strip calendar (type 2), the line calendar (28) and the illustrated
// column calendars (25, 27) on the recording target. Weekdays from ncal:
// 1 January 2027 is a Friday, 1 February and 1 March Mondays, 1 December 2026
// a Tuesday; Easter 2027 is 28 March, the first day of Pesach 22 April.
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "PageChecks.h"
#include "ScriptedResponder.h"
#include "calendar/FeastNames.h"
#include "calendar/MoonPhases.h"
#include "language/LanguageServices.h"
#include "page/MonthNames.h"
#include "templates/ColumnCalendars.h"
#include "templates/LineCalendar.h"
#include "templates/StripCalendar.h"
#include "templates/TemplateKit.h"

using namespace dw;
using namespace dw::test;

namespace {

using Template = void (*)(DrawTarget&, bool, int);

struct TypeCase {
  int type;
  Template draw;
};
const TypeCase kTypes[] = {{2, T02StripCal}, {28, T28LineCal}, {25, T25ColIllust}, {27, T27ColIllust}};

RecordingTarget drawPage(int type, Template draw, int month, bool bilingual = false) {
  setUpMonthPageOfType(type, month, false);
  return drawMonthTemplate(draw, bilingual, 0);
}

// The strip page's day rows: "d" and blanks and the weekday name.
struct StripRow {
  int day;
  QString weekday;
  DrawRecord r;
};
QVector<StripRow> stripRows(const RecordingTarget& t) {
  static const QRegularExpression re(QStringLiteral("^(\\d{1,2})( {2}| {4})(\\S+)$"));
  QVector<StripRow> out;
  for (const DrawRecord& r : t.texts()) {
    const auto m = re.match(r.text);
    if (m.hasMatch()) out.push_back({m.captured(1).toInt(), m.captured(3), r});
  }
  return out;
}

const DrawRecord* textStartingWith(const RecordingTarget& t, const QString& start) {
  for (const DrawRecord& r : t.records)
    if (r.type == DrawRecord::Text && r.text.startsWith(start)) return &r;
  return nullptr;
}

const DrawRecord* monthPicture(const RecordingTarget& t) {
  for (const DrawRecord& r : t.records)
    if (r.type == DrawRecord::Picture && !r.text.startsWith("MoonPhasePic")) return &r;
  return nullptr;
}

}  // namespace

TEST(StripCalendar, FirstPageOf2027HoldsJanuaryAndFebruarySideBySide) {
  // Asking for February draws the January-February page; the view is left as it was.
  auto t = drawPage(2, T02StripCal, 2);
  EXPECT_EQ(shownPageRequest().page, 1);
  EXPECT_EQ(view().PageIndex, 2);
  const double W = printer().widthTwips();
  const ElementMarker& cal = pageElements().LabCalArea;
  const double rowH = std::round(cal.Height / 31);
  QVector<StripRow> left, right;
  for (const StripRow& row : stripRows(t)) (row.r.x1 < W / 2 ? left : right).push_back(row);
  ASSERT_EQ(left.size(), 31);
  ASSERT_EQ(right.size(), 28);
  for (const StripRow& row : left) {
    EXPECT_DOUBLE_EQ(row.r.x1, cal.Left) << row.day;
    EXPECT_DOUBLE_EQ(row.r.y1, cal.Top + rowH * (row.day - 1)) << row.day;
    // Two blanks after the number, two more after a one-digit one.
    EXPECT_EQ(row.r.text.indexOf(row.weekday), row.day < 10 ? 5 : 4) << row.day;
  }
  for (const StripRow& row : right) {
    EXPECT_DOUBLE_EQ(row.r.x1, cal.Left + W / 2) << row.day;
    EXPECT_DOUBLE_EQ(row.r.y1, cal.Top + rowH * (row.day - 1)) << row.day;
  }
  EXPECT_EQ(left[0].weekday, DayInitial(4, false, 0));   // Friday
  EXPECT_EQ(right[0].weekday, DayInitial(0, false, 0));  // Monday
  // Each strip's title on the top margin over its own half.
  const DrawRecord* jan = textRecord(t, "January 2027");
  const DrawRecord* feb = textRecord(t, "February 2027");
  ASSERT_TRUE(jan && feb);
  EXPECT_EQ(jan->y1, feb->y1);
  EXPECT_LT(jan->x2, W / 2);
  EXPECT_GT(feb->x1, W / 2);
  EXPECT_EQ(pageElements().LabTitle.Left, jan->x1);
  // A grid line under every row, each strip's from its left edge to its right.
  int leftLines = 0, rightLines = 0;
  for (const DrawRecord& r : t.records) {
    if (r.type != DrawRecord::Line || r.y1 != r.y2) continue;
    if (r.x1 == cal.Left && r.x2 == std::round(cal.Left + cal.Width)) ++leftLines;
    if (r.x1 == cal.Left + W / 2 && r.x2 == std::round(W / 2 + cal.Left + cal.Width)) ++rightLines;
  }
  EXPECT_EQ(leftLines, 31);
  EXPECT_EQ(rightLines, 28);
  expectInsideMargins(t);
}

TEST(StripCalendar, EachHalfHasItsOwnSlotAndFrames) {
  setUpMonthPageOfType(2, 5, false);
  Document& d = doc();
  d.Picture[5] = makePicture("may", 400, 1000);    // tall: full height, centred
  d.Picture[6] = makePicture("june", 1600, 400);   // wide: the strip's width
  d.PictureCaption[6] = "June caption";
  d.ExtraText[5] = "May text";
  d.ExtraText[6] = "June text";
  // June's extra text placed by the user at the page's foot.
  d.TxTLeft[6] = 600;
  d.TxTTop[6] = 900;
  d.TxTWidth[6] = 300;
  d.TxTHeight[6] = 50;
  d.LogoPicture[5] = makePicture("logo-may", 200, 100);
  d.LogoPicture[6] = makePicture("logo-june", 200, 100);
  menus().mnuPromotionInclude.checked = true;
  menus().mnuGraphics.checked = true;
  auto t = drawMonthTemplate(T02StripCal, false, 0);
  const double W = printer().widthTwips(), H = printer().heightTwips();
  const auto& M = d.Margin;
  // Each half's logo at its bottom right, a tenth of the usable width wide.
  const ElementMarker &logo0 = pageElements().LogoPicLab[0], &logo1 = pageElements().LogoPicLab[1];
  EXPECT_NEAR(logo0.Left + logo0.Width, W / 2 - M[2], 1);
  EXPECT_NEAR(logo1.Left + logo1.Width, W - M[2], 1);
  EXPECT_NEAR(logo0.Width, (W - M[0] - M[2]) / 10, 1);
  EXPECT_NEAR(logo1.Top + logo1.Height, H - M[3], 1);
  const double half = W / 2 - M[0] - M[2];
  const ElementMarker &may = pageElements().PicLab[0], &june = pageElements().PicLab[1];
  EXPECT_NEAR(may.Left + may.Width / 2, M[0] + half / 2, 1);
  EXPECT_NEAR(may.Height, std::round((H - M[1] - M[3]) / 5), 1e-6);
  EXPECT_DOUBLE_EQ(june.Left, W / 2 + M[0]);
  EXPECT_DOUBLE_EQ(june.Width, half);
  EXPECT_EQ(june.Top, may.Top);
  int pictures = 0;
  for (const DrawRecord& r : t.records)
    if (r.type == DrawRecord::Picture) ++pictures;
  EXPECT_EQ(pictures, 4);  // two month pictures, two logos
  const DrawRecord* caption = textRecord(t, "June caption");
  ASSERT_TRUE(caption);
  EXPECT_GT(caption->x1, W / 2);
  EXPECT_GT(caption->y1, june.Top + june.Height);
  const DrawRecord* mayText = textRecord(t, "May text");
  const DrawRecord* juneText = textRecord(t, "June text");
  ASSERT_TRUE(mayText && juneText);
  EXPECT_LT(mayText->x2, W / 2);
  EXPECT_NEAR(pageElements().LabText[1].Top, H * 0.9, 1);
  EXPECT_NEAR(juneText->y1, H * 0.9, 1);
  // The promotion at the foot of both halves; LabProm covers the left one.
  const QString promotion = QStringLiteral("Tollbrae Software Ltd");
  QVector<DrawRecord> proms;
  for (const DrawRecord& r : t.texts())
    if (r.text == promotion) proms.push_back(r);
  ASSERT_EQ(proms.size(), 2);
  EXPECT_NEAR(proms[1].x1 - proms[0].x1, W / 2, 1e-6);
  EXPECT_LT(pageElements().LabProm.Left + pageElements().LabProm.Width, W / 2);
}

TEST(StripCalendar, EasterAndPesachEndAtTheirStripsRightEdge) {
  for (int charSet : {0, 177}) {
    setUpMonthPageOfType(2, 3, false);
    if (charSet == 177) doc().LanguageLCID = {1037, 1037};
    doc().LanguageCharSet = {charSet, charSet};
    menus().mnuEasterMark.checked = true;
    menus().mnuPesachMark.checked = true;
    ScriptedResponder answers;
    auto t = drawMonthTemplate(T02StripCal, false, 0);
    EXPECT_TRUE(answers.messages.isEmpty());
    const ElementMarker& cal = pageElements().LabCalArea;
    const double W = printer().widthTwips(), rowH = std::round(cal.Height / 31);
    const DrawRecord* easter = textRecord(t, getEasterName(doc().LanguageLCID[0], false));
    const DrawRecord* pesach = textRecord(t, pesachMark() + " ");
    ASSERT_TRUE(easter && pesach) << charSet;
    EXPECT_NEAR(easter->x2, std::round(cal.Left + cal.Width), 1) << charSet;
    EXPECT_DOUBLE_EQ(easter->y1, cal.Top + rowH * 27);  // 28 March, left strip
    // The word itself (not its trailing blank) ends at the right strip's edge.
    auto measure = RecordingTarget::screen(W, printer().heightTwips(), 1.0);
    measure.Font = pesach->font;
    EXPECT_NEAR(pesach->x1 + measure.TextWidth(pesachMark()), std::round(W / 2 + cal.Left + cal.Width), 1)
        << charSet;
    EXPECT_DOUBLE_EQ(pesach->y1, cal.Top + rowH * 21);  // 22 April, right strip
  }
}

// The user's label of a day as the rows show it: "--" hides the set labels,
// the line breaks become ". " (type 25: a blank), and types 2 and 25 cut the
// label to 40 characters, neither shrunk nor wrapped; type 27 shows it whole.
TEST(StripCalendars, DayLabelsOnTheRows) {
  const QString longLabel = QString(5000, u'x');
  struct Case {
    int type;
    Template draw;
    QString breakBy;
    int limit;
  } cases[] = {{2, T02StripCal, ". ", 40}, {25, T25ColIllust, " ", 40}, {27, T27ColIllust, ". ", -1}};
  for (const Case& c : cases) {
    setUpMonthPageOfType(c.type, 1, false);
    Document& d = doc();
    d.DayLabel(0, 1, 5) = longLabel;
    d.DayLabel(0, 1, 6) = "Dentist\r\n10 o'clock";
    d.DayLabel(0, 1, 7) = "--Hidden";
    setLabels().append(0, 1, 7, "Epiphany");
    setLabels().append(0, 1, 8, "One");
    setLabels().append(0, 1, 8, "Two");
    setLabels().trim();
    ScriptedResponder answers;
    auto t = drawMonthTemplate(c.draw, false, 0);
    const std::string what = "type " + std::to_string(c.type);
    EXPECT_TRUE(answers.messages.isEmpty()) << what;
    const DrawRecord* lng = textStartingWith(t, "xxxx");
    ASSERT_TRUE(lng) << what;
    // Cut to the type's limit, or shortened with "…" to end inside the printable width.
    EXPECT_TRUE(lng->text.size() == c.limit || lng->text.endsWith(QChar(0x2026))) << what;
    EXPECT_LE(lng->text.size(), c.limit < 0 ? 5000 : c.limit) << what;
    EXPECT_LE(lng->x2, printer().widthTwips() - d.Margin[2]) << what;
    EXPECT_EQ(lng->font.Size, d.ElementFont[kFontDayLabel].Size) << what;
    EXPECT_TRUE(textRecord(t, "Dentist" + c.breakBy + "10 o'clock")) << what;
    EXPECT_TRUE(textRecord(t, "Hidden")) << what;
    EXPECT_FALSE(textStartingWith(t, "Epiphany")) << what;
    EXPECT_TRUE(textStartingWith(t, "One. Two")) << what;
  }
}

TEST(LineCalendar, EveryDayOfTheMonthOnOneLine) {
  setUpMonthPageOfType(28, 3, false);
  Document& d = doc();
  menus().mnuDLMoon.checked = true;
  calcMoonPhases(doc().Year);
  d.DayLabel(0, 3, 10) = "Dentist\r\n10 o'clock";
  setLabels().append(0, 3, 17, "St Patrick");
  setLabels().append(0, 3, 17, "Holiday");
  setLabels().trim();
  auto t = drawMonthTemplate(T28LineCal, false, 0);
  const ElementMarker& cal = pageElements().LabCalArea;
  const double cellW = std::round(cal.Width / 32);
  // Each day's initial, number and labels centred in its column, stacked in
  // that order from the block's top.
  auto centredAt = [&](const DrawRecord& r) { return (r.x1 + r.x2) / 2; };
  double initialY = -1, numberY = -1;
  int numbers = 0;
  const QVector<DrawRecord> texts = t.texts();
  for (int day = 1; day <= 31; ++day) {
    const double x = cal.Left + day * cellW;
    const VbDate date = dateSerial(2027, 3, day);
    const QString initial = DayInitial(weekdayIndex(date), true, 0);
    const DrawRecord *ini = nullptr, *num = nullptr;
    for (const DrawRecord& r : texts) {
      if (std::abs(centredAt(r) - x) > 1) continue;
      if (!ini && r.text == initial) ini = &r;
      if (!num && r.text == QString::number(day)) num = &r;
    }
    ASSERT_TRUE(ini && num) << day;
    if (initialY < 0) initialY = ini->y1, numberY = num->y1;
    EXPECT_EQ(ini->y1, cal.Top) << day;
    EXPECT_EQ(num->y1, numberY) << day;
    EXPECT_GT(numberY, initialY);
    ++numbers;
    // The moon symbol after the number on its phase days, on the number's
    // line, between its digits and the next day's.
    if (MoonPhase(3, day) != 0) {
      const DrawRecord* next = nullptr;
      for (const DrawRecord& r : texts)
        if (!next && r.text == QString::number(day + 1) && std::abs(centredAt(r) - x - cellW) <= 1) next = &r;
      ASSERT_TRUE(next) << day;
      bool moon = false;
      for (const DrawRecord& r : t.records)
        if (r.type == DrawRecord::Picture && r.text.startsWith("MoonPhasePic") && r.x1 > num->inkRight &&
            r.x2 < next->inkLeft && r.y1 >= num->y1 && r.y2 <= num->y2)
          moon = true;
      EXPECT_TRUE(moon) << day;
    }
  }
  EXPECT_EQ(numbers, 31);
  // Whole, or shortened to the column.
  const DrawRecord* dentist = labelRecord(t, "Dentist");
  const DrawRecord* clock = labelRecord(t, "10 o'clock");
  const DrawRecord* patrick = labelRecord(t, "St Patrick");
  const DrawRecord* holiday = labelRecord(t, "Holiday");
  ASSERT_TRUE(dentist && clock && patrick && holiday);
  EXPECT_NEAR(centredAt(*dentist), cal.Left + 10 * cellW, 1);
  EXPECT_GT(dentist->y1, numberY);
  EXPECT_GT(clock->y1, dentist->y1);
  EXPECT_NEAR(centredAt(*holiday), cal.Left + 17 * cellW, 1);
  EXPECT_GT(holiday->y1, patrick->y1);
  // The title on the line above the block.
  const DrawRecord* title = textRecord(t, "March 2027");
  ASSERT_TRUE(title);
  EXPECT_NEAR(title->y2, cal.Top, 1);
  expectInsideMargins(t);
}

TEST(ColumnCalendar, AdjacentMonthsAsSmallCalendarsAndTheYearAtTheFoot) {
  // January 2027: December 2026 (31 days, from a Tuesday) above February (28).
  auto t = drawPage(27, T27ColIllust, 1);
  const ElementMarker& cal = pageElements().LabCalArea;
  const auto& M = doc().Margin;
  const double W = printer().widthTwips() - M[0] - M[2];
  const DrawRecord* dec = textRecord(t, GetMonth(12, 0));
  const DrawRecord* feb = textRecord(t, GetMonth(2, 0));
  ASSERT_TRUE(dec && feb);
  EXPECT_LT(dec->x2, M[0] + 0.2 * W);
  EXPECT_GE(dec->y1, cal.Top + 0.25 * cal.Height);
  EXPECT_LT(dec->y2, cal.Top + 0.5 * cal.Height);
  EXPECT_GE(feb->y1, cal.Top + 0.5 * cal.Height);
  EXPECT_LT(feb->y2, cal.Top + 0.75 * cal.Height);
  int small = 0;
  for (const DrawRecord& r : t.texts())
    if (isDayNumber(r) && r.x2 < M[0] + 0.2 * W) ++small;
  EXPECT_EQ(small, 31 + 28);
  // The month name alone centred on the top margin; the year at the foot of
  // the left quarter.
  const DrawRecord* title = textRecord(t, GetMonth(1, 0));
  ASSERT_TRUE(title);
  EXPECT_EQ(title->y1, M[1]);
  EXPECT_NEAR((title->x1 + title->x2) / 2, M[0] + W / 2, 1);
  const DrawRecord* year = textRecord(t, "2027");
  ASSERT_TRUE(year);
  EXPECT_NEAR((year->x1 + year->x2) / 2, M[0] + W / 8, 1);
  EXPECT_NEAR(year->y2, printer().heightTwips() - M[3], 1);
  // The day column in the right quarter, one row per day down the block,
  // each day's text within its row.
  const double rowH = std::round(cal.Height / 31);
  const DrawRecord* first = textRecord(t, DayInitial(4, false, 0));  // Friday the 1st
  ASSERT_TRUE(first);
  EXPECT_EQ(first->x1, std::round(cal.Left + 0.76 * cal.Width));
  EXPECT_GE(first->y1, cal.Top);
  EXPECT_LE(first->y2, cal.Top + rowH);
  const DrawRecord* last = nullptr;
  for (const DrawRecord& r : t.records)
    if (r.type == DrawRecord::Text && r.text == "31" && r.x1 > first->x1) last = &r;
  ASSERT_TRUE(last);
  EXPECT_GE(last->y1, cal.Top + 30 * rowH);
  EXPECT_LE(last->y2, cal.Top + 31 * rowH);
}

TEST(ColumnCalendar, EasterStandsOnItsOwnRowAtTheColumnsRightEdge) {
  for (const TypeCase& c : {kTypes[2], kTypes[3]}) {
    setUpMonthPageOfType(c.type, 3, false);
    menus().mnuEasterMark.checked = true;
    auto t = drawMonthTemplate(c.draw, false, 0);
    const ElementMarker& cal = pageElements().LabCalArea;
    const DrawRecord* easter = textRecord(t, "Easter");
    ASSERT_TRUE(easter) << c.type;
    const double rowH = std::round(cal.Height / 31);
    EXPECT_GE(easter->y1, cal.Top + 27 * rowH) << c.type;
    EXPECT_LE(easter->y2, cal.Top + 28 * rowH) << c.type;
    EXPECT_NEAR(easter->x2, std::round(cal.Left + cal.Width), 1) << c.type;
  }
}

TEST(ColumnCalendar, ThePictureFillsItsBand) {
  // Type 25: the band is the right three quarters; type 27: the middle half.
  struct Case {
    int type;
    Template draw;
    double bandLeft, bandWidth;
  } cases[] = {{25, T25ColIllust, 0.25, 0.75}, {27, T27ColIllust, 0.25, 0.5}};
  for (const Case& c : cases) {
    for (bool wide : {false, true}) {
      setUpMonthPageOfType(c.type, 4, false);
      doc().Picture[4] = wide ? makePicture("wide", 3000, 500) : makePicture("tall", 500, 1000);
      menus().mnuGraphics.checked = true;
      auto t = drawMonthTemplate(c.draw, false, 0);
      const auto& M = doc().Margin;
      const double W = std::round(printer().widthTwips() - M[0] - M[2]);
      const DrawRecord* pic = monthPicture(t);
      const std::string what = "type " + std::to_string(c.type) + (wide ? " wide" : " tall");
      ASSERT_TRUE(pic) << what;
      const ElementMarker& frame = pageElements().PicLab[0];
      EXPECT_EQ(pic->x1, frame.Left) << what;
      EXPECT_EQ(pic->y1, frame.Top) << what;
      EXPECT_NEAR((pic->x1 + pic->x2) / 2, M[0] + (c.bandLeft + c.bandWidth / 2) * W, 1) << what;
      if (wide) {
        EXPECT_NEAR(pic->width(), c.bandWidth * W, 1) << what;
        EXPECT_NEAR(pic->height(), c.bandWidth * W / 6, 1) << what;
      } else {
        EXPECT_NEAR(pic->width(), pic->height() / 2, 1) << what;
        EXPECT_GT(pic->height(), 0.6 * (printer().heightTwips() - M[1] - M[3])) << what;
      }
    }
  }
}

// Large and small paper, a right-to-left first language, two languages, and
// frames the user stored off the page: every type draws its days with no
// message, the frames where they were stored.
TEST(StripCalendars, AwkwardPagesDrawWithoutError) {
  struct Page {
    const char* what;
    int paper, orientation;
    bool hebrew, bilingual, offPage;
  } pages[] = {
      {"A2 landscape", 66, kLandscape, false, false, false},
      {"A6 portrait", 70, kPortrait, false, true, false},
      {"Hebrew", kPaperA4, kPortrait, true, true, false},
      {"frames off the page", kPaperA4, kPortrait, false, false, true},
  };
  for (const TypeCase& type : kTypes) {
    for (const Page& p : pages) {
      setUpMonthPageOfType(type.type, 3, false);
      everyLabelOn();
      printer().paperSize = p.paper;
      printer().orientation = p.orientation;
      Document& d = doc();
      d.Picture[3] = makePicture("awkward", 1600, 1000);
      d.DayLabel(0, 3, 2) = QString(5000, u'y');
      d.DayLabel(0, 3, 3) = "First line\r\nsecond line";
      if (p.hebrew) {
        d.LanguageLCID = {1037, 1033};
        d.LanguageCharSet = {177, 0};
      }
      if (p.bilingual) {
        menus().mnuLanguageBilingual.checked = true;
        menus().mnuLanguageBilingual.enabled = true;
      }
      if (p.offPage) {
        d.CalLeft = 1200, d.CalTop = -300, d.CalWidth = 400, d.CalHeight = 500;
        d.PicLeft[3] = -500, d.PicTop[3] = 1100, d.PicWidth[3] = 300, d.PicHeight[3] = 200;
      }
      const std::string what = "type " + std::to_string(type.type) + " " + p.what;
      ScriptedResponder answers;
      auto t = drawMonthTemplate(type.draw, p.bilingual, 0);
      EXPECT_TRUE(answers.messages.isEmpty()) << what << " " << answers.log().join(" ").toStdString();
      // Cut to the type's limit, or shortened to its room where four letters
      // stay, else left out (never a stub); on A6 the single strip's second
      // day names already reach the right margin and leave its labels no room.
      const bool room = !(type.type == 27 && p.paper == 70);
      const bool shown = textStartingWith(t, "yyyy") || labelRecord(t, QString(5000, u'y'));
      // On A6 and in a block squeezed off the page not four letters fit.
      if (!room) {
        EXPECT_FALSE(shown) << what;
      } else if (p.paper != 70 && !p.offPage) {
        EXPECT_TRUE(shown) << what;
      }
      for (const DrawRecord& r : t.texts()) EXPECT_FALSE(isStub(r.text)) << what << " " << r.text.toStdString();
      const double W = printer().widthTwips(), H = printer().heightTwips();
      if (p.paper == 66) { EXPECT_GT(W, 32767) << what; }
      const ElementMarker& cal = pageElements().LabCalArea;
      if (p.offPage) {
        EXPECT_NEAR(cal.Left, 1.2 * W, 1) << what;
        EXPECT_NEAR(cal.Top, -0.3 * H, 1) << what;
        EXPECT_NEAR(pageElements().PicLab[0].Left, -0.5 * W, 1) << what;
        EXPECT_NEAR(pageElements().PicLab[0].Top, 1.1 * H, 1) << what;
      } else {
        EXPECT_GE(cal.Left, doc().Margin[0] - 1) << what;
        EXPECT_LE(cal.Left + cal.Width, W - doc().Margin[2] + 1) << what;
      }
    }
  }
}

// The column calendars with day fonts too large for their rows (24 points,
// as in the sample calendar) and at the size a new calendar gives them: every
// row's texts stand between the rules above and below it, clear of both by a
// quarter of their size (not with their baseline on the rule below, nor
// their tops against the rule above), and none is crossed by one.
TEST(ColumnCalendar, DayRowsStandBetweenTheirRules) {
  for (const TypeCase& c : {kTypes[2], kTypes[3]})
    for (int size : {12, 24})
      for (bool bilingual : {false, true}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << size << " points"
                                        << (bilingual ? ", bilingual" : ""));
        setUpMonthPageOfType(c.type, 1, false);
        doc().ElementFont[kFontWeekend].Size = doc().ElementFont[kFontWeekday].Size = size;
        menus().mnuDLMoon.checked = true;
        const RecordingTarget t = drawMonthTemplate(c.draw, bilingual, 0);
        QStringList faults;
        for (const DrawRecord* r : textsCrossedByRules(t, 8)) faults << r->text + " crossed";
        int rowTexts = 0;
        for (const DrawRecord& r : t.texts()) {
          if (r.text.trimmed().isEmpty() || !(r.inkBottom > r.inkTop)) continue;
          double above = -1e9, below = 1e9;
          for (const DrawRecord& line : t.records) {
            if (line.type != DrawRecord::Line || line.y1 != line.y2) continue;
            if (std::max(line.x1, line.x2) <= r.inkLeft || std::min(line.x1, line.x2) >= r.inkRight) continue;
            if (line.y1 <= (r.inkTop + r.inkBottom) / 2) above = std::max(above, line.y1);
            else below = std::min(below, line.y1);
          }
          if (below == 1e9) continue;  // not on a row
          ++rowTexts;
          const double clear = r.fontTwips / 4;
          if (r.inkTop - above < clear || below - r.inkBottom < clear) faults << r.text;
        }
        EXPECT_GE(rowTexts, 31 * 2);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(" | ").toStdString();
      }
}
