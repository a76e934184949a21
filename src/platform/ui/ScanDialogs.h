#pragma once
// The scanner windows of our own: the device list of Select Source and the
// options of one scan (mode, resolution and the area in millimetres).
#include <QDialog>

#include "platform/Scanner.h"

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

namespace dw {

class ScanOptionsDialog : public QDialog {
 public:
  ScanOptionsDialog(const ScannerOptions& options, QWidget* parent = nullptr);
  // The scan as the dialog is filled in.
  ScanSettings settings() const;

  QComboBox* modeBox = nullptr;        // empty and disabled when the device offers no modes
  QComboBox* resolutionList = nullptr;  // the resolutions a device offers as a list
  QSpinBox* resolutionBox = nullptr;    // or a resolution within the device's range
  QDoubleSpinBox* areaBox[4] = {};      // left, top, width, height

 private:
  ScannerOptions options_;
};

// Select Source's list: the device chosen, nullopt when cancelled.
std::optional<QString> showScannerList(const QList<ScannerDevice>& devices, const QString& current, QWidget* parent);

}  // namespace dw
