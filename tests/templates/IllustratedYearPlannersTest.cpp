// The illustrated year planners (types 10, 22, 23 and 26): where the picture
// and the twelve month blocks go, drawn on the recording target.
#include <gtest/gtest.h>

#include "PageChecks.h"
#include "ScriptedResponder.h"
#include "TemplateFixture.h"
#include "page/MonthNames.h"
#include "templates/IllustratedYearPlanners.h"

using namespace dw;
using namespace dw::test;

namespace {

using Draw = void (*)(DrawTarget&, bool);

RecordingTarget drawPage(Draw draw, bool bilingual = false) {
  auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
  draw(t, bilingual);
  return t;
}

// The centre of a month's name on the page.
QPointF nameCentre(const RecordingTarget& t, int month) {
  const DrawRecord* r = textRecord(t, GetMonth(month, 0));
  if (!r) {
    ADD_FAILURE() << "no name of month " << month;
    return {};
  }
  return QPointF((r->x1 + r->x2) / 2, r->y1);
}

void setUp(int type) {
  setUpCalendar(2027);
  doc().CalenderType = type;
  view().PageIndex = 1;
}

TEST(IllustratedYearPlanners, TwoBySixBlocksFollowTheWorkedExample) {
  // A4 (11906 x 16838 twips), all margins 567: the area 10772 wide, blocks
  // 2693 wide, July to December three blocks to the right (8646); 1963 wide
  // and seven blocks to the right on landscape paper.
  for (const auto& [orientation, blockW, factor] : {std::tuple{kPortrait, 2693.0, 3.0}, {kLandscape, 1963.0, 7.0}}) {
    setUp(23);
    printer().orientation = orientation;
    doc().Margin = {567, 567, 567, 567};
    const RecordingTarget t = drawPage(T23YP2x6);
    const ElementMarker& area = pageElements().LabCalArea;
    EXPECT_NEAR(area.Left, 567, 0.5);
    EXPECT_NEAR(area.Width, printer().widthTwips() - 2 * 567, 0.5);
    EXPECT_NEAR(nameCentre(t, 1).x(), 567 + blockW / 2, 1);
    EXPECT_NEAR(nameCentre(t, 7).x() - nameCentre(t, 1).x(), factor * blockW, 1) << orientation;
    EXPECT_NEAR(nameCentre(t, 7).x() + blockW / 2, area.Left + area.Width, 1);
    // Six months down each side, a sixth of the area apart.
    const double blockH = std::round(area.Height / 6);
    EXPECT_NEAR(nameCentre(t, 2).y() - nameCentre(t, 1).y(), blockH, 0.5);
    EXPECT_NEAR(nameCentre(t, 12).y() - nameCentre(t, 7).y(), 5 * blockH, 0.5);
    // The picture's default place lies between the two columns.
    const ElementMarker& pic = pageElements().PicLab[0];
    EXPECT_NEAR(pic.Left, 567 + blockW, 0.5);
    EXPECT_NEAR(pic.Width, printer().widthTwips() - 2 * 567 - 2 * blockW, 0.5);
  }
}

TEST(IllustratedYearPlanners, TheMonthsRunAcrossOrDownByType) {
  setUp(22);
  RecordingTarget t = drawPage(T22YP3Illustrated);
  // January to March down the first column, April beside January.
  EXPECT_NEAR(nameCentre(t, 2).x(), nameCentre(t, 1).x(), 0.5);
  EXPECT_NEAR(nameCentre(t, 3).x(), nameCentre(t, 1).x(), 0.5);
  EXPECT_GT(nameCentre(t, 2).y(), nameCentre(t, 1).y());
  EXPECT_NEAR(nameCentre(t, 4).y(), nameCentre(t, 1).y(), 0.5);
  EXPECT_GT(nameCentre(t, 4).x(), nameCentre(t, 1).x());

  setUp(10);
  t = drawPage(T10YP2Illustrated);
  // Four across, three down, below the picture's upper half.
  EXPECT_NEAR(nameCentre(t, 4).y(), nameCentre(t, 1).y(), 0.5);
  EXPECT_GT(nameCentre(t, 5).y(), nameCentre(t, 1).y());
  EXPECT_NEAR(nameCentre(t, 5).x(), nameCentre(t, 1).x(), 0.5);
  EXPECT_GE(nameCentre(t, 1).y(), pageElements().PicLab[0].Top + pageElements().PicLab[0].Height);

  setUp(26);
  t = drawPage(T26YP2x6);
  // The panel over the left 30 %: its two columns side by side, the picture right of it.
  const double availW = printer().widthTwips() - doc().Margin[0] - doc().Margin[2];
  EXPECT_NEAR(pageElements().LabCalArea.Width, 0.3 * availW, 0.5);
  EXPECT_NEAR(nameCentre(t, 7).x() - nameCentre(t, 1).x(), std::round(0.3 * availW / 2), 1);
  EXPECT_NEAR(pageElements().PicLab[0].Left, doc().Margin[0] + 0.3 * availW, 0.5);
}

TEST(IllustratedYearPlanners, APictureKeepsItsAspectAndStartsUnderTheExtraTextClearOfTheMonthsInEveryType) {
  for (Draw draw : {T10YP2Illustrated, T22YP3Illustrated, T23YP2x6, T26YP2x6}) {
    for (const auto& [w, h] : {std::pair{300, 400}, std::pair{800, 300}, std::pair{500, 1000}}) {
      setUp(10);
      doc().Picture[1] = makePicture("aspect", w, h);
      doc().ExtraText[1] = QStringLiteral("Extra text\r\non January");
      ScriptedResponder answers;
      const RecordingTarget t = drawPage(draw);
      const ElementMarker& pic = pageElements().PicLab[0];
      EXPECT_NEAR(pic.Width / pic.Height, double(w) / h, 0.01);
      EXPECT_TRUE(answers.messages.isEmpty());
      // The picture starts below the extra text's last line under the year.
      const DrawRecord* text = textRecord(t, QStringLiteral("on January"));
      ASSERT_TRUE(text);
      int pictures = 0;
      for (const DrawRecord& r : t.records) {
        if (r.type != DrawRecord::Picture) continue;
        EXPECT_GT(r.y1, text->y2) << w << " x " << h;
        // It stays in its band, no day number of the month blocks on it.
        const QRectF picture(QPointF(r.x1, r.y1), QPointF(r.x2, r.y2));
        for (const DrawRecord& n : dayNumbers(t)) {
          EXPECT_FALSE(picture.intersects(QRectF(QPointF(n.x1, n.y1), QPointF(n.x2, n.y2))))
              << w << " x " << h << ": " << n.text.toStdString();
        }
        ++pictures;
      }
      EXPECT_EQ(pictures, 1);
    }
  }
}

TEST(IllustratedYearPlanners, EveryLabelOnAndOtherPapersStayInsideTheMarginsWithoutMessages) {
  for (Draw draw : {T10YP2Illustrated, T22YP3Illustrated, T23YP2x6, T26YP2x6}) {
    for (const auto& [paper, orientation] : {std::pair{kPaperA4, kPortrait}, {kPaperLetter, kPortrait}, {8, kLandscape}}) {
      for (bool bilingual : {false, true}) {
        setUp(10);
        everyLabelOn();
        printer().paperSize = paper;
        printer().orientation = orientation;
        doc().TxTWidth[1] = 0;
        doc().PictureCaption[1] = QString(10000, u'c');
        ScriptedResponder answers;
        const RecordingTarget t = drawPage(draw, bilingual);
        EXPECT_TRUE(answers.messages.isEmpty());
        expectInsideMargins(t);
        // Only day numbers: no label texts reach these pages.
        EXPECT_EQ(textRecord(t, QStringLiteral("Easter Sunday")), nullptr);
      }
    }
  }
}

}  // namespace
