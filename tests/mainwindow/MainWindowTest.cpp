// The main window under offscreen: start-up, zoom, navigation, year entry,
// option commands, template menus and the close.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "ProgramState.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "WindowFixture.h"
#include "base/App.h"
#include "base/Log.h"
#include "canvas/DrawTarget.h"
#include "document/CalendarFile.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "document/Zoom.h"
#include "pictures/PictureCache.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"
#include "shell/LocaleCheck.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PagePicture.h"
#include "wizard/WizardBuild.h"

using namespace dw;

namespace {
const QString kPrefs = QStringLiteral("Preferences");

class MainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    test::firstStart();
    resetLocalePlatform();
    setPageImageByteCap(kDefaultPageImageByteCap);
    // Calendar files count as associated; the first-start test asks for the association itself.
    saveSetting(QStringLiteral("Settings"), QStringLiteral("Run Once"), QStringLiteral("True"));
  }
  void TearDown() override {
    form.reset();
    resetLocalePlatform();
    resetPrinter();
    setPageImageByteCap(kDefaultPageImageByteCap);
  }
  // A fresh program run: the document, view and menus as at program start.
  Form1& load(const QString& commandLine = QString()) { return test::loadFreshWindow(form, commandLine); }
  // A saved calendar of the type for the year, with what setUp gives it.
  QString savedCalendar(int type, int year, const std::function<void()>& setUp = nullptr,
                        const QString& name = QStringLiteral("Mine")) {
    load();
    doc().CalenderType = type;
    doc().Year = year;
    if (setUp) setUp();
    doc().FilePath = test::freshFolder(QStringLiteral("cal")) + u'/' + name + QStringLiteral(".cld");
    EXPECT_TRUE(SaveAll());
    const QString path = doc().FilePath;
    form.reset();
    doc().reset();
    view().reset();
    menus().reset();
    return path;
  }
  QAction* act(const char* name) { return form->action(QString::fromLatin1(name)); }

  std::unique_ptr<Form1> form;
};
}  // namespace

TEST_F(MainWindow, FirstStartShowsTheDefaultCalendarFittedToTheHeight) {
  test::ScriptedResponder r;
  saveSetting(QStringLiteral("Settings"), QStringLiteral("Run Once"), QStringLiteral("False"));
  Form1& f = load();
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(app().MainWindowLoaded);
  EXPECT_EQ(doc().CalenderType, 1);
  EXPECT_EQ(doc().Year, QDate::currentDate().year() + 1);
  EXPECT_TRUE(doc().FilePath.isEmpty());
  EXPECT_FALSE(doc().DocumentChanged);
  EXPECT_EQ(view().PageIndex, 1);
  EXPECT_GT(f.redrawCount(), 0);
  EXPECT_FALSE(f.Pic1->image.isNull());
  EXPECT_EQ(f.Text1->text(), QString::number(doc().Year));
  EXPECT_TRUE(menus().mnuPageHeight.checked);
  EXPECT_EQ(getSetting(QStringLiteral("Settings"), QStringLiteral("Run Once")), QStringLiteral("True"));
  // Default fonts and colours of new calendars.
  EXPECT_EQ(doc().ElementFont[0].Name, QStringLiteral("Arial"));
  EXPECT_EQ(doc().ElementFont[3].Name, QStringLiteral("Times New Roman"));
  EXPECT_EQ(doc().ElementFont[6].Color, 255);
  // The toolbars: 13 month buttons; the MultiMonth months of the years before
  // and after are left out of printing, also before their bar was shown.
  EXPECT_EQ(f.cmdMonth.size(), 13);
  EXPECT_FALSE(f.ToolPicMonth->isHidden());
  EXPECT_FALSE(f.monthExtButtonPrinted(1));
  EXPECT_TRUE(f.monthExtButtonPrinted(12));
  EXPECT_FALSE(f.monthExtButtonPrinted(38));
  // Shown, the MultiMonth bar has 39 buttons and the week bar 54, with the
  // same printing status.
  act("mnuMultiMonth")->trigger();
  ASSERT_FALSE(f.ToolPicMonthExt->isHidden());
  ASSERT_EQ(f.cmdMonthExt.size(), 39);
  EXPECT_EQ(f.CommandWeek.size(), 54);
  EXPECT_TRUE(f.cmdMonthExt[12]->isVisible());
  EXPECT_FALSE(Form1::isPrinted(f.cmdMonthExt[1]));
  EXPECT_TRUE(Form1::isPrinted(f.cmdMonthExt[12]));
  EXPECT_FALSE(Form1::isPrinted(f.cmdMonthExt[38]));
  EXPECT_FALSE(f.cmdMonthExt[13]->isEnabled());
  EXPECT_EQ(f.cmdMonthExt[26]->text(), QStringLiteral("Year 3"));
  EXPECT_EQ(f.CommandWeek[53]->text(), QStringLiteral("53"));
  EXPECT_GT(f.cmdMonthExt[12]->x(), f.cmdMonthExt[11]->x());
  act("mnuMultiMonth")->trigger();
  // The first start associates calendar files with the program, once.
  ASSERT_EQ(r.messages.size(), 1);
  EXPECT_EQ(r.messages[0].title, QStringLiteral("File Association"));
  EXPECT_EQ(getSetting(QStringLiteral("Settings"), QStringLiteral("Run Once")), QStringLiteral("True"));
}

TEST_F(MainWindow, StartUpOpensTheCommandLineFileElseTheLastFile) {
  const QString last = savedCalendar(3, 2031);
  saveSetting(kPrefs, QStringLiteral("LastFile"), last);
  load();
  EXPECT_EQ(doc().FilePath, last);
  EXPECT_EQ(doc().Year, 2031);
  EXPECT_TRUE(menus().mnuLastFile.checked);
  EXPECT_TRUE(form->windowTitle().contains(last));
  form.reset();

  // A file named on the command line (extension in capitals) wins over the last file.
  const QString other = savedCalendar(4, 2040);
  const QString upper = QFileInfo(other).path() + QStringLiteral("/Other.CLD");
  ASSERT_TRUE(QFile::rename(other, upper));
  load(upper);
  EXPECT_EQ(doc().FilePath, upper);
  EXPECT_EQ(doc().Year, 2040);
  form.reset();

  // A deleted last file: a new calendar of the preferred type; the check mark stays.
  QFile::remove(last);
  saveSetting(kPrefs, QStringLiteral("CalendarTemplate"), QStringLiteral("30"));
  load(QStringLiteral("/nowhere/missing.cld"));
  EXPECT_TRUE(doc().FilePath.isEmpty());
  EXPECT_EQ(doc().CalenderType, 1);
  EXPECT_TRUE(menus().mnuLastFile.checked);
}

// Each calendar opened after another (on the command line, from the
// previous-files list, with File > Open) is shown at once as a later redraw
// shows it: its own page, extra text, month label and day-label switches,
// nothing of the calendar before.
TEST_F(MainWindow, EachOpenedCalendarIsFirstDrawnWithItsOwnSettings) {
  test::ScriptedResponder r;
  test::ScriptedDialogs dialogs;
  const QString moons = savedCalendar(3, 2029, [] { menus().mnuDLMoon.checked = true; }, QStringLiteral("Moons"));
  const QString planner = savedCalendar(0, 2031, [] { doc().ExtraText[1] = QStringLiteral("Club dates"); },
                                        QStringLiteral("Planner"));
  const QString advent = savedCalendar(19, 2030, nullptr, QStringLiteral("Advent"));
  const QString plain = savedCalendar(1, 2028, nullptr, QStringLiteral("Plain"));
  const QString weeks = savedCalendar(11, 2028, nullptr, QStringLiteral("Weeks"));
  const QString picturePlanner = savedCalendar(10, 2031, [] {
    Document& d = doc();
    d.ExtraText[1] = QStringLiteral("Club dates\r\nSecond line");
    d.TxTLeft[1] = 300;
    d.TxTTop[1] = 400;
    d.TxTWidth[1] = 400;
    d.TxTHeight[1] = 100;
  }, QStringLiteral("PicturePlanner"));
  auto pageWithLabel = [&]() -> std::pair<QImage, QString> { return {form->Pic1->image, form->LabelMonth->text()}; };
  // What the window shows once the open has ended, and what a redraw then shows.
  auto expectFirstDrawFinal = [&](const QString& path, const QString& label) {
    QApplication::processEvents();
    ASSERT_EQ(doc().FilePath, path);
    const auto [first, firstLabel] = pageWithLabel();
    form->drawCalendar(true);
    EXPECT_EQ(first, form->Pic1->image) << path.toStdString();
    EXPECT_EQ(firstLabel, label) << path.toStdString();
    EXPECT_EQ(form->LabelMonth->text(), label) << path.toStdString();
  };

  load(moons);
  expectFirstDrawFinal(moons, QStringLiteral("January"));
  EXPECT_TRUE(menus().mnuDLMoon.checked);
  EXPECT_TRUE(act("mnuDLMoon")->isChecked());
  // The wizard that opens over it at the start begins with its switches: Done
  // without a change keeps the moon phases.
  EXPECT_TRUE(initialWizardChoices().moon);
  buildCalendar(initialWizardChoices());
  EXPECT_TRUE(menus().mnuDLMoon.checked);
  doc().DocumentChanged = false;
  ASSERT_TRUE(Initiate(planner));
  ASSERT_TRUE(Initiate(plain));

  // October of a month calendar, then the planner from the previous files.
  form->mnuGTMonth_Click(10);
  ASSERT_EQ(form->LabelMonth->text(), QStringLiteral("October"));
  int index = -1;
  for (int i = 0; i < 4; ++i)
    if (menus().mnuPrevFiles[i].caption == planner) index = i;
  ASSERT_GE(index, 0);
  form->mnuPrevFiles_Click(index);
  expectFirstDrawFinal(planner, QStringLiteral("January"));
  EXPECT_FALSE(menus().mnuDLMoon.checked);

  // The Advent planner with File > Open: its one page is December's.
  dialogs.openFiles.push_back(advent);
  form->OpenCldFile();
  expectFirstDrawFinal(advent, QStringLiteral("December"));

  // From week 30 of a week planner, a picture year planner whose extra text
  // has a rectangle of its own: the week shown before is no page of its.
  ASSERT_TRUE(Initiate(weeks));
  form->CommandWeek_Click(30);
  ASSERT_EQ(form->LabelMonth->text(), QStringLiteral("30"));
  dialogs.openFiles.push_back(picturePlanner);
  form->OpenCldFile();
  expectFirstDrawFinal(picturePlanner, QStringLiteral("January"));
  EXPECT_EQ(view().CurrentWeek, 1);
}

TEST_F(MainWindow, OpeningACalendarForgetsThePicturesOfThePreviousOne) {
  const QString cal = savedCalendar(3, 2031);
  load();
  const QString held = test::freshFolder(QStringLiteral("held")) + QStringLiteral("/held.png");
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(held));
  ASSERT_TRUE(pictureCache().picture(held));
  const int reads = pictureCache().reads();
  ASSERT_TRUE(pictureCache().picture(held));
  ASSERT_EQ(pictureCache().reads(), reads);  // held: not read again
  ASSERT_TRUE(Initiate(cal));
  const int afterOpen = pictureCache().reads();
  ASSERT_TRUE(pictureCache().picture(held));
  EXPECT_EQ(pictureCache().reads(), afterOpen + 1);
}

TEST_F(MainWindow, ZoomItemsGiveTheirFactors) {
  Form1& f = load();
  const float want[] = {2.0f, 1.5f, 1.0f, 0.75f, 0.5f};
  for (int i = 0; i < 5; ++i) {
    f.mnuPerCent[i]->trigger();
    EXPECT_FLOAT_EQ(view().zoomFactor, want[i]) << i;
    EXPECT_TRUE(menus().mnuPerCent[i].checked);
    EXPECT_TRUE(f.mnuPerCent[i]->isChecked());
    EXPECT_FALSE(menus().mnuPageHeight.checked);
    EXPECT_EQ(f.Pic1->width(), qRound(printer().widthTwips() * want[i] / 15)) << i;
  }
  // The checked entry again does nothing.
  const int before = f.redrawCount();
  f.mnuPerCent[4]->trigger();
  EXPECT_EQ(f.redrawCount(), before);

  test::ScriptedResponder r;
  r.input(QStringLiteral("120%"));
  r.input(QStringLiteral("301"));
  r.input(std::nullopt);
  f.mnuPerCent[kZoomCustom]->trigger();
  EXPECT_FLOAT_EQ(view().zoomFactor, 1.2f);
  ASSERT_EQ(r.inputs.size(), 1);
  EXPECT_EQ(r.inputs[0].prompt, QStringLiteral("Enter a number between 50 and 300"));
  EXPECT_EQ(r.inputs[0].title, QStringLiteral("Custom Zoom"));
  EXPECT_EQ(r.inputs[0].defaultText, QStringLiteral("50"));
  f.mnuPerCent[kZoomCustom]->trigger();
  f.mnuPerCent[kZoomCustom]->trigger();
  EXPECT_FLOAT_EQ(view().zoomFactor, 1.2f);
  EXPECT_TRUE(menus().mnuPerCent[kZoomCustom].checked);

  f.resetFactor(0.8f);
  EXPECT_FLOAT_EQ(view().zoomFactor, 0.75f);
  f.resetFactor(3.0f);
  EXPECT_FLOAT_EQ(view().zoomFactor, 2.0f);
}

TEST_F(MainWindow, FitToHeightAndWidthSizeThePage) {
  Form1& f = load();
  f.resize(1100, 800);
  QApplication::processEvents();
  const double W = f.innerWidth(), H = f.innerHeight();
  const double T = f.ToolPicMonth->height() * 15.0, hs = f.HScroll1->height() * 15.0,
               vs = f.VScroll1->width() * 15.0;
  ASSERT_TRUE(menus().mnuPageHeight.checked);
  EXPECT_FLOAT_EQ(view().zoomFactor, float((H - hs - 250 - T) / printer().heightTwips()));
  EXPECT_NEAR(f.Pic1->height() * 15.0, H - hs - 250 - T, 15);
  EXPECT_NEAR(f.Pic1->y() * 15.0, 125 + T, 15);
  EXPECT_EQ(f.VScroll1->minimum(), f.VScroll1->maximum());

  act("mnuPageWidth")->trigger();
  EXPECT_TRUE(menus().mnuPageWidth.checked);
  EXPECT_FALSE(menus().mnuPageHeight.checked);
  EXPECT_FLOAT_EQ(view().zoomFactor, float((W - vs - 250) / printer().widthTwips()));
  EXPECT_NEAR(f.Pic1->width() * 15.0, W - vs - 250, 15);
  EXPECT_NEAR(f.Pic1->x() * 15.0, 125, 15);

  // The fit follows the window.
  f.resize(1300, 800);
  QApplication::processEvents();
  EXPECT_FLOAT_EQ(view().zoomFactor, float((f.innerWidth() - vs - 250) / printer().widthTwips()));

  // Keyboard scrolling: the arrows move 100 twips, never past the range.
  const int v0 = f.VScroll1->value();
  QTest::keyClick(&f, Qt::Key_Down);
  EXPECT_EQ(f.VScroll1->value(), v0 + 100);
  QTest::keyClick(&f, Qt::Key_PageUp);
  EXPECT_EQ(f.VScroll1->value(), f.VScroll1->minimum());
  QTest::keyClick(&f, Qt::Key_Up);
  EXPECT_EQ(f.VScroll1->value(), f.VScroll1->minimum());
}

TEST_F(MainWindow, APageTooLargeForTheImageCapLowersTheZoom) {
  Form1& f = load();
  // Room for the page at 100 % but not at 150 %.
  const QSize at100 = ImageTarget::imageSize(printer().widthTwips(), printer().heightTwips(), 1.0);
  setPageImageByteCap(int64_t(at100.width()) * at100.height() * 4 + 1);
  f.mnuPerCent[0]->trigger();
  EXPECT_FLOAT_EQ(view().zoomFactor, 1.0f);
  EXPECT_TRUE(menus().mnuPerCent[2].checked);
  EXPECT_FALSE(f.Pic1->image.isNull());
  // At 50 % nothing lower is tried.
  setPageImageByteCap(16);
  f.mnuPerCent[4]->trigger();
  EXPECT_FLOAT_EQ(view().zoomFactor, 0.5f);
}

TEST_F(MainWindow, NextAndPreviousCrossTheYearWithin1582To9999) {
  load();
  struct Case {
    int type, year, page, week;
    bool next;
    int wantYear, wantPage, wantWeek;
    bool changed;
  };
  const Case cases[] = {
      {1, 2030, 12, 1, true, 2031, 1, 1, true},     // December to January of the next year
      {1, 2030, 0, 1, false, 2029, 12, 1, true},    // front page back to December of the year before
      {1, 9999, 12, 1, true, 9999, 12, 1, false},   // no year past 9999
      {1, 1582, 1, 1, false, 1582, 1, 1, false},    // none before 1582
      {1, 2030, 5, 1, true, 2030, 6, 1, false},
      {0, 2030, 1, 1, true, 2031, 1, 1, true},      // single-page year planner
      {0, 1583, 1, 1, false, 1583, 1, 1, false},
      {0, 9999, 1, 1, true, 9999, 1, 1, false},
      {2, 2030, 11, 1, false, 2030, 9, 1, false},   // strip calendar pairs of months
      {2, 2030, 11, 1, true, 2031, 1, 1, true},
      {12, 2030, 1, 51, true, 2030, 1, 53, false},  // two-week planner
      {12, 2030, 1, 53, true, 2031, 1, 1, true},
      {12, 2030, 1, 1, false, 2029, 1, 53, true},
      {12, 2030, 1, 3, false, 2030, 1, 1, false},
      {11, 9999, 1, 53, true, 9999, 1, 1, false},
      {11, 9999, 1, 50, true, 9999, 1, 51, false},  // 9999 ends in its week 51 (ISO)
      {11, 9999, 1, 51, true, 9999, 1, 1, false},
      {12, 9999, 1, 49, true, 9999, 1, 51, false},  // 51 alone, not 51 and 52
      {19, 2030, 12, 1, true, 2031, 12, 1, true},   // Advent: always page 12
      {19, 2030, 12, 1, false, 2029, 12, 1, true},
  };
  for (const auto& c : cases) {
    doc().CalenderType = c.type;
    doc().Year = c.year;
    doc().DocumentChanged = false;
    view().PageIndex = c.page;
    view().CurrentWeek = c.week;
    form->updateTemplateMenus();
    form->showYear(c.year);
    const int before = form->redrawCount();
    if (c.next) form->mnuNext_Click();
    else form->mnuPrev_Click();
    const std::string what = "type " + std::to_string(c.type) + " year " + std::to_string(c.year) + " page " +
                             std::to_string(c.page) + (c.next ? " next" : " previous");
    EXPECT_EQ(doc().Year, c.wantYear) << what;
    EXPECT_EQ(view().PageIndex, c.wantPage) << what;
    if (c.type == 11 || c.type == 12) { EXPECT_EQ(view().CurrentWeek, c.wantWeek) << what; }
    EXPECT_EQ(doc().DocumentChanged, c.changed) << what;
    EXPECT_EQ(form->Text1->text(), QString::number(c.wantYear)) << what;
    EXPECT_GT(form->redrawCount(), before) << what;
  }
}

TEST_F(MainWindow, MonthButtonsAndPrintingStatus) {
  Form1& f = load();
  f.cmdMonth_Click(4);
  EXPECT_EQ(view().PageIndex, 4);
  EXPECT_EQ(f.LabelMonth->text(), QLocale().standaloneMonthName(4, QLocale::LongFormat));
  // The shown month again does nothing.
  int before = f.redrawCount();
  f.cmdMonth_Click(4);
  EXPECT_EQ(f.redrawCount(), before);
  // A right-click marks the page not printed; a left-click then does nothing.
  QTest::mouseClick(f.cmdMonth[6], Qt::RightButton);
  EXPECT_FALSE(Form1::isPrinted(f.cmdMonth[6]));
  QTest::mouseClick(f.cmdMonth[6], Qt::LeftButton);
  EXPECT_EQ(view().PageIndex, 4);
  QTest::mouseClick(f.cmdMonth[6], Qt::RightButton);
  QTest::mouseClick(f.cmdMonth[6], Qt::LeftButton);
  EXPECT_EQ(view().PageIndex, 6);
  f.mnuGTMonth[0]->trigger();
  EXPECT_EQ(f.LabelMonth->text(), QStringLiteral("Front Page"));

  // MultiMonth: the third group in 9999 is refused with a message.
  f.action(QStringLiteral("mnuMultiMonth"))->trigger();
  EXPECT_TRUE(menus().mnuMultiMonth.checked);
  EXPECT_FALSE(f.ToolPicMonthExt->isHidden());
  EXPECT_TRUE(f.ToolPicMonth->isHidden());
  doc().Year = 9999;
  test::ScriptedResponder r;
  f.cmdMonthExt_Click(27);
  ASSERT_EQ(r.messages.size(), 1);
  EXPECT_EQ(r.messages[0].text, QStringLiteral("Sorry, Daywright does not support years past 9999!"));
  EXPECT_EQ(view().YearOffset, 0);
  EXPECT_EQ(view().PageIndex, 1);
  doc().Year = 2030;
  f.cmdMonthExt_Click(15);
  EXPECT_EQ(view().YearOffset, 0);
  EXPECT_EQ(view().PageIndex, 2);
  f.cmdMonthExt_Click(5);  // May of the year before: not printed by default
  EXPECT_EQ(view().PageIndex, 2);
  f.cmdMonthExt_Click(12);
  EXPECT_EQ(view().YearOffset, -1);
  f.action(QStringLiteral("mnuMultiMonth"))->trigger();
  EXPECT_EQ(view().YearOffset, 0);
  EXPECT_FALSE(f.ToolPicMonth->isHidden());
}

TEST_F(MainWindow, YearBoxAcceptsOnly1582To9999) {
  Form1& f = load();
  test::ScriptedResponder r;
  doc().DocumentChanged = false;
  const int year = doc().Year;
  // Letters and signs cannot be typed; an unfinished entry is left alone.
  f.Text1->setFocus();
  f.Text1->selectAll();
  QTest::keyClicks(f.Text1, QStringLiteral("a-1.9"));
  EXPECT_EQ(f.Text1->text(), QStringLiteral("19"));
  EXPECT_EQ(doc().Year, year);
  QTest::keyClicks(f.Text1, QStringLiteral("99"));
  EXPECT_EQ(doc().Year, 1999);
  EXPECT_TRUE(doc().DocumentChanged);
  for (const char* bad : {"1581", "0000", "10000"}) {
    r.messages.clear();
    f.Text1->setText(QString::fromLatin1(bad));
    ASSERT_EQ(r.messages.size(), 1) << bad;
    EXPECT_EQ(r.messages[0].text, QStringLiteral("Sorry the Gregorian Calendar only came into being in 1582"));
    EXPECT_EQ(r.messages[0].title, QStringLiteral("Gregorian Calendar"));
    EXPECT_EQ(doc().Year, 1999) << bad;
    EXPECT_EQ(f.Text1->text(), QStringLiteral("1999")) << bad;
  }
  f.Text1->setText(QStringLiteral("1582"));
  EXPECT_EQ(doc().Year, 1582);
  r.messages.clear();
  f.UpDown1_DownClick();
  EXPECT_EQ(r.messages.size(), 1);
  EXPECT_EQ(doc().Year, 1582);
  f.Text1->setText(QStringLiteral("9999"));
  f.UpDown1_UpClick();
  EXPECT_EQ(doc().Year, 9999);
  f.UpDown1_DownClick();
  EXPECT_EQ(doc().Year, 9998);
  // The same year again neither redraws nor marks the calendar changed.
  doc().DocumentChanged = false;
  const int before = f.redrawCount();
  f.Text1->setText(QStringLiteral("09998"));
  f.Text1->setText(QStringLiteral("9998"));
  EXPECT_FALSE(doc().DocumentChanged);
  EXPECT_EQ(f.redrawCount(), before);
}

TEST_F(MainWindow, EveryOptionCommandMarksTheCalendarChangedAndRedraws) {
  Form1& f = load();
  test::ScriptedResponder r;
  test::ScriptedDialogs d;
  doc().CalenderType = 20;
  f.updateTemplateMenus();
  struct Case {
    const char* item;
    std::function<void()> script;
  };
  const Case cases[] = {
      {"mnuAmerican", nullptr},
      {"mnuNoSunday", nullptr},
      {"mnuNoSaturday", nullptr},
      {"mnuLayoutNoGrid", nullptr},
      {"mnuBorderStyle", nullptr},
      {"mnuColLines", [&] { d.colours.push_back(0x123456u); }},
      {"mnuFontShadeColour", [&] { d.colours.push_back(std::nullopt); }},
      {"mnuYearFormat1", nullptr},
      {"mnuYearFormat2", [&] { r.input(QStringLiteral("AD")); }},
      {"mnuSetValue", [&] {
         r.input(QStringLiteral("3.5"));
         r.textEntry(QStringLiteral("A;B;C;D"));
       }},
      {"mnuLanguageBilingual", nullptr},
      {"mnuLang", nullptr},
      {"mnuLangPreferred", nullptr},
      {"mnuDLMoon", nullptr},
      {"mnuLayoutFontDefaultSize", nullptr},
      {"mnuDLWeekNos0", nullptr},
  };
  for (const auto& c : cases) {
    doc().DocumentChanged = false;
    if (c.script) c.script();
    const int before = f.redrawCount();
    f.action(QString::fromLatin1(c.item))->trigger();
    EXPECT_TRUE(doc().DocumentChanged) << c.item;
    EXPECT_GT(f.redrawCount(), before) << c.item;
  }
  // "Cell Shading" opens the shading window, which marks and redraws through
  // the same ending; that window is not built yet, so the command is not
  // counted here. It is offered only for the types with shaded cells.
  for (int type : {0, 3, 20}) {
    doc().CalenderType = type;
    f.mnuFonts_Click();
    EXPECT_EQ(f.action(QStringLiteral("mnuFontCellShading"))->isEnabled(), type != 20) << type;
  }
  doc().CalenderType = 20;
  EXPECT_TRUE(menus().mnuAmerican.checked);
  EXPECT_EQ(doc().BorderStyle, 2);
  EXPECT_EQ(doc().BorderColor, 0x123456);
  EXPECT_TRUE(menus().mnuLayoutNoGrid.checked);
  EXPECT_EQ(checkedIndex(menus().mnuYearFormat), 2);
  EXPECT_EQ(doc().CustomYearSuffix, QStringLiteral("AD"));
  EXPECT_EQ(doc().NumCols, 4);
  EXPECT_EQ(doc().ColHeaders, QStringLiteral("A;B;C;D"));
  EXPECT_TRUE(menus().mnuLanguageBilingual.checked);
  EXPECT_TRUE(f.action(QStringLiteral("mnuLanguageBilingual"))->isChecked());

  // Weekend: Saturday only and Sunday only exclude each other.
  EXPECT_TRUE(menus().mnuNoSaturday.checked);
  EXPECT_FALSE(menus().mnuNoSunday.checked);

  // Cancel in the suffix box keeps the suffix; Cancel in the grid colour changes nothing.
  r.input(std::nullopt);
  f.mnuYearFormat[2]->trigger();
  EXPECT_EQ(doc().CustomYearSuffix, QStringLiteral("AD"));
  doc().DocumentChanged = false;
  int before = f.redrawCount();
  f.action(QStringLiteral("mnuColLines"))->trigger();
  EXPECT_FALSE(doc().DocumentChanged);
  EXPECT_EQ(f.redrawCount(), before);

  // A highlight colour marks the calendar changed and shows at the next redraw.
  d.colours.push_back(0xABCDEFu);
  f.action(QStringLiteral("mnuFontHighlight1"))->trigger();
  EXPECT_EQ(doc().HighlightColour[1], 0xABCDEF);
  EXPECT_TRUE(doc().DocumentChanged);
  EXPECT_EQ(f.redrawCount(), before);

  // Column counts.
  struct Cols { const char* answer; int want; };
  for (const Cols& c : {Cols{"12", 8}, Cols{"1", 2}, Cols{"2.6", 2}, Cols{"4.5", 4}, Cols{"abc", 2}, Cols{"", 2}}) {
    r.input(QString::fromLatin1(c.answer));
    f.mnuSetValue_Click();
    EXPECT_EQ(doc().NumCols, c.want) << c.answer;
  }

  // The sample switch and Refresh redraw without marking the calendar.
  doc().DocumentChanged = false;
  before = f.redrawCount();
  f.action(QStringLiteral("mnuDisable"))->trigger();
  f.action(QStringLiteral("mnuRefresh"))->trigger();
  EXPECT_FALSE(doc().DocumentChanged);
  EXPECT_EQ(f.redrawCount(), before + 2);
  EXPECT_TRUE(menus().mnuDisable.checked);
  // The red cross runs corner to corner.
  const QImage& img = f.Pic1->image;
  EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2).red(), 255);
  EXPECT_LT(img.pixelColor(img.width() / 2, img.height() / 2).green(), 100);
}

TEST_F(MainWindow, MenusFollowTheCalendarType) {
  Form1& f = load();
  struct Case { int type; bool goTo, multiMonth, bilingual, month, week, label, setValue, extraText; };
  const Case cases[] = {
      {0, false, false, true, false, false, false, false, true},
      {19, true, false, true, true, false, true, false, true},
      {5, false, false, false, false, false, false, false, false},
      {18, false, false, false, false, false, false, true, true},
      {11, true, false, true, false, true, true, false, true},
      {20, true, true, true, true, false, true, true, true},
  };
  for (const auto& c : cases) {
    doc().CalenderType = c.type;
    f.updateTemplateMenus();
    EXPECT_EQ(f.action(QStringLiteral("mnuGoTo"))->isEnabled(), c.goTo) << c.type;
    EXPECT_EQ(menus().mnuMultiMonth.enabled, c.multiMonth) << c.type;
    EXPECT_EQ(menus().mnuLanguageBilingual.enabled, c.bilingual) << c.type;
    EXPECT_EQ(!f.ToolPicMonth->isHidden(), c.month) << c.type;
    EXPECT_EQ(!f.PicToolWeek->isHidden(), c.week) << c.type;
    EXPECT_EQ(f.LabelMonth->isEnabled(), c.label) << c.type;
    EXPECT_EQ(f.action(QStringLiteral("mnuSetValue"))->isVisible(), c.setValue) << c.type;
    EXPECT_EQ(f.action(QStringLiteral("L2"))->isVisible(), c.setValue) << c.type;
    EXPECT_EQ(f.action(QStringLiteral("mnuExtraText"))->isVisible(), c.extraText) << c.type;
    EXPECT_EQ(f.mnuGTMonth[1]->isEnabled(), c.type != 11) << c.type;
  }
  // Type 20 with MultiMonth on shows the MultiMonth toolbar; type 18 then hides every strip.
  doc().CalenderType = 20;
  menus().mnuMultiMonth.checked = true;
  f.updateTemplateMenus();
  EXPECT_FALSE(f.ToolPicMonthExt->isHidden());
  EXPECT_TRUE(f.ToolPicMonth->isHidden());
  doc().CalenderType = 18;
  f.updateTemplateMenus();
  EXPECT_TRUE(f.ToolPicMonthExt->isHidden());
  EXPECT_TRUE(f.ToolPicMonth->isHidden());

  // Layout and Language menus when they open.
  doc().CalenderType = 20;
  view().PageIndex = 3;
  f.mnuLayout_Click();
  EXPECT_EQ(f.action(QStringLiteral("mnuSetValue"))->text(), QStringLiteral("Columns"));
  doc().CalenderType = 18;
  f.mnuLayout_Click();
  EXPECT_EQ(f.action(QStringLiteral("mnuSetValue"))->text(), QStringLiteral("Set EDD"));
  doc().CalenderType = 1;
  f.updateTemplateMenus();
  menus().mnuLanguageBilingual.checked = false;
  f.mnuLangTop_Click();
  EXPECT_FALSE(f.action(QStringLiteral("mnuLangSelect1"))->isEnabled());
  menus().mnuLanguageBilingual.checked = true;
  f.mnuLangTop_Click();
  EXPECT_TRUE(f.action(QStringLiteral("mnuLangSelect1"))->isEnabled());
}

TEST_F(MainWindow, RedrawRules) {
  Form1& f = load();
  // Year 9999 with the next year's page: nothing is drawn, the previous drawing stays.
  doc().Year = 9999;
  view().YearOffset = 1;
  menus().mnuMultiMonth.checked = true;
  int before = f.redrawCount();
  f.drawCalendar(true);
  EXPECT_EQ(f.redrawCount(), before);
  // MultiMonth off: the page of the calendar's own year.
  doc().Year = 2030;
  menus().mnuMultiMonth.checked = false;
  f.drawCalendar(true);
  EXPECT_EQ(view().YearOffset, 0);

  // A margin in the printer's unprintable border is raised and the user told once per redraw.
  test::ScriptedResponder r;
  printer().deviceName = QStringLiteral("Office");
  printer().offsetLeft = 240;
  doc().Margin = {0, 1000, 1000, 1000};
  f.drawCalendar(true);
  ASSERT_EQ(r.messages.size(), 1);
  EXPECT_EQ(r.messages[0].title, QStringLiteral("Invalid Margins [Office]"));
  EXPECT_EQ(doc().Margin[0], 264);
  // During a command-line request run the margins are raised silently.
  r.messages.clear();
  doc().Margin[0] = 0;
  app().CommandLineRequests = QStringList{QStringLiteral("x.cld")};
  f.drawCalendar(true);
  app().CommandLineRequests.clear();
  EXPECT_TRUE(r.messages.isEmpty());
  EXPECT_EQ(doc().Margin[0], 264);

  // A missing picture file keeps its name; the user is told once.
  const QString gone = test::freshFolder(QStringLiteral("pics")) + QStringLiteral("/gone.jpg");
  doc().Picture[view().PageIndex] = gone;
  f.drawCalendar(true);
  f.drawCalendar(true);
  EXPECT_EQ(doc().Picture[view().PageIndex], gone);
  ASSERT_EQ(r.messages.size(), 1);
  EXPECT_TRUE(r.messages[0].text.contains(gone));

  // The printable-area frame follows the printer's offsets.
  f.action(QStringLiteral("mnuUPArea"))->trigger();
  EXPECT_FALSE(f.Pic1->Shape->isHidden());
  EXPECT_NEAR(f.Pic1->Shape->x(), 240 * view().zoomFactor / 15, 1);
  // Unknown type numbers draw the page of type 0 (another type's page differs).
  auto pageOfType = [&f](int type) {
    doc().CalenderType = type;
    f.drawCalendar(true);
    return f.Pic1->image.copy();
  };
  const QImage type0 = pageOfType(0);
  ASSERT_NE(pageOfType(1), type0);
  for (int t : {30, -1}) EXPECT_EQ(pageOfType(t), type0) << t;
}

TEST_F(MainWindow, CloseAsksToSaveAndStoresTheSettings) {
  Form1& f = load();
  test::ScriptedResponder r;
  test::ScriptedDialogs d;
  menus().mnuAmerican.checked = true;
  menus().mnuWizard.checked = true;
  doc().CalenderType = 7;
  doc().DocumentChanged = true;
  // Cancel keeps the program open and stores nothing.
  r.answer(vbCancel);
  EXPECT_FALSE(f.close());
  EXPECT_EQ(r.messages.size(), 1);
  EXPECT_FALSE(hasSetting(kPrefs, QStringLiteral("CalendarTemplate")));
  // Yes, then Cancel in Save As: the save did not happen, the window stays.
  r.answer(vbYes);
  d.saveFiles.push_back(std::nullopt);
  EXPECT_FALSE(f.close());
  EXPECT_TRUE(doc().DocumentChanged);
  // Yes and a file name: saved, then the settings are stored.
  const QString path = test::freshFolder(QStringLiteral("save")) + QStringLiteral("/Closing.cld");
  r.answer(vbYes);
  d.saveFiles.push_back(path);
  menus().mnuLastFile.checked = true;
  EXPECT_TRUE(f.close());
  EXPECT_TRUE(QFileInfo(path).isFile());
  EXPECT_EQ(getSetting(kPrefs, QStringLiteral("LastFile")), path);
  EXPECT_EQ(getSetting(kPrefs, QStringLiteral("CalendarTemplate")), QStringLiteral("7"));
  EXPECT_EQ(getSetting(kPrefs, QStringLiteral("SundayStart")), QStringLiteral("True"));
  EXPECT_EQ(getSetting(kPrefs, QStringLiteral("UseWizard")), QStringLiteral("True"));
  EXPECT_EQ(getSetting(QStringLiteral("Menus"), QStringLiteral(" 0")), path);
  EXPECT_EQ(menus().mnuPrevFiles[0].caption, path);
}

TEST_F(MainWindow, StartUpWarningsAndTheLocaleRefusal) {
  // A default queue that writes into a file gets the port warning; the start-up goes on.
  {
    test::ScriptedResponder r;
    printer().deviceName = QStringLiteral("ToFile");
    printer().port = QStringLiteral("file:///tmp/out.pdf");
    printer().isVirtual = false;
    load();
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_EQ(r.messages[0].title, QStringLiteral("Unsupported Printer Port"));
    EXPECT_TRUE(r.messages[0].text.startsWith(
        QStringLiteral("Default Windows Printer: \"ToFile\" is set to use port \"FILE:\"\r\n\r\nDaywright will not")));
    EXPECT_TRUE(form->isVisible());
    form.reset();
  }
  resetPrinter();
  // This build handles every locale: China's locale starts normally.
  setLocalePlatform({[] { return 0x0804; }, nullptr, nullptr});
  {
    test::ScriptedResponder r;
    load();
    EXPECT_TRUE(r.messages.isEmpty());
    EXPECT_EQ(doc().LanguageLCID[1], 0x0407);
    form.reset();
  }
  // A platform that cannot handle it shows the refusal and ends; nothing is saved.
  QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Daywright"), QStringLiteral("Daywright"))
      .clear();
  setLocalePlatform({[] { return 0x0412; }, [](int) { return false; }, nullptr});
  test::ScriptedResponder r;
  load();
  ASSERT_EQ(r.messages.size(), 1);
  EXPECT_EQ(r.messages[0].text, QStringLiteral("Sorry ...\r\nDaywright is not designed for use in Korea"));
  EXPECT_EQ(r.messages[0].title, QStringLiteral("Daywright"));
  EXPECT_EQ(form->exitStatusAfterStartUp(), 1);  // main() ends the process with it
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(form->close());
  EXPECT_FALSE(hasSetting(QStringLiteral("Settings"), QStringLiteral("Run Once")));
  EXPECT_FALSE(hasSetting(kPrefs, QStringLiteral("CalendarTemplate")));
}

TEST_F(MainWindow, GermanLocaleAndNonWesternCaptions) {
  setLocalePlatform({[] { return 0x0C07; }, nullptr, [] { return 161; }});
  Form1& f = load();
  EXPECT_EQ(doc().LanguageLCID[1], 0x0809);
  EXPECT_EQ(f.cmdMonth[3]->text(), QStringLiteral("M3"));
  EXPECT_EQ(f.mnuGTMonth[12]->text(), QStringLiteral("Month 12"));
}

TEST_F(MainWindow, ARequestListOpensTheCalendarExportsItAndQuits) {
  const QString cal = savedCalendar(0, 2031);
  const QString pdf = test::freshFolder(QStringLiteral("out")) + QStringLiteral("/year.pdf");
  app().programFolder = test::freshFolder(QStringLiteral("program")) + u'/';  // where "log.txt" goes
  Form1& f = load(cal + u',' + pdf + QStringLiteral(",,q"));
  EXPECT_EQ(doc().FilePath, cal);
  EXPECT_EQ(doc().Year, 2031);
  EXPECT_GT(QFileInfo(pdf).size(), 0);
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  ASSERT_TRUE(info.waitForFinished());
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("\\nPages: +1\\n"))));
  QFile log(logFilePath());
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains("EXPORT TO: " + pdf + "\r\n"));
  EXPECT_TRUE(app().CommandLineRequests.isEmpty());
  EXPECT_FALSE(app().requestMode());
  EXPECT_TRUE(f.endedAtStartUp());
  EXPECT_FALSE(f.isVisible());
}

TEST_F(MainWindow, EditMenuCopiesThePageAndExportMenuOffersThePage) {
  test::ScriptedResponder r;
  test::ScriptedDialogs d;
  Form1& f = load();
  QGuiApplication::clipboard()->clear();
  EXPECT_FALSE(act("mnuClearClip")->isVisible());
  act("mnuCopy")->trigger();
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_FALSE(copied.isNull());
  EXPECT_EQ(copied.size(), f.Pic1->image.size());
  EXPECT_TRUE(act("mnuClearClip")->isVisible());
  act("mnuClearClip")->trigger();
  EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
  EXPECT_FALSE(act("mnuClearClip")->isVisible());

  // Export Page As: the save dialog is asked for a file; Cancel writes nothing.
  d.saveFiles.push_back(std::nullopt);
  act("mnuExportPageAs")->trigger();
  EXPECT_EQ(d.fileRequests.size(), 1);
  const QString target = test::freshFolder(QStringLiteral("page")) + QStringLiteral("/page.png");
  d.saveFiles.push_back(target);
  act("mnuExportPageAs")->trigger();
  EXPECT_FALSE(QImage(target).isNull());
}
