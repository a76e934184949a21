// The real window under Xvfb: the program's own start (start-up window, then
// the main window) with a type-0 calendar, grabbed from the X screen for
// people to look at. The test runs itself again inside xvfb-run.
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

#include "TestEnv.h"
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
}  // namespace

TEST(Screenshot, RealWindowUnderXvfb) {
  if (qEnvironmentVariableIsSet(kChildFlag)) {
    shootWindow(qEnvironmentVariable(kChildFlag));
    return;
  }
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
  if (xvfb.isEmpty()) GTEST_SKIP() << "xvfb-run is not installed";
  const QString target = test::outputFolder() + QStringLiteral("/main-window-type0.png");
  QFile::remove(target);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kChildFlag), target);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  QProcess child;
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(xvfb, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x900x24"),
                     QCoreApplication::applicationFilePath(),
                     QStringLiteral("--gtest_filter=Screenshot.RealWindowUnderXvfb")});
  ASSERT_TRUE(child.waitForStarted(10000));
  if (!child.waitForFinished(60000)) {
    child.kill();
    child.waitForFinished(5000);
    FAIL() << "the window under Xvfb did not finish";
  }
  const QString output = QString::fromLocal8Bit(child.readAll());
  if (child.exitCode() != 0 && !QFileInfo::exists(target) && output.contains(QLatin1String("xvfb-run: error")))
    GTEST_SKIP() << "Xvfb could not start: " << output.toStdString();
  ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
  const QImage image(target);
  ASSERT_FALSE(image.isNull()) << output.toStdString();
  EXPECT_EQ(image.size(), QSize(1280, 900));
}
