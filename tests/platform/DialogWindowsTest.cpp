// The real message boxes and the help window under the offscreen platform:
// every window is as wide as its title bar needs, and a help page asked for from a
// modal window opens in front of it, usable, and closes with Escape.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "TestEnv.h"
#include "export/ui/ExportProgressDialog.h"

#include "base/App.h"
#include "platform/Help.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/QtDialogs.h"

namespace dw {
namespace {

// The width a title bar needs at least: the title in the bar's bold face, and
// the bar's icon and three buttons at least two lines' height beside it.
int leastTitleWidth(const QString& title) {
  QFont bar = QApplication::font("QMdiSubWindowTitleBar");
  bar.setBold(true);
  const QFontMetrics metrics(bar);
  return metrics.horizontalAdvance(title) + 2 * metrics.height();
}

// The window once it has laid itself out and been fitted: its width has
// stayed the same over three turns of the event loop (a slow run, under the
// sanitizers, may look at it between its own layout and the fit).
QWidget* settled(QWidget* window) {
  QPointer<QWidget> box = window;
  int last = -1, same = 0;
  for (int turn = 0; box && turn < 100 && same < 3; ++turn) {
    QTest::qWait(20);
    if (!box) break;
    same = box->width() == last ? same + 1 : 0;
    last = box->width();
  }
  return box;
}
QWidget* settledModal() { return settled(QApplication::activeModalWidget()); }

// The width of the modal window shown while run runs; it is closed.
int modalWidthDuring(const std::function<void()>& run) {
  int width = 0;
  QTimer::singleShot(50, [&] {
    if (QWidget* box = settledModal()) {
      width = box->width();
      if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
    }
  });
  run();
  return width;
}

TEST(WindowWidth, EveryMessageBoxIsAtLeastAsWideAsItsTitleInTheTitleBarFace) {
  keepWindowsAsWideAsTitles();
  struct Case {
    QString title, text;
  };
  const Case cases[] = {
      {QStringLiteral("Daywright"), QStringLiteral("Cannot find a.cld")},
      {QStringLiteral("Error creating HTML Calendar"), QStringLiteral("No.")},
      {QStringLiteral("Save changes (unsaved file)"), QStringLiteral("Save changes to the new calendar?")},
      {QStringLiteral("Huge Image File - [/home/someone/Documents/Daywright/Graphics/holiday-2026.jpg]"),
       QStringLiteral("OK")},
  };
  QtMessageResponder responder;
  for (const Case& c : cases) {
    const int width = modalWidthDuring([&] { responder.answerMessage({c.text, vbYesNoCancel, c.title}); });
    EXPECT_GE(width, leastTitleWidth(c.title)) << c.title.toStdString();
  }
}

// A path too long for the box's width is wrapped within it, also a name in
// it with no place for a break; the text asked keeps its characters.
TEST(WindowWidth, ALongPathIsWrappedWithinTheBox) {
  keepWindowsAsWideAsTitles();
  const QString path = QStringLiteral("/home/someone/Documents/Daywright/Calenders/HTML/") +
                       QStringLiteral("Vereinskalender").repeated(17);
  QtMessageResponder responder;
  QString shown;
  int room = 0, needed = 0;
  QTimer::singleShot(50, [&] {
    auto* box = qobject_cast<QMessageBox*>(settledModal());
    if (!box) return;
    if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      shown = label->text();
      room = label->width();
      needed = label->fontMetrics().boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, shown).width();
    }
    box->reject();
  });
  responder.answerMessage({QStringLiteral("[75] Path/File access error: ") + path, vbAbortRetryIgnore | vbExclamation,
                           QStringLiteral("Error creating HTML Calendar")});
  ASSERT_GT(room, 0);
  EXPECT_LE(needed, room);
  EXPECT_EQ(QString(shown).remove(QChar(0x200B)), QStringLiteral("[75] Path/File access error: ") + path);
}

// Windows the program does not make itself are fitted too: the file dialog's
// question whether to replace a file, and the export's progress window.
TEST(WindowWidth, TheReplaceQuestionAndTheExportProgressAreAsWideAsTheirTitles) {
  keepWindowsAsWideAsTitles();
  const QString title = QStringLiteral("Save Calender As...");
  const QString existing = test::freshFolder(QStringLiteral("replace")) + QStringLiteral("/Family.cld");
  QFile f(existing);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  QFileDialog dialog(nullptr, title, existing);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.selectFile(existing);
  dialog.show();
  QApplication::processEvents();
  QString asked;
  const int width = modalWidthDuring([&] {
    QTimer::singleShot(10, [&] {
      if (QWidget* box = QApplication::activeModalWidget()) asked = box->windowTitle();
    });
    QMetaObject::invokeMethod(&dialog, "accept");
  });
  // As wide as the program's own measure of the bar (icon, three buttons and
  // margins as a common window manager draws them).
  EXPECT_EQ(asked, title);
  EXPECT_GE(width, titleBarWidth(title));

  ExportProgressDialog progress;
  progress.start(13, QStringLiteral("/tmp/Family.pdf"));
  settled(progress.dialog());
  EXPECT_GE(progress.dialog()->width(), titleBarWidth(progress.dialog()->windowTitle()));
  progress.finish();
}

class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app().resourceFolder = QStringLiteral(DAYWRIGHT_SOURCE_RESOURCES "/");
    installHelpWindow();
  }
  void TearDown() override {
    setHelpViewer(nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("HelpWindow")) delete w;
  }
  static QWidget* helpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("HelpWindow") && w->isVisible()) return w;
    return nullptr;
  }
};

// From a modal window the help window belongs to it (in front of it, not
// blocked by it: a key reaches it) and Escape closes it, the modal window
// staying open.
TEST_F(HelpWindowTest, FromAModalWindowHelpOpensInFrontUsableAndEscapeClosesIt) {
  QDialog modal;
  modal.setWindowTitle(QStringLiteral("Print Options"));
  QWidget* shown = nullptr;
  QWidget* owner = nullptr;
  bool closedByEscape = false, modalStillOpen = false;
  QTimer::singleShot(50, [&] {
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);
    showHelpTopic(kHelpPrintOptions);
    QApplication::processEvents();
    shown = helpWindow();
    if (!shown) return modal.reject();
    owner = shown->parentWidget();
    QTest::keyClick(shown, Qt::Key_Escape);
    QApplication::processEvents();
    closedByEscape = helpWindow() == nullptr;
    modalStillOpen = modal.isVisible();
    modal.reject();
  });
  modal.exec();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(owner, &modal);
  EXPECT_TRUE(closedByEscape);
  EXPECT_TRUE(modalStillOpen);
}

// Without a modal window the help window is one of its own, and stays one
// page after page.
TEST_F(HelpWindowTest, WithoutAModalWindowHelpIsAWindowOfItsOwn) {
  showHelpTopic(kHelpContents);
  QWidget* first = helpWindow();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->parentWidget(), nullptr);
  showHelpTopic(kHelpStyles);
  EXPECT_EQ(helpWindow(), first);
}

// The help window's frame goes over the window it is asked from, within the
// screen's available area (a 1600 x 1200 screen less a 30-pixel panel).
TEST(HelpWindowPlace, OverItsWindowWithinTheAvailableArea) {
  const QRect available(0, 0, 1600, 1170);
  struct Case {
    QRect over;
    QSize frame;
    QRect want;
  } cases[] = {
      {QRect(400, 300, 800, 600), QSize(640, 560), QRect(480, 320, 640, 560)},     // centred over it
      {QRect(900, 900, 600, 300), QSize(640, 560), QRect(880, 610, 640, 560)},     // above the bottom
      {QRect(-300, -200, 400, 300), QSize(640, 560), QRect(0, 0, 640, 560)},       // right of and below the corner
      {QRect(1500, 1100, 300, 200), QSize(640, 560), QRect(960, 610, 640, 560)},   // off the screen's corner
      {QRect(0, 0, 1600, 1200), QSize(1800, 1300), QRect(0, 0, 1600, 1170)},       // larger than the area
  };
  for (const Case& c : cases) {
    const QRect place = placeWithin(available, c.over, c.frame);
    EXPECT_EQ(place, c.want) << c.over.x() << "," << c.over.y();
    EXPECT_TRUE(available.contains(place));
  }
}

TEST_F(HelpWindowTest, OpensWithinTheScreenOverAWindowAtItsFoot) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget low;
  low.setWindowTitle(QStringLiteral("Print Options"));
  low.setGeometry(area.right() - 300, area.bottom() - 100, 300, 100);
  low.show();
  QApplication::setActiveWindow(&low);
  showHelpTopic(kHelpPrintOptions);
  QWidget* shown = helpWindow();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(area.contains(shown->frameGeometry()))
      << shown->frameGeometry().x() << "," << shown->frameGeometry().y() << " " << shown->frameGeometry().width()
      << "x" << shown->frameGeometry().height();
}

}  // namespace
}  // namespace dw
