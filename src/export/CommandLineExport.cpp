#include "export/CommandLineExport.h"

#include "base/App.h"
#include "document/CalendarFile.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "export/PageExport.h"
#include "platform/DrawTarget.h"
#include "platform/Printer.h"
#include "shell/IniFile.h"
#include "document/CalendarTypes.h"
#include "shell/TemplateDispatch.h"

namespace dw {

void drawExportPage(int page, float zoom, QImage& pic1, QImage& pic2) {
  const double w = printer().widthTwips(), h = printer().heightTwips();
  pic1 = QImage(ImageTarget::imageSize(w, h, zoom), QImage::Format_RGB32);
  if (pic1.isNull()) return;
  ImageTarget target(&pic1, w, h, zoom);
  target.clear();
  // The page as the window's navigation sets it: single-page types have
  // page 1, week planners page 1 with the week.
  const int type = doc().CalenderType;
  if (isSinglePageType(type)) {
    view().PageIndex = 1;
  } else if (isWeekPlannerType(type)) {
    view().PageIndex = 1;
    if (page >= 1) view().CurrentWeek = page;
  } else {
    view().PageIndex = page;
  }
  if (isDuplexType()) {
    pic2 = QImage(pic1.size(), QImage::Format_RGB32);
    ImageTarget picturePage(&pic2, w, h, zoom);
    picturePage.clear();
    drawShownPage(target, &picturePage, true);
    picturePage.finish();
  } else {
    drawShownPage(target, nullptr, true);
    pic2 = pic1;
  }
  target.finish();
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
