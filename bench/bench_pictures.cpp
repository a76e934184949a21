// Pages with a large photograph: the month page redrawn with a 12-megapixel
// picture (the full redraw after a change of zoom decodes it; the drag redraw
// takes it from the picture cache), and whole PDF documents of 13 and 53 such
// pages drawn by the month template (and by the week planner), coded and
// written page by page. The
// document cases report the process's peak memory: run each in a process of
// its own (--benchmark_filter) for that figure, as bench/export-side-by-side.sh does.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <sys/resource.h>

#include "../tests/templates/TemplateFixture.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "pictures/Imaging.h"
#include "pictures/PictureCache.h"
#include "document/CalendarTypes.h"
#include "templates/TemplateDispatch.h"
#include "GuiBenchMain.h"

namespace {

QTemporaryDir& folder() {
  static QTemporaryDir dir;
  return dir;
}

// A 4000 x 3000 photograph-like JPEG (smooth fields with fine grain), written once.
const QString& photograph() {
  static const QString path = [] {
    QImage img(4000, 3000, QImage::Format_RGB32);
    uint32_t seed = 12345;
    for (int y = 0; y < img.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < img.width(); ++x) {
        seed = seed * 1664525u + 1013904223u;
        const int grain = int(seed >> 28);
        line[x] = qRgb((x / 16 + grain) & 255, (y / 12 + grain) & 255, ((x + y) / 28 + grain * 2) & 255);
      }
    }
    const QString p = folder().path() + QStringLiteral("/photo.jpg");
    img.save(p, "JPEG", 90);
    return p;
  }();
  return path;
}

// n files of the photograph: each page names its own picture.
QStringList photographs(int n) {
  QStringList paths;
  for (int i = 0; i < n; ++i) {
    const QString p = folder().path() + QStringLiteral("/photo%1.jpg").arg(i);
    if (!QFile::exists(p)) QFile::copy(photograph(), p);
    paths << p;
  }
  return paths;
}

void monthCalendar() {
  dw::test::setUpCalendar(2027);
  dw::doc().CalenderType = 1;
  dw::menus().mnuGraphics.checked = true;
}

double peakRssMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;
}

// Page `page` of the calendar's type: a month page, or the week of a week planner.
void drawPage(QImage& img, int page, float zoom) {
  const double W = dw::printer().widthTwips(), H = dw::printer().heightTwips();
  // A page still being coded keeps its pixels; the next page takes fresh memory.
  if (img.isNull() || !img.isDetached()) img = QImage(dw::ImageTarget::imageSize(W, H, zoom), QImage::Format_RGB32);
  const bool week = dw::isWeekPlannerType(dw::doc().CalenderType);
  dw::view().PageIndex = week ? 1 : page;
  dw::view().CurrentWeek = week ? page : 1;
  dw::ImageTarget t(&img, W, H, zoom);
  t.clear();
  dw::drawTemplatePage(dw::shownPageRequest(), t, nullptr);
  t.finish();
}

// The first draw of the picture: the file is read and decoded.
void BM_MonthPage12MP_FirstDraw_100(benchmark::State& state) {
  monthCalendar();
  dw::doc().Picture[1] = photograph();
  QImage img;
  for (auto _ : state) {
    dw::pictureCache().clear();
    drawPage(img, 1, 1.0f);
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_MonthPage12MP_FirstDraw_100)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A full redraw at 100 % just after the page was shown at 150 %: the
// cache holds one picture only, so nothing drawn at 100 % is left over.
void BM_MonthPage12MP_FullRedraw_AfterZoomChange_100(benchmark::State& state) {
  monthCalendar();
  dw::doc().Picture[1] = photograph();
  dw::pictureCache().setLimits(dw::PictureCache::kDefaultMemoryLimit, 1);
  QImage img;
  for (auto _ : state) {
    state.PauseTiming();
    drawPage(img, 1, 1.5f);
    state.ResumeTiming();
    drawPage(img, 1, 1.0f);
    benchmark::DoNotOptimize(img.constBits());
  }
  dw::pictureCache().setLimits(dw::PictureCache::kDefaultMemoryLimit, dw::PictureCache::kDefaultPictureLimit);
}
BENCHMARK(BM_MonthPage12MP_FullRedraw_AfterZoomChange_100)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_MonthPage12MP_DragRedraw_100(benchmark::State& state) {
  monthCalendar();
  dw::doc().Picture[1] = photograph();
  QImage img;
  drawPage(img, 1, 1.0f);
  for (auto _ : state) {
    drawPage(img, 1, 1.0f);
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_MonthPage12MP_DragRedraw_100)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The document of the given number of pages at 150 %, each page a month page
// (or a week of the week planner of type 11) with its own 12-megapixel picture.
void pdfPages12MP(benchmark::State& state, int type) {
  const int pages = int(state.range(0));
  monthCalendar();
  dw::doc().CalenderType = type;
  const QStringList files = photographs(pages);
  const QString target = folder().path() + QStringLiteral("/out.pdf");
  QElapsedTimer clock;
  qint64 ns = 0;
  for (auto _ : state) {
    clock.start();
    dw::pictureCache().clear();
    dw::TWAIN_SetMultipageFormat(dw::kMultipagePdf);
    dw::TWAIN_SetJpegQuality(100);
    if (dw::TWAIN_BeginMultipageFile(target)) state.SkipWithError("cannot begin the document");
    QImage img;
    for (int p = 0; p < pages; ++p) {
      const int page = type == 1 ? p % 12 + 1 : p + 1;
      dw::doc().Picture[std::size_t(page)] = files[p];
      drawPage(img, page, 1.5f);
      if (dw::TWAIN_ImageWritePage(img)) state.SkipWithError("page not written");
    }
    if (dw::TWAIN_EndMultipageFile()) state.SkipWithError("document not written");
    ns += clock.nsecsElapsed();
  }
  state.counters["ms_per_page"] = double(ns) / 1e6 / double(pages) / double(state.iterations());
  state.counters["peak_rss_MiB"] = peakRssMiB();
  state.counters["pdf_MiB"] = double(QFile(target).size()) / 1048576.0;
}
void BM_PdfPages12MP_150(benchmark::State& state) { pdfPages12MP(state, 1); }
BENCHMARK(BM_PdfPages12MP_150)->Arg(13)->Arg(53)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_WeekPdf12MP_150(benchmark::State& state) { pdfPages12MP(state, 11); }
BENCHMARK(BM_WeekPdf12MP_150)->Arg(13)->Arg(53)->Unit(benchmark::kMillisecond)->Iterations(3);

// The picture chooser's preview of one 16-megapixel (4096 x 4096) JPEG in a
// preview box of 670 x 480 pixels: the file checked, then decoded in the
// background at the reduced scale that covers the box and taken from there.
void BM_ChooserPreview16MP(benchmark::State& state) {
  static const QString path = [] {
    QImage img(4096, 4096, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < img.width(); ++x) line[x] = qRgb((x / 16) & 255, (y / 12) & 255, ((x + y) / 28) & 255);
    }
    const QString p = folder().path() + QStringLiteral("/preview16mp.jpg");
    img.save(p, "JPEG", 90);
    return p;
  }();
  const QSize drawn(480, 480);  // the square picture fitted into the box's height
  for (auto _ : state) {
    dw::pictureCache().clear();
    const std::optional<dw::PictureHolder> holder = dw::pictureCache().picture(path);
    dw::pictureCache().prefetch(path, drawn);
    QImage preview = holder ? dw::pictureCache().image(*holder, drawn) : QImage();
    if (preview.isNull()) state.SkipWithError("no preview");
    benchmark::DoNotOptimize(preview);
  }
}
BENCHMARK(BM_ChooserPreview16MP)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

DAYWRIGHT_GUI_BENCHMARK_MAIN()
