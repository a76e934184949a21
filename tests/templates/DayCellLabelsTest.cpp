// The labels of a day cell: their lines stacked by the height the fonts that
// draw them really take, whatever the first language's script, and kept
// inside the cell, shortened to its width, so that no text covers another.
#include <QString>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>
#include <gtest/gtest.h>

#include "PageChecks.h"
#include "TemplateFixture.h"
#include "page/PageFonts.h"
#include "platform/CharSets.h"
#include "templates/MonthPages.h"
#include "templates/TemplateKit.h"
#include "templates/TemplateDispatch.h"

namespace dw::test {
namespace {

struct FirstLanguage {
  const char* name;
  int lcid;
  int charSet;
  const char* label;  // a label in the language's script
};

const FirstLanguage kLanguages[] = {
    {"Arabic", 1025, kArabicCharSet, "\u0639\u064A\u062F \u0627\u0644\u062D\u0628"},
    {"Hebrew", 1037, kHebrewCharSet, "\u05D9\u05D5\u05DD \u05D4\u05D5\u05DC\u05D3\u05EA"},
    {"Greek", 1032, kGreekCharSet, "\u0393\u03B5\u03BD\u03AD\u03B8\u03BB\u03B9\u03B1"},
    {"Chinese", 2052, kSimplifiedChineseCharSet, "\u751F\u65E5\u5FEB\u4E50"},
};

// February 2027 on a type-1 page in the first language, with the shipped
// sample's fonts (Arial titles, Times New Roman elsewhere) as choosing the
// language substitutes them: for Arabic the Naskh face, whose line is far
// deeper than the digits and Latin letters it draws need.
void setUpLanguage(const FirstLanguage& l) {
  setUpMonthPageOfType(1, 2, false);
  Document& d = doc();
  d.LanguageLCID = {l.lcid, 1033};
  d.LanguageCharSet = {l.charSet, 0};
  const int sizes[kFontElements] = {36, 24, 24, 24, 10, 10, 48, 14, 24, 12};
  for (int i = 0; i < kFontElements; ++i) {
    const QString face = i == kFontTitle || i == 6 ? QStringLiteral("Arial") : QStringLiteral("Times New Roman");
    d.ElementFont[std::size_t(i)].Name = NewFontOnChangeCharSet(face, l.charSet);
    d.ElementFont[std::size_t(i)].Size = sizes[i];
  }
}

// The day number of the month grid (not of the small calendars) that reads day.
std::optional<DrawRecord> gridNumber(const RecordingTarget& t, int day) {
  std::optional<DrawRecord> best;
  for (const DrawRecord& r : dayNumbers(t))
    if (r.text == QString::number(day) && (!best || r.fontTwips > best->fontTwips)) best = r;
  return best;
}

TEST(DayCellLabels, NoLabelReachesTheNextRowsNumbersInAnyScript) {
  for (const FirstLanguage& l : kLanguages) {
    SCOPED_TRACE(l.name);
    setUpLanguage(l);
    const struct {
      int day;
      QString label;
    } labels[] = {{1, QStringLiteral("St David's Day")}, {2, QString::fromUtf8(l.label)},
                  {14, QStringLiteral("St Valentine's Day")}};
    for (const auto& c : labels) doc().DayLabel(0, 2, c.day) = c.label;
    const RecordingTarget t = drawMonthTemplate(T01month3, false, 0);
    for (const auto& c : labels) {
      SCOPED_TRACE(c.label.toStdString());
      const DrawRecord* label = labelRecord(t, c.label);
      const std::optional<DrawRecord> own = gridNumber(t, c.day);
      const std::optional<DrawRecord> below = gridNumber(t, c.day + 7);
      ASSERT_TRUE(own && below);
      ASSERT_TRUE(label) << "not drawn";
      EXPECT_GT(label->inkTop, own->inkBottom);
      EXPECT_LT(label->inkBottom, below->inkTop);
    }
  }
}

// What of a text can be seen: its glyphs' box, cut to its clip.
QRectF seen(const DrawRecord& r) {
  const QRectF ink(QPointF(r.x1, r.inkTop), QPointF(r.x2, r.inkBottom));
  return r.clip.isEmpty() ? ink : ink.intersected(r.clip);
}

TEST(DayCellLabels, LongLabelsStayInTheirCellsOnTheMonthPages) {
  const QStringList labels = {"Martin Luther King", "Laylat ul-Qadr Night", "Burns Night Supper Club",
                              "Inauguration Day Parade"};
  for (int type : {1, 2, 3, 4, 8, 9, 15, 17, 20, 21, 25, 27, 28}) {
    SCOPED_TRACE(type);
    setUpMonthPageOfType(type, 1, false);
    doc().ElementFont[kFontDayLabel].Size = 10;  // the shipped sample's size
    for (int i = 0; i < labels.size(); ++i) doc().DayLabel(0, 1, 18 + i) = labels[i];
    auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
    drawShownPage(t, nullptr);
    QVector<DrawRecord> cells;
    for (const DrawRecord& r : t.texts())
      // A label, whole or shortened (or a stub of one, which is a fault).
      if (isDayNumber(r) || r.text == QChar(0x2026) ||
          std::any_of(labels.begin(), labels.end(), [&](const QString& l) { return showsLabel(r.text, l); }))
        cells.push_back(r);
    int labelsSeen = 0;
    for (int i = 0; i < cells.size(); ++i) {
      const bool label = !isDayNumber(cells[i]);
      if (!label) continue;
      ++labelsSeen;
      // Shortened only where four letters stay.
      EXPECT_FALSE(isStub(cells[i].text)) << cells[i].text.toStdString();
      // Whole or shortened, never cut by a clip.
      EXPECT_TRUE(cells[i].clip.isEmpty()) << cells[i].text.toStdString();
      for (int j = 0; j < cells.size(); ++j) {
        if (i == j) continue;
        const QRectF overlap = seen(cells[i]).intersected(seen(cells[j]));
        EXPECT_TRUE(overlap.width() < 1 || overlap.height() < 1)
            << cells[i].text.toStdString() << " covers " << cells[j].text.toStdString();
      }
    }
    // In the narrowest cells a label of which not four letters fit even at
    // 70 % of the label font is left out.
    if (type != 9 && type != 28) {
      EXPECT_GE(labelsSeen, 4);
    }
  }
}

// A line too wide is shortened between two graphemes, in logical order (a
// right-to-left text keeps its start), and ends in "…".
TEST(DayCellLabels, ALineTooWideIsShortenedAtAGraphemeWithAnEllipsis) {
  setUpCalendar(2027);
  auto t = RecordingTarget::printer(printer().widthTwips(), printer().heightTwips(), 600);
  SetElementFont(t, kFontDayLabel);
  const struct {
    QString text;
    double width;  // in widths of "W"
    bool ellipsis;
  } cases[] = {
      {"Oma", 10, true},
      {"Allerheiligen-Besuch bei Oma", 6, true},
      {"Allerheiligen-Besuch bei Oma", 6, false},
      {"A\u0301\u0301a\u0301\u0301a\u0301\u0301a\u0301\u0301a\u0301\u0301a\u0301\u0301", 2.2, true},
      // Signs with a modifier, each one grapheme of two characters beyond the
      // first plane.
      {"\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD", 3.3, true},
      {"\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD", 4.4, true},
      {"יום הולדת שמח לאמא", 4, true},
      {"Family dinner", 0.2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const double width = c.width * t.TextWidth("W");
    const QString shown = fittedLine(t, c.text, width, c.ellipsis);
    EXPECT_LE(t.TextWidth(shown), width);
    if (t.TextWidth(c.text) <= width) {
      EXPECT_EQ(shown, c.text);
      continue;
    }
    if (shown.isEmpty()) {  // not even the "…" fits
      EXPECT_LT(width, t.TextWidth(QChar(0x2026)));
      continue;
    }
    const QString start = c.ellipsis && shown.endsWith(QChar(0x2026)) ? shown.chopped(1) : shown;
    EXPECT_EQ(c.ellipsis, shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(c.text.startsWith(start)) << shown.toStdString();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, c.text);
    graphemes.setPosition(start.size());
    EXPECT_TRUE(graphemes.isAtBoundary()) << shown.toStdString();
  }
}

// On the month page a holiday and the user's label on it take a line each,
// the user's label under the holiday's and whole, both under the number's
// letters and above the next row's, set smaller where the cell asks for it.
TEST(DayCellLabels, AHolidayAndTheUsersLabelOnItTakeALineEachOnTheMonthPage) {
  for (bool promotion : {false, true}) {
    SCOPED_TRACE(promotion ? "promotion on" : "promotion off");
    setUpMonthPageOfType(1, 10, false);
    Document& d = doc();
    d.LanguageLCID = {1031, 1033};
    // The sizes of a new month calendar on A4.
    d.ElementFont[kFontWeekend].Size = d.ElementFont[kFontWeekday].Size = 24;
    d.ElementFont[kFontDayLabel].Size = 10;
    menus().mnuDLNationalEvents[kNatDeutsche].checked = true;
    menus().mnuPromotionInclude.checked = promotion;
    const struct {
      int day;
      QString user;
    } cases[] = {{3, "Annas Geburtstag"}, {31, "Oma"}};
    for (const auto& c : cases) d.DayLabel(0, 10, c.day) = c.user;
    auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
    drawShownPage(t, nullptr);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.user.toStdString());
      const QString holiday = SetLabel(0, 10, c.day);
      ASSERT_FALSE(holiday.isEmpty());
      const DrawRecord* own = textRecord(t, c.user);
      const DrawRecord* first = textRecord(t, holiday.section(" / ", 0, 0));
      ASSERT_TRUE(own) << "the user's label is not drawn whole on a line of its own";
      ASSERT_TRUE(first);
      EXPECT_GT(own->inkTop, first->inkBottom);
      const std::optional<DrawRecord> number = gridNumber(t, c.day);
      ASSERT_TRUE(number);
      EXPECT_GT(first->inkTop, number->inkBottom);
      if (const std::optional<DrawRecord> below = gridNumber(t, c.day + 7)) {
        EXPECT_LT(own->inkBottom, below->inkTop);
      }
      EXPECT_GE(own->font.Size, 0.7 * 10 - 1e-6);
    }
  }
}

}  // namespace
}  // namespace dw::test
