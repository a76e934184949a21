#pragma once
// A windowless main window for the export tests: pages are small images whose
// colour tells which page (and year offset, and picture page) they show.
#include <gtest/gtest.h>

#include <QList>
#include <QProcessEnvironment>
#include <QSet>
#include <atomic>
#include <functional>
#include <mutex>

#include "../pictures/ImagingTestUtil.h"
#include "TestEnv.h"
#include "base/App.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "document/DocumentHost.h"
#include "export/PagesAhead.h"
#include "export/WindowlessPages.h"
#include "pictures/Imaging.h"
#include "platform/Printer.h"
#include "platform/StepRunner.h"
#include "shell/ProgramState.h"

namespace dw::test {

// Colour of a drawn page: red = page * 4, green = (offset + 1) * 60, blue 255 on a picture page.
inline QRgb pageColour(int page, int offset, bool picturePage) {
  return qRgb(page * 4, (offset + 1) * 60, picturePage ? 255 : 0);
}

// Draws each requested page with a routine of the test's, counting the pages drawn.
class DrawingHost : public PageDrawer {
 public:
  using Drawer = std::function<ExportPage(const PageRequest&)>;
  explicit DrawingHost(Drawer drawer) : drawer_(std::move(drawer)) {}
  ExportPage drawPage(const PageRequest& request, bool) override {
    ++draws_;
    return drawer_(request);
  }
  int draws() const { return draws_; }

 private:
  Drawer drawer_;
  std::atomic<int> draws_{0};
};

// The window (installed as the document host while the host lives) shows
// startPage and strikes through the pages the test names; the exports draw
// each page from its request.
class TestHost : public PageDrawer, public DocumentHost {
 public:
  explicit TestHost(int startPage = 0) {
    setDocumentHost(this);
    mnuGTMonth_Click(startPage);
  }
  ~TestHost() override { setDocumentHost(nullptr); }

  // Called on the threads that draw pages ahead.
  ExportPage drawPage(const PageRequest& request, bool) override {
    {
      const std::lock_guard lock(drawLock);
      zooms.append(request.zoom);
    }
    const int page = request.goToIndex();
    if (throwPages.contains(page)) throw VbError(7, QStringLiteral("Out of memory"));
    ExportPage drawn;
    if (nullPages.contains(page)) return drawn;
    // A4 portrait, 1/20 of the screen size, so that files stay small.
    const int w = qMax(1, int(40 * request.zoom)), h = qMax(1, int(56 * request.zoom));
    drawn.pic1 = QImage(w, h, QImage::Format_RGB32);
    drawn.pic1.fill(pageColour(page, request.yearOffset, false));
    drawn.pic2 = QImage(w, h, QImage::Format_RGB32);
    drawn.pic2.fill(pageColour(page, request.yearOffset, true));
    return drawn;
  }
  bool monthButtonPrinted(int index) const override { return !struck.contains(index); }
  bool monthExtButtonPrinted(int index) const override { return !struckExt.contains(index); }
  void drawCalendar(bool) override { ++redraws; }
  // The page the window shows, as Go to Page takes it.
  int shownPage() const { return shownPageRequest().goToIndex(); }

  QSet<int> struck, struckExt, nullPages, throwPages;
  QList<float> zooms;
  std::mutex drawLock;
  int redraws = 0;
};

// The environment of the program run by a test: its home, data and config
// folders below home, no display (the program then chooses offscreen itself),
// or Qt's offscreen platform as if a display were there.
inline QProcessEnvironment programEnvironment(const QString& home, bool offscreen = false) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home);
  env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  if (offscreen) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  else env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  return env;
}

class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetProgramState();
    dir = freshFolder(QStringLiteral("export"));
    app().BaseFolder = dir + u'/';
    app().programFolder = dir + u'/';
  }
  void TearDown() override {
    resetProgramState();
    setPageThreads(0);
  }
  QString dir;
};

// "R G B|" of the top-left pixel of every frame of a multipage TIFF.
inline QString frameColours(const QString& tiff) {
  return identify(tiff, QStringLiteral("%[fx:int(255*p{0,0}.r)] %[fx:int(255*p{0,0}.g)] %[fx:int(255*p{0,0}.b)]|"));
}
inline QString colourText(QRgb c) { return QStringLiteral("%1 %2 %3|").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)); }

}  // namespace dw::test
