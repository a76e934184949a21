// The main window as the exports see it: navigation and zoom that redraw the
// page pictures, the pictures themselves and the pages left out of printing.
#include <QPushButton>
#include <QScopedValueRollback>

#include "base/App.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "export/ExportHost.h"
#include "export/PageExport.h"
#include "export/ui/ExportProgressDialog.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PagePicture.h"

namespace dw {

namespace {
class Form1ExportHost : public ExportHost {
 public:
  explicit Form1ExportHost(Form1& form) : f_(form) {}
  void mnuGTMonth_Click(int index) override { f_.mnuGTMonth_Click(index); }
  void mnuPerCent_Click(int index) override { f_.mnuPerCent_Click(index); }
  void setZoomEntry(int index) override {
    const QScopedValueRollback<bool> noDrawing(f_.drawingEnabled, false);
    f_.mnuPerCent_Click(index);
  }
  void resetFactor(float factor) override { f_.resetFactor(factor); }
  QImage Pic1() const override { return f_.Pic1->image; }
  QImage Pic2() const override { return f_.Pic2->image; }
  int shownPage() const override {
    const View& v = view();
    return isWeekPlannerType(doc().CalenderType) && v.PageIndex != 0 ? v.CurrentWeek : v.PageIndex;
  }
  bool pageLeftOut(int index) const override { return !f_.monthButtonPrinted(index); }
  bool multiMonthToolbarVisible() const override { return !f_.ToolPicMonthExt->isHidden(); }
  bool pageLeftOutExt(int index) const override { return !f_.monthExtButtonPrinted(index); }
  int drawFailures() const override { return ExportHost::drawFailures() + f_.redrawFailures(); }

 private:
  Form1& f_;
};
}  // namespace

ExportHost& Form1::exportHost() {
  if (!exportHost_) exportHost_ = std::make_shared<Form1ExportHost>(*this);
  return *exportHost_;
}

bool Form1::exportMultipage() {
  if (app().requestMode()) return mnuExportMultipage_Click(exportHost());
  ExportProgressDialog progress(this);
  return mnuExportMultipage_Click(exportHost(), &progress);
}

}  // namespace dw
