// The editor's Acquire against SANE's test scanner: the scan becomes the new,
// unsaved master picture of the size scanimage gives, without an undo
// snapshot; a refused or failed scan leaves the picture and its flag.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "ProgramState.h"
#include "SaneTestBackend.h"
#include "ScriptedResponder.h"
#include "piced/PicEdState.h"
#include "piced/ui/FormPicEd.h"
#include "piced/ui/PicEdScan.h"
#include "piced/ui/PicEdTools.h"

using namespace dw;
using namespace dw::test;

namespace {

class PicEdScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    firstStart();
    // A small picture of one colour, so that a scan wrongly put in its place shows in the size or
    // in a pixel.
    ed.PictHidden = QImage(30, 20, QImage::Format_RGB32);
    ed.PictHidden.fill(Qt::red);
    ed.PicUndo[0] = QImage(10, 10, QImage::Format_RGB32);
    ed.currentFile = QStringLiteral("/pictures/red.png");
    // The editor numbers its panels from 1, the array from 0.
    ed.setStatusPanel = [this](int panel, const QString& text) { panels[panel - 1] = text; };
    panels[2] = ed.currentFile;
  }
  // The variable belongs to the whole process, so it would otherwise still be set for the tests
  // that follow.
  void TearDown() override { qunsetenv("SANE_CONFIG_DIR"); }
  PicEdState ed;
  QString panels[3];
  ScriptedResponder responder;
  ScriptedDialogs dialogs;
};

}  // namespace

TEST_F(PicEdScanTest, AcquireGivesTheScannedPictureAsANewUnsavedOneWithoutUndo) {
  // An empty answer means that the test backend is not there, and the rest depends on it.
  if (useSaneTestBackend({"test-picture \"Color pattern\""}).isEmpty()) DW_TOOL_MISSING() << "SANE's test backend";
  // The size comes from scanimage with the same mode and resolution, so no pixel count of the
  // device is fixed here.
  const std::optional<QSize> expected = scanimageSize({"--mode", "Color", "--resolution", "75"});
  if (!expected) DW_TOOL_MISSING() << "scanimage";
  const QImage undo = ed.PicUndo[0];
  // The settings are queued before the command, which asks for them while it runs. The empty
  // device name stands for no choice made.
  dialogs.scans.push_back(ScanSettings{QString(), QStringLiteral("Color"), 75, {}});
  ASSERT_TRUE(mnuAcquire(ed, nullptr)) << responder.log().join(u'\n').toStdString();
  EXPECT_EQ(ed.PictHidden.size(), *expected);
  EXPECT_EQ(ed.PictHidden.format(), QImage::Format_RGB32);
  EXPECT_TRUE(ed.imageChanged);
  EXPECT_EQ(ed.currentFile, QStringLiteral("Unsaved Image"));
  EXPECT_EQ(panels[2], QStringLiteral("Unsaved Image"));
  EXPECT_EQ(panels[1], QString());
  EXPECT_EQ(ed.PicUndo[0], undo);  // no snapshot taken
  EXPECT_EQ(responder.log().size(), 1);
  EXPECT_TRUE(responder.log().value(0).startsWith(QStringLiteral("Recommended Scanning Resolutions|")));
  // The options offered were those of the first device, none being chosen.
  ASSERT_EQ(dialogs.scanOptionsShown.size(), 1);
  EXPECT_EQ(dialogs.scanOptionsShown[0].device, QStringLiteral("test:0"));
}

TEST_F(PicEdScanTest, RefusedFailedOrCancelledScansLeaveThePictureAndItsFlag) {
  if (useSaneTestBackend().isEmpty()) DW_TOOL_MISSING() << "SANE's test backend";
  struct Case {
    const char* what;
    QStringList conf;
    std::optional<ScanSettings> settings;
    QString message;  // "title|text" after the advice; empty: none
  };
  // The second case is over the limit by its area: 200 mm at 650 dpi is about 5118 pixels a side,
  // some 26 million in all. The last has no settings, which is how the options dialog reports
  // Cancel.
  const QList<Case> cases = {
      {"16-bit grey", {"depth 16"}, ScanSettings{QString(), QStringLiteral("Gray"), 50, {}},
       "Unsupported Resolution|Sorry - 16 Bit Colour not supported"},
      {"over 24 megapixels", {}, ScanSettings{QString(), QStringLiteral("Gray"), 650, QRectF(0, 0, 200, 200)},
       "Acquire Image|Sorry, Daywright does not support images over 24 MPixels in size\r\n\r\n"
       "Try rescanning at a lower resolution (dpi)"},
      {"scanner removed mid-scan", {"read-status-code \"SANE_STATUS_IO_ERROR\""},
       ScanSettings{QString(), QStringLiteral("Color"), 75, kFailingScanArea}, "Acquire|9: Error during device I/O"},
      {"options cancelled", {}, std::nullopt, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both states are tried, because a failed scan must neither set the flag nor clear it.
    for (const bool changed : {false, true}) {
      ASSERT_FALSE(useSaneTestBackend(c.conf).isEmpty());
      ed.imageChanged = changed;
      responder.messages.clear();
      // The prompt appears only for a changed picture. An answer queued without one would be left
      // over for a later prompt.
      if (changed) responder.answer(vbNo);  // the unsaved-changes prompt: go on without saving
      dialogs.scans.push_back(c.settings);
      EXPECT_FALSE(mnuAcquire(ed, nullptr));
      EXPECT_EQ(ed.PictHidden.size(), QSize(30, 20));
      EXPECT_EQ(ed.PictHidden.pixel(0, 0), QColor(Qt::red).rgb());
      EXPECT_EQ(ed.imageChanged, changed);
      EXPECT_EQ(panels[2], QStringLiteral("/pictures/red.png"));
      EXPECT_EQ(panels[1], QString());
      // The advice comes first in the log, or second after the unsaved-changes prompt, so one or
      // two entries are skipped to reach the case's own message.
      const QStringList log = responder.log().mid(changed ? 2 : 1);
      EXPECT_EQ(log, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
  }
  // Cancel at the unsaved-changes prompt: no advice, no scan.
  ed.imageChanged = true;
  responder.messages.clear();
  responder.answer(vbCancel);
  // The cases above have already added to this list, so the count is compared with its value
  // before the call, not with zero.
  const qsizetype shown = dialogs.scanOptionsShown.size();
  EXPECT_FALSE(mnuAcquire(ed, nullptr));
  EXPECT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(dialogs.scanOptionsShown.size(), shown);
}

TEST_F(PicEdScanTest, CancelInTheProgressWindowStopsTheScanQuietly) {
  // A slow device: the progress window is up while the scan runs.
  if (useSaneTestBackend({"read-delay true", "read-delay-duration 200000", "read-limit true", "read-limit-size 1024"})
          .isEmpty())
    DW_TOOL_MISSING() << "SANE's test backend";
  // 300 dpi read in small, delayed pieces keeps the scan going long enough for the timer to find
  // the window.
  dialogs.scans.push_back(ScanSettings{QString(), QStringLiteral("Color"), 300, {}});
  bool cancelled = false;
  // mnuAcquire returns only when the scan is over, so the click has to come from a timer that
  // fires while it is still running.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* progress = qobject_cast<QProgressDialog*>(w); progress && progress->isVisible() && !cancelled) {
        // Set before the click, so that a timeout arriving while the click is handled does not
        // press the button again.
        cancelled = true;
        QPushButton* button = progress->findChild<QPushButton*>();
        // A failure here leaves only the lambda; the test itself goes on to the checks below.
        ASSERT_NE(button, nullptr);
        button->click();
      }
  });
  poll.start(50);
  EXPECT_FALSE(mnuAcquire(ed, nullptr));
  // Without this check, a scan that failed for another reason would look like a cancelled one.
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(ed.PictHidden.size(), QSize(30, 20));
  EXPECT_EQ(responder.messages.size(), 1);  // the advice only
}

TEST_F(PicEdScanTest, TheWindowsAcquireFollowsTheScannerCheckAndStartsWithSelect) {
  for (const bool available : {false, true}) {
    // The flag is set before the window is built, and each pass builds a new one, so the menu
    // items show the state at construction.
    app().ScannerAvailable = available;
    FormPicEd w(nullptr, QString());
    EXPECT_EQ(w.mnuAcquire->isEnabled(), available);
    EXPECT_EQ(w.mnuSelectAcquire->isEnabled(), available);
    EXPECT_EQ(w.mnuAcquire->text(), QStringLiteral("Ac&quire"));
  }
  if (useSaneTestBackend().isEmpty()) DW_TOOL_MISSING() << "SANE's test backend";
  const std::optional<QSize> expected = scanimageSize({"--mode", "Gray", "--resolution", "60"});
  if (!expected) DW_TOOL_MISSING() << "scanimage";
  // The loop ended with the scanner available, so this window's Acquire is enabled. Triggering a
  // disabled action would do nothing.
  FormPicEd w(nullptr, QString());
  // Another tool is chosen first; otherwise finding "Select" after the scan would prove nothing.
  w.tools->mnuTool_Click(2);
  ASSERT_NE(w.currentTool, QStringLiteral("Select"));
  dialogs.scans.push_back(ScanSettings{QString(), QStringLiteral("Gray"), 60, {}});
  w.mnuAcquire->trigger();
  EXPECT_EQ(w.ed.PictHidden.size(), *expected);
  EXPECT_EQ(w.StatusPanel[2]->text(), QStringLiteral("Unsaved Image"));
  EXPECT_EQ(w.currentTool, QStringLiteral("Select"));
  // This state is shared by the program, so it is set back for the tests that follow.
  app().ScannerAvailable = false;
}
