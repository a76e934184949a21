#include "export/CommandLineExport.h"

#include "base/App.h"
#include "document/CalendarFile.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "export/PageExport.h"
#include "platform/DrawTarget.h"
#include "platform/Printer.h"
#include "shell/IniFile.h"
#include "templates/YearPlanner.h"

namespace dw {

void drawExportPage(int page, float zoom, QImage& pic1, QImage& pic2) {
  Q_UNUSED(page);
  const double w = printer().widthTwips(), h = printer().heightTwips();
  pic1 = QImage(ImageTarget::imageSize(w, h, zoom), QImage::Format_RGB32);
  if (pic1.isNull()) return;
  ImageTarget target(&pic1, w, h, zoom);
  target.clear();
  // TODO(drawCalendar): the redraw dispatcher picks the template of the type
  // and page; until it is there every page is drawn by its fallback, T00YP1.
  T00YP1(target, IsBilingual());
  target.finish();
  pic2 = pic1;
}

CommandLineOutcome runCommandLineRequests(const std::function<void(const QString&)>& showStatus,
                                          const std::function<void()>& closeStartWindow) {
  const QString calendar = app().CommandLineRequests.value(0).trimmed();
  // A calendar that cannot be opened leaves the requests to the calendar open
  // before; processCommandLine counts that as a failed request.
  if (fileExists(calendar)) Initiate(calendar);
  PaintedPagesHost host(drawExportPage, view().PageIndex);
  host.drawCalendar();
  CommandLineServices services;
  services.showStatus = showStatus;
  services.exportMultipage = [&host] { return mnuExportMultipage_Click(host); };
  services.closeStartWindow = closeStartWindow;
  return processCommandLine(services);
}

}  // namespace dw
