// The export commands of the main window: the exports draw their pages from
// requests; the window asks what its redraw would ask first.
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "base/App.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "export/WindowlessPages.h"
#include "export/HtmlCalendar.h"
#include "export/PageExport.h"
#include "export/ui/HtmlPreferencesDialog.h"
#include "export/ui/ExportProgressDialog.h"
#include "pictures/Imaging.h"
#include "platform/Dialogs.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PagePicture.h"

namespace dw {

PageDrawer& Form1::exportPages() {
  // The exports draw their pages themselves: what the window's redraw asks
  // before it draws is asked first.
  askDeliveryDate();
  static PageDrawer templates;
  return templates;
}

bool Form1::exportMultipage() {
  if (app().requestMode()) return mnuExportMultipage_Click(exportPages());
  ExportProgressDialog progress(this);
  return mnuExportMultipage_Click(exportPages(), &progress);
}

bool Form1::exportTenYears() {
  ExportProgressDialog progress(this);
  return mnuExportMultipage10y_Click(exportPages(), &progress);
}

void Form1::mnuExport_Click() {
  const QStringList calendars = listHTMLCalendars();
  // The folder name travels in the entry's data: mnemonics change captions.
  auto fill = [this, &calendars](const QString& name, auto command) {
    QMenu* m = menu(name);
    m->clear();
    for (const QString& c : calendars) {
      QAction* a = m->addAction(QString(c).replace(u'&', QStringLiteral("&&")));
      a->setData(c);
      connect(a, &QAction::triggered, this, [c, command] { command(c); });
    }
  };
  fill(QStringLiteral("mnuHTMLOpen"), [](const QString& c) { openHtmlCalendar(c); });
  fill(QStringLiteral("mnuHTMLDelete"), [](const QString& c) { deleteHtmlCalendar(c); });
  fill(QStringLiteral("mnuHTMLCopyFolder"), [](const QString& c) {
    if (std::optional<QString> target = pickFolderDialog(QStringLiteral("Copy web calendar to folder"), QDir::homePath()))
      copyHtmlCalendarToFolder(c, *target);
  });
  action(QStringLiteral("mnuHTMLOrganise"))->setEnabled(!calendars.isEmpty());
  action(QStringLiteral("mnuHTMLOpen"))->setEnabled(!calendars.isEmpty());
  const int type = doc().CalenderType;
  const bool multipage = TWAIN_IsMultipageAvailable() == 1;
  action(QStringLiteral("mnuExportMultipage"))->setEnabled(isSinglePageType(type) || multipage);
  const TenYearExport tenYears = calendarTypeInfo(type).tenYears;
  action(QStringLiteral("mnuExportMultipage10y"))
      ->setEnabled(tenYears == TenYearExport::Yes || (multipage && tenYears == TenYearExport::Multipage));
  action(QStringLiteral("mnuHTMLCreate"))->setEnabled(ToolPicMonthExt->isHidden());
}

void Form1::mnuHTMLCreate_Click() {
  // The window is maximised and zoomed to find the zoom; it shows its own zoom again after.
  HTMLPreferences dialog(exportPages(), [this] {
    const float kept = view().zoomFactor;
    optimiseHtmlZoom();
    const float optimised = view().zoomFactor;
    resetFactor(kept);
    return optimised;
  }, this);
  dialog.exec();
}

void Form1::optimiseHtmlZoom() {
  if (!isMaximized() || !isVisible()) {
    // A window manager maximises the window a little later; the fit below
    // must see the maximised size, or the pictures follow the size before.
    showMaximized();
    const QSize full = screen()->availableGeometry().size();
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
      if (frameGeometry().size() == full || waited.elapsed() > 1500) loop.quit();
    });
    poll.start(10);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  mnuPageHeight_Click();
  menus().mnuPageHeight.checked = false;
  syncMenus();
  view().zoomFactor *= 0.92f;
  drawCalendar(true);
}

}  // namespace dw
