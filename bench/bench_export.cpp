// Multipage PDF export of a 13-page month calendar with pictures, as the
// unattended command line runs it (default export zoom 150 %), and at 100 %
// and 300 %. The month templates are not drawn here: each page is a synthetic
// A4 page image of the export's size, a photograph-like picture over a day grid
// with text, drawn once and handed out by the page host as the main window's
// page pictures would be.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QMap>
#include <QPainter>
#include <QTemporaryDir>

#include "GuiBenchMain.h"
#include "base/App.h"
#include "canvas/DrawTarget.h"
#include "document/Document.h"
#include "export/WindowlessPages.h"
#include "export/PageExport.h"
#include "platform/Printer.h"

namespace {

QImage syntheticPage(int page, float zoom) {
  const QSize size = dw::ImageTarget::imageSize(dw::printer().widthTwips(), dw::printer().heightTwips(), zoom);
  QImage img(size, QImage::Format_RGB32);
  img.fill(Qt::white);
  // The picture: smooth colour fields with fine detail, like a photograph.
  const int pw = size.width() * 9 / 10, ph = size.height() / 2, px = size.width() / 20, py = size.height() / 20;
  for (int y = 0; y < ph; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(py + y));
    for (int x = 0; x < pw; ++x) {
      const int n = ((x * 7919 + y * 104729 + page * 31) >> 3) & 31;
      line[px + x] = qRgb((x * 255 / pw + n) & 255, (y * 255 / ph + page * 20) & 255, ((x + y) / 4 + n * 2) & 255);
    }
  }
  // The month: a grid of day cells with their numbers.
  QPainter p(&img);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(std::max(6, size.height() / 60));
  p.setFont(f);
  const int top = py + ph + size.height() / 20, cw = pw / 7, ch = (size.height() - top - py) / 6;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 7; ++c) {
      const QRect cell(px + c * cw, top + r * ch, cw, ch);
      p.drawRect(cell);
      p.drawText(cell.adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignTop, QString::number(r * 7 + c + 1));
    }
  return img;
}

class BenchHost : public dw::PageDrawer {
 public:
  dw::ExportPage drawPage(const dw::PageRequest& request, bool) override {
    const auto key = std::make_pair(request.page, request.zoom);
    if (!cache_.contains(key)) cache_.insert(key, syntheticPage(request.page, request.zoom));
    dw::ExportPage drawn;
    drawn.pic1 = cache_.value(key);
    drawn.pic2 = drawn.pic1;
    return drawn;
  }

 private:
  QMap<std::pair<int, float>, QImage> cache_;
};

void exportCalendar(benchmark::State& state, const QString& options) {
  QTemporaryDir dir;
  dw::app().BaseFolder = dir.path() + u'/';
  dw::app().programFolder = dir.path() + u'/';
  dw::doc().CalenderType = 1;  // month calendar: front page and twelve months
  BenchHost host;
  const QString target = dir.path() + QStringLiteral("/calendar.pdf");
  qint64 bytes = 0;
  for (auto _ : state) {
    dw::app().CommandLineRequests = {QString(), target, QString(), options};
    if (!dw::mnuExportMultipage_Click(host)) state.SkipWithError("export failed");
    bytes = QFileInfo(target).size();
  }
  state.counters["pdf_kB"] = double(bytes) / 1024.0;
  dw::app().CommandLineRequests.clear();
}

void BM_MultipagePdf13Pages_150(benchmark::State& state) { exportCalendar(state, QStringLiteral("o")); }
void BM_MultipagePdf13Pages_100(benchmark::State& state) { exportCalendar(state, QStringLiteral("ol")); }
void BM_MultipagePdf13Pages_300(benchmark::State& state) { exportCalendar(state, QStringLiteral("oh")); }

}  // namespace

BENCHMARK(BM_MultipagePdf13Pages_150)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_MultipagePdf13Pages_100)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_MultipagePdf13Pages_300)->Unit(benchmark::kMillisecond)->MinTime(2.0);

DAYWRIGHT_GUI_BENCHMARK_MAIN()
