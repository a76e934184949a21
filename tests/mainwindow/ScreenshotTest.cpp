// The real window under Xvfb: the program's own start (start-up window, then
// the main window) with a type-0 calendar, grabbed from the X screen for
// people to look at. The test runs itself again on an X server of its own.
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "TestEnv.h"
#include "XvfbChild.h"
#include "base/App.h"
#include "document/Document.h"
#include "platform/SettingsStore.h"
#include "shell/ui/FmOpen.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PagePicture.h"

using namespace dw;

namespace {
const char* kChildFlag = "DW_XVFB_CHILD";

// Inside Xvfb: start as the program does and grab the screen.
void shootWindow(const QString& target) {
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("CalendarTemplate"), QStringLiteral("0"));
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("UseWizard"), QStringLiteral("False"));
  auto* start = new FmOpen();
  start->formLoad(QCoreApplication::applicationDirPath());
  Form1* main = start->mainWindow();
  ASSERT_NE(main, nullptr);
  main->move(0, 0);
  main->resize(1200, 860);
  QTest::qWait(1500);
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(doc().CalenderType, 0);
  EXPECT_GT(main->redrawCount(), 0);
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
  ASSERT_FALSE(shot.isNull());
  ASSERT_TRUE(shot.save(target));
  main->close();
  delete start;
}

const char* kOpenChildFlag = "DW_XVFB_OPEN_CHILD";

// Inside Xvfb: an interactive start with a calendar on the command line shows
// the window with its first page, drawn once.
void openCalendarShown(const QString& calendar) {
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("UseWizard"), QStringLiteral("False"));
  saveSetting(QStringLiteral("Settings"), QStringLiteral("Run Once"), QStringLiteral("True"));
  auto main = std::make_unique<Form1>();
  main->CommandLine = calendar;
  main->formLoad(nullptr);
  QTest::qWait(800);
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(doc().FilePath, calendar);
  EXPECT_EQ(main->redrawCount(), 1);
  // The page was drawn, not left white.
  const QImage& page = main->Pic1->image;
  ASSERT_FALSE(page.isNull());
  bool inked = false;
  for (int y = 0; y < page.height() && !inked; y += 4)
    for (int x = 0; x < page.width() && !inked; x += 2) inked = qGray(page.pixel(x, y)) < 128;
  EXPECT_TRUE(inked);
  main->close();
}
}  // namespace

TEST(Screenshot, RealWindowUnderXvfb) {
  if (qEnvironmentVariableIsSet(kChildFlag)) {
    shootWindow(qEnvironmentVariable(kChildFlag));
    return;
  }
  const QString target = test::outputFolder() + QStringLiteral("/main-window-type0.png");
  QFile::remove(target);
  const test::XvfbRun run =
      test::runUnderXvfb(kChildFlag, target, QStringLiteral("Screenshot.RealWindowUnderXvfb"), 60000);
  ASSERT_TRUE(run.finished) << "the window under Xvfb did not finish";
  if (!run.started && !QFileInfo::exists(target)) DW_TOOL_MISSING() << run.output.toStdString();
  const QString output = run.output;
  ASSERT_EQ(run.exitCode, 0) << output.toStdString();
  const QImage image(target);
  ASSERT_FALSE(image.isNull()) << output.toStdString();
  EXPECT_EQ(image.size(), QSize(1280, 900));
}

TEST(Screenshot, InteractiveStartDrawsTheFirstPageOnce) {
  if (qEnvironmentVariableIsSet(kOpenChildFlag)) {
    openCalendarShown(qEnvironmentVariable(kOpenChildFlag));
    return;
  }
  const QString calendar = test::outputFolder() + QStringLiteral("/start-draw.cld");
  QFile::remove(calendar);
  ASSERT_TRUE(QFile::copy(test::fixture(QStringLiteral("document/plain-month-calendar-2027.cld")), calendar));
  const test::XvfbRun run = test::runUnderXvfb(kOpenChildFlag, calendar,
                                               QStringLiteral("Screenshot.InteractiveStartDrawsTheFirstPageOnce"), 60000);
  ASSERT_TRUE(run.finished) << "the window under Xvfb did not finish";
  if (!run.started) DW_TOOL_MISSING() << run.output.toStdString();
  EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
}
