// The pages of an export drawn on several threads ahead of the writer are the
// pages one thread draws, byte for byte in their pictures, run after run; a
// page that fails is asked about in page order on the test's own thread.
#include <QDir>
#include <QImage>
#include <QElapsedTimer>
#include <QThread>
#include <mutex>

#include "../pictures/PictureFiles.h"
#include "ExportFixture.h"
#include "ScriptedResponder.h"
#include "base/Log.h"
#include "calendar/DayLabels.h"
#include "document/NewCalendar.h"
#include "export/PageExport.h"
#include "export/PagesAhead.h"
#include "page/PageSteps.h"
#include "platform/MsgBox.h"

using namespace dw;
using namespace dw::test;

namespace {

// The page pictures of a PDF, in page order, as pdfimages takes them out.
QList<QByteArray> pagePictures(const QString& pdf, const QString& folder) {
  QDir().mkpath(folder);
  tool(QStringLiteral("pdfimages"), {QStringLiteral("-j"), pdf, folder + QStringLiteral("/p")});
  QList<QByteArray> pictures;
  for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
    QFile f(folder + u'/' + name);
    if (f.open(QIODevice::ReadOnly)) pictures.append(f.readAll());
  }
  return pictures;
}

// A photograph of some detail, so that its page pictures tell a wrong scale
// or a wrong picture.
QString photo(const QString& folder, int seed) {
  QImage img(320, 240, QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb((x * seed) & 255, (y * 3 + seed) & 255, (x ^ y) & 255));
  return write(folder, QStringLiteral("photo%1.jpg").arg(seed), encoded(img, "JPG"));
}

}  // namespace

TEST_F(ExportTest, PagesDrawnOnSeveralThreadsAreThoseOfOneThread) {
  // Month calendars and a week planner with pictures, moons and day labels,
  // the ten years of a year planner (each year a calendar of its own), and a
  // month list without its number of columns (drawn with five, stored
  // before the threads start), and the ten years of a week-row year planner
  // with a set label left by the window's last redraw (year planners build
  // none of their own and show none). The first export is drawn on several
  // threads.
  struct Case {
    int type;
    bool tenYears;
    int pages;
  } cases[] = {{1, false, 13}, {3, false, 13}, {11, false, 13}, {0, true, 10}, {20, false, 13}, {13, true, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    int type = c.type;
    doc().Year = 2027;
    OpenTemplate(type, false);
    for (int slot = 1; slot <= 12; ++slot) doc().Picture[std::size_t(slot)] = photo(dir, slot);
    menus().mnuDLMoon.checked = true;
    menus().mnuGraphics.checked = true;
    doc().NumCols = 0;
    setLabels().append(0, 3, 17, QStringLiteral("St Patrick's Day"));
    QList<QByteArray> one;
    for (const int threads : {4, 1, 4, 8}) {
      SCOPED_TRACE(threads);
      setPageThreads(threads);
      const QString target = dir + QStringLiteral("/t%1-%2.pdf").arg(c.type).arg(threads);
      QFile::remove(target);
      ScriptedResponder responder;
      ScriptedDialogs dialogs;
      bool written;
      PageDrawer pages;
      if (c.tenYears) {
        app().CommandLineRequests.clear();
        dialogs.saveFiles = {target};
        written = mnuExportMultipage10y_Click(pages);
      } else {
        app().CommandLineRequests = {QString(), target, QString(), QStringLiteral("lo")};
        written = mnuExportMultipage_Click(pages);
      }
      ASSERT_TRUE(written) << fileBytes(logFilePath()).toStdString();
      if (c.type == 20) {
        EXPECT_EQ(doc().NumCols, 5);
      }
      const QList<QByteArray> pictures = pagePictures(target, dir + QStringLiteral("/pages-%1-%2").arg(c.type).arg(threads));
      if (one.isEmpty()) {
        one = pictures;
        ASSERT_GE(one.size(), c.pages);
        continue;
      }
      ASSERT_EQ(pictures.size(), one.size());
      for (int i = 0; i < one.size(); ++i) EXPECT_TRUE(pictures[i] == one[i]) << "page picture " << i;
    }
  }
}

TEST_F(ExportTest, PagesAheadAreTakenInOrderAndStopWithinAPageEachThread) {
  // Pages that take longer the earlier they come: they finish out of order
  // and are handed over in order; after a stop no page is begun.
  std::atomic<int> begun{0};
  std::vector<int> taken;
  {
    PagesAhead<int> flow(40, 4, 5, [&](int i) {
      ++begun;
      QThread::usleep(std::max(0, 2000 - 100 * (i % 8) * 5));
      if (i == 3) throw VbError(7, QStringLiteral("Out of memory"));
      return i * 10;
    });
    for (int i = 0; i < 10; ++i) {
      if (i == 3) {
        EXPECT_THROW(flow.take(i), VbError);
        continue;
      }
      taken.push_back(flow.take(i));
    }
    flow.stop();
    // Those taken, and at most the window ahead of them.
    EXPECT_LE(begun.load(), 10 + 5);
  }
  EXPECT_EQ(taken, (std::vector<int>{0, 10, 20, 40, 50, 60, 70, 80, 90}));
}

TEST_F(ExportTest, AFailedPageDrawnAheadIsToldAndAskedAboutOnTheProgramThreadInPageOrder) {
  // Pages 3 and 7 fail a step and show a message while they are drawn: no
  // dialog opens on the drawing threads; the messages and the question of
  // each failed page come in page order on this thread, and Ignore leaves the
  // page out.
  doc().CalenderType = 1;
  TestHost host(1);
  struct FailingPages : PageDrawer {
    TestHost& host;
    explicit FailingPages(TestHost& h) : host(h) {}
    ExportPage drawPage(const PageRequest& request, bool record) override {
      const int page = request.goToIndex();
      if (page == 3 || page == 7) {
        msgBox(QStringLiteral("Picture of page %1 is damaged").arg(page), vbExclamation, QStringLiteral("Picture"));
        RecordingTarget target = RecordingTarget::screen(1000, 1000, 1.0);
        runPageSteps(target, QStringLiteral("Month"), {[] { throw VbError(5, QStringLiteral("Invalid procedure call")); }});
      }
      return host.drawPage(request, record);
    }
  } drawer(host);
  // The answers, and the threads that were asked.
  struct Responder : ScriptedResponder {
    QSet<Qt::HANDLE> threads;
    int answerMessage(const MessageRequest& r) override {
      threads.insert(QThread::currentThreadId());
      return ScriptedResponder::answerMessage(r);
    }
  };
  setPageThreads(4);
  Responder responder;
  ScriptedDialogs dialogs;
  const QString target = dir + QStringLiteral("/failed.pdf");
  dialogs.saveFiles = {target};
  // The zoom in force; of each failed page its message, its step's failure
  // and Ignore; the pages missing told, and not viewed.
  for (const int answer : {vbNo, vbOK, vbOK, vbIgnore, vbOK, vbOK, vbIgnore, vbOK, vbNo}) responder.answer(answer);
  const Qt::HANDLE program = QThread::currentThreadId();
  EXPECT_TRUE(mnuExportMultipage_Click(drawer));
  EXPECT_EQ(pdfField(pdfinfo(target), QStringLiteral("Pages")), QStringLiteral("11"));
  QStringList asked;
  for (const QString& entry : responder.log())
    if (entry.contains(QLatin1String("damaged")) || entry.contains(QLatin1String("drawn completely")) ||
        entry.contains(QLatin1String("Invalid procedure")))
      asked.append(entry.section(u'|', 0, 1));
  EXPECT_EQ(asked.size(), 6) << responder.log().join(u'\n').toStdString();
  ASSERT_GE(asked.size(), 6);
  EXPECT_TRUE(asked[0].contains(QLatin1String("page 3")));
  EXPECT_TRUE(asked[2].contains(QLatin1String("drawn completely")));
  EXPECT_TRUE(asked[3].contains(QLatin1String("page 7")));
  EXPECT_TRUE(asked[5].contains(QLatin1String("drawn completely")));
  EXPECT_EQ(responder.threads, QSet<Qt::HANDLE>{program});
}

TEST_F(ExportTest, WithOneDrawingThreadTheFirstPicturePageIsDrawnWhileTheFrontPageIs) {
  // Pages with pictures are drawn on the program's thread, but the first page
  // with a picture of its own starts on a thread of its own with the export,
  // so that its picture decodes while the front page is drawn: the front page
  // here waits (two seconds at most) for it to begin. Its message is told on
  // the program's thread, after the front page's.
  doc().CalenderType = 1;
  TestHost host(1);
  doc().Picture[1] = photo(dir, 1);
  doc().Picture[2] = photo(dir, 2);
  menus().mnuGraphics.checked = true;
  struct Drawer : PageDrawer {
    TestHost& host;
    std::atomic<bool> pictureBegun{false};
    bool frontWaited = false;
    std::mutex lock;
    QMap<int, Qt::HANDLE> threads;
    explicit Drawer(TestHost& h) : host(h) {}
    ExportPage drawPage(const PageRequest& request, bool record) override {
      const int page = request.goToIndex();
      {
        const std::lock_guard held(lock);
        threads.insert(page, QThread::currentThreadId());
      }
      if (page == 1) {
        pictureBegun = true;
        msgBox(QStringLiteral("Picture of page 1 told"), vbInformation, QStringLiteral("Picture"));
      }
      if (page == 0) {
        QElapsedTimer waited;
        waited.start();
        while (!pictureBegun && waited.elapsed() < 2000) QThread::msleep(1);
        frontWaited = pictureBegun;
        msgBox(QStringLiteral("Front page told"), vbInformation, QStringLiteral("Picture"));
      }
      return host.drawPage(request, record);
    }
  } drawer(host);
  setPageThreads(1);
  ScriptedResponder responder;
  ScriptedDialogs dialogs;
  const QString target = dir + QStringLiteral("/ahead.pdf");
  dialogs.saveFiles = {target};
  for (const int answer : {vbNo, vbOK, vbOK, vbNo}) responder.answer(answer);
  const Qt::HANDLE program = QThread::currentThreadId();
  ASSERT_TRUE(mnuExportMultipage_Click(drawer));
  EXPECT_EQ(pdfField(pdfinfo(target), QStringLiteral("Pages")), QStringLiteral("13"));
  EXPECT_TRUE(drawer.frontWaited);
  EXPECT_EQ(drawer.threads.value(0), program);
  EXPECT_NE(drawer.threads.value(1), program);
  EXPECT_EQ(drawer.threads.value(2), program);
  QStringList told;
  for (const QString& entry : responder.log())
    if (entry.contains(QLatin1String(" told"))) told.append(entry);
  ASSERT_EQ(told.size(), 2) << responder.log().join(u'\n').toStdString();
  EXPECT_TRUE(told[0].contains(QLatin1String("Front page")));
  EXPECT_TRUE(told[1].contains(QLatin1String("page 1")));
}
