#pragma once
// The progress window of a multipage export: application-modal, so nothing
// else can change the calendar meanwhile; its only control is Cancel.
#include <QProgressDialog>

#include "export/PageExport.h"

namespace dw {

class ExportProgressDialog : public ExportProgress {
 public:
  explicit ExportProgressDialog(QWidget* parent = nullptr);
  ~ExportProgressDialog() override;
  void start(int pages, const QString& target) override;
  bool advance(int pagesDone) override;
  void finish() override;

  QProgressDialog* dialog() const { return dialog_; }

 private:
  QProgressDialog* dialog_;
};

}  // namespace dw
