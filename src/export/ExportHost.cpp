/*
 * Gives the exports a host that leaves no page out and hands drawing, redraws and failure counts
 * to free functions.
 */
#include "export/ExportHost.h"

#include "document/Redraw.h"
#include "page/PageSteps.h"

namespace dw {

ExportPage ExportHost::drawPage(const PageRequest& request, bool record) { return drawExportPage(request, record); }
bool ExportHost::pageLeftOut(int) const { return false; }
bool ExportHost::multiMonthToolbarVisible() const { return false; }
bool ExportHost::pageLeftOutExt(int) const { return false; }
// Unqualified, the name would find this member, which takes no argument.
void ExportHost::drawCalendar() { dw::drawCalendar(true); }
int ExportHost::drawFailures() const { return pageStepFailures(); }

}  // namespace dw
