#include <QApplication>
#include <QDir>
#include <QPointer>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

#include "base/App.h"
#include "platform/Scanner.h"
#include "shell/CommandLine.h"
#include "shell/ui/FmOpen.h"
#include "shell/ui/Form1.h"

int main(int argc, char* argv[]) {
  // Page pictures and their coded data are megabytes each and come and go with
  // every page: the allocator keeps such blocks for reuse instead of mapping
  // fresh zeroed memory from the system each time.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
  // Kept so, the blocks a thread frees stay in its own arena: with an arena a
  // thread, as many as the cores, the pictures decoded in the background on
  // threads that come and go held about 100 MB more than an export used (54
  // photographs at 300 %). Four arenas serve the program's threads as fast.
  mallopt(M_ARENA_MAX, 4);
  // The command-line grammar applies to the arguments joined by blanks.
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const dw::CommandLineForm form = dw::readCommandLine(arguments.join(u' '));
  // A request list runs unattended and needs no display; without one nobody
  // could use the window afterwards, so the program then ends with the run.
  const bool headless = form == dw::CommandLineForm::Requests && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
                        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (headless) qputenv("QT_QPA_PLATFORM", "offscreen");
  dw::app().EndsAfterRequests = headless;

  QApplication application(argc, argv);
  dw::setUpApplication();
  QPointer<dw::FmOpen> start = new dw::FmOpen();
  start->setAttribute(Qt::WA_DeleteOnClose);
  start->formLoad(QCoreApplication::applicationDirPath());
  // The start-up may have ended the program (Abort, a refused locale, a
  // request list that asked to quit or ran without a display): no event loop
  // then, and the status says how it went. Without a main window nothing
  // could be used either.
  dw::Form1* main = start ? start->mainWindow() : nullptr;
  const std::optional<int> ended = main ? main->exitStatusAfterStartUp() : std::optional<int>(1);
  if (ended) {
    // The scanner libraries must not be probed while the program tears down.
    dw::waitForScannerCheck();
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // What the run made is written, synced and closed by now (every file
    // through SafeFile, the log appended and closed at each line): the
    // process ends here instead of tearing down its windows, caches and page
    // pictures, memory the system takes back at once anyway. Builds with a
    // sanitizer tear down as before, so that its checks see the whole run.
    std::fflush(nullptr);
    std::_Exit(*ended);
#endif
    return *ended;
  }
  return QApplication::exec();
}
