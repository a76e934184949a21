// Publishing a 13-page month calendar as a web calendar at 100 % zoom, with a
// photograph on every month page, drawn by the month template as the main
// window draws it: the page frames, the index and thirteen JPEG page pictures.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

#include "base/App.h"
#include "document/Document.h"
#include "export/WindowlessPages.h"
#include "export/HtmlCalendar.h"
#include "export/WindowlessPages.h"
#include "platform/MsgBox.h"
#include "platform/StartUp.h"
#include "GuiBenchMain.h"

namespace {

// Answers the closing question No: nothing is opened.
struct NoViewing : dw::MessageResponder {
  int answerMessage(const dw::MessageRequest&) override { return dw::vbNo; }
  std::optional<QString> answerInput(const dw::InputRequest&) override { return std::nullopt; }
};

void BM_PublishMonthCalendar13Pages_100(benchmark::State& state) {
  QTemporaryDir dir;
  dw::app().BaseFolder = dir.path() + u'/';
  dw::app().programFolder = dir.path() + u'/';
  dw::app().resourceFolder = QStringLiteral(DAYWRIGHT_SOURCE_DIR "/resources/");
  QString base = dw::app().BaseFolder;
  dw::createFolders(base);  // the index's icons
  dw::Document& d = dw::doc();
  d.CalenderType = 1;
  d.Year = 2027;
  for (auto& f : d.ElementFont) {
    f.Name = QStringLiteral("Liberation Sans");
    f.Size = 10;
  }
  // A 12-megapixel photograph-like picture for every month.
  QImage photo(4000, 3000, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
    for (int x = 0; x < photo.width(); ++x) {
      const int n = ((x * 7919 + y * 104729) >> 3) & 31;
      line[x] = qRgb((x / 16 + n) & 255, (y / 12) & 255, ((x + y) / 32 + n * 2) & 255);
    }
  }
  for (int m = 1; m <= 12; ++m) {
    const QString file = dir.path() + QStringLiteral("/photo%1.jpg").arg(m);
    photo.save(file, "JPEG", 90);
    d.Picture[std::size_t(m)] = file;
  }
  dw::view().zoomFactor = 1.0f;
  NoViewing answers;
  dw::setMessageResponder(&answers);
  dw::PageDrawer host;
  dw::HtmlCalendarOptions o;
  o.title = o.description = o.keywords = QStringLiteral("Benchmark");
  o.frontPage = true;
  int run = 0;
  for (auto _ : state) {
    o.folderName = QStringLiteral("Web Calendar %1").arg(++run);
    if (!dw::CreateHTML(host, o, dw::view().zoomFactor)) state.SkipWithError("publishing failed");
  }
  dw::setMessageResponder(nullptr);
}

}  // namespace

BENCHMARK(BM_PublishMonthCalendar13Pages_100)->Unit(benchmark::kMillisecond)->MinTime(3.0);

DAYWRIGHT_GUI_BENCHMARK_MAIN()
