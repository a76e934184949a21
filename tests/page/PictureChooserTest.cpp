// The picture chooser: its list of slots by calendar type, its own copy of
// the slots and Apply, the fit of the preview, the layout of its controls,
// and the window with the file dialog, the editor and bad picture files.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "../pictures/PictureFiles.h"
#include "ProgramState.h"
#include "SaneTestBackend.h"
#include "ScopedDocumentHost.h"
#include "ScriptedResponder.h"
#include "document/MenuState.h"
#include "page/PageCommands.h"
#include "page/PictureSlots.h"
#include "page/ui/FmPic.h"
#include "pictures/PictureCache.h"
#include "platform/LocaleText.h"

using namespace dw;
using namespace dw::test;

namespace {

// Every test starts in 2027 on calendar type 1 with an empty folder of its own. The two scripted
// members stand in for message boxes and dialogs. As fixture members they exist before SetUp runs
// and outlive every window a test body creates, so a late message still finds them.
class PictureChooser : public ::testing::Test {
 protected:
  void SetUp() override {
    firstStart();
    doc().Year = 2027;
    doc().CalenderType = 1;
    folder = freshFolder(QStringLiteral("chooser"));
  }
  // The environment belongs to the whole process, not to the fixture, so a value left here would
  // reach the tests that run afterwards.
  void TearDown() override { qunsetenv("SANE_CONFIG_DIR"); }
  QString folder;
  ScriptedResponder responder;
  ScriptedDialogs dialogs;
};

// Stands in for the main window when Edit is clicked. The path comes in by reference and the
// result goes back through the same string, so an empty handBack plays an editor closed without a
// picture. Tests declare it before the window, so it is destroyed after it.
struct FakeEditor : ScopedDocumentHost {
  QString given, handBack;
  int shown = 0;
  void showPictureEditor(QString& file) override {
    ++shown;
    given = file;
    file = handBack;
  }
};

// qWait runs the event loop, which a plain sleep would not, so a finished preview can be
// delivered. The wait gives up after 500 rounds of 5 ms, about 2.5 seconds, without failing;
// callers have to check the outcome themselves.
void waitForPreview(const FmPic& w) {
  for (int i = 0; i < 500 && w.previewPending(); ++i) QTest::qWait(5);
}

}  // namespace

TEST_F(PictureChooser, SlotListFollowsTheTypeThePageAndTheYearShown) {
  struct Case {
    int type, page, week, yearOffset;
    bool multiMonth;
    int charSet;
    int entries, selected;
    bool listEnabled, borderEnabled;
    int probe;
    QString probeText;
  };
  const QString march = getUserMonthName(3, false);
  // Entry counts include the front page at slot 0: 53 weeks give 54, and three years of months
  // give 1 + 36 = 37. The next year's months follow the current ones and the previous year's come
  // last, so March is slot 3, 3 + 12 = 15 for the year after and 3 + 24 = 27 for the year before.
  // With character set 177 the months are numbered instead of named. Type 19 selects slot 26 on
  // page 12.
  const Case cases[] = {
      {11, 1, 53, 0, false, 0, 54, 53, true, true, 53, QStringLiteral("Week 53")},
      {19, 0, 1, 0, false, 0, 31, 0, true, false, 26, QStringLiteral("Background Image")},
      {19, 12, 1, 0, false, 0, 31, 26, true, false, 27, QStringLiteral("Nov 27")},
      {0, 1, 1, 0, false, 0, 13, 1, false, true, 1, getUserMonthName(1, false)},
      {1, 3, 1, -1, true, 0, 37, 27, true, true, 27, march + QStringLiteral(" (Year - 1)")},
      {1, 3, 1, 1, true, 0, 37, 15, true, true, 15, march + QStringLiteral(" (Year + 1)")},
      {1, 3, 1, 0, true, 177, 37, 3, true, true, 13, QStringLiteral("Month 13 (Year + 1)")},
      {1, 5, 1, 0, false, 177, 13, 5, true, true, 5, QStringLiteral("Month 5")},
  };
  for (const Case& c : cases) {
    doc().CalenderType = c.type;
    view().PageIndex = c.page;
    view().CurrentWeek = c.week;
    view().YearOffset = c.yearOffset;
    // Both flags are written for every case, because the state carries over: the last case needs
    // them off again after three cases that turned them on.
    menus().mnuMultiMonth.checked = menus().mnuMultiMonth.enabled = c.multiMonth;
    app().SystemCharSet = c.charSet;
    const PictureSlotList list = pictureSlotList();
    SCOPED_TRACE(testing::Message() << "type " << c.type << " page " << c.page);
    EXPECT_EQ(list.entries.size(), c.entries);
    EXPECT_EQ(list.lastSlot, c.entries - 1);
    EXPECT_EQ(list.selected, c.selected);
    EXPECT_EQ(list.listEnabled, c.listEnabled);
    EXPECT_EQ(list.borderEnabled, c.borderEnabled);
    // value() gives an empty text for a slot that is not there, so a list that is too short fails
    // the comparison instead of reading out of range.
    EXPECT_EQ(list.entries.value(c.probe), c.probeText);
    EXPECT_EQ(list.entries.value(0), QStringLiteral("Front Page"));
  }
  doc().CalenderType = 19;
  EXPECT_TRUE(pictureCaptionEnabled(0));
  EXPECT_FALSE(pictureCaptionEnabled(3));
}

TEST_F(PictureChooser, ApplyWritesTheCopyResetsOnlyTheSizeAndKeepsOnePageTypesToTwoSlots) {
  Document& d = doc();
  d.Picture[1] = QStringLiteral("/old/jan.jpg");
  d.PicLeft[1] = 100, d.PicTop[1] = 200, d.PicWidth[1] = 300, d.PicHeight[1] = 400;
  // The argument is the last slot, not the count: slots 0 to 12 exist and at(13) is null. The copy
  // takes the document's values when it is built, so the document has to be filled first.
  PictureSlots copy(12);
  copy.at(1)->file = QStringLiteral("/new/jan.png");
  copy.at(1)->caption = QStringLiteral("Snow");
  copy.at(1)->border = true;
  copy.at(1)->reset = true;
  EXPECT_EQ(copy.at(13), nullptr);
  EXPECT_EQ(d.Picture[1], QStringLiteral("/old/jan.jpg"));  // nothing before Apply
  copy.apply();
  EXPECT_EQ(d.Picture[1], QStringLiteral("/new/jan.png"));
  EXPECT_EQ(d.PictureCaption[1], QStringLiteral("Snow"));
  EXPECT_TRUE(d.PictureBorder[1]);
  // The reset clears width and height but leaves the position: 100, 200, 300, 400 becomes 100,
  // 200, 0, 0. The extra parentheses keep the macro from splitting its arguments at the commas
  // inside the braces.
  EXPECT_EQ((std::array{d.PicLeft[1], d.PicTop[1], d.PicWidth[1], d.PicHeight[1]}), (std::array{100, 200, 0, 0}));
  EXPECT_TRUE(d.DocumentChanged);

  // A year planner: slots 0 and 1 only.
  d.CalenderType = 0;
  d.Picture[5] = QStringLiteral("/kept/may.jpg");
  PictureSlots year(12);
  // The copy still holds slot 5 for this type. Emptying it there shows that Apply leaves the
  // document's own slot 5 alone instead of clearing it.
  year.at(5)->file.clear();
  year.at(1)->file = QStringLiteral("/year.jpg");
  year.apply();
  EXPECT_EQ(d.Picture[1], QStringLiteral("/year.jpg"));
  EXPECT_EQ(d.Picture[5], QStringLiteral("/kept/may.jpg"));
}

TEST_F(PictureChooser, ThumbnailFitsThePictureWholeWithItsProportions) {
  struct Case {
    QSizeF box, picture;
    QRectF expected;
  };
  // The smaller of the two scales wins; spare width is split evenly and spare height goes above
  // the picture. For the first case the scales are 2 and 1.33, giving 2000 x 2000 with (3000 -
  // 2000) / 2 = 500 on the left. For the second the scale is 0.5, giving 3000 x 1000 with its top
  // at 2000 - 1000 = 1000.
  const Case cases[] = {
      {{3000, 2000}, {1500, 1500}, {500, 0, 2000, 2000}},
      {{3000, 2000}, {6000, 2000}, {0, 1000, 3000, 1000}},  // on the bottom edge
      {{3000, 2000}, {1200, 800}, {0, 0, 3000, 2000}},
      {{2000, 3000}, {3000, 1500}, {0, 2000, 2000, 1000}},
      {{2000, 3000}, {1000, 2000}, {250, 0, 1500, 3000}},
  };
  for (const Case& c : cases) {
    const auto r = thumbnailRect(c.box, c.picture);
    // An assertion that ends the test, since the next line dereferences the result.
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, c.expected) << c.picture.width() << "x" << c.picture.height();
  }
  // A side of zero, in the box or in the picture, leaves no usable scale, so there is no rectangle
  // at all.
  EXPECT_FALSE(thumbnailRect({0, 2000}, {100, 100}));
  EXPECT_FALSE(thumbnailRect({3000, 2000}, {0, 100}));
}

TEST(PictureChooserLayout, PlacesByFractionsAndSkipsNegativeSizes) {
  ChooserPlacement p;
  // These sizes are inputs that the layout keeps and places other controls by. The preview's top
  // is 150 + 315 + 150 = 615, the caption field starts at 300 + 735 = 1035, and the reset box sits
  // one tick box height above the border box, at 6015 - 375 = 5640.
  p.ComboMonth.setHeight(315);
  p.Text1.setHeight(285);
  p.LabCaption.setWidth(735);
  p.Check1.setHeight(375);
  layoutPictureChooser(p, 15000, 7500, 300);
  EXPECT_EQ(p.CommandOK.size(), QSizeF(1800, 600));
  EXPECT_EQ(p.ComboMonth, QRectF(300, 150, 3000, 315));
  EXPECT_EQ(p.Label1.topLeft(), QPointF(3600, 150));
  EXPECT_EQ(p.Label1.width(), 11100);
  // One column with its left edge at 15000 - 1800 - 300 = 12900 and a button every 1125, which is
  // 15 % of the height 7500.
  for (const auto& [r, top] : {std::pair{p.CommandEdit, 1125}, {p.CommandBrowse, 2250}, {p.CommandNone, 3375},
                               {p.CommandScan, 4500}})
    EXPECT_EQ(r.topLeft(), QPointF(12900, top));
  EXPECT_EQ(p.Picture1, QRectF(300, 615, 9000, 5400));
  EXPECT_EQ(p.LabCaption.topLeft(), QPointF(300, 6015));
  EXPECT_EQ(p.Text1.topLeft(), QPointF(1035, 6015));
  EXPECT_EQ(p.Text1.width(), 7530);
  EXPECT_EQ(p.Check1.topLeft(), QPointF(10350, 6015));
  EXPECT_EQ(p.CheckReset.topLeft(), QPointF(10350, 5640));
  // The bottom row runs from right to left in steps of 2550: 12900, 10350, 7800. The fourth button
  // starts at the left margin instead.
  EXPECT_EQ(p.CommandOK.topLeft(), QPointF(12900, 6450));
  EXPECT_EQ(p.CommandCancel.topLeft(), QPointF(10350, 6450));
  EXPECT_EQ(p.CommandApply.topLeft(), QPointF(7800, 6450));
  EXPECT_EQ(p.CommandFindChar.topLeft(), QPointF(300, 6450));

  // Minimised: the buttons shrink to nothing, the preview keeps its place;
  // restored, the arrangement is back.
  const QRectF preview = p.Picture1;
  // The same placement is passed again on purpose: a rectangle that is skipped keeps what the
  // previous call left in it, which a fresh placement could not show.
  layoutPictureChooser(p, 0, 0, 300);
  EXPECT_EQ(p.CommandOK.size(), QSizeF(0, 0));
  EXPECT_EQ(p.Picture1, preview);
  EXPECT_EQ(p.Text1.width(), 7530);  // the width it would get is negative too
  layoutPictureChooser(p, 15000, 7500, 300);
  EXPECT_EQ(p.Picture1, preview);
  EXPECT_EQ(p.CommandOK.topLeft(), QPointF(12900, 6450));
}

TEST_F(PictureChooser, BrowsePreviewsTicksResetAndOkAppliesWithTheCaptionPasted) {
  const QString jpeg = write(folder, QStringLiteral("jan.jpg"), encoded(sample(400, 200), "JPEG"));
  view().PageIndex = 1;
  FakeEditor editor;
  FmPic w;
  w.resize(800, 560);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(w.currentSlot(), 1);
  EXPECT_EQ(w.windowTitle(), getUserMonthName(1, false));
  EXPECT_EQ(w.Label1->text(), QStringLiteral("No Picture"));
  EXPECT_FALSE(w.CommandScan->isEnabled());  // no scanner in the tests

  // A pattern is not a file, so the one click below uses up both answers and makes two requests.
  dialogs.openFiles.push_back(QStringLiteral("*.jpg"));  // shown again
  dialogs.openFiles.push_back(jpeg);
  w.CommandBrowse->click();
  ASSERT_EQ(dialogs.fileRequests.size(), 2);
  EXPECT_EQ(dialogs.fileRequests[0].title, QStringLiteral("Select picture for ") + getUserMonthName(1, false));
  // The folder of the chosen file is remembered with a slash at its end, ready for a file name to
  // be appended.
  EXPECT_EQ(app().PictureFolder, folder + u'/');
  EXPECT_EQ(w.Label1->text(), jpeg);
  EXPECT_TRUE(w.CheckReset->isChecked());
  waitForPreview(w);
  ASSERT_FALSE(w.Picture1->picture().isNull());
  const QRectF fit = w.Picture1->pictureRect();
  EXPECT_NEAR(fit.width(), w.Picture1->width(), 0.5);  // wider than the box: full width, bottom edge
  EXPECT_NEAR(fit.bottom(), w.Picture1->height(), 0.5);
  EXPECT_TRUE(responder.messages.isEmpty());

  // Border on January stays when another slot is shown and back.
  w.Check1->click();
  EXPECT_TRUE(w.Picture1->frameVisible());
  // Changing the entry must store the controls of the slot being left in the window's copy and
  // then load those of the new one; otherwise January's border would be lost or would show up on
  // February.
  w.ComboMonth->setCurrentIndex(2);
  EXPECT_FALSE(w.Check1->isChecked());
  EXPECT_EQ(w.Label1->text(), QStringLiteral("No Picture"));
  w.ComboMonth->setCurrentIndex(1);
  EXPECT_TRUE(w.Check1->isChecked());

  // A caption pasted (no key or mouse release) is kept by OK.
  w.Text1->selectAll();
  w.Text1->insert(QStringLiteral("Pasted"));
  w.CommandOK->click();
  EXPECT_EQ(doc().Picture[1], jpeg);
  EXPECT_EQ(doc().PictureCaption[1], QStringLiteral("Pasted"));
  EXPECT_TRUE(doc().PictureBorder[1]);
  EXPECT_EQ(editor.shown, 0);
}

// Twelve photographs of today's cameras (4000 x 3000) put on their months by
// choosing each month's name in the list as a user does: the list runs in
// page order, each name chosen is its own month's slot, and no photograph
// is refused as too large.
TEST_F(PictureChooser, TwelvePhotographsGoOnTheMonthsChosenByNameInTheList) {
  // The same bytes serve all twelve months; only the file names differ, and they tell at the end
  // which photograph landed in which slot.
  const QByteArray photo = encoded(sample(4000, 3000), "JPEG");
  FakeEditor editor;
  FmPic w;
  w.resize(800, 560);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QStringList shown;
  for (int i = 0; i < w.ComboMonth->count(); ++i) shown << w.ComboMonth->itemText(i);
  QStringList pageOrder{QStringLiteral("Front Page")};
  for (int m = 1; m <= 12; ++m) pageOrder << getUserMonthName(m, false);
  ASSERT_EQ(shown, pageOrder);
  // In an order of their own, so that no month is merely the next entry.
  for (const int m : {3, 10, 1, 12, 2, 11, 4, 9, 5, 8, 6, 7}) {
    const QString name = getUserMonthName(m, false);
    w.ComboMonth->showPopup();
    QAbstractItemView* list = w.ComboMonth->view();
    QModelIndex entry;
    for (int row = 0; row < list->model()->rowCount(); ++row)
      if (list->model()->index(row, 0).data().toString() == name) entry = list->model()->index(row, 0);
    ASSERT_TRUE(entry.isValid()) << name.toStdString();
    // The rectangle of an entry scrolled out of view lies outside the visible area, and a click
    // there would miss it. The list therefore has to be open and scrolled before the position is
    // asked for.
    list->scrollTo(entry);
    // The click goes to the viewport because that is the widget in which an item view receives its
    // mouse events, and visualRect is in its coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
    ASSERT_EQ(w.windowTitle(), name);
    const QString file = write(folder, QStringLiteral("photo-%1.jpg").arg(m), photo);
    dialogs.openFiles.push_back(file);
    w.CommandBrowse->click();
    // The label is checked without waiting for the preview, so the next month may be chosen while
    // this photograph is still loading.
    EXPECT_EQ(w.Label1->text(), file) << name.toStdString();
  }
  w.CommandOK->click();
  for (int m = 1; m <= 12; ++m)
    EXPECT_EQ(doc().Picture[std::size_t(m)], folder + QStringLiteral("/photo-%1.jpg").arg(m)) << m;
  EXPECT_TRUE(doc().Picture[0].isEmpty());
  EXPECT_TRUE(responder.messages.isEmpty()) << responder.log().join(u'\n').toStdString();
}

TEST_F(PictureChooser, EditHandsThePendingPictureToTheEditorAndTakesItsFileBack) {
  const QString a = write(folder, QStringLiteral("a.png"), encoded(sample(), "PNG"));
  const QString b = write(folder, QStringLiteral("b.png"), encoded(sample(20, 40), "PNG"));
  doc().Picture[0] = a;
  FakeEditor editor;
  editor.handBack = b;
  {
    // The inner block destroys the window before the document is checked, so the checks also cover
    // whatever closing it does.
    FmPic w;
    w.resize(800, 560);
    w.show();
    waitForPreview(w);
    EXPECT_EQ(w.Picture1->picture().size(), QSize(40, 20));  // the slot's picture when the window opens
    w.CommandEdit->click();
    EXPECT_EQ(editor.given, a);
    EXPECT_EQ(w.Label1->text(), b);
    // The editor closed without a picture: the slot keeps its own.
    editor.handBack.clear();
    w.CommandEdit->click();
    EXPECT_EQ(w.Label1->text(), b);
    w.CommandCancel->click();
  }
  // The window had already taken over b.png, but only in its own copy; the document still names
  // a.png and is not marked as changed.
  EXPECT_EQ(doc().Picture[0], a);  // Cancel
  EXPECT_FALSE(doc().DocumentChanged);
}

TEST_F(PictureChooser, BadFilesKeepTheirPathAndSayNoPreviewOnce) {
  // Missing, empty, a directory and a FIFO named like pictures, a cut-off
  // JPEG, and a header claiming 30000 x 30000.
  const QString missing = folder + QStringLiteral("/gone.jpg");
  const QString empty = write(folder, QStringLiteral("empty.jpg"), {});
  const QString dir = folder + QStringLiteral("/dir.jpg");
  QDir().mkpath(dir);
  const QString fifo = folder + QStringLiteral("/fifo.png");
  // Opening a FIFO for reading normally blocks until something writes to it, so a preview that
  // simply opened the path would hang here.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString cut = write(folder, QStringLiteral("cut.jpg"), encoded(sample(300, 300), "JPEG").left(400));
  // Only the header exists. Taken at its word, the picture would need 30000 x 30000 x 4 bytes,
  // about 3.6 GB, so its size has to be judged before memory is set aside.
  const QString huge = write(folder, QStringLiteral("huge.png"), pngHeaderOnly(30000, 30000));
  const QStringList bad{missing, empty, dir, fifo, cut, huge};
  for (int i = 0; i < bad.size(); ++i) doc().Picture[std::size_t(i + 1)] = bad[i];
  FakeEditor editor;
  FmPic w;
  w.resize(800, 560);
  w.show();
  // The second round shows every slot again: the preview text must come back each time, while the
  // message count stays at one per file.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < bad.size(); ++i) {
      w.ComboMonth->setCurrentIndex(i + 1);
      waitForPreview(w);
      EXPECT_EQ(w.Label1->text(), bad[i]);
      EXPECT_EQ(w.Picture1->message(), QStringLiteral("Preview not available")) << bad[i].toStdString();
    }
  }
  // One message per file, on the first showing only.
  EXPECT_EQ(responder.messages.size(), bad.size());
  w.CommandApply->click();
  // A file that cannot be previewed keeps its place through Apply, so a picture that is merely out
  // of reach at the moment is not dropped from the document.
  for (int i = 0; i < bad.size(); ++i) EXPECT_EQ(doc().Picture[std::size_t(i + 1)], bad[i]);

  // Browsing a bad file tells why, and the slot keeps its picture.
  responder.messages.clear();
  // This file was already reported while paging through the slots, yet browsing to it has to
  // report it again. The list is cleared first so that the count starts from zero.
  dialogs.openFiles.push_back(cut);
  w.ComboMonth->setCurrentIndex(0);
  w.CommandBrowse->click();
  ASSERT_EQ(responder.messages.size(), 1) << responder.log().join(u'\n').toStdString();
  EXPECT_TRUE(responder.messages[0].text.contains(QStringLiteral("cut short")));
  EXPECT_EQ(w.Label1->text(), QStringLiteral("No Picture"));
  EXPECT_FALSE(w.CheckReset->isChecked());
}

TEST_F(PictureChooser, AScannedPictureBecomesTheSlotsPictureWithItsPreview) {
  if (useSaneTestBackend().isEmpty()) DW_TOOL_MISSING() << "SANE's test backend";
  // Set before the window is built; the browsing test, which leaves the flag alone, finds the scan
  // button disabled.
  app().ScannerAvailable = true;
  view().PageIndex = 2;
  FakeEditor editor;
  FmPic w;
  w.resize(800, 560);
  w.show();
  EXPECT_TRUE(w.CommandScan->isEnabled());
  // Both answers have to be queued before the click, because the file name and the scan settings
  // are asked for while the click is being handled. The label is checked right after it returns,
  // so the scan has to be finished by then; only the preview arrives later.
  dialogs.saveFiles.push_back(folder + QStringLiteral("/scan.jpg"));
  dialogs.scans.push_back(ScanSettings{QString(), QStringLiteral("Color"), 75, {}});
  w.CommandScan->click();
  EXPECT_EQ(w.Label1->text(), folder + QStringLiteral("/scan.jpg")) << responder.log().join(u'\n').toStdString();
  EXPECT_TRUE(w.CheckReset->isChecked());
  waitForPreview(w);
  EXPECT_FALSE(w.Picture1->picture().isNull());
  w.CommandApply->click();
  EXPECT_EQ(doc().Picture[2], folder + QStringLiteral("/scan.jpg"));
}
