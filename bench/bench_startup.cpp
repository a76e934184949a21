// Program start to the first page shown, on the default calendar (first run,
// no settings, offscreen): the start-up window, the folders, the main window's
// start-up and the first redraw of the page, set up as main() sets it up.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "base/App.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "platform/SettingsStore.h"
#include "shell/ui/FmOpen.h"
#include "shell/ui/Form1.h"

namespace {
QElapsedTimer g_sinceMain;
double g_coldMs = 0;

// The application set up as main() sets it up, except that nobody answers
// here: every message box takes its default answer and no dialog opens.
void setUpUnattended() {
  dw::setUpApplication();
  dw::setMessageResponder(nullptr);
  dw::setDialogProvider(nullptr);
}

// One start as main() does it; the time until the main window shows its page.
dw::FmOpen* startProgram() {
  auto* start = new dw::FmOpen();
  start->formLoad(QCoreApplication::applicationDirPath());
  if (!start->mainWindow() || start->mainWindow()->redrawCount() == 0) std::fprintf(stderr, "no page shown\n");
  return start;
}

void closeProgram(dw::FmOpen* start) {
  delete start->mainWindow();
  delete start;
  dw::doc().reset();
  dw::view().reset();
  dw::menus().reset();
}
}  // namespace

// The first start of the process, timed from main(): includes creating the
// application object, loading the fonts and the platform plugin.
static void BM_ColdStartToFirstPage(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(g_coldMs / 1000.0);
  state.counters["ms"] = g_coldMs;
}
BENCHMARK(BM_ColdStartToFirstPage)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Further starts in the same process (the default calendar each time).
static void BM_WarmStartToFirstPage(benchmark::State& state) {
  for (auto _ : state) {
    dw::FmOpen* start = startProgram();
    state.PauseTiming();
    closeProgram(start);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WarmStartToFirstPage)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
  g_sinceMain.start();
  // --first-page: one start as the program's, in the environment given (its
  // settings and folders), ended once the first page is drawn: the whole
  // process is what bench/export-side-by-side.sh times.
  if (argc > 1 && std::strcmp(argv[1], "--first-page") == 0) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpUnattended();
    dw::saveSetting(QStringLiteral("Preferences"), QStringLiteral("UseWizard"), QStringLiteral("False"));
    dw::FmOpen* start = startProgram();
    const bool shown = start->mainWindow() && start->mainWindow()->redrawCount() > 0;
    closeProgram(start);
    return shown ? 0 : 1;
  }
  QTemporaryDir home;
  for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
    qputenv(var, home.path().toLocal8Bit());  // a first run that never touches the user's files
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  setUpUnattended();
  dw::saveSetting(QStringLiteral("Preferences"), QStringLiteral("UseWizard"), QStringLiteral("False"));
  dw::FmOpen* first = startProgram();
  g_coldMs = g_sinceMain.nsecsElapsed() / 1e6;
  closeProgram(first);
  std::fprintf(stderr, "start to first page: %.1f ms\n", g_coldMs);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
