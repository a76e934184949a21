// Page elements in the main window under offscreen: Edit > Select, a drag with
// the mouse over the calendar block, the handles, the band and the capture.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include "ProgramState.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "base/App.h"
#include "document/CalendarFile.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "page/ElementDrag.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PagePicture.h"

using namespace dw;

namespace {

std::array<int, 4> calendarBlock() {
  const Document& d = doc();
  return {d.CalLeft, d.CalTop, d.CalWidth, d.CalHeight};
}

class ElementSelect : public ::testing::Test {
 protected:
  void SetUp() override {
    test::firstStart();
    printer().paperSize = kPaperA4;
    elementDrag() = ElementDrag();
    saveSetting(QStringLiteral("Settings"), QStringLiteral("Run Once"), QStringLiteral("True"));
    form = std::make_unique<Form1>();
    form->CommandLine = QString();
    form->formLoad(nullptr);
    QApplication::processEvents();
    doc().Margin = {567, 567, 567, 567};
  }
  void TearDown() override {
    form.reset();
    resetPrinter();
  }
  // A month page of the type with the calendar block stored at the rectangle.
  void showMonth(int type, std::array<int, 4> block) {
    doc().CalenderType = type;
    doc().CalLeft = block[0], doc().CalTop = block[1], doc().CalWidth = block[2], doc().CalHeight = block[3];
    form->updateTemplateMenus();
    form->mnuGTMonth_Click(3);
    doc().DocumentChanged = false;
  }
  void select(int item) { form->action(QStringLiteral("mnuEditSelect%1").arg(item))->trigger(); }
  QWidget* area(const char* name) { return form->findChild<QWidget*>(QString::fromLatin1(name)); }
  // The pixel rectangle of a stored block on the page picture.
  QRect blockPx(std::array<int, 4> b) const {
    const double z = view().zoomFactor;
    auto px = [z](double twips) { return int(std::lround(twips * z / 15)); };
    const double l = b[0] * 11906 / 1000.0, t = b[1] * 16838 / 1000.0;
    const double r = l + b[2] * 11906 / 1000.0, bt = t + b[3] * 16838 / 1000.0;
    return QRect(QPoint(px(l), px(t)), QPoint(px(r) - 1, px(bt) - 1));
  }
  bool handlesShown(const QList<PageMouseArea*>& set) {
    if (set.size() != 8) return false;
    for (PageMouseArea* h : set)
      if (!h->isVisible()) return false;
    return true;
  }

  std::unique_ptr<Form1> form;
};

}  // namespace

TEST_F(ElementSelect, CalendarBlockIsSelectedWithItsHandlesAndKeepsItsPlace) {
  const std::array<int, 4> block{100, 300, 800, 500};
  showMonth(1, block);
  QWidget* cal = area("LabCalArea");
  ASSERT_NE(cal, nullptr);
  EXPECT_TRUE(cal->isVisible());
  EXPECT_EQ(cal->geometry(), blockPx(block));
  const int redraws = form->redrawCount();

  select(2);  // "Calendar Block"
  const ElementDrag& d = elementDrag();
  ASSERT_TRUE(d.dragElement.has_value());
  EXPECT_EQ(d.dragElement->kind, ElementKind::CalArea);
  EXPECT_EQ(d.dragState, kDragIdle);
  EXPECT_EQ(calendarBlock(), block);
  EXPECT_TRUE(doc().DocumentChanged);
  EXPECT_EQ(form->redrawCount(), redraws + 1);
  EXPECT_FALSE(form->RubberBand->isVisible());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  // Eight 5-pixel handles round the block: corners, then the middles of the edges.
  ASSERT_TRUE(handlesShown(form->picHandle));
  EXPECT_FALSE(handlesShown(form->picHandle2));
  const QRect b = blockPx(block);
  EXPECT_LE((form->picHandle[0]->geometry().center() - b.topLeft()).manhattanLength(), 2);
  EXPECT_LE((form->picHandle[4]->geometry().center() - b.bottomRight()).manhattanLength(), 2);
  EXPECT_LE(std::abs(form->picHandle[3]->geometry().center().y() - b.center().y()), 1);
  EXPECT_EQ(form->picHandle[4]->cursor().shape(), Qt::SizeFDiagCursor);
  EXPECT_EQ(form->picHandle[1]->cursor().shape(), Qt::SizeVerCursor);

  // A click on the page itself drops the selection.
  QTest::mouseClick(form->Pic1, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_FALSE(d.dragElement.has_value());
  EXPECT_FALSE(handlesShown(form->picHandle));
  // So does going to another page.
  select(2);
  ASSERT_TRUE(d.dragElement.has_value());
  form->mnuGTMonth_Click(4);
  EXPECT_FALSE(d.dragElement.has_value());
  EXPECT_FALSE(handlesShown(form->picHandle));

  // A block in its default place is stored where it is drawn.
  showMonth(1, {0, 0, 0, 0});
  const QRect drawn = cal->geometry();
  select(2);
  EXPECT_GT(doc().CalWidth, 0);
  EXPECT_LE(std::abs(blockPx(calendarBlock()).left() - drawn.left()), 1);
  EXPECT_LE(std::abs(blockPx(calendarBlock()).width() - drawn.width()), 2);
}

TEST_F(ElementSelect, PictureOnADuplexCalendarSelectsThePicturePage) {
  const QString file = test::freshFolder(QStringLiteral("pics")) + QStringLiteral("/march.png");
  QImage pic(300, 200, QImage::Format_RGB32);
  pic.fill(Qt::darkGreen);
  ASSERT_TRUE(pic.save(file));
  doc().Picture[3] = file;
  showMonth(15, {0, 0, 0, 0});
  ASSERT_TRUE(form->Pic2->isVisible());
  EXPECT_TRUE(area("DuplexPicLab")->isVisible());
  EXPECT_FALSE(area("PicLab0")->isVisible());

  select(0);  // "Picture"
  const ElementDrag& d = elementDrag();
  ASSERT_TRUE(d.dragElement.has_value());
  EXPECT_EQ(d.dragElement->kind, ElementKind::DuplexPicture);
  EXPECT_TRUE(handlesShown(form->picHandle2));
  EXPECT_FALSE(handlesShown(form->picHandle));
  EXPECT_GT(doc().PicWidth[3], 0);
  EXPECT_GT(doc().PicHeight[3], 0);
  // The picture page's picture keeps the picture's 3 : 2 (a thousandth of the
  // width is 11.9 twips, of the height 16.8).
  EXPECT_NEAR(doc().PicWidth[3] * 11.906 / (doc().PicHeight[3] * 16.838), 1.5, 0.01);
  EXPECT_EQ(calendarBlock()[2], 0);  // nothing else was stored
}

TEST_F(ElementSelect, DraggingTheCalendarBlockMovesItAndTheFileKeepsIt) {
  const std::array<int, 4> block{100, 300, 600, 400};
  showMonth(1, block);
  QWidget* cal = area("LabCalArea");
  const QPoint press = cal->rect().center();
  const QPoint by(40, 25);
  QTest::mousePress(cal, Qt::LeftButton, {}, press);
  EXPECT_EQ(elementDrag().dragState, kDragMoving);
  EXPECT_EQ(QWidget::mouseGrabber(), form.get());
  QTest::mouseMove(cal, press + by);
  ASSERT_TRUE(form->RubberBand->isVisible());
  // The band is the block's size, moved with the cursor, in window coordinates.
  const QRect band = form->RubberBand->band();
  const QRect start(form->mapFromGlobal(cal->mapToGlobal(QPoint(0, 0))), cal->size());
  EXPECT_LE((band.topLeft() - (start.topLeft() + by)).manhattanLength(), 1);
  EXPECT_LE(std::abs(band.width() - start.width()), 1);
  EXPECT_FALSE(doc().DocumentChanged);  // nothing is stored or drawn during the drag
  QTest::mouseRelease(cal, Qt::LeftButton, {}, press + by);

  EXPECT_EQ(elementDrag().dragState, kDragIdle);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_FALSE(form->RubberBand->isVisible());
  EXPECT_TRUE(doc().DocumentChanged);
  // 40 x 15 / zoom twips across, 25 x 15 / zoom down, in thousandths of A4.
  const double z = view().zoomFactor;
  const std::array<int, 4> moved = calendarBlock();
  EXPECT_NEAR(moved[0], 100 + 40 * 15 / z / 11906 * 1000, 1.0);
  EXPECT_NEAR(moved[1], 300 + 25 * 15 / z / 16838 * 1000, 1.0);
  EXPECT_EQ(moved[2], 600);
  EXPECT_EQ(moved[3], 400);
  EXPECT_EQ(cal->geometry(), blockPx(moved));  // the page was drawn with the block there
  EXPECT_TRUE(handlesShown(form->picHandle));

  // Saved and read back.
  doc().FilePath = test::freshFolder(QStringLiteral("cal")) + QStringLiteral("/Moved.cld");
  ASSERT_TRUE(SaveAll());
  doc().CalLeft = doc().CalTop = doc().CalWidth = doc().CalHeight = 0;
  doc().DocumentChanged = false;
  ASSERT_TRUE(Initiate(doc().FilePath));
  EXPECT_EQ(calendarBlock(), moved);

  // Escape during a drag abandons it: no band, no capture, nothing selected.
  showMonth(1, moved);
  QTest::mousePress(cal, Qt::LeftButton, {}, cal->rect().center());
  QTest::mouseMove(cal, cal->rect().center() + QPoint(10, 10));
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_FALSE(form->RubberBand->isVisible());
  EXPECT_FALSE(elementDrag().dragElement.has_value());
  QTest::mouseRelease(cal, Qt::LeftButton, {}, cal->rect().center() + QPoint(10, 10));
  EXPECT_EQ(calendarBlock(), moved);
}

TEST_F(ElementSelect, PicturesAndLogosAreTakenOnlyWhereTheirPageHasAFile) {
  test::ScriptedResponder r;  // the redraw tells of the missing picture files
  struct Case {
    const char* name;
    int type, page, week;
    int pictureSlot, logoSlot;  // -1: no file
    ElementRef press;
    int storedSlot;  // picture or logo slot stored, -1: nothing selected
  };
  const ElementRef pic0{ElementKind::Picture, 0}, pic1{ElementKind::Picture, 1}, logo0{ElementKind::Logo, 0};
  const Case cases[] = {
      {"month page with its picture", 1, 3, 1, 3, -1, pic0, 3},
      {"month page without a picture", 1, 3, 1, -1, -1, pic0, -1},
      {"week planner: the week's picture", 11, 1, 20, 20, -1, pic0, 20},
      {"strip week planner at week 53: no second half", 12, 1, 53, 2, -1, pic1, -1},
      {"Advent planner: month pages keep their picture in slot 26", 19, 5, 1, 26, -1, pic0, 26},
      {"Advent planner front page without its own picture", 19, 0, 1, 26, -1, pic0, -1},
      {"logo of the page", 1, 3, 1, -1, 3, logo0, 3},
      {"no logo on the page", 1, 3, 1, -1, 4, logo0, -1},
      {"duplex picture on a type without a picture page", 1, 3, 1, 3, -1, {ElementKind::DuplexPicture, 0}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->DragEnd();
    Document& d = doc();
    d.CalenderType = c.type;
    for (int s = 0; s < kPageSlots; ++s) {
      d.Picture[s].clear();
      d.LogoPicture[s].clear();
      d.PicWidth[s] = d.LogoPicWidth[s] = 0;
    }
    if (c.pictureSlot >= 0) d.Picture[c.pictureSlot] = QStringLiteral("pic.jpg");
    if (c.logoSlot >= 0) d.LogoPicture[c.logoSlot] = QStringLiteral("logo.jpg");
    view().PageIndex = c.page;
    view().CurrentWeek = c.week;
    switch (c.press.kind) {
      case ElementKind::Picture: form->PicLab_MouseDown(c.press.index, Qt::LeftButton); break;
      case ElementKind::Logo: form->LogoPicLab_MouseDown(c.press.index, Qt::LeftButton); break;
      default: form->DuplexPicLab_MouseDown(Qt::LeftButton); break;
    }
    form->Form_MouseUp(Qt::LeftButton);
    const auto& sel = elementDrag().dragElement;
    if (c.storedSlot < 0) {
      EXPECT_FALSE(sel.has_value());
      continue;
    }
    ASSERT_TRUE(sel.has_value());
    EXPECT_EQ(*sel, c.press);
    const auto& widths = c.press.kind == ElementKind::Logo ? d.LogoPicWidth : d.PicWidth;
    EXPECT_GT(widths[c.storedSlot], 0);
  }
}
