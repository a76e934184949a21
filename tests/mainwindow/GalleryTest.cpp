// The template gallery: its tabs and miniatures, the four retain boxes, the
// save offer and Cancel.
#include <QCheckBox>
#include <QImage>
#include <algorithm>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "ScriptedResponder.h"
#include "WindowFixture.h"
#include "document/CalendarTypes.h"
#include "base/VbDate.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "page/PageElements.h"
#include "platform/Printer.h"
#include "shell/GalleryMiniatures.h"
#include "shell/ui/OpenDialog.h"

namespace dw {
namespace {

class GalleryTest : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    doc().Year = 2027;
    doc().DocumentChanged = false;
  }
};

TEST_F(GalleryTest, EveryTypeIsOnItsTabOnceWithItsTipAndTheTabOfTheOpenType) {
  OpenDialog gallery(form.get());
  ASSERT_EQ(gallery.TabStrip1->count(), 5);
  EXPECT_EQ(gallery.TabStrip1->tabText(1), QStringLiteral("Duplex Month Calendars"));
  EXPECT_EQ(gallery.TabStrip1->tabToolTip(3), QStringLiteral("Week by Week Planners"));
  for (int type = 0; type < 30; ++type) {
    QToolButton* picture = gallery.Image1[type];
    ASSERT_TRUE(picture) << type;
    EXPECT_EQ(picture->toolTip(), calendarTypeName(type));
    EXPECT_FALSE(picture->icon().isNull()) << type;
    // On the page of its family's tab.
    EXPECT_EQ(gallery.TabStrip1->indexOf(picture->parentWidget()), OpenDialog::tabOf(type)) << type;
  }
  // Each tab's pictures row by row, left to right.
  const std::vector<std::vector<int>> rows[] = {{{1, 2, 3, 4, 8, 9, 25}, {17, 16, 20, 24, 27, 28}},
                                                {{15, 21}},
                                                {{0, 7, 6, 5, 10}, {13, 14, 22, 23, 26}},
                                                {{11, 12, 29}},
                                                {{18, 19}}};
  for (int tab = 0; tab < 5; ++tab) {
    auto* grid = qobject_cast<QGridLayout*>(gallery.TabStrip1->widget(tab)->layout());
    ASSERT_TRUE(grid) << tab;
    for (int r = 0; r < int(rows[tab].size()); ++r) {
      const int columns = int(rows[tab][std::size_t(r)].size());
      for (int c = 0; c < columns; ++c) {
        QLayoutItem* item = grid->itemAtPosition(r, c);
        ASSERT_TRUE(item) << tab << " " << r << " " << c;
        EXPECT_EQ(item->widget(), gallery.Image1[rows[tab][std::size_t(r)][std::size_t(c)]]) << tab << " " << r;
      }
      EXPECT_FALSE(grid->itemAtPosition(r, columns)) << tab << " " << r;
    }
  }
  int pictures = 0;
  for (QToolButton* b : gallery.findChildren<QToolButton*>())
    pictures += b->objectName().startsWith(QLatin1String("Image1_")) ? 1 : 0;
  EXPECT_EQ(pictures, 30);
  for (const auto& [type, tab] : {std::pair{18, 4}, {21, 1}, {13, 2}, {29, 3}, {24, 0}}) {
    doc().CalenderType = type;
    OpenDialog g(form.get());
    EXPECT_EQ(g.TabStrip1->currentIndex(), tab) << type;
  }
}

TEST_F(GalleryTest, DrawingTheMiniaturesLeavesTheOpenCalendarAsItWas) {
  QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
  doc().CalenderType = 8;
  doc().ExtraText[3] = QStringLiteral("kept");
  form->mnuGTMonth_Click(3);
  const Document before = doc();
  const View shown = view();
  const MenuState menusBefore = menus();
  const int orientation = printer().orientation;
  const QRectF calendarBlock = pageElements().LabCalArea.rect();
  const int redraws = form->redrawCount();
  OpenDialog gallery(form.get());
  EXPECT_TRUE(doc().sameContent(before));
  EXPECT_EQ(view().PageIndex, shown.PageIndex);
  EXPECT_EQ(view().zoomFactor, shown.zoomFactor);
  EXPECT_EQ(printer().orientation, orientation);
  // The miniatures' menus, marks and questions are their own: the window's
  // menus and marks are as they were, and the window drew nothing.
  EXPECT_TRUE(menus() == menusBefore);
  EXPECT_EQ(pageElements().LabCalArea.rect(), calendarBlock);
  EXPECT_EQ(form->redrawCount(), redraws);
  // Cached: a second gallery reads them back; a damaged one is drawn afresh.
  const QString file = galleryMiniatureFile(23, 110);
  ASSERT_TRUE(QFileInfo(file).isFile());
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("not a picture");
  }
  EXPECT_FALSE(galleryMiniature(23, 110).isNull());
  EXPECT_GT(QFileInfo(file).size(), 100);
}

// A miniature is its page made small: the week-column rules of type 9, a
// pixel wide on the page at 100 %, stay faint hairlines in the miniature
// instead of dark bars down the block.
TEST_F(GalleryTest, AMiniatureDrawsThePagesRulesAsHairlines) {
  QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
  const QImage mini = galleryMiniature(9, 110).convertToFormat(QImage::Format_Grayscale8);
  ASSERT_EQ(mini.width(), 110);
  int longestDarkRun = 0, faintRulePixels = 0;
  for (int x = 0; x < mini.width(); ++x) {
    int run = 0;
    for (int y = 0; y < mini.height(); ++y) {
      const int v = qGray(mini.pixel(x, y));
      run = v < 80 ? run + 1 : 0;
      longestDarkRun = std::max(longestDarkRun, run);
      if (v >= 80 && v < 240) ++faintRulePixels;
    }
  }
  EXPECT_LT(longestDarkRun, 8);
  EXPECT_GT(faintRulePixels, 100);  // the rules and the type are there, drawn thin
}

// A cache entry that is not a regular file is damaged: a link, a FIFO or an
// empty folder in its place is replaced by a regular file with the miniature,
// and nothing a link names is written; a folder holding files stays as it is.
TEST_F(GalleryTest, ACacheEntryThatIsNotARegularFileIsReplacedAndNothingIsWrittenThroughIt) {
  const QString file = galleryMiniatureFile(23, 110);
  const QByteArray entry = QFile::encodeName(file);
  const QString own = test::freshFolder(QStringLiteral("gallery-link")) + QStringLiteral("/notes.txt");
  const QByteArray ownBytes = "the user's own notes";
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"link to a file", [&] { ASSERT_EQ(::symlink(QFile::encodeName(own).constData(), entry.constData()), 0); }},
      {"link to nothing",
       [&] { ASSERT_EQ(::symlink(QFile::encodeName(own + QStringLiteral(".new")).constData(), entry.constData()), 0); }},
      {"fifo", [&] { ASSERT_EQ(::mkfifo(entry.constData(), 0666), 0); }},
      {"empty folder", [&] { ASSERT_EQ(::mkdir(entry.constData(), 0777), 0); }},
  };
  for (const Case& c : cases) {
    QDir(QFileInfo(file).absolutePath()).removeRecursively();
    QDir().mkpath(QFileInfo(file).absolutePath());
    {
      QFile f(own);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(ownBytes);
    }
    c.make();
    EXPECT_FALSE(galleryMiniature(23, 110).isNull()) << c.what;
    EXPECT_TRUE(test::fileBytes(own) == ownBytes) << c.what;
    EXPECT_FALSE(QFileInfo::exists(own + QStringLiteral(".new"))) << c.what;
    struct stat st;
    ASSERT_EQ(::lstat(entry.constData(), &st), 0) << c.what;
    ASSERT_TRUE(S_ISREG(st.st_mode)) << c.what;
    EXPECT_TRUE(test::fileBytes(file).startsWith("\x89PNG")) << c.what;
  }
  // A folder with a file in it is left whole; the miniature is drawn all the same.
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(QDir().mkpath(file));
  {
    QFile f(file + QStringLiteral("/inside"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ownBytes);
  }
  EXPECT_FALSE(galleryMiniature(23, 110).isNull());
  EXPECT_EQ(test::fileBytes(file + QStringLiteral("/inside")), ownBytes);
}

TEST_F(GalleryTest, TheRetainBoxesDecideWhatTheNewCalendarKeeps) {
  Document& d = doc();
  d.DayLabel(0, 3, 3) = QStringLiteral("Birthday");
  d.DayLabel(1, 8, 8) = QStringLiteral("Mum\r\nParty");
  d.DayLabel(-1, 2, 2) = QStringLiteral("ok");
  d.DayHighlight(0, 4, 4) = 1;
  d.ElementFont[0].Color = 0x123456;
  d.EDD = dateSerial(2027, 6, 1);  // the obstetric planner asks for a date it does not have
  saveSetting(QStringLiteral("Settings"), QStringLiteral("DefaultFontColor0"), QStringLiteral("255"));
  {
    OpenDialog gallery(form.get());
    gallery.CheckColourScheme->setChecked(true);
    gallery.Image1_Click(18);
  }
  EXPECT_EQ(d.CalenderType, 18);
  EXPECT_EQ(d.DayLabel(0, 3, 3), QStringLiteral("Bir"));
  EXPECT_EQ(d.DayLabel(1, 8, 8), QStringLiteral("Mum\r\nPar"));
  EXPECT_EQ(d.DayLabel(-1, 2, 2), QStringLiteral("ok"));
  EXPECT_EQ(d.DayHighlight(0, 4, 4), 1);
  EXPECT_EQ(d.ElementFont[0].Color, 0x123456);
  EXPECT_TRUE(d.DocumentChanged);
  d.DocumentChanged = false;
  {
    OpenDialog gallery(form.get());
    gallery.CheckDL->setChecked(false);
    gallery.CheckHL->setChecked(false);
    gallery.CheckColourScheme->setChecked(false);
    gallery.CheckPictures->setChecked(false);
    gallery.Image1_Click(3);
  }
  EXPECT_EQ(d.CalenderType, 3);
  EXPECT_EQ(d.DayLabel(-1, 2, 2), QString());
  EXPECT_EQ(d.DayHighlight(0, 4, 4), 0);
  EXPECT_EQ(d.ElementFont[0].Color, 255);
  EXPECT_FALSE(app().RetainPictures);
}

TEST_F(GalleryTest, AChangedCalendarIsOfferedForSavingAndCancelChangesNothing) {
  doc().CalenderType = 1;
  doc().DocumentChanged = true;
  const Document before = doc();
  test::ScriptedResponder answers;
  answers.answer(vbCancel);
  OpenDialog gallery(form.get());
  gallery.Image1_Click(5);
  ASSERT_EQ(answers.messages.size(), 1);
  EXPECT_TRUE(gallery.Image1[5]->isEnabled());
  EXPECT_EQ(doc().CalenderType, 1);
  QTest::mouseClick(gallery.cmdCancel, Qt::LeftButton);
  EXPECT_TRUE(doc().sameContent(before));
  EXPECT_TRUE(doc().DocumentChanged);
}

}  // namespace
}  // namespace dw
