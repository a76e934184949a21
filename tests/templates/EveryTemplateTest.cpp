// What every template must do, checked over every type of the type table:
// its page stays between the margins on the common papers, the pages of the
// neighbouring years carry their own year's labels and highlights, a stored
// rectangle wins over the default place while an unusable one leaves the
// default, and the markers lie over what they mark.
#include <QStringList>
#include <gtest/gtest.h>

#include "PageChecks.h"
#include "TemplateFixture.h"
#include "document/CalendarTypes.h"
#include "document/Properties.h"
#include "page/PageElements.h"
#include "templates/TemplateDispatch.h"

namespace dw::test {
namespace {

std::vector<int> everyType() {
  std::vector<int> types;
  for (int type = 0; type < kCalendarTypes; ++type) types.push_back(type);
  return types;
}

// A page of the type that shows March (or the week, or the year page).
int marchPage(int type) {
  switch (calendarTypeInfo(type).pages) {
    case PageModel::YearPage:
    case PageModel::Weeks:
    case PageModel::TwoWeeks: return 1;
    case PageModel::December: return 12;
    case PageModel::Months:
    case PageModel::TwoMonths: break;
  }
  return 3;
}

bool hasMonthPages(int type) {
  const PageModel p = calendarTypeInfo(type).pages;
  return p == PageModel::Months || p == PageModel::TwoMonths;
}

// The calendar of 2027 of the type on the paper, with every label switched
// on and a picture in every slot of the picture types.
void setUpType(int type, int paperSize, bool landscape) {
  setUpCalendar(2027);
  setLabels().clear();
  Document& d = doc();
  d.CalenderType = type;
  printer().paperSize = paperSize;
  printer().orientation = landscape ? kLandscape : kPortrait;
  menus().mnuLandscape.checked = landscape;
  everyLabelOn();
  d.TxTWidth[1] = d.TxTHeight[1] = 0;  // the extra text in its default place
  if (calendarTypeInfo(type).pictures) {
    static const QString picture = makePicture("every-template", 1600, 1000);
    for (QString& slot : d.Picture) slot = picture;
  }
  for (int slot = 1; slot < kPageSlots; ++slot) d.ExtraText[std::size_t(slot)] = "Extra text";
  view().CurrentWeek = 10;
}

// The shown page as the print run draws it.
RecordingTarget drawPage(int page, int yearOffset = 0) {
  view().PageIndex = page;
  view().YearOffset = yearOffset;
  pageElements().reset();
  auto paper = RecordingTarget::printer(printer().widthTwips(), printer().heightTwips(), 600);
  app().PrintingInProgress = true;
  drawShownPage(paper, nullptr, true);
  app().PrintingInProgress = false;
  return paper;
}

bool inside(const DrawRecord& r, const ElementMarker& m, double slack) {
  return r.x1 >= m.Left - slack && r.x2 <= m.Left + m.Width + slack && r.y1 >= m.Top - slack &&
         r.y2 <= m.Top + m.Height + slack;
}

// The number a text starts with (" 8", "8    Mo" ...), or -1.
int leadingNumber(const QString& text) {
  const QString t = text.trimmed();
  int n = 0, digits = 0;
  while (digits < t.size() && t[digits].isDigit()) n = n * 10 + t[digits++].digitValue();
  return digits > 0 ? n : -1;
}

// Everything drawn between the margins give or take slack twips; a text's
// trailing blanks draw nothing and may reach past them.
void expectInsideTheMargins(const RecordingTarget& t, double slack) {
  const auto& M = doc().Margin;
  const double W = printer().widthTwips(), H = printer().heightTwips();
  for (const DrawRecord& r : t.records) {
    int blanks = 0;
    while (blanks < r.text.size() && r.text[r.text.size() - 1 - blanks] == u' ') ++blanks;
    const double trailing = r.type == DrawRecord::Text ? blanks * 0.3 * r.fontTwips : 0;
    EXPECT_GE(r.x1, M[0] - slack) << r.text.toStdString();
    EXPECT_LE(r.x2 - trailing, W - M[2] + slack) << r.text.toStdString();
    EXPECT_GE(r.y1, M[1] - slack) << r.text.toStdString();
    EXPECT_LE(r.y2, H - M[3] + slack) << r.text.toStdString();
  }
}

QString label(int type, int paper, bool landscape) {
  return QString("type %1 on paper %2%3").arg(type).arg(paper).arg(landscape ? " landscape" : "");
}

}  // namespace

TEST(EveryTemplate, StaysInsideTheMarginsOnA4LetterAndA3Landscape) {
  constexpr int kPaperA3 = 8;
  for (int type : everyType()) {
    const bool own = calendarTypeInfo(type).landscape;
    const struct {
      int paper;
      bool landscape;
    } papers[] = {{kPaperA4, own}, {kPaperLetter, own}, {kPaperA3, true}};
    for (const auto& p : papers) {
      SCOPED_TRACE(label(type, p.paper, p.landscape).toStdString());
      setUpType(type, p.paper, p.landscape);
      const auto t = drawPage(marchPage(type));
      EXPECT_FALSE(t.records.empty());
      // Slack for the rounding of up to 37 columns to whole twips.
      expectInsideTheMargins(t, 20);
    }
  }
}

TEST(EveryTemplate, NeighbouringYearPagesCarryTheirOwnLabelsAndHighlights) {
  for (int type : everyType()) {
    if (!hasMonthPages(type)) continue;
    SCOPED_TRACE(label(type, kPaperA4, false).toStdString());
    const bool landscape = calendarTypeInfo(type).landscape;
    // The duplex types draw their picture on the facing page.
    const bool pictures = calendarTypeInfo(type).pictures && !isDuplexType(type);
    for (int offset : {-1, 1}) {
      setUpType(type, kPaperA4, landscape);
      Document& d = doc();
      view().PageIndex = 3;
      view().YearOffset = 0;
      const auto own = std::size_t(getPageSlot());
      view().YearOffset = offset;
      const auto other = std::size_t(getPageSlot());
      d.DayLabel(0, 3, 10) = "Thy";
      d.DayLabel(offset, 3, 10) = "Oth";
      d.DayHighlight(0, 3, 9) = kHighlight2;
      d.DayHighlight(offset, 3, 8) = kHighlight2;
      d.ExtraText[own] = "Own extra";
      d.ExtraText[other] = "Other extra";
      static const QString otherPicture = makePicture("other-year", 1000, 1600);
      if (pictures) d.Picture[other] = otherPicture;
      const auto t = drawPage(3, offset);
      const uint32_t highlight = uint32_t(d.HighlightColour[1]) & 0xFFFFFF;
      const QString year = QString::number(2027 + offset);
      bool label = false, ownLabel = false, eight = false, nine = false, text = false, ownText = false;
      bool yearShown = false, picture = false;
      for (const DrawRecord& r : t.records) {
        if (r.type == DrawRecord::Picture) picture = picture || r.text == d.Picture[other];
        if (r.type != DrawRecord::Text) continue;
        label = label || r.text.contains("Oth");
        ownLabel = ownLabel || r.text.contains("Thy");
        text = text || r.text == "Other extra";
        ownText = ownText || r.text == "Own extra";
        yearShown = yearShown || r.text.contains(year);
        if (r.color == highlight) {
          eight = eight || leadingNumber(r.text) == 8;
          nine = nine || leadingNumber(r.text) == 9;
        }
      }
      EXPECT_TRUE(label && !ownLabel) << offset;
      EXPECT_TRUE(eight && !nine) << offset;
      EXPECT_TRUE(text && !ownText) << offset;
      EXPECT_TRUE(yearShown) << offset;
      EXPECT_TRUE(picture || !pictures) << offset;
    }
  }
}

TEST(EveryTemplate, StoredRectanglesWinAndUnusableOnesGiveTheDefaultPlace) {
  for (int type : everyType()) {
    // The week and special planners keep their pictures and blocks by week
    // page and door, not by the page slot and the one calendar block.
    const TypeFamily family = calendarTypeInfo(type).family;
    if (family == TypeFamily::WeekPlanner || family == TypeFamily::Special) continue;
    SCOPED_TRACE(label(type, kPaperA4, false).toStdString());
    const bool landscape = calendarTypeInfo(type).landscape;
    setUpType(type, kPaperA4, landscape);
    const int page = marchPage(type);
    drawPage(page);
    const QRectF block = pageElements().LabCalArea.rect();
    const QRectF picture = pageElements().PicLab[0].rect();
    const int slot = getPageSlot();
    const double W = printer().widthTwips(), H = printer().heightTwips();
    Document& d = doc();
    struct Case {
      int left, top, width, height;
      bool usable;
    } cases[] = {{150, 400, 600, 350, true}, {150, 400, 0, 350, false}, {150, 400, 600, -5, false}};
    for (const Case& c : cases) {
      d.CalLeft = c.left, d.CalTop = c.top, d.CalWidth = c.width, d.CalHeight = c.height;
      const auto s = std::size_t(slot);
      d.PicLeft[s] = c.left, d.PicTop[s] = c.top, d.PicWidth[s] = c.width, d.PicHeight[s] = c.height;
      drawPage(page);
      const QRectF stored(c.left * W / 1000.0, c.top * H / 1000.0, c.width * W / 1000.0, c.height * H / 1000.0);
      // Only what the template places: a block or picture its page has.
      if (!block.isEmpty()) {
        const QRectF now = pageElements().LabCalArea.rect();
        EXPECT_EQ(now, c.usable ? stored : block) << c.width << " x " << c.height;
      }
      if (!picture.isEmpty() && calendarTypeInfo(type).pictures) {
        const QRectF now = pageElements().PicLab[0].rect();
        EXPECT_EQ(now, c.usable ? stored : picture) << c.width << " x " << c.height;
      }
    }
  }
}

TEST(EveryTemplate, MarkersLieOverWhatTheyMark) {
  for (int type : everyType()) {
    SCOPED_TRACE(label(type, kPaperA4, false).toStdString());
    setUpType(type, kPaperA4, calendarTypeInfo(type).landscape);
    const auto t = drawPage(marchPage(type));
    const PageElements& e = pageElements();
    const QString promotion = promotionText().replace("||", " ");
    // Each element drawn (the strip pages draw some twice, one for each half)
    // has a drawing under its marker.
    int pictures = 0, picturesUnder = 0, texts = 0, textsUnder = 0, proms = 0, promsUnder = 0;
    for (const DrawRecord& r : t.records) {
      if (r.type == DrawRecord::Picture && r.text == doc().Picture[1]) {
        ++pictures;
        picturesUnder += inside(r, e.PicLab[0], 2) || inside(r, e.PicLab[1], 2);
      } else if (r.type == DrawRecord::Text && r.text == "Extra text") {
        ++texts;
        textsUnder += inside(r, e.LabText[0], 2) || inside(r, e.LabText[1], 2);
      } else if (r.type == DrawRecord::Text && r.text == promotion) {
        ++proms;
        promsUnder += inside(r, e.LabProm, 2);
      }
    }
    EXPECT_TRUE(pictures == 0 || picturesUnder > 0) << "picture";
    EXPECT_TRUE(texts == 0 || textsUnder > 0) << "extra text";
    // The one-line promotion of the year planners has no marker.
    EXPECT_TRUE(proms == 0 || !e.LabProm.Visible || e.LabProm.Width <= 0 || promsUnder > 0) << "promotion";
    if (e.LabCalArea.Width > 0 && calendarTypeInfo(type).family == TypeFamily::Month) {
      for (const DrawRecord& r : dayNumbers(t)) EXPECT_TRUE(inside(r, e.LabCalArea, 2)) << r.text.toStdString();
    }
  }
}

}  // namespace dw::test
