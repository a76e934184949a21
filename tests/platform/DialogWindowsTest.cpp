// The real message boxes and the help window under the offscreen platform:
// a box is as wide as its title bar needs, and a help page asked for from a
// modal window opens in front of it, usable, and closes with Escape.
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "base/App.h"
#include "platform/Help.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/QtDialogs.h"

namespace dw {
namespace {

TEST(MessageBoxWidth, EveryBoxIsAtLeastAsWideAsItsTitleInTheTitleBarFace) {
  QFont bar = QApplication::font("QMdiSubWindowTitleBar");
  bar.setBold(true);
  const QFontMetrics metrics(bar);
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
    int width = 0;
    QTimer::singleShot(50, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        width = box->width();
        box->accept();
      }
    });
    responder.answerMessage({c.text, vbYesNoCancel, c.title});
    // The title, the bar's icon and three buttons: at least two lines' height beside the title.
    EXPECT_GE(width, metrics.horizontalAdvance(c.title) + 2 * metrics.height()) << c.title.toStdString();
  }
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

}  // namespace
}  // namespace dw
